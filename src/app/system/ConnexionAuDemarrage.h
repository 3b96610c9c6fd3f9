#pragma once

// Whether Korvalis opens when the user logs in: the switch of the settings
// page binds to `actif` and calls `basculer`; the application registers
// itself once by default when the user has finished onboarding, unless the
// user already chose. Works over the desktop's login item, or over the test
// stand-in in test runs.

#include "platform/ServiceDemarrage.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Preferences;

class QJSEngine;
class QQmlEngine;

class ConnexionAuDemarrage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool actif READ actif NOTIFY statutChange)
    Q_PROPERTY(QString erreur READ erreurTexte NOTIFY erreurChange)

public:
    /// The shared instance, for QML.
    static ConnexionAuDemarrage *create(QQmlEngine *, QJSEngine *);

    /// Set once the default was applied or the user chose.
    static inline const QString cleDefautApplique = QStringLiteral("kv.demarrage.defautApplique");

    ConnexionAuDemarrage(std::unique_ptr<ServiceDemarrage> service, Preferences &preferences,
                         QObject *parent = nullptr);

    ServiceDemarrage::Statut statut() const { return m_statut; }
    /// On, or waiting for the user's approval.
    bool actif() const;
    const std::optional<QString> &erreur() const { return m_erreur; }
    QString erreurTexte() const { return m_erreur.value_or(QString()); }
    ServiceDemarrage &service() { return *m_service; }

    /// Reads the status again; publishes it only when it changed.
    Q_INVOKABLE void rafraichir();
    /// The user turns the login item on or off.
    Q_INVOKABLE void basculer(bool actif);
    /// The default: once the user is onboarded, registers the login item
    /// unless the user chose or it is already there. Once per preferences.
    void appliquerDefaut(bool onboarde);

signals:
    void statutChange();
    void erreurChange();

private:
    void definirErreur(const std::optional<QString> &erreur);

    std::unique_ptr<ServiceDemarrage> m_service;
    Preferences &m_preferences;
    ServiceDemarrage::Statut m_statut;
    std::optional<QString> m_erreur;
};
