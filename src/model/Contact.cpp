#include "model/Contact.h"

#include "ground/LangueApp.h"

#include <QTimeZone>

const QHash<QString, double> &Contact::probabilitesParEtape()
{
    static const QHash<QString, double> table{
        {QStringLiteral("nouveau"), 10},    {QStringLiteral("contacte"), 15},
        {QStringLiteral("decouverte"), 25}, {QStringLiteral("demo"), 35},
        {QStringLiteral("proposition"), 55}, {QStringLiteral("negociation"), 70},
        {QStringLiteral("gagne"), 100},     {QStringLiteral("perdu"), 0},
        {QStringLiteral("sommeil"), 0},
    };
    return table;
}

QString Contact::nomAffiche() const
{
    return nomAffiche(LangueApp::code());
}

QString Contact::nomAffiche(const QString &langue) const
{
    // Names are not trimmed: a name of spaces is a name.
    if (!prenom.isEmpty() && !nom.isEmpty())
        return prenom + QLatin1Char(' ') + nom;
    if (!prenom.isEmpty())
        return prenom;
    if (!nom.isEmpty())
        return nom;
    if (!societe.isEmpty())
        return societe;
    if (!email.isEmpty())
        return email;
    return langue == QLatin1StringView("en") ? QStringLiteral("Unnamed contact") : QStringLiteral("Contact sans nom");
}

double Contact::probabiliteParDefaut() const
{
    return probabilitesParEtape().value(etape, 10);
}

bool Contact::actionEnRetard(const QDateTime &maintenant) const
{
    if (!prochaineAction)
        return false;
    const std::optional<QDateTime> echeance = dateDepuisTexte(prochaineAction->echeance);
    if (!echeance)
        return false;
    // The reader of dates ignores spaces around a day; so does the day test here,
    // or " 2026-03-04" would count as late from its first minute.
    if (estJourISO(prochaineAction->echeance.trimmed()))
        return echeance->date() < maintenant.toTimeZone(echeance->timeZone()).date();
    return *echeance < maintenant;
}

std::optional<Contact> Contact::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Contact r;
    r.id = l.decoderTexteSouple("id");
    r.prenom = l.decoderTexteSouple("prenom");
    r.nom = l.decoderTexteSouple("nom");
    r.poste = l.decoderTexteSouple("poste");
    r.societe = l.decoderTexteSouple("societe");
    r.email = l.decoderTexteSouple("email");
    r.tel = l.decoderTexteSouple("tel");
    r.linkedin = l.decoderTexteSouple("linkedin");
    r.profilClientId = l.decoderTexteSouple("profilClientId");
    r.etape = l.decoderTexteSouple("etape", QStringLiteral("nouveau"));
    r.valeur = l.decoderNombreSouple("valeur").value_or(0);
    r.probabilite = l.decoderNombreSouple("probabilite").value_or(0);
    r.source = l.decoderTexteSouple("source");
    r.tags = l.decoderListeTextes("tags");
    r.notes = l.decoderTexteSouple("notes");
    if (std::optional<ProchaineAction> action = l.souple<ProchaineAction>("prochaineAction");
        action && !(action->texte.isEmpty() && action->echeance.isEmpty()))
        r.prochaineAction = std::move(action);
    r.champs = l.souple<ChampsContact>("champs").value_or(ChampsContact());
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.test = l.decoderBooleenStrict("test");
    QList<QualificationContact> qualification = l.decoderListeSouple<QualificationContact>("qualification");
    qualification.removeIf([](const QualificationContact &q) { return q.item.isEmpty() || q.valeur.isEmpty(); });
    if (!qualification.isEmpty())
        r.qualification = std::move(qualification);
    r.raisonPerte = l.decoderTexteOptionnel("raisonPerte");
    r.issueLe = l.decoderTexteOptionnel("issueLe");
    r.issueVue = l.decoderTexteOptionnel("issueVue");
    r.etapeAvantIssue = l.decoderTexteOptionnel("etapeAvantIssue");
    // A sequence that was only proposed, never activated, is not kept on a contact.
    if (std::optional<SequenceRelance> relance = l.souple<SequenceRelance>("relance"); relance && relance->statut)
        r.relance = std::move(relance);
    if (std::optional<RegistreContact> registre = l.souple<RegistreContact>("registre");
        registre && registre->estUtilisable())
        r.registre = std::move(registre);
    r.etapeAvantSommeil = l.decoderTexteOptionnel("etapeAvantSommeil");
    r.sommeilLe = l.decoderTexteOptionnel("sommeilLe");
    if (std::optional<ProfilAcheteurContact> profil = l.souple<ProfilAcheteurContact>("profilAcheteur");
        profil && !profil->levier.isEmpty())
        r.profilAcheteur = std::move(profil);
    r.offreId = l.decoderTexteOptionnel("offreId");
    if (std::optional<QString> depuis = l.decoderTexteOptionnel("etapeDepuis"); dateDepuisTexte(depuis))
        r.etapeDepuis = std::move(depuis);
    r.creePar = l.decoderTexteOptionnel("creePar");
    r.majPar = l.decoderTexteOptionnel("majPar");
    r.betaTesteur = l.decoderBooleenStrict("betaTesteur");
    r.ficheEntreprise = l.souple<FicheEntreprise>("ficheEntreprise");
    return r;
}

void Contact::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("prenom", prenom);
    e.champ("nom", nom);
    e.champ("poste", poste);
    e.champ("societe", societe);
    e.champ("email", email);
    e.champ("tel", tel);
    e.champ("linkedin", linkedin);
    e.champ("profilClientId", profilClientId);
    e.champ("etape", etape);
    e.champ("valeur", valeur);
    e.champ("probabilite", probabilite);
    e.champ("source", source);
    e.champ("tags", tags);
    e.champ("notes", notes);
    e.champ("prochaineAction", prochaineAction);
    e.champ("champs", champs);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("test", test);
    e.champ("qualification", qualification);
    e.champ("raisonPerte", raisonPerte);
    e.champ("issueLe", issueLe);
    e.champ("issueVue", issueVue);
    e.champ("etapeAvantIssue", etapeAvantIssue);
    e.champ("relance", relance);
    e.champ("registre", registre);
    e.champ("etapeAvantSommeil", etapeAvantSommeil);
    e.champ("sommeilLe", sommeilLe);
    e.champ("profilAcheteur", profilAcheteur);
    e.champ("offreId", offreId);
    e.champ("etapeDepuis", etapeDepuis);
    e.champ("creePar", creePar);
    e.champ("majPar", majPar);
    e.champ("betaTesteur", betaTesteur);
    e.champ("ficheEntreprise", ficheEntreprise);
    e.finObjet();
}
