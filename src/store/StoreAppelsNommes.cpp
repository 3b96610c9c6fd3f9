// The named changes of a call: each is the call-change protocol with a fixed
// change, so each finds its call by identifier, does nothing without one, and
// otherwise stamps, tells the follow-up engine and the agenda brief, and plans
// a save. The changes of the analysis skip a call that has none.

#include "store/Store.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

std::optional<QStringList> ouAbsente(const QStringList &liste)
{
    return liste.isEmpty() ? std::nullopt : std::optional(liste);
}

// The stored transcript plus the new segments it does not hold yet, by time.
QList<Segment> fusionnerSegments(const QList<Segment> &stockes, const QList<Segment> &nouveaux)
{
    QSet<QString> connus;
    for (const Segment &s : stockes)
        connus.insert(s.id);
    QList<Segment> r = stockes;
    for (const Segment &s : nouveaux) {
        if (!connus.contains(s.id)) {
            connus.insert(s.id);
            r.append(s);
        }
    }
    std::stable_sort(r.begin(), r.end(), [](const Segment &a, const Segment &b) { return a.debutMs < b.debutMs; });
    return r;
}

} // namespace

void Store::fixerQuestionsCochees(const QString &id, const QStringList &questions)
{
    modifierAppel(id, [&](Appel &a) { a.questionsCochees = questions; });
}

void Store::fixerEtapesCochees(const QString &id, const QStringList &etapes)
{
    modifierAppel(id, [&](Appel &a) { a.etapesCochees = etapes; });
}

void Store::fixerCriteresCoches(const QString &id, const QStringList &criteres)
{
    modifierAppel(id, [&](Appel &a) { a.criteresCoches = ouAbsente(criteres); });
}

void Store::fixerQuestionsEtapeCochees(const QString &id, const QStringList &questions)
{
    modifierAppel(id, [&](Appel &a) { a.questionsEtapeCochees = ouAbsente(questions); });
}

void Store::fixerNotesAppel(const QString &id, const QList<NoteAppel> &notes)
{
    modifierAppel(id, [&](Appel &a) { a.notes = notes; });
}

void Store::fixerMomentsMarques(const QString &id, const QList<MomentMarque> &moments)
{
    modifierAppel(id, [&](Appel &a) { a.momentsMarques = moments; });
}

void Store::fixerProchaineEtapeAppel(const QString &id, const std::optional<ProchaineAction> &etape)
{
    modifierAppel(id, [&](Appel &a) { a.prochaineEtape = etape; });
}

void Store::fixerQualificationAppel(const QString &id, const QList<QualificationAppel> &qualification)
{
    modifierAppel(id, [&](Appel &a) {
        a.qualification = qualification.isEmpty() ? std::nullopt : std::optional(qualification);
    });
}

void Store::fixerBriefAppel(const QString &id, const Brief &brief)
{
    modifierAppel(id, [&](Appel &a) { a.brief = brief; });
}

void Store::fixerSuiviAppel(const QString &id, const SuiviAppel &suivi)
{
    modifierAppel(id, [&](Appel &a) { a.suivi = suivi; });
}

void Store::noterAideUtile(const QString &id, const QString &aideId, bool utile)
{
    modifierAppel(id, [&](Appel &a) {
        const auto it = std::find_if(a.aides.begin(), a.aides.end(), [&](const Aide &x) { return x.id == aideId; });
        if (it != a.aides.end())
            it->utile = utile;
    });
}

void Store::ajouterRessourceRelanceAppel(const QString &id, const QString &ressourceId)
{
    modifierAppel(id, [&](Appel &a) {
        QStringList liste = a.ressourcesRelance.value_or(QStringList());
        if (!liste.contains(ressourceId))
            liste.append(ressourceId);
        a.ressourcesRelance = liste;
    });
}

void Store::enregistrerAudioDiffere(const QString &id, const QString &cheminFichier, int canaux, const QString &langue)
{
    modifierAppel(id, [&](Appel &a) {
        AudioDiffere audio;
        audio.fichier = QFileInfo(cheminFichier).fileName();
        audio.canaux = canaux;
        audio.langue = langue;
        audio.octetsTranscrits = 0;
        a.audioDiffere = audio;
    });
}

void Store::noterOctetsTranscrits(const QString &id, qint64 octets)
{
    modifierAppel(id, [&](Appel &a) {
        if (a.audioDiffere)
            a.audioDiffere->octetsTranscrits = octets;
    });
}

void Store::fusionnerTranscriptionDifferee(const QString &id, const QList<Segment> &segments)
{
    modifierAppel(id, [&](Appel &a) {
        a.transcript = fusionnerSegments(a.transcript, segments);
        a.audioDiffere.reset();
    });
}

void Store::retirerEnregistrementAppel(const QString &id)
{
    modifierAppel(id, [](Appel &a) { a.enregistrement.reset(); });
}

void Store::renommerAppel(const QString &id, const QString &titre)
{
    modifierAppel(id, [&](Appel &a) { a.titre = titre.isEmpty() ? std::nullopt : std::optional(titre); });
}

void Store::changerContactAppel(const QString &id, const std::optional<QString> &contactId)
{
    modifierAppel(id, [&](Appel &a) { a.contactId = contactId; });
}

void Store::marquerEtapeAppliquee(const QString &id)
{
    modifierAppel(id, [](Appel &a) {
        if (a.analyse)
            a.analyse->crm.etapeAppliquee = true;
    });
}

void Store::marquerFicheTraitee(const QString &id)
{
    modifierAppel(id, [](Appel &a) {
        if (a.analyse)
            a.analyse->ficheProposee = false;
    });
}

void Store::modifierEtapeMethodeAnalyse(const QString &id, qsizetype position, const EtapeMethode &etape)
{
    modifierAppel(id, [&](Appel &a) {
        if (a.analyse && position >= 0 && position < a.analyse->methode.etapes.size())
            a.analyse->methode.etapes[position] = etape;
    });
}

void Store::enregistrerEmailSuivi(const QString &id, const QString &objet, const QString &corps)
{
    modifierAppel(id, [&](Appel &a) {
        if (a.analyse)
            a.analyse->email = EmailSuivi{objet, corps};
    });
}

void Store::fixerRelancesAnalyse(const QString &id, const SequenceRelance &sequence)
{
    modifierAppel(id, [&](Appel &a) {
        if (a.analyse)
            a.analyse->relances = sequence;
    });
}

void Store::rattacherContactProspection(const QString &id, const QString &contactId)
{
    modifierAppel(id, [&](Appel &a) {
        a.contactId = contactId;
        if (a.prospection)
            a.prospection->carte = QStringLiteral("ajoute");
    });
}

void Store::marquerCarteMiseAJour(const QString &id)
{
    noterCarteProspection(id, QStringLiteral("maj"));
}

void Store::noterCarteProspection(const QString &id, const QString &carte)
{
    modifierAppel(id, [&](Appel &a) {
        if (a.prospection)
            a.prospection->carte = carte;
    });
}
