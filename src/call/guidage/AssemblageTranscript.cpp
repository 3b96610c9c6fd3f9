#include "call/guidage/AssemblageTranscript.h"

#include <algorithm>

std::optional<qint64> EtatTranscript::echosRetires() const
{
    const qint64 n = echosArrivee + phrasesEcho.size();
    return n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

AssemblageTranscript::AssemblageTranscript(std::function<int(const QString &)> compterQuestions)
    : m_compterQuestions(std::move(compterQuestions))
{
}

SuitesSegment AssemblageTranscript::recevoir(EtatTranscript &etat, const SegmentLive &piece,
                                             const ContexteSegment &ctx) const
{
    SuitesSegment suites;
    if (!ctx.actif && !ctx.arretEnCours)
        return suites; // pieces of an ended call belong to nothing
    const QString texte = piece.texte.trimmed();
    if (texte.isEmpty())
        return suites;

    QString voix;
    if (ctx.entrainement)
        voix = ctx.injectionEntrainement ? prospect : vous;
    else
        voix = piece.locuteur == vous ? vous : prospect; // any diarization label is the far side
    if (ctx.entrainement && voix == vous)
        etat.derniereParoleVous = ctx.maintenant;

    const qint64 debut = std::max<qint64>(0, ctx.decalageMs + piece.debutMs);
    const qint64 fin = std::max(debut, ctx.decalageMs + piece.finMs);
    etat.activite.insert(voix, ctx.maintenant);

    const std::optional<qint64> interlocuteur =
        voix == prospect && piece.interlocuteur && *piece.interlocuteur >= 1 ? piece.interlocuteur : std::nullopt;

    if (ctx.differe) {
        // Only numbered and set aside: the call is transcribed afterwards.
        if (!piece.final)
            return suites;
        Segment s;
        s.id = QStringLiteral("sg%1").arg(++etat.compteur);
        s.locuteur = voix;
        s.texte = texte;
        s.debutMs = debut;
        s.finMs = fin;
        s.interlocuteur = interlocuteur;
        etat.segmentsDifferes.append(s);
        return suites;
    }

    if (voix == prospect && ctx.filtrageEcho)
        etat.filtreEcho.ajouter(texte, debut, fin, piece.final);

    if (!piece.final) {
        suites.transcriptChange = true;
        if (voix == vous && ctx.filtrageEcho) {
            const VerdictEcho v = etat.filtreEcho.filtrer(texte, debut, fin);
            switch (v.genre) {
            case VerdictEcho::Genre::Retirer:
                etat.interims.remove(vous);
                break;
            case VerdictEcho::Genre::Remplacer:
                etat.interims.insert(vous, SegmentLive{vous, v.texte, false, v.debutMs, v.finMs, std::nullopt});
                break;
            case VerdictEcho::Genre::Garder:
                etat.interims.insert(vous, SegmentLive{vous, texte, false, debut, fin, std::nullopt});
                break;
            }
            return suites;
        }
        etat.interims.insert(voix, SegmentLive{voix, texte, false, debut, fin, interlocuteur});
        if (voix == prospect && ctx.filtrageEcho)
            revoirEchos(etat, debut, fin); // the interim never counts as a change to save
        return suites;
    }

    // A single mixed channel has one utterance at a time: a final piece closes both.
    if (ctx.canaux == 1 && ctx.source.value_or(QString()) != QLatin1String("demo")) {
        etat.interims.remove(vous);
        etat.interims.remove(prospect);
    } else {
        etat.interims.remove(voix);
    }
    suites.transcriptChange = true;

    QString texteFinal = texte;
    qint64 debutFinal = debut;
    qint64 finFinal = fin;
    bool echoRetire = false;
    if (voix == vous && ctx.filtrageEcho) {
        const VerdictEcho v = etat.filtreEcho.filtrer(texte, debut, fin);
        if (v.genre == VerdictEcho::Genre::Retirer) {
            ++etat.echosArrivee; // dropped whole: it takes no number
            return suites;
        }
        if (v.genre == VerdictEcho::Genre::Remplacer) {
            texteFinal = v.texte;
            debutFinal = v.debutMs;
            finFinal = v.finMs;
            echoRetire = true;
        }
    }

    Segment s;
    s.id = QStringLiteral("sg%1").arg(++etat.compteur);
    if (echoRetire)
        etat.phrasesEcho.insert(s.id);
    s.locuteur = voix;
    s.texte = texteFinal;
    s.debutMs = debutFinal;
    s.finMs = finFinal;
    s.interlocuteur = interlocuteur;
    etat.finals.append(s);
    suites.nouveauFinal = s;
    suites.planifierSauvegarde = true;
    suites.planifierRegistre = true;
    suites.detecterProchaineEtape = ctx.chercherProchaineEtape;
    if (ctx.reunion)
        return suites;

    if (voix == prospect) {
        suites.detecterProspect = true;
        if (ctx.filtrageEcho)
            suites.echosRevus = revoirEchos(etat, debut, fin);
        return suites;
    }
    if (m_compterQuestions && m_compterQuestions(s.texte) > 0)
        etat.derniereQuestionMs = std::max(etat.derniereQuestionMs, debut);
    return suites;
}

bool AssemblageTranscript::revoirEchos(EtatTranscript &etat, qint64 debutMs, qint64 finMs) const
{
    const qint64 debutFenetre = debutMs - 8000;
    const qint64 finFenetre = finMs + 4000;
    bool change = false;
    bool questionPerdue = false;
    const qsizetype limite = std::max<qsizetype>(0, etat.finals.size() - 30);
    for (qsizetype i = etat.finals.size() - 1; i >= limite; --i) {
        Segment &s = etat.finals[i];
        if (s.locuteur != vous || s.finMs < debutFenetre || s.debutMs > finFenetre)
            continue;
        const VerdictEcho v = etat.filtreEcho.filtrer(s.texte, s.debutMs, s.finMs);
        if (v.genre == VerdictEcho::Genre::Garder)
            continue;
        change = true;
        if (s.debutMs >= etat.derniereQuestionMs)
            questionPerdue = true;
        etat.phrasesEcho.insert(s.id);
        if (v.genre == VerdictEcho::Genre::Retirer) {
            etat.finals.removeAt(i);
        } else {
            s.texte = v.texte;
            s.debutMs = v.debutMs;
            s.finMs = v.finMs;
        }
    }
    const auto interim = etat.interims.constFind(vous);
    if (interim != etat.interims.constEnd()) {
        const VerdictEcho v = etat.filtreEcho.filtrer(interim->texte, interim->debutMs, interim->finMs);
        if (v.genre == VerdictEcho::Genre::Retirer)
            etat.interims.remove(vous);
        else if (v.genre == VerdictEcho::Genre::Remplacer)
            etat.interims.insert(vous, SegmentLive{vous, v.texte, false, v.debutMs, v.finMs, std::nullopt});
    }
    if (change && questionPerdue)
        recalculerDerniereQuestion(etat);
    return change;
}

void AssemblageTranscript::recalculerDerniereQuestion(EtatTranscript &etat) const
{
    etat.derniereQuestionMs = 0;
    if (!m_compterQuestions)
        return;
    for (qsizetype i = etat.finals.size() - 1; i >= 0; --i) {
        const Segment &s = etat.finals.at(i);
        if (s.locuteur == vous && m_compterQuestions(s.texte) > 0) {
            etat.derniereQuestionMs = s.debutMs;
            return;
        }
    }
}
