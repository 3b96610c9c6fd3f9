#include "call/aide/PayloadLive.h"

#include "engine/Moteur.h"
#include "engine/OperationsAppel.h"
#include "engine/RegistreMoteur.h"
#include "engine/VueEtatMoteur.h"
#include "ground/EcrivainJSON.h"
#include "store/Store.h"

#include <algorithm>
#include <cmath>

namespace {
template<typename T>
std::optional<JSONValeur> enValeur(const T &enregistrement)
{
    const std::optional<std::string> texte = ecrireJSON(enregistrement);
    if (!texte)
        return std::nullopt;
    return JSONValeur::depuisDonnees(QByteArrayView(texte->data(), qsizetype(texte->size())));
}

QStringList trie(const QSet<QString> &ensemble)
{
    QStringList l(ensemble.begin(), ensemble.end());
    std::sort(l.begin(), l.end());
    return l;
}
} // namespace

qint64 PayloadLive::fenetrePour(qint64 fenetreContexteSec)
{
    if (fenetreContexteSec >= 31)
        return fenetreContexteSec;
    if (fenetreContexteSec >= 1)
        return 30;
    return 180;
}

ReglagesSouffleur PayloadLive::reglagesEffectifs() const
{
    ReglagesSouffleur r = m_store.etat().reglages.souffleur;
    if (const std::optional<ReglagesSouffleur> compte = m_session.reglagesCompte()) {
        r.fenetreContexteSec = compte->fenetreContexteSec;
        r.antiRepetition = compte->antiRepetition;
        r.detection = compte->detection;
    }
    return r;
}

PayloadLive::Assemblage PayloadLive::assembler(const QString &tache, const QString &demande,
                                               const std::optional<Detection> &detection,
                                               const QList<AideLive> &aides)
{
    const ReglagesSouffleur reglages = reglagesEffectifs();
    const qint64 fenetre = fenetrePour(reglages.fenetreContexteSec);

    const QList<Segment> &source = m_session.differe() ? m_session.segmentsDifferes() : m_session.finals();
    QList<Segment> dansFenetre;
    if (!source.isEmpty()) {
        const qint64 limite = source.last().finMs - fenetre * 1000;
        for (const Segment &s : source)
            if (s.debutMs >= limite)
                dansFenetre.append(s);
        if (dansFenetre.size() < minimumSegments)
            dansFenetre = source.mid(std::max<qsizetype>(0, source.size() - minimumSegments));
    }

    QList<EntreeTranscript> entrees;
    for (const Segment &s : dansFenetre)
        entrees.append({s.locuteur, s.texte, s.debutMs, s.interlocuteur});
    QList<EntreeTranscript> enCours;
    for (const QString &cle : {QStringLiteral("vous"), QStringLiteral("prospect")}) {
        const std::optional<SegmentLive> interim = m_session.interim(cle);
        if (interim && !interim->texte.isEmpty())
            enCours.append({interim->locuteur.isEmpty() ? cle : interim->locuteur, interim->texte, interim->debutMs,
                            interim->interlocuteur});
    }
    std::stable_sort(enCours.begin(), enCours.end(),
                     [](const EntreeTranscript &a, const EntreeTranscript &b) { return a.debutMs < b.debutMs; });
    entrees.append(enCours);

    JSONValeur::Tableau transcript;
    for (const EntreeTranscript &e : entrees)
        transcript.append(e.versJSON());

    JSONValeur::Tableau precedentes;
    if (reglages.antiRepetition) {
        QList<AideLive> finies;
        for (const AideLive &a : aides)
            if (a.statut == AideLive::Statut::Ok && a.resultat)
                finies.append(a);
        std::stable_sort(finies.begin(), finies.end(),
                         [](const AideLive &a, const AideLive &b) { return a.tMs < b.tMs; });
        for (qsizetype i = std::max<qsizetype>(0, finies.size() - maxAidesPrecedentes); i < finies.size(); ++i)
            precedentes.append(JSONValeur::objet({{QStringLiteral("tache"), finies.at(i).tache},
                                                  {QStringLiteral("resultat"), *finies.at(i).resultat},
                                                  {QStringLiteral("tMs"), finies.at(i).tMs}}));
    }

    const std::optional<JSONValeur> contexte = m_session.contexteAppel();
    const qint64 ecart = entrees.isEmpty() ? 0 : entrees.last().debutMs - entrees.first().debutMs;
    const qint64 fenetreSec = std::max<qint64>(fenetre, qint64(std::ceil(double(ecart) / 1000.0)) + 1);

    JSONValeur objet = JSONValeur::objet({
        {QStringLiteral("contexte"), contexte.value_or(JSONValeur())},
        {QStringLiteral("transcript"), JSONValeur(transcript)},
        {QStringLiteral("aidesPrecedentes"), JSONValeur(precedentes)},
        {QStringLiteral("derniereProspect"), m_session.derniereParoleProspect()},
        {QStringLiteral("demande"), demande},
        {QStringLiteral("fenetreSec"), fenetreSec},
    });
    objet.definirValeur(detection ? JSONValeur::objet({{QStringLiteral("categorie"), detection->categorie},
                                                       {QStringLiteral("extrait"), detection->extrait}})
                                  : JSONValeur(),
                        QStringLiteral("detection"));

    const std::optional<DescriptionAppelIA> description = m_session.description();
    RegistreMoteur registres(m_moteur);
    if (const std::optional<RegistreDetecte> registre =
            registres.detecterRegistre(source, description ? description->langue : QStringLiteral("fr"))) {
        if (std::optional<JSONValeur> r = enValeur(*registre)) {
            const std::optional<QString> choisi = m_session.registreChoisi();
            if (!m_session.contact() && choisi)
                r->definirValeur(JSONValeur(*choisi), QStringLiteral("force"));
            objet.definirValeur(*r, QStringLiteral("registre"));
        }
    }

    if (const std::optional<FrameworkVente> framework = m_session.framework()) {
        objet.definirValeur(JSONValeur::tableauDeTextes(trie(m_session.etapesCochees())),
                            QStringLiteral("etapesCochees"));
        objet.definirValeur(JSONValeur(phase()), QStringLiteral("phase"));
        QStringList obtenues;
        for (const QualificationAppel &q : m_session.qualificationAppel())
            obtenues.append(q.item);
        objet.definirValeur(JSONValeur::tableauDeTextes(obtenues), QStringLiteral("qualificationObtenue"));
        if (const std::optional<ProfilAcheteurDetecte> levier = m_session.levierAppel();
            levier && framework->profilAcheteur.value_or(true)) {
            if (const std::optional<JSONValeur> l = enValeur(*levier))
                objet.definirValeur(*l, QStringLiteral("levierAppel"));
        }
        if (tache != QLatin1String("libre")) {
            JSONValeur::Tableau questions;
            for (const QuestionAReperer &q : questionsAReperer())
                questions.append(q.versJSON());
            if (!questions.isEmpty())
                objet.definirValeur(JSONValeur(questions), QStringLiteral("questionsAReperer"));
        }
    }

    return {objet, dansFenetre.size() < source.size()};
}

