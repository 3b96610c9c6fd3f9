// IN PROGRESS: bodies being written; the interface above is stable.
#include "cloud/compte/Compte.h"

#include <QCoreApplication>

Compte::Compte(const ConfigCloud &config, VoisinsCompte voisins, std::unique_ptr<StockageSession> stockage,
               ClientSupabase::Options options, QObject *parent)
    : QObject(parent), m_config(config), m_voisins(std::move(voisins)), m_stockage(std::move(stockage))
{
    if (!m_stockage)
        m_stockage = std::make_unique<MemoireSession>();
    m_client = ClientSupabase::creer(m_config, *m_stockage, std::move(options));
}

Compte::~Compte() { *m_vivant = false; }

QString Compte::texteEtat(Etat e)
{
    switch (e) {
    case Etat::Deconnecte: return QStringLiteral("deconnecte");
    case Etat::Connexion: return QStringLiteral("connexion");
    case Etat::Connecte: return QStringLiteral("connecte");
    case Etat::HorsLigne: return QStringLiteral("horsLigne");
    }
    return {};
}

ErreurCloud Compte::erreurModeLocal()
{
    return {ErreurCloud::Genre::Illisible, 0, QStringLiteral("mode_local"),
            QCoreApplication::translate("Compte", "Le compte Korvalis n'est pas encore disponible sur ce Mac."), std::nullopt};
}
ErreurCloud Compte::erreurMotDePasseFaible()
{
    return {ErreurCloud::Genre::Auth, 422, QStringLiteral("weak_password"), messageErreurAuth(QStringLiteral("weak_password"), 422), std::nullopt};
}
ErreurCloud Compte::erreurCodeInvalide()
{
    return {ErreurCloud::Genre::Auth, 0, QStringLiteral("code_invalide"),
            QCoreApplication::translate("Compte", "Tapez les 6 chiffres affichés par votre app d'authentification."), std::nullopt};
}
void Compte::notifier() { Q_EMIT change(); }

// ---- IN PROGRESS: the bodies below are placeholders until the account is built ----
#define KV_EN_COURS(r) r(erreurModeLocal())

void Compte::definirEtat(Etat e) { if (m_etat != e) { m_etat = e; notifier(); } }
void Compte::definirMessageSession(const std::optional<QString> &m) { if (m_messageSession != m) { m_messageSession = m; notifier(); } }
void Compte::definirBesoinMotDePasse(bool v) { if (m_besoinMotDePasse != v) { m_besoinMotDePasse = v; notifier(); } }
void Compte::definirBesoinEntreprise(bool v) { if (m_besoinEntreprise != v) { m_besoinEntreprise = v; notifier(); } }
void Compte::definirBesoinCodeMFA(bool v) { if (m_besoinCodeMFA != v) { m_besoinCodeMFA = v; notifier(); } }
void Compte::definirEmailAConfirmer(const std::optional<QString> &e) { if (m_emailAConfirmer != e) { m_emailAConfirmer = e; notifier(); } }
void Compte::definirDernierLien(const std::optional<ResultatLien> &r) { if (m_dernierLien != r) { m_dernierLien = r; notifier(); } }

bool Compte::aUneSession() const { return m_client && m_client->session(); }
bool Compte::estConnecte() const { return m_client && aUneSession() && (m_etat == Etat::Connecte || m_etat == Etat::HorsLigne); }
bool Compte::estResponsable() const { return false; }
bool Compte::estAdministrateur() const { return false; }
bool Compte::estSansEquipe() const { return false; }
std::optional<QString> Compte::emailCourant() const { return std::nullopt; }
std::optional<QString> Compte::identifiantUtilisateur() const { return std::nullopt; }
CompteActuel Compte::actuel() const { return {}; }

