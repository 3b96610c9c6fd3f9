#include "model/Contact.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsContact{
    champ<&Contact::id>("id"),
    champ<&Contact::prenom>("prenom"),
    champ<&Contact::nom>("nom"),
    champ<&Contact::poste>("poste"),
    champ<&Contact::societe>("societe"),
    champ<&Contact::email>("email"),
    champ<&Contact::tel>("tel"),
    champ<&Contact::linkedin>("linkedin"),
    champ<&Contact::profilClientId>("profilClientId"),
    champ<&Contact::etape>("etape"),
    champ<&Contact::valeur>("valeur"),
    champ<&Contact::probabilite>("probabilite"),
    champ<&Contact::source>("source"),
    champ<&Contact::tags>("tags"),
    champ<&Contact::notes>("notes"),
    champ<&Contact::prochaineAction>("prochaineAction",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<ProchaineAction> action = l.souple<ProchaineAction>(cle);
                action && !(action->texte.isEmpty() && action->echeance.isEmpty()))
                r.prochaineAction = std::move(action);
        }),
    champ<&Contact::champs>("champs", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.champs = l.souple<ChampsContact>(cle).value_or(ChampsContact()); }),
    champ<&Contact::creeLe>("creeLe"),
    champ<&Contact::majLe>("majLe"),
    champ<&Contact::test>("test"),
    champ<&Contact::qualification>("qualification",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            QList<QualificationContact> qualification = l.decoderListeSouple<QualificationContact>(cle);
            qualification.removeIf([](const QualificationContact &q) { return q.item.isEmpty() || q.valeur.isEmpty(); });
            if (!qualification.isEmpty())
                r.qualification = std::move(qualification);
        }),
    champ<&Contact::raisonPerte>("raisonPerte"),
    champ<&Contact::issueLe>("issueLe"),
    champ<&Contact::issueVue>("issueVue"),
    champ<&Contact::etapeAvantIssue>("etapeAvantIssue"),
    champ<&Contact::relance>("relance",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // A sequence that was only proposed, never activated, is not kept on a contact.
            if (std::optional<SequenceRelance> relance = l.souple<SequenceRelance>(cle); relance && relance->statut)
                r.relance = std::move(relance);
        }),
    champ<&Contact::registre>("registre",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<RegistreContact> registre = l.souple<RegistreContact>(cle);
                registre && registre->estUtilisable())
                r.registre = std::move(registre);
        }),
    champ<&Contact::etapeAvantSommeil>("etapeAvantSommeil"),
    champ<&Contact::sommeilLe>("sommeilLe"),
    champ<&Contact::profilAcheteur>("profilAcheteur",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<ProfilAcheteurContact> profil = l.souple<ProfilAcheteurContact>(cle);
                profil && !profil->levier.isEmpty())
                r.profilAcheteur = std::move(profil);
        }),
    champ<&Contact::offreId>("offreId"),
    champ<&Contact::etapeDepuis>("etapeDepuis",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<QString> depuis = l.decoderTexteOptionnel(cle); dateDepuisTexte(depuis))
                r.etapeDepuis = std::move(depuis);
        }),
    champ<&Contact::creePar>("creePar"),
    champ<&Contact::majPar>("majPar"),
    champ<&Contact::betaTesteur>("betaTesteur"),
    champ<&Contact::ficheEntreprise>("ficheEntreprise"),
};
} // namespace

std::optional<Contact> Contact::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsContact);
}

void Contact::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsContact);
}

