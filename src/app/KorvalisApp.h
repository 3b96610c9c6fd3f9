#pragma once

// The application as the main window sees it: its menu commands, whether the
// window shows at launch, the window itself (kept so that it can be brought
// forward or built again), and what closing it means: with the item in the
// desktop's status area the application keeps running; without one, closing
// the window is a request to quit.

#include "platform/CommandesApp.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

class KorvalisApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CommandesApp *commandes READ commandes CONSTANT)
    Q_PROPERTY(bool fenetreVisibleAuLancement READ fenetreVisibleAuLancement CONSTANT)

public:
    /// The shared instance, for QML.
    static KorvalisApp *create(QQmlEngine *, QJSEngine *);

    struct Actions
    {
        /// The status-area item is there.
        std::function<bool()> iconeInstallee;
        /// Asks the application to quit (the quit rules apply).
        std::function<void()> demanderFermeture;
        /// Builds the main window again once it was destroyed.
        std::function<void()> ouvrirFenetre;
    };

    KorvalisApp(CommandesApp &commandes, bool discret, Actions actions, QObject *parent = nullptr);

    CommandesApp *commandes() const { return &m_commandes; }
    bool fenetreVisibleAuLancement() const { return !m_discret; }

    /// The main window registers itself when it is created.
    Q_INVOKABLE void enregistrerFenetre(QQuickWindow *fenetre);
    QQuickWindow *fenetre() const { return m_fenetre; }
    /// The user closes the window: false when the close must wait for the
    /// quit rules (no status-area item).
    Q_INVOKABLE bool accepterFermeture();

    bool fenetreVisible() const;
    void afficherFenetre();
    void masquerFenetre();

signals:
    void fenetreEnregistree(QQuickWindow *fenetre);

private:
    CommandesApp &m_commandes;
    bool m_discret;
    Actions m_actions;
    QPointer<QQuickWindow> m_fenetre;
};
