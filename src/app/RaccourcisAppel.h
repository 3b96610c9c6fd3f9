#pragma once

// The global shortcuts of a call: held from the moment the call runs until it
// ends, so that the in-call help, the prompter panel, the moment marker and
// the next prospect answer whichever application is in front. While they are
// held, the menu items that share their keys ask for the help instead of
// changing page.

#include "app/LiensServices.h"
#include "platform/RaccourcisGlobaux.h"

#include <QObject>

#include <functional>

class RaccourcisAppel : public QObject
{
    Q_OBJECT

public:
    struct Actions
    {
        /// In-call AI help of a task ("objection", "questions", "recap").
        std::function<void(const QString &tache, const QString &question)> lancerAide;
        /// Shows or hides the prompter panel.
        std::function<void()> basculerSouffleur;
        std::function<void()> marquerMoment;
        /// A prospecting session is running.
        std::function<bool()> prospectionActive;
        /// The prospecting session's contact was called: the next one.
        std::function<void()> passerAuSuivant;
    };

    RaccourcisAppel(RaccourcisGlobaux &raccourcis, LiensServices &liens, Actions actions, QObject *parent = nullptr);

    /// Holds the shortcuts of a call (and ⌥⌘N during a prospecting session);
    /// nothing when they are already held.
    void enregistrer();
    /// Releases every shortcut.
    void retirer();
    bool actifs() const { return m_actifs; }
    /// What a press of the shortcut of `action` does.
    void executer(quint32 action);

private:
    RaccourcisGlobaux &m_raccourcis;
    LiensServices &m_liens;
    Actions m_actions;
    bool m_actifs = false;
};
