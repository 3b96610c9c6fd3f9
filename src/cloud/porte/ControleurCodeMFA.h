#pragma once

// The second-factor code screen: checks the six digits of the authenticator
// application, once at a time, or signs out.

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>


class ControleurCodeMFA : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY change)
    Q_PROPERTY(QString erreur READ erreur NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    /// "Connecté en tant que …", empty without a known address.
    Q_PROPERTY(QString connecteEnTantQue READ connecteEnTantQue NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    void setServices(ServicesPorte *s);
    QString code() const { return m_code; }
    void setCode(const QString &c);
    QString erreur() const { return m_erreur; }
    bool enCours() const { return m_enCours; }
    QString connecteEnTantQue() const;

    Q_INVOKABLE void valider();
    Q_INVOKABLE void deconnecter();

Q_SIGNALS:
    void change();

private:
    QPointer<ServicesPorte> m_services;
    QString m_code;
    QString m_erreur;
    bool m_enCours = false;
};
