#include "model/Appel.h"

#include "ground/ChampsJSON.h"

namespace {

template<typename T>
std::optional<T> siNonVide(T valeur)
{
    if (valeur.isEmpty())
        return std::nullopt;
    return valeur;
}

// A list of ids or texts added to the call: empty texts mean nothing.
std::optional<QStringList> textesNonVides(const LecteurJSON &l, std::string_view cle)
{
    QStringList liste = l.decoderListeTextes(cle);
    liste.removeAll(QString());
    return siNonVide(std::move(liste));
}

// A dictionary of texts, read whole: one value that is not a string empties it.
QMap<QString, QString> dictionnaireTextes(const NoeudJSON *v)
{
    QMap<QString, QString> resultat;
    if (!v || !v->IsObject())
        return resultat;
    for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it) {
        if (!it->value.IsString())
            return {};
        resultat.insert(texteDe(it->name), texteDe(it->value));
    }
    return resultat;
}

} // namespace

bool Appel::estAnalyse() const
{
    return statut == QLatin1String("analyse") && analyse.has_value();
}

bool Appel::aCompteRendu() const
{
    return statut == QLatin1String("analyse") && compteRendu.has_value();
}

QString Appel::titreAffiche() const
{
    if (titre) {
        const QString t = titre->trimmed();
        if (!t.isEmpty())
            return t;
    }
    if (compteRendu)
        return compteRendu->titre;
    return {};
}

namespace {
constexpr std::array champsAppel{
    champ<&Appel::id>("id"),
    champ<&Appel::contactId>("contactId"),
    champ<&Appel::type>("type"),
    champ<&Appel::objectif>("objectif"),
    champ<&Appel::methode>("methode"),
    champ<&Appel::langue>("langue"),
    champ<&Appel::source>("source"),
    champ<&Appel::debut>("debut"),
    champ<&Appel::duree>("duree"),
    champ<&Appel::statut>("statut",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // A stored call without a status counts as done.
            r.statut = l.decoderTexteSouple(cle, QStringLiteral("analyse"));
        }),
    champ<&Appel::transcript>("transcript"),
    champ<&Appel::aides>("aides"),
    champ<&Appel::detections>("detections"),
    champ<&Appel::metriques>("metriques"),
    champ<&Appel::brief>("brief"),
    champ<&Appel::analyse>("analyse"),
    champ<&Appel::erreur>("erreur"),
    champ<&Appel::creeLe>("creeLe"),
    champ<&Appel::majLe>("majLe"),
    champ<&Appel::momentsMarques>("momentsMarques"),
    champ<&Appel::notes>("notes",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.notes = l.decoderListeSouple<NoteAppel>(cle);
            // Blank notes are dropped; the others keep their spaces.
            r.notes.removeIf([](const NoteAppel &n) { return n.texte.trimmed().isEmpty(); });
        }),
    champ<&Appel::questionsCochees>("questionsCochees"),
    champ<&Appel::prochaineEtape>("prochaineEtape",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // A due date alone does not make a next step.
            r.prochaineEtape = l.souple<ProchaineAction>(cle);
            if (r.prochaineEtape && r.prochaineEtape->texte.isEmpty())
                r.prochaineEtape.reset();
        }),
    champ<&Appel::etapesCochees>("etapesCochees"),
    champ<&Appel::criteresCoches>("criteresCoches", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.criteresCoches = siNonVide(l.decoderListeTextes(cle)); }),
    champ<&Appel::questionsEtapeCochees>("questionsEtapeCochees", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.questionsEtapeCochees = siNonVide(l.decoderListeTextes(cle)); }),
    champ<&Appel::phases>("phases", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.phases = siNonVide(l.decoderListeSouple<PhaseAppel>(cle)); }),
    champ<&Appel::compteId>("compteId"),
    champ<&Appel::enregistrement>("enregistrement",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.enregistrement = l.souple<EnregistrementAppel>(cle);
            if (r.enregistrement && r.enregistrement->fichier.isEmpty())
                r.enregistrement.reset();
        }),
    champ<&Appel::serviceTranscription>("moteurTranscription"),
    champ<&Appel::modeleAnalyse>("modeleAnalyse"),
    champ<&Appel::echosRetires>("echosRetires",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<qint64> echos = l.decoderEntierSouple(cle); echos && *echos > 0)
                r.echosRetires = echos;
        }),
    champ<&Appel::qualification>("qualification",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            QList<QualificationAppel> qualification = l.decoderListeSouple<QualificationAppel>(cle);
            qualification.removeIf([](const QualificationAppel &q) { return q.item.isEmpty(); });
            r.qualification = siNonVide(std::move(qualification));
        }),
    champ<&Appel::ponctualite>("ponctualite"),
    champ<&Appel::suivi>("suivi"),
    champ<&Appel::offreId>("offreId"),
    champ<&Appel::ressourcesRelance>("ressourcesRelance", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.ressourcesRelance = textesNonVides(l, cle); }),
    champ<&Appel::titre>("titre"),
    champ<&Appel::objectifsAjoutes>("objectifsAjoutes", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.objectifsAjoutes = textesNonVides(l, cle); }),
    champ<&Appel::questionsAjoutees>("questionsAjoutees", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.questionsAjoutees = textesNonVides(l, cle); }),
    champ<&Appel::compteRendu>("compteRendu"),
    champ<&Appel::differe>("differe"),
    champ<&Appel::tempsParole>("tempsParole"),
    champ<&Appel::audioDiffere>("audioDiffere",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.audioDiffere = l.souple<AudioDiffere>(cle);
            if (r.audioDiffere && r.audioDiffere->fichier.isEmpty())
                r.audioDiffere.reset();
        }),
    champ<&Appel::participants>("participants",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            QList<ParticipantReunion> participants = l.decoderListeSouple<ParticipantReunion>(cle);
            participants.removeIf([](const ParticipantReunion &p) { return p.refId.isEmpty(); });
            r.participants = siNonVide(std::move(participants));
        }),
    champ<&Appel::intervenants>("intervenants", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.intervenants = siNonVide(dictionnaireTextes(l.trouver(cle))); }),
    champ<&Appel::prospection>("prospection",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.prospection = l.souple<ProspectionAppel>(cle);
            if (r.prospection && r.prospection->sessionId.isEmpty())
                r.prospection.reset();
        }),
};
} // namespace

std::optional<Appel> Appel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsAppel);
}

void Appel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsAppel);
}

