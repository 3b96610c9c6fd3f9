#pragma once

// The minimum version in force and the red banner that asks the user to
// update: the backend client and the calendar client hand requirements in
// with `evaluer`; the banner shows while one is there and the user has not
// folded it away. A requirement lasts until the application quits.

#include "app/system/VersionRequise.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

class MiseAJourRequise : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool bandeauVisible READ bandeauVisible NOTIFY changement)
    Q_PROPERTY(QString titre READ titre CONSTANT)
    Q_PROPERTY(QString corps READ corps NOTIFY changement)

public:
    /// The shared instance, for QML.
    static MiseAJourRequise *create(QQmlEngine *, QJSEngine *);

    /// No default parent: the QML engine must take the shared instance from
    /// `create`, never build its own.
    explicit MiseAJourRequise(QObject *parent) : QObject(parent) {}

    /// The version sent with every backend request: the application's
    /// version, "0" when the build has none.
    static QString versionInstallee();

    const std::optional<VersionRequise> &requise() const { return m_requise; }
    bool replie() const { return m_replie; }
    /// Takes a requirement: a new one is published; any one unfolds the banner.
    void evaluer(const std::optional<VersionRequise> &requise);

    bool bandeauVisible() const { return m_requise && !m_replie; }
    QString titre() const;
    QString corps() const;

    /// "Mettre à jour": the update controller's check.
    Q_INVOKABLE void mettreAJour();
    /// "Télécharger": opens the download link; nothing when it is no address.
    Q_INVOKABLE void telecharger();
    /// "Plus tard".
    Q_INVOKABLE void replier();

    void definirActions(std::function<void()> verifierMisesAJour, std::function<void(const QUrl &)> ouvrirLien);

signals:
    void changement();
    /// `requise` itself changed (not only the fold).
    void requiseChange();

private:
    std::optional<VersionRequise> m_requise;
    bool m_replie = false;
    std::function<void()> m_verifier;
    std::function<void(const QUrl &)> m_ouvrir;
};
