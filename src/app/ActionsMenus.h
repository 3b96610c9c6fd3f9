#pragma once

// What each menu command does: most move the shared navigation to a page and
// bring the main window forward; the others act on the prompter panel, the
// update controller or the getting-started aids. During a call, while the
// global hot keys are held, ⌘1 to ⌘3 ask for in-call AI help instead.

#include "platform/CommandesApp.h"

#include <QProcessEnvironment>

#include <functional>

class LiensServices;
class Navigation;

class ActionsMenus : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> afficherFenetre;
        std::function<void()> quitter;
        std::function<void()> verifierMisesAJour;
        /// Shows or hides the prompter panel.
        std::function<void()> basculerSouffleur;
        /// The call's global hot keys are held.
        std::function<bool()> raccourcisActifs;
        /// In-call AI help of a task ("objection", "questions", "recap").
        std::function<void(const QString &tache, const QString &question)> lancerAide;
        /// Asks the assistant page's question field for focus.
        std::function<void()> demanderFocusZivel;
        /// The getting-started checklist, shown again; `persister` is false in
        /// test, capture and automation runs.
        std::function<void(bool persister)> ouvrirPriseEnMain;
        std::function<void()> ouvrirVideoDemo;
        /// An information toast.
        std::function<void(const QString &)> informer;
    };

    ActionsMenus(CommandesApp &commandes, Navigation &navigation, LiensServices &liens, Actions actions,
                 QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment(),
                 QObject *parent = nullptr);

    void executer(CommandesApp::Commande commande);
    /// "Rechercher les mises à jour…" can be chosen only while updates run.
    void suivreMisesAJour(bool actives);

private:
    void allerEtAfficher(const class Ecran &page);
    /// ⌘1, ⌘2, ⌘3: the page, or the in-call help while the hot keys are held.
    void pageOuAide(const class Ecran &page, const QString &tache);
    /// A toast that tells the feature of a command is not there yet.
    void annoncer(const QString &message);

    CommandesApp &m_commandes;
    Navigation &m_navigation;
    LiensServices &m_liens;
    Actions m_actions;
    QProcessEnvironment m_environnement;
};
