#include "cloud/compte/EcranPorte.h"

#include "cloud/compte/Compte.h"

#include <QCoreApplication>

EcranPorte EcranPorte::calculer(const Entrees &e)
{
    using P = SynchroCompte::Phase;
    if (!e.avecServeur || e.appelEnCours)
        return {Cas::App, {}};
    if (!e.aUneSession)
        return {Cas::Connexion, {}};
    if (e.besoinCodeMFA)
        return {Cas::CodeMFA, {}};
    if (e.besoinMotDePasse)
        return {Cas::MotDePasse, {}};
    if (!e.infosPresentes && e.enConnexion)
        return {Cas::Chargement, QCoreApplication::translate("EcranPorte", "Connexion à votre compte…")};
    if (e.sansEquipe)
        return {Cas::SansEquipe, {}};
    if (e.phase == P::AttenteDecision)
        return {Cas::DonneesLocales, {}};
    if (e.phase == P::PremierChargement && e.storeVide)
        return {Cas::Chargement,
                e.progression && !e.progression->isEmpty()
                    ? *e.progression
                    : QCoreApplication::translate("EcranPorte", "Récupération de vos appels…")};
    return {Cas::App, {}};
}

EcranPorte EcranPorte::calculer(const Compte &compte, const SynchroCompte *synchro, bool storeVide, bool appelEnCours)
{
    Entrees e;
    e.avecServeur = !compte.modeLocal();
    e.appelEnCours = appelEnCours;
    e.aUneSession = compte.aUneSession();
    e.besoinCodeMFA = compte.besoinCodeMFA();
    e.besoinMotDePasse = compte.besoinMotDePasse();
    e.besoinEntreprise = compte.besoinEntreprise();
    e.infosPresentes = compte.infos().has_value();
    e.enConnexion = compte.etat() == Compte::Etat::Connexion;
    e.sansEquipe = compte.estSansEquipe();
    if (synchro) {
        e.phase = synchro->phase();
        e.progression = synchro->progression();
    }
    e.storeVide = storeVide;
    return calculer(e);
}

QString EcranPorte::nom(Cas cas)
{
    switch (cas) {
    case Cas::Chargement: return QStringLiteral("chargement");
    case Cas::App: return QStringLiteral("app");
    case Cas::Connexion: return QStringLiteral("connexion");
    case Cas::CodeMFA: return QStringLiteral("codeMFA");
    case Cas::MotDePasse: return QStringLiteral("motDePasse");
    case Cas::Entreprise: return QStringLiteral("entreprise");
    case Cas::SansEquipe: return QStringLiteral("sansEquipe");
    case Cas::DonneesLocales: return QStringLiteral("donneesLocales");
    }
    return {};
}

// The one table from a gate screen to its view. The views are files of the
// gate's QML module (Korvalis.Cloud), shown by PorteVue; no view means the
// application itself.
QString EcranPorte::vueQml(Cas cas)
{
    switch (cas) {
    case Cas::Chargement: return QStringLiteral("ChargementCompteVue.qml");
    case Cas::App: return {};
    case Cas::Connexion: return QStringLiteral("PorteConnexionVue.qml");
    case Cas::CodeMFA: return QStringLiteral("CodeDoubleAuthVue.qml");
    case Cas::MotDePasse: return QStringLiteral("ChoixMotDePasseVue.qml");
    case Cas::Entreprise: return QStringLiteral("EntrepriseCompteVue.qml");
    case Cas::SansEquipe: return QStringLiteral("SansEquipeVue.qml");
    case Cas::DonneesLocales: return QStringLiteral("DonneesLocalesVue.qml");
    }
    return {};
}
