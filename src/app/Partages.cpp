#include "app/Partages.h"
#include "ground/ModeAutoTest.h"

#include "app/ActionsMenus.h"
#include "app/ChargeurEtat.h"
#include "app/Delegue.h"
#include "app/KorvalisApp.h"
#include "app/LiensServices.h"
#include "app/RaccourcisAppel.h"
#include "app/TelemetrieQualite.h"
#include "cloud/Qualite.h"
#include "app/navigation/Navigation.h"
#include "app/shell/BarreLaterale.h"
#include "app/shell/Racine.h"
#include "app/shell/StatutSynchro.h"
#include "cloud/synchro/Synchro.h"
#include "cloud/compte/Compte.h"
#include "cloud/porte/PorteDuCompte.h"
#include "cloud/compte/IdentiteCompte.h"
#include "app/system/ArrierePlan.h"
#include "app/system/ConnexionAuDemarrage.h"
#include "app/system/MiseAJourRequise.h"
#include "app/system/MisesAJour.h"
#include "app/system/ModesOutilles.h"
#include "engine/Catalogue.h"
#include "platform/CadreMisesAJourSysteme.h"
#include "platform/ContexteLancement.h"
#include "platform/IconeBarreMenusQt.h"
#include "ground/PreferencesQSettings.h"
#include "platform/RaccourcisGlobauxX11.h"
#include "platform/ServiceDemarrageFactice.h"
#include "platform/ServiceDemarrageXdg.h"
#include "platform/ServicesBureauQt.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "ui/composants/LiensComposants.h"
#include "ui/AccesNavigation.h"
#include "store/AnnulationEcosysteme.h"
#include "store/AlerteSauvegarde.h"
#include "toasts/Toasts.h"
#include "ai/ClientIA.h"
#include "app/CanalFonctionCloud.h"
#include "ai/SourcesIA.h"
#include "call/AudioAppel.h"
#include "call/SessionAppel.h"
#include "call/aide/ExecuteurIA.h"
#include "call/aide/AidesEnAppel.h"
#include "call/aide/GenerateurBriefAuto.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>

namespace {

Partages *s_actuel = nullptr;

} // namespace

Partages::Partages()
    : Partages(Options())
{
}

Partages::Partages(Options options)
    : m_options(std::move(options))
{
    s_actuel = this;
    publierPorte();
}

Partages::~Partages()
{
    if (s_actuel == this) {
        s_actuel = nullptr;
        oublierPorte();
    }
}

Partages *Partages::actuel()
{
    return s_actuel;
}

Preferences &Partages::preferences()
{
    if (!m_preferences)
        m_preferences = std::make_unique<PreferencesQSettings>();
    return *m_preferences;
}

LiensServices &Partages::liens()
{
    if (!m_liens)
        m_liens = std::make_unique<LiensServices>();
    return *m_liens;
}

Navigation &Partages::navigation()
{
    if (!m_navigation) {
        m_navigation = std::make_unique<Navigation>(nullptr);
        // The back button of every page header goes through it.
        AccesNavigation::definirRetour([this] { m_navigation->revenir(); });
        // The contact card's name and the objection row's "Travailler".
        LiensComposants &liens = LiensComposants::partages();
        liens.ouvrirContact = [this](const QString &id) { m_navigation->aller(Ecran::ficheContact(id)); };
        liens.ouvrirObjection = [this](const QString &, const QString &) {
            m_navigation->aller(Ecran::monOffre(QStringLiteral("objections")));
        };
    }
    return *m_navigation;
}

ConfigCloud configurationCloud(const Preferences &preferences);

Espaces &Partages::espaces()
{
    if (!m_espaces) {
        Espaces::Contexte contexte;
        contexte.environnementTest = Espaces::estEnvironnementTest(m_options.environnement.keys());
        contexte.voisins.configCloudComplete = [this] { return configurationCloud(preferences()).estComplete(); };
        m_espaces = std::make_unique<Espaces>(contexte);
    }
    return *m_espaces;
}

Store &Partages::store()
{
    if (!m_store) {
        creerStore();
        brancherStore();
    }
    return *m_store;
}

void Partages::brancherStore()
{
    // The store's rights and time stamps follow the account.
    VoisinsStore voisins = m_store->voisins();
    voisins.compte = [this] { return m_compte ? CompteStore::depuis(m_compte->actuel()) : CompteStore(); };
    voisins.decalageHorloge = [this] { return m_decalageHorloge; };
    m_store->definirVoisins(std::move(voisins));
    // A save that fails is told to the user, in a toast.
    m_alerteSauvegarde = std::make_unique<AlerteSauvegarde>(*m_store, *Toasts::partage());
    // The call session exists from the start: it closes the calls a crash
    // left in progress.
    sessionAppel();
}