void Compte::demarrer() {}
void Compte::rafraichirMonCompte(std::function<void(std::optional<MonCompte>)> fini) { if (fini) fini(std::nullopt); }
void Compte::appliquerDocumentCompte(const JSONValeur &) {}
void Compte::chargerMonEquipe(Rappel<MonEquipe> rappel) { KV_EN_COURS(rappel); }
void Compte::poserLangue(const QString &, const std::optional<QString> &, std::function<void()> fini) { if (fini) fini(); }
void Compte::surEvenementSession(const std::optional<SessionAuth> &, ClientSupabase::Evenement) {}
void Compte::surActivation() {}
void Compte::surChangementReseau(bool disponible) { m_reseauDisponible = disponible; }
void Compte::lancerMinuteur() {}
std::optional<ReglagesZivelAppel> Compte::reglagesZivelEnAppel() const { return std::nullopt; }
DoubleAuth::DecisionAdmin Compte::etatDoubleAuthAdmin() const { return DoubleAuth::DecisionAdmin::Charger; }
void Compte::chargerEtatMFAAdmin(const QString &, std::function<void()> fini) { if (fini) fini(); }
void Compte::inscrire(const QString &, const QString &, const QString &, const QString &, Rappel<std::optional<QString>> rappel) { KV_EN_COURS(rappel); }
void Compte::connecter(const QString &, const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::connecterAvecGoogle(Rappel<bool> rappel) { KV_EN_COURS(rappel); }
void Compte::rouvrirPageGoogle() {}
void Compte::annulerConnexionGoogle() {}
void Compte::terminerConnexion(bool, std::function<void()> fini) { if (fini) fini(); }
void Compte::renvoyerConfirmation(const std::optional<QString> &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::deconnecter(std::function<void()> fini) { if (fini) fini(); }
void Compte::verifierCodeMFA(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::verifierCodeAdmin(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::commencerDoubleAuth(Rappel<ClientSupabase::InscriptionTOTP> rappel) { KV_EN_COURS(rappel); }
void Compte::confirmerDoubleAuth(const QString &, const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::desactiverDoubleAuth(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::rafraichirDoubleAuth(std::function<void()> fini) { if (fini) fini(); }
void Compte::demanderReinitialisation(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::choisirMotDePasse(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::completerInscription(const std::optional<QString> &, const std::optional<QString> &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::inviterMembre(const QString &, const QString &, bool, Rappel<ResultatEquipe> rappel) { KV_EN_COURS(rappel); }
void Compte::retirerMembre(const QString &, Rappel<ResultatEquipe> rappel) { KV_EN_COURS(rappel); }
void Compte::annulerInvitation(const QString &, Rappel<ResultatEquipe> rappel) { KV_EN_COURS(rappel); }
void Compte::changerRoleMembre(const QString &, const QString &, Rappel<ResultatEquipe> rappel) { KV_EN_COURS(rappel); }
void Compte::actionEquipe(const JSONValeur &, Rappel<ResultatEquipe> rappel) { KV_EN_COURS(rappel); }
void Compte::accepterInvitation(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::refuserInvitation(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::apercuSuppression(Rappel<ApercuSuppression> rappel) { KV_EN_COURS(rappel); }
void Compte::supprimerCompte(const QString &, Rappel<Rien> rappel) { KV_EN_COURS(rappel); }
void Compte::ouvrirLienAuth(const QUrl &, std::function<void(ResultatLien)> fini) { if (fini) fini(ResultatLien{}); }
void Compte::deconnecterLocalement() {}
void Compte::adopterEspaceDuCompte(const QString &) {}
bool Compte::changerEspace(const QString &) { return false; }
void Compte::commencerAjoutEspace(bool) {}
void Compte::annulerAjoutEspace() {}
void Compte::ouvrirEspaceDuCompte(const QString &) {}
void Compte::reprendreSessionEspace() {}
void Compte::reinitialiserObjetsDuCompte() {}
bool Compte::aSessionEnregistree(const QString &) const { return false; }
bool Compte::menuEspacesDisponible() const { return false; }
std::optional<QString> Compte::motifBlocageChangementEspace() const { return std::nullopt; }
std::optional<QString> Compte::motifBlocage(bool, bool) { return std::nullopt; }
void Compte::enregistrerCompteLocal(const std::optional<JSONValeur> &) {}
void Compte::retirerEspaceCourant(std::function<void()> fini) { if (fini) fini(); }
void Compte::reinitialiserEtatCompte(bool) {}
void Compte::retirerEspace(const std::optional<QString> &, bool) {}
QString Compte::cheminCompteLocal(const QString &dossierEspace) { return dossierEspace + QStringLiteral("/cloud/compte.json"); }