JSONValeur PayloadLive::construire(const QString &tache, const QString &demande,
                                   const std::optional<Detection> &detection, const QList<AideLive> &aides)
{
    const Assemblage assemblage = assembler(tache, demande, detection, aides);
    const ReglagesSouffleur reglages = reglagesEffectifs();
    // The engine sees the prompter settings in force, the window as it was set.
    Etat etat = m_store.etat();
    etat.reglages.souffleur.fenetreContexteSec = reglages.fenetreContexteSec;
    etat.reglages.souffleur.antiRepetition = reglages.antiRepetition;
    etat.reglages.souffleur.detection = reglages.detection;
    // The call and its contact stay in view whatever offer they were filed under.
    QSet<QString> garder;
    if (const std::optional<QString> appelId = m_session.appelId())
        garder.insert(*appelId);
    if (const std::optional<DescriptionAppelIA> d = m_session.description(); d && d->contactId)
        garder.insert(*d->contactId);
    m_moteur.chargerEtat(VueEtatMoteur(std::move(etat), m_session.appelGuide()),
                         m_session.offreDeLAppel().value_or(QString()), false, garder);
    JSONValeur payload = moteur::payloadLive(m_moteur, assemblage.objet);

    if (assemblage.transcriptCoupe) {
        if (payload.genre() != JSONValeur::Genre::Objet)
            payload = JSONValeur(JSONValeur::Objet());
        payload.definirValeur(JSONValeur(true), QStringLiteral("transcriptCoupe"));
    }
    return payload;
}

QList<QuestionAReperer> PayloadLive::questionsAReperer() const
{
    QList<QuestionAReperer> resultat;
    const std::optional<FrameworkVente> framework = m_session.framework();
    if (!framework)
        return resultat;
    const std::optional<DescriptionAppelIA> description = m_session.description();
    const QList<EtapeFramework> etapes =
        framework->tempsAppel(description ? std::optional<QString>(description->type) : std::nullopt);
    if (etapes.isEmpty())
        return resultat;
    const std::optional<EtapeFramework> courante = m_session.etapeCourante();
    QList<EtapeFramework> ordre;
    if (courante)
        for (const EtapeFramework &e : etapes)
            if (e.id == courante->id)
                ordre.append(e);
    for (const EtapeFramework &e : etapes)
        if (!courante || e.id != courante->id)
            ordre.append(e);

    const QSet<QString> cochees = m_session.questionsEtapeCochees();
    const QSet<QString> refusees = m_session.questionsEtapeRefusees();
    for (const EtapeFramework &e : ordre) {
        const QStringList questions = m_session.questionsEtape(e);
        for (qsizetype n = 0; n < questions.size(); ++n) {
            const QString texte = questions.at(n).trimmed();
            const QString cle = e.id + QLatin1Char('#') + QString::number(n);
            if (texte.isEmpty() || cochees.contains(cle) || refusees.contains(cle))
                continue;
            resultat.append({e.id, n, texte});
            if (resultat.size() == maxQuestions)
                return resultat;
        }
    }
    return resultat;
}

QString PayloadLive::phase() const
{
    const std::optional<DescriptionAppelIA> description = m_session.description();
    const QString type = description ? description->type : QString();
    const std::optional<EtapeFramework> courante = m_session.etapeCourante();
    if (!courante)
        return type;
    return m_moteur.phaseEtape(*courante, type);
}