bool Partages::etatEnMemoire() const
{
    // The self-test run works on the rules engine's demo data, never on the
    // user's file.
    return autoTestMoteurDemande(m_options.environnement);
}

QString Partages::fichierEtat()
{
    if (!m_options.fichierEtat.isEmpty())
        return m_options.fichierEtat;
    return Store::cheminEtat(espaces().dossierActif());
}

void Partages::lireEtat(std::function<void()> pret)
{
    if (m_store || etatEnMemoire()) {
        pret();
        return;
    }
    if (!m_chargeurEtat)
        m_chargeurEtat = std::make_unique<ChargeurEtat>(fichierEtat());
    if (m_chargeurEtat->estLu())
        pret();
    else
        QObject::connect(m_chargeurEtat.get(), &ChargeurEtat::lu, m_chargeurEtat.get(), std::move(pret),
                         Qt::SingleShotConnection);
}

void Partages::creerStore()
{
    if (etatEnMemoire()) {
        // In memory, on the rules script's demonstration state.
        m_store = Store::creerPartage(m_options.environnement, [this] { return espaces().dossierActif(); });
        return;
    }
    // The loader stays: those waiting for its `lu` still hear from it.
    const EtatLu lu = m_chargeurEtat ? m_chargeurEtat->prendre() : EtatLu::lire(fichierEtat());
    m_store = std::make_unique<Store>(lu.fichier, lu.etat, lu.ecritureBloquee, lu.message);
}

void Partages::installerStore(std::unique_ptr<Store> store)
{
    Q_ASSERT(!m_store);
    m_store = std::move(store);
    brancherStore();
}

CommandesApp &Partages::commandes()
{
    if (!m_commandes)
        m_commandes = std::make_unique<CommandesApp>();
    return *m_commandes;
}

ServicesBureau &Partages::servicesBureau()
{
    if (!m_servicesBureau)
        m_servicesBureau = std::make_unique<ServicesBureauQt>();
    return *m_servicesBureau;
}

MiseAJourRequise &Partages::miseAJourRequise()
{
    if (!m_miseAJourRequise) {
        m_miseAJourRequise = std::make_unique<MiseAJourRequise>(nullptr);
        m_miseAJourRequise->definirActions([this] { misesAJour().verifierMaintenant(); },
                                           [this](const QUrl &url) { servicesBureau().ouvrirUrl(url); });
    }
    return *m_miseAJourRequise;
}

MisesAJour &Partages::misesAJour()
{
    if (!m_misesAJour) {
        m_cadreMisesAJour = std::make_unique<CadreMisesAJourSysteme>();
        MisesAJour::Configuration configuration;
        configuration.environnement = m_options.environnement;
#ifndef NDEBUG
        configuration.debug = true;
#endif
        configuration.cle = QStringLiteral(KV_MISES_A_JOUR_CLE);
        configuration.flux = QStringLiteral(KV_MISES_A_JOUR_FLUX);
        m_misesAJour = std::make_unique<MisesAJour>(*m_cadreMisesAJour, liens(), preferences(), configuration);
        m_misesAJour->definirInformer([this](const QString &message) { informer(message); });
        QObject::connect(m_misesAJour.get(), &MisesAJour::etatChange, m_misesAJour.get(),
                         [this] { actionsMenus().suivreMisesAJour(m_misesAJour->actif()); });
    }
    return *m_misesAJour;
}

ConnexionAuDemarrage &Partages::connexionAuDemarrage()
{
    if (!m_connexion) {
        std::unique_ptr<ServiceDemarrage> service;
        if (ModesOutilles::actif(m_options.environnement, ModesOutilles::arrierePlan()))
            service = std::make_unique<ServiceDemarrageFactice>();
        else
            service = std::make_unique<ServiceDemarrageXdg>();
        m_connexion = std::make_unique<ConnexionAuDemarrage>(std::move(service), preferences());
    }
    return *m_connexion;
}

IconeBarreMenus &Partages::iconeBarreMenus()
{
    if (!m_icone)
        m_icone = std::make_unique<IconeBarreMenusQt>();
    return *m_icone;
}

