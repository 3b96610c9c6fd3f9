#include "app/ActionsMenus.h"

#include "app/LiensServices.h"
#include "app/navigation/Navigation.h"
#include "app/system/ModesOutilles.h"

#include <QCoreApplication>

ActionsMenus::ActionsMenus(CommandesApp &commandes, Navigation &navigation, LiensServices &liens, Actions actions,
                           QProcessEnvironment environnement, QObject *parent)
    : QObject(parent)
    , m_commandes(commandes)
    , m_navigation(navigation)
    , m_liens(liens)
    , m_actions(std::move(actions))
    , m_environnement(std::move(environnement))
{
    connect(&m_commandes, &CommandesApp::commandeDeclenchee, this, &ActionsMenus::executer);
}

void ActionsMenus::suivreMisesAJour(bool actives)
{
    m_commandes.definirActive(CommandesApp::MisesAJour, actives);
}

void ActionsMenus::allerEtAfficher(const Ecran &page)
{
    m_navigation.aller(page);
    if (m_actions.afficherFenetre)
        m_actions.afficherFenetre();
}

void ActionsMenus::pageOuAide(const Ecran &page, const QString &tache)
{
    if (!m_actions.raccourcisActifs || !m_actions.raccourcisActifs()) {
        allerEtAfficher(page);
        return;
    }
    if (appelEnCoursOuPause(m_liens.etatAppel()) && m_actions.lancerAide)
        m_actions.lancerAide(tache, QString());
}

void ActionsMenus::annoncer(const QString &message)
{
    // A command whose feature is not there yet says so, rather than doing
    // nothing.
    if (m_actions.informer)
        m_actions.informer(message);
}

void ActionsMenus::executer(CommandesApp::Commande commande)
{
    auto faire = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    switch (commande) {
    case CommandesApp::Aucune:
        break;
    case CommandesApp::MisesAJour:
        faire(m_actions.verifierMisesAJour);
        break;
    case CommandesApp::Reglages:
        allerEtAfficher(Ecran::reglages());
        break;
    case CommandesApp::Quitter:
        faire(m_actions.quitter);
        break;
    case CommandesApp::NouvelAppel:
        allerEtAfficher(Ecran::nouvelAppel());
        break;
    case CommandesApp::AfficherZivel:
        if (m_actions.basculerSouffleur)
            m_actions.basculerSouffleur();
        else
            annoncer(QCoreApplication::translate("ActionsMenus",
                                                 "Le panneau de Zivel arrive dans une prochaine version de Korvalis."));
        break;
    case CommandesApp::RevenirAppel:
        allerEtAfficher(Ecran::enAppel());
        break;
    case CommandesApp::Aujourdhui:
        pageOuAide(Ecran::aujourdhui(), QStringLiteral("objection"));
        break;
    case CommandesApp::Planning:
        pageOuAide(Ecran::planning(), QStringLiteral("questions"));
        break;
    case CommandesApp::Pipeline:
        pageOuAide(Ecran::crm(), QStringLiteral("recap"));
        break;
    case CommandesApp::Appels:
        allerEtAfficher(Ecran::appels());
        break;
    case CommandesApp::Relances:
        allerEtAfficher(Ecran::relances());
        break;
    case CommandesApp::Progresser:
        allerEtAfficher(Ecran::progression(QStringLiteral("objectifs")));
        break;
    case CommandesApp::Statistiques:
        allerEtAfficher(Ecran::tableauDeBord());
        break;
    case CommandesApp::MonEcosysteme:
        allerEtAfficher(Ecran::monOffre(QStringLiteral("entreprise")));
        break;
    case CommandesApp::Zivel:
        allerEtAfficher(Ecran::zivel());
        faire(m_actions.demanderFocusZivel);
        break;
    case CommandesApp::Rechercher:
        faire(m_actions.afficherFenetre);
        ouvrirRecherche(m_navigation, m_actions.informer);
        break;
    case CommandesApp::Retour:
        m_navigation.revenir();
        break;
    case CommandesApp::PriseEnMain:
        faire(m_actions.afficherFenetre);
        if (m_actions.ouvrirPriseEnMain)
            m_actions.ouvrirPriseEnMain(!ModesOutilles::actif(m_environnement, ModesOutilles::accompagnement()));
        else
            annoncer(QCoreApplication::translate("ActionsMenus",
                                                 "La prise en main arrive dans une prochaine version de Korvalis."));
        break;
    case CommandesApp::VideoDemo:
        faire(m_actions.afficherFenetre);
        faire(m_actions.ouvrirVideoDemo);
        break;
    }
}
