#pragma once

// The screen where a signed-in user chooses a password (after an invitation
// or a recovery link): two entries checked here, then saved by the account.

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>


class ControleurMotDePasse : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    Q_PROPERTY(QString motDePasse READ motDePasse WRITE setMotDePasse NOTIFY change)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY change)
    Q_PROPERTY(QString erreur READ erreur NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    Q_PROPERTY(QString explication READ explication NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    void setServices(ServicesPorte *s);
    QString motDePasse() const { return m_motDePasse; }
    void setMotDePasse(const QString &t);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &t);
    QString erreur() const { return m_erreur; }
    bool enCours() const { return m_enCours; }
    QString explication() const;

    Q_INVOKABLE void enregistrer();
    Q_INVOKABLE void plusTard();

Q_SIGNALS:
    void change();

private:
    QPointer<ServicesPorte> m_services;
    QString m_motDePasse;
    QString m_confirmation;
    QString m_erreur;
    bool m_enCours = false;
};