ArrierePlan &Partages::arrierePlan()
{
    if (!m_arrierePlan) {
        ArrierePlan::Contexte contexte;
        contexte.environnement = m_options.environnement;
        contexte.arguments = m_options.arguments;
        contexte.secondesDepuisDemarrage = [] { return ContexteLancement::secondesDepuisDemarrageSysteme(); };
        ArrierePlan::Actions actions;
        actions.fenetreVisible = [this] { return application().fenetreVisible(); };
        actions.masquerFenetres = [this] { application().masquerFenetre(); };
        actions.afficherFenetre = [this] { delegue().afficherFenetrePrincipale(); };
        actions.quitter = [this] { delegue().demanderFermeture(); };
        m_arrierePlan = std::make_unique<ArrierePlan>(iconeBarreMenus(), preferences(), connexionAuDemarrage(),
                                                      navigation(), liens(), contexte, actions);
        m_arrierePlan->definirMisesAJour(&misesAJour());
    }
    return *m_arrierePlan;
}

KorvalisApp &Partages::application()
{
    if (!m_application) {
        KorvalisApp::Actions actions;
        actions.iconeInstallee = [this] { return m_arrierePlan && m_arrierePlan->iconeInstallee(); };
        actions.demanderFermeture = [this] { delegue().demanderFermeture(); };
        actions.ouvrirFenetre = m_options.ouvrirFenetre;
        m_application = std::make_unique<KorvalisApp>(commandes(), demarrageDiscret(), actions);
        // The status-area item follows the window: shown, hidden, minimised.
        QObject::connect(m_application.get(), &KorvalisApp::fenetreEnregistree, m_application.get(),
                         [this](QQuickWindow *fenetre) {
                             ArrierePlan *arriere = &arrierePlan();
                             auto suivre = [arriere] {
                                 QMetaObject::invokeMethod(arriere, &ArrierePlan::mettreAJourPolitique,
                                                           Qt::QueuedConnection);
                             };
                             QObject::connect(fenetre, &QWindow::visibleChanged, arriere, suivre);
                             QObject::connect(fenetre, &QWindow::windowStateChanged, arriere, suivre);
                         });
    }
    return *m_application;
}

Delegue &Partages::delegue()
{
    if (!m_delegue) {
        Delegue::Services s;
        s.demarrageDiscret = [this] { return demarrageDiscret(); };
        s.creerStore = [this] {
            Store &etat = store();
            racine().definirStore(&etat);
            // The salesperson's identity comes from the account once the state is there.
            IdentiteCompte::completerCommercial(compte(), etat);
            // Undo of ecosystem edits: toasts with "Annuler" and Ctrl+Z.
            m_annulationEcosysteme = std::make_unique<AnnulationEcosysteme>(etat, *Toasts::partage());
            ArrierePlan &arriere = arrierePlan();
            arriere.suivreOnboarde(etat.etat().reglages.onboarde);
            QObject::connect(&etat, &Store::etatChange, &arriere,
                             [&arriere, &etat] { arriere.suivreOnboarde(etat.etat().reglages.onboarde); });
        };
        s.demarrerArrierePlan = [this](bool discret) { arrierePlan().demarrer(discret); };
        // Local mode: the active offer gets its sales method, completed from the
        // built-in templates, with the typical objections of its steps.
        s.preparerContenuLocal = [this] { store().preparerMethodeOffre(true); };
        s.purgerBriefsAgenda = [this](const QDateTime &maintenant) { store().purgerBriefsAgenda(maintenant); };
        s.conservationMois = [this] { return store().etat().reglages.conservationMois; };
        s.appliquerConservation = [this](std::optional<qint64> mois, const QDateTime &maintenant) {
            return store().appliquerConservation(mois, maintenant);
        };
        s.demarrerMisesAJour = [this] { misesAJour().demarrer(); };
        s.demarrerCompte = [this] { compte().demarrer(); };
        s.ouvrirLienAuth = [this](const QUrl &url, std::function<void()> fini) {
            compte().ouvrirLienAuth(url, [fini](Compte::ResultatLien) {
                if (fini)
                    fini();
            });
        };
        s.informer = [this](const QString &message) { informer(message); };
        s.sauvegarderMaintenant = [this] { return m_store ? m_store->sauvegarderMaintenant() : QString(); };
        s.avantAffichageFenetre = [this] { arrierePlan().avantAffichageFenetre(); };
        s.afficherFenetre = [this] { application().afficherFenetre(); };
        s.quitter = [] { QCoreApplication::quit(); };
        m_delegue = std::make_unique<Delegue>(s, liens());
    }
    return *m_delegue;
}

