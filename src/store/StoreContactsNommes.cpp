// The named changes of a contact: each is the contact protocol with a fixed
// change, so an unknown identifier changes nothing and saves nothing.

#include "store/Store.h"

#include "store/JournalStore.h"

#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "engine/TexteJSON.h"
#include "ground/Graphemes.h"

#include <cmath>

void Store::changerEtapeContact(const QString &id, const QString &etape)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        const QString precedente = c.etape;
        c.etape = etape;
        if (etape == QLatin1String("gagne"))
            c.probabilite = 100;
        else if (etape == QLatin1String("perdu"))
            c.probabilite = 0;
        reglesContact::changerEtape(c, precedente, s);
    });
}

void Store::appliquerIssueContact(const QString &id, IssueAffaire::Etat issue, const QString &raison)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) { reglesContact::appliquerIssue(c, issue, raison, s); });
}

void Store::fixerRaisonPerte(const QString &id, const QString &raison)
{
    modifierContact(id, [&](Contact &c) {
        if (raison.isEmpty())
            c.raisonPerte.reset();
        else
            c.raisonPerte = premiersGraphemes(raison, 200);
    });
}

void Store::accepterIssueProposee(const QString &id, const IssueAffaire::Proposition &proposition)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        const bool perdu = proposition.etat == IssueAffaire::Etat::Perdu;
        reglesContact::appliquerIssue(c, proposition.etat, perdu ? std::optional(proposition.raison) : std::nullopt, s);
        c.issueVue = proposition.appelId;
    });
}

void Store::ecarterIssueProposee(const QString &id, const std::optional<QString> &appelId)
{
    modifierContact(id, [&](Contact &c) { c.issueVue = appelId; });
}

void Store::modifierContactDepuisAnalyse(const QString &id, const QString &etape, double probabilite)
{
    modifierContact(id, [&](Contact &c) {
        c.etape = etape;
        if (std::isfinite(probabilite))
            c.probabilite = std::clamp(std::round(probabilite), 0.0, 100.0);
    });
}

void Store::fixerValeurContact(const QString &id, double valeur)
{
    modifierContact(id, [&](Contact &c) { c.valeur = valeur; });
}

void Store::effacerValeurContact(const QString &id)
{
    fixerValeurContact(id, 0);
}

void Store::fixerProchaineAction(const QString &id, const QString &texte, const QString &echeance)
{
    modifierContact(id, [&](Contact &c) { c.prochaineAction = ProchaineAction{texte, echeance}; });
}

void Store::retirerProchaineAction(const QString &id)
{
    modifierContact(id, [](Contact &c) { c.prochaineAction.reset(); });
}

void Store::noterProchaineActionProposee(const QString &id, const QString &texte, const QString &echeance)
{
    modifierContact(id, [&](Contact &c) {
        const QString e = echeance.isEmpty() && c.prochaineAction ? c.prochaineAction->echeance : echeance;
        c.prochaineAction = ProchaineAction{texte, e};
    });
}

void Store::fixerChampContact(const QString &id, const QString &champ, const QString &texte)
{
    modifierContact(id, [&](Contact &c) {
        if (QString *f = qualificationContact::champ(c.champs, champ))
            *f = texte;
    });
}

void Store::noterChampEntendu(const QString &id, const QString &cle, const QString &valeur)
{
    modifierContact(id, [&](Contact &c) {
        if (cle == QLatin1String("douleur"))
            return;
        if (QString *f = qualificationContact::champ(c.champs, cle))
            *f = valeur;
    });
}

void Store::qualifierContact(const QString &id, const ItemQualification &item, const QString &valeur,
                             const QString &preuve, const std::optional<QString> &appelId, const QString &source,
                             const std::optional<QString> &date)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        QString *champ = qualificationContact::champ(c.champs, item.champ);
        if (!champ)
            champ = qualificationContact::champ(c.champs, item.id);
        qualificationContact::noter(c.qualification, champ, item, valeur, preuve, appelId, source, date, s);
    });
}

void Store::associerProfilClient(const QString &id, const QString &profilId)
{
    modifierContact(id, [&](Contact &c) { c.profilClientId = profilId; });
}

void Store::detacherProfilClient(const QString &id)
{
    associerProfilClient(id, QString());
}

void Store::corrigerProfilAcheteurContact(const QString &id, const QString &levier)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        ProfilAcheteurContact::choisirLevier(c.profilAcheteur, levier, s);
    });
}

void Store::noterProfilAcheteurDetecte(const QString &id, const ProfilAcheteurDetecte &detecte, const QString &appelId)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        ProfilAcheteurContact::appliquerLevierDetecte(c.profilAcheteur, detecte, appelId, QStringLiteral("appel"), s, s);
    });
}

void Store::fixerRegistreContact(const QString &id, const std::optional<RegistreContact> &registre)
{
    modifierContact(id, [&](Contact &c) { c.registre = registre; });
}

