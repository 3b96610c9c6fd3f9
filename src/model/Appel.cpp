#include "model/Appel.h"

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

std::optional<Appel> Appel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Appel a;
    a.id = l.decoderTexteSouple("id");
    a.contactId = l.decoderTexteOptionnel("contactId");
    a.type = l.decoderTexteSouple("type", QStringLiteral("decouverte"));
    a.objectif = l.decoderTexteSouple("objectif");
    a.methode = l.decoderTexteSouple("methode", QStringLiteral("aucune"));
    a.langue = l.decoderTexteSouple("langue", QStringLiteral("fr"));
    a.source = l.decoderTexteSouple("source", QStringLiteral("demo"));
    a.debut = l.decoderTexteSouple("debut");
    a.duree = l.decoderNombreSouple("duree").value_or(0);
    // A stored call without a status counts as done.
    a.statut = l.decoderTexteSouple("statut", QStringLiteral("analyse"));
    a.transcript = l.decoderListeSouple<Segment>("transcript");
    a.aides = l.decoderListeSouple<Aide>("aides");
    a.detections = l.decoderListeSouple<Detection>("detections");
    a.metriques = l.souple<Metriques>("metriques");
    a.brief = l.souple<Brief>("brief");
    a.analyse = l.souple<Analyse>("analyse");
    a.erreur = l.decoderTexteOptionnel("erreur");
    a.creeLe = l.decoderTexteSouple("creeLe");
    a.majLe = l.decoderTexteSouple("majLe");
    a.momentsMarques = l.decoderListeSouple<MomentMarque>("momentsMarques");
    a.notes = l.decoderListeSouple<NoteAppel>("notes");
    // Blank notes are dropped; the others keep their spaces.
    a.notes.removeIf([](const NoteAppel &n) { return n.texte.trimmed().isEmpty(); });
    a.questionsCochees = l.decoderListeTextesOptionnelle("questionsCochees");
    // A due date alone does not make a next step.
    a.prochaineEtape = l.souple<ProchaineAction>("prochaineEtape");
    if (a.prochaineEtape && a.prochaineEtape->texte.isEmpty())
        a.prochaineEtape.reset();
    a.etapesCochees = l.decoderListeTextesOptionnelle("etapesCochees");
    a.criteresCoches = siNonVide(l.decoderListeTextes("criteresCoches"));
    a.questionsEtapeCochees = siNonVide(l.decoderListeTextes("questionsEtapeCochees"));
    a.phases = siNonVide(l.decoderListeSouple<PhaseAppel>("phases"));
    a.compteId = l.decoderTexteOptionnel("compteId");
    a.enregistrement = l.souple<EnregistrementAppel>("enregistrement");
    if (a.enregistrement && a.enregistrement->fichier.isEmpty())
        a.enregistrement.reset();
    a.serviceTranscription = l.decoderTexteOptionnel("moteurTranscription");
    a.modeleAnalyse = l.decoderTexteOptionnel("modeleAnalyse");
    if (std::optional<qint64> echos = l.decoderEntierSouple("echosRetires"); echos && *echos > 0)
        a.echosRetires = echos;
    QList<QualificationAppel> qualification = l.decoderListeSouple<QualificationAppel>("qualification");
    qualification.removeIf([](const QualificationAppel &q) { return q.item.isEmpty(); });
    a.qualification = siNonVide(std::move(qualification));
    a.ponctualite = l.souple<PonctualiteAppel>("ponctualite");
    a.suivi = l.souple<SuiviAppel>("suivi");
    a.offreId = l.decoderTexteOptionnel("offreId");
    a.ressourcesRelance = textesNonVides(l, "ressourcesRelance");
    a.titre = l.decoderTexteOptionnel("titre");
    a.objectifsAjoutes = textesNonVides(l, "objectifsAjoutes");
    a.questionsAjoutees = textesNonVides(l, "questionsAjoutees");
    a.compteRendu = l.souple<CompteRendu>("compteRendu");
    a.differe = l.decoderBooleenStrict("differe");
    a.tempsParole = l.souple<TempsParoleMesure>("tempsParole");
    a.audioDiffere = l.souple<AudioDiffere>("audioDiffere");
    if (a.audioDiffere && a.audioDiffere->fichier.isEmpty())
        a.audioDiffere.reset();
    QList<ParticipantReunion> participants = l.decoderListeSouple<ParticipantReunion>("participants");
    participants.removeIf([](const ParticipantReunion &p) { return p.refId.isEmpty(); });
    a.participants = siNonVide(std::move(participants));
    a.intervenants = siNonVide(dictionnaireTextes(l.trouver("intervenants")));
    a.prospection = l.souple<ProspectionAppel>("prospection");
    if (a.prospection && a.prospection->sessionId.isEmpty())
        a.prospection.reset();
    return a;
}

void Appel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("contactId", contactId);
    e.champ("type", type);
    e.champ("objectif", objectif);
    e.champ("methode", methode);
    e.champ("langue", langue);
    e.champ("source", source);
    e.champ("debut", debut);
    e.champ("duree", duree);
    e.champ("statut", statut);
    e.champ("transcript", transcript);
    e.champ("aides", aides);
    e.champ("detections", detections);
    e.champ("metriques", metriques);
    e.champ("brief", brief);
    e.champ("analyse", analyse);
    e.champ("erreur", erreur);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("momentsMarques", momentsMarques);
    e.champ("notes", notes);
    e.champ("questionsCochees", questionsCochees);
    e.champ("prochaineEtape", prochaineEtape);
    e.champ("etapesCochees", etapesCochees);
    e.champ("criteresCoches", criteresCoches);
    e.champ("questionsEtapeCochees", questionsEtapeCochees);
    e.champ("phases", phases);
    e.champ("compteId", compteId);
    e.champ("enregistrement", enregistrement);
    e.champ("moteurTranscription", serviceTranscription);
    e.champ("modeleAnalyse", modeleAnalyse);
    e.champ("echosRetires", echosRetires);
    e.champ("qualification", qualification);
    e.champ("ponctualite", ponctualite);
    e.champ("suivi", suivi);
    e.champ("offreId", offreId);
    e.champ("ressourcesRelance", ressourcesRelance);
    e.champ("titre", titre);
    e.champ("objectifsAjoutes", objectifsAjoutes);
    e.champ("questionsAjoutees", questionsAjoutees);
    e.champ("compteRendu", compteRendu);
    e.champ("differe", differe);
    e.champ("tempsParole", tempsParole);
    e.champ("audioDiffere", audioDiffere);
    e.champ("participants", participants);
    e.champ("intervenants", intervenants);
    e.champ("prospection", prospection);
    e.finObjet();
}