ActionsMenus &Partages::actionsMenus()
{
    if (!m_actionsMenus) {
        ActionsMenus::Actions a;
        a.afficherFenetre = [this] { delegue().afficherFenetrePrincipale(); };
        a.quitter = [this] { delegue().demanderFermeture(); };
        a.verifierMisesAJour = [this] { misesAJour().verifierMaintenant(); };
        a.raccourcisActifs = [this] { return m_raccourcisAppel && m_raccourcisAppel->actifs(); };
        a.ouvrirVideoDemo = [this] { racine().ouvrirFeuille(Racine::Feuille::VideoDemo); };
        a.informer = [this](const QString &message) { informer(message); };
        m_actionsMenus = std::make_unique<ActionsMenus>(commandes(), navigation(), liens(), a,
                                                        m_options.environnement);
    }
    return *m_actionsMenus;
}

RaccourcisAppel &Partages::raccourcisAppel()
{
    if (!m_raccourcisAppel) {
        m_raccourcisGlobaux = std::make_unique<RaccourcisGlobauxX11>();
        RaccourcisAppel::Actions actions;
        // The shortcuts act on the running call.
        actions.lancerAide = [this](const QString &tache, const QString &question) {
            if (AidesEnAppel *aides = sessionAppel().aides())
                aides->demanderAide(tache, question,
                                    tache == QLatin1String("objection") ? aides->detectionRecente() : std::nullopt,
                                    false);
        };
        actions.marquerMoment = [this] { sessionAppel().marquerMoment(); };
        m_raccourcisAppel = std::make_unique<RaccourcisAppel>(*m_raccourcisGlobaux, liens(), std::move(actions));
    }
    return *m_raccourcisAppel;
}

Racine &Partages::racine()
{
    if (!m_racine) {
        const bool outille = ModesOutilles::actif(m_options.environnement, ModesOutilles::accompagnement());
        // The account exists before anything reads the gate, so reading it
        // never builds anything.
        compte();
        Racine::Services s;
        s.completerCommercialDepuisCompte = [this] {
            if (m_store)
                IdentiteCompte::completerCommercial(compte(), *m_store);
        };
        s.entrepriseVide = [this] { return m_store && IdentiteCompte::profilEntrepriseVide(*m_store); };
        s.appliquerDecision = [this](DecisionOnboarding decision) {
            if (!m_store || decision == DecisionOnboarding::Aucune)
                return;
            if (decision == DecisionOnboarding::Passer)
                IdentiteCompte::completerCommercial(compte(), *m_store);
            const bool onboarde = decision == DecisionOnboarding::Passer;
            m_store->modifier([onboarde](Etat &etat) { etat.reglages.onboarde = onboarde; });
        };
        // Settled: no pass is waiting, loading or running.
        s.synchroEtablie = [this] {
            const SynchroCompte::Phase p = m_synchro ? m_synchro->phase() : SynchroCompte::Phase::Inactive;
            return p != SynchroCompte::Phase::AttenteDecision && p != SynchroCompte::Phase::PremierChargement
                   && p != SynchroCompte::Phase::EnCours;
        };
        s.porte = [this] {
            const ChoixPorte c = choixPorte();
            return Racine::Porte{c.ecran, c.texte, c.vue};
        };
        m_racine = std::make_unique<Racine>(navigation(), liens(), s, outille);
    }
    return *m_racine;
}

BarreLaterale &Partages::barreLaterale()
{
    if (!m_barreLaterale) {
        BarreLaterale::Services s;
        s.libelleRole = [](const QString &id) -> std::optional<QString> {
            for (const Role &role : Catalogue::partage().roles()) {
                if (role.id == id)
                    return role.label;
            }
            return std::nullopt;
        };
        s.informer = [this](const QString &message) { informer(message); };
        s.choisirOffreAffichee = [this](const QString &id) {
            store().modifier([&id](Etat &etat) {
                etat.reglages.offreAffichee = id;
                if (id != QLatin1String("*"))
                    etat.reglages.offreConfig = id;
            });
        };
        s.ouvrirNouvelleOffre = [this] { racine().ouvrirFeuille(Racine::Feuille::NouvelleOffre); };
        s.ouvrirMesOffres = [this] { racine().ouvrirFeuille(Racine::Feuille::MesOffres); };
        m_barreLaterale = std::make_unique<BarreLaterale>(navigation(), liens(), store(), &espaces(), s);
    }
    return *m_barreLaterale;
}

bool Partages::demarrageDiscret()
{
    if (!m_discret)
        m_discret = arrierePlan().demarrageDiscret();
    return *m_discret;
}

void Partages::informer(const QString &message)
{
    Toasts::partage()->afficher(message, Toasts::Info);
}
