#include "app/KorvalisApp.h"

#include "platform/ReglagesFenetre.h"

KorvalisApp::KorvalisApp(CommandesApp &commandes, bool discret, Actions actions, QObject *parent)
    : QObject(parent)
    , m_commandes(commandes)
    , m_discret(discret)
    , m_actions(std::move(actions))
{
}

void KorvalisApp::enregistrerFenetre(QQuickWindow *fenetre)
{
    m_fenetre = fenetre;
    emit fenetreEnregistree(fenetre);
}

bool KorvalisApp::accepterFermeture()
{
    if (m_actions.iconeInstallee && m_actions.iconeInstallee())
        return true;
    if (m_actions.demanderFermeture)
        m_actions.demanderFermeture();
    return false;
}

bool KorvalisApp::fenetreVisible() const
{
    return m_fenetre && ReglagesFenetre::estVisible(m_fenetre);
}

void KorvalisApp::afficherFenetre()
{
    if (m_fenetre)
        ReglagesFenetre::amenerAuPremierPlan(m_fenetre);
    else if (m_actions.ouvrirFenetre)
        m_actions.ouvrirFenetre();
}

void KorvalisApp::masquerFenetre()
{
    if (m_fenetre && m_fenetre->isVisible())
        m_fenetre->hide();
}