QString Store::choisirRegistreContact(const QString &id, const QString &valeur)
{
    const std::optional<Contact> c = contact(id);
    if (!c)
        return {};
    std::optional<RegistreContact> choisi;
    if (m_voisins.choisirRegistre) {
        choisi = m_voisins.choisirRegistre(c->registre, valeur);
    } else {
        // An engine failure must never erase what is stored: keep the register
        // and say why nothing changed.
        const QString echec = QStringLiteral("Le registre n'a pas pu être changé : ");
        try {
            const QString actuel = c->registre ? texteJSON(*c->registre) : QStringLiteral("null");
            const JSONValeur reponse = moteur().appelerJSON(QStringLiteral("choisirRegistre"), {actuel, valeur});
            if (!reponse.estNull()) {
                const std::optional<rapidjson::Document> doc = analyserJSON(reponse.donneesJSON());
                if (doc)
                    choisi = RegistreContact::depuisJSON(*doc);
                if (!choisi) {
                    qCWarning(lcStore) << "choisirRegistre : réponse illisible du moteur de règles";
                    return echec + QStringLiteral("la réponse du moteur de règles est illisible.");
                }
            }
        } catch (const ErreurMoteur &e) {
            qCWarning(lcStore) << "choisirRegistre :" << e.what();
            return echec + e.description();
        } catch (const ErreurEncodageJSON &e) {
            qCWarning(lcStore) << "choisirRegistre :" << e.what();
            return echec + QString::fromUtf8(e.what());
        }
    }
    fixerRegistreContact(id, choisi);
    return {};
}

void Store::remplacerRelanceContact(const QString &id, const std::optional<SequenceRelance> &relance)
{
    modifierContact(id, [&](Contact &c) { c.relance = relance; });
}

void Store::appliquerResultatRelanceContact(const QString &id, const JSONValeur &resultat)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        reglesContact::appliquerResultatRelance(c, resultat, s);
    });
}

void Store::appliquerReponseRelance(const QString &id, const JSONValeur &resultat, bool perdu, const QString &raison)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        reglesContact::appliquerResultatRelance(c, resultat, s);
        if (perdu)
            reglesContact::appliquerIssue(c, IssueAffaire::Etat::Perdu,
                                          raison.isEmpty() ? std::nullopt : std::optional(raison), s);
    });
}

void Store::noterMessageReponseRelance(const QString &id, const QString &message, const JSONValeur &reponse)
{
    modifierContact(id, [&](Contact &c) {
        if (!c.relance || !c.relance->reponse)
            return;
        c.relance->reponse->message = message;
        const std::optional<JSONValeur> objet = reponse.valeur(QStringLiteral("objet"));
        const std::optional<QString> texte = objet ? objet->texteBrut() : std::nullopt;
        c.relance->reponse->objet = texte.value_or(QStringLiteral("Calons un créneau"));
    });
}

void Store::enrichirContact(const QString &id)
{
    modifierContactHorodate(id, [](Contact &c, const QString &s) {
        if (!c.ficheEntreprise)
            c.ficheEntreprise = FicheEntreprise();
        c.ficheEntreprise->essaiAuto = s;
    });
}

void Store::enregistrerFicheEntreprise(const QString &id, const FicheEntreprise &fiche)
{
    modifierContact(id, [&](Contact &c) { c.ficheEntreprise = fiche; });
}

void Store::marquerBetaTesteur(const QString &id, bool oui)
{
    modifierContact(id, [&](Contact &c) {
        if (oui)
            c.betaTesteur = true;
        else
            c.betaTesteur.reset();
    });
}

void Store::remplacerContact(const QString &id, const Contact &contact)
{
    modifierContact(id, [&](Contact &c) { c = contact; });
}

void Store::toucherContact(const QString &id)
{
    modifierContact(id, [](Contact &) {});
}

void Store::mettreEtapeDemo(const QString &id)
{
    modifierContact(id, [](Contact &c) { c.etape = QStringLiteral("demo"); });
}

void Store::noterIssueProspection(const QString &id, const IssueProspection &issue,
                                  IssueProspection::Changement changement)
{
    const bool etapeConnue = Catalogue::partage().trouverEtape(issue.etape).has_value();
    modifierContactHorodate(id, [&](Contact &c, const QString &s) {
        if (changement == IssueProspection::Changement::Classement) {
            c.etape = etapeConnue ? issue.etape : QStringLiteral("contacte");
            if (issue.prochaineAction.isEmpty())
                c.prochaineAction.reset();
            else
                c.prochaineAction = ProchaineAction{issue.prochaineAction, issue.echeance};
            return;
        }
        if (etapeConnue && issue.etape != c.etape) {
            const QString precedente = c.etape;
            c.etape = issue.etape;
            reglesContact::changerEtape(c, precedente, s);
        }
        if (!issue.prochaineAction.isEmpty())
            c.prochaineAction = ProchaineAction{issue.prochaineAction, issue.echeance};
    });
}
