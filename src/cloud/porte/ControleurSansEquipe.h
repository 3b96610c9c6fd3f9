#pragma once

// The screen in front of the application when the signed-in account belongs
// to no team: reload the account, or sign out (after a word on the recordings
// that stay on this machine, when there are any).

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>


class ControleurSansEquipe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    Q_PROPERTY(bool actualisation READ actualisation NOTIFY change)
    Q_PROPERTY(bool confirmerDeconnexion READ confirmerDeconnexion NOTIFY change)
    Q_PROPERTY(QString texteEnregistrements READ texteEnregistrements NOTIFY change)
    /// "Connecté avec …", empty without a known address.
    Q_PROPERTY(QString connecteAvec READ connecteAvec NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    void setServices(ServicesPorte *s);
    bool actualisation() const { return m_actualisation > 0; }
    bool confirmerDeconnexion() const { return m_confirmerDeconnexion; }
    QString texteEnregistrements() const { return m_texteEnregistrements; }
    QString connecteAvec() const;

    Q_INVOKABLE void actualiser();
    Q_INVOKABLE void demanderDeconnexion();
    Q_INVOKABLE void deconnecter();
    Q_INVOKABLE void annulerDeconnexion();

Q_SIGNALS:
    void change();

private:
    QPointer<ServicesPorte> m_services;
    int m_actualisation = 0;
    bool m_confirmerDeconnexion = false;
    QString m_texteEnregistrements;
};
