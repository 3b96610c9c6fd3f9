#pragma once

// The e-mail confirmation screen that replaces the login form after a sign-up
// whose address must first be confirmed: resends the link, then says so for
// 30 seconds during which it cannot be resent again.

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>


class ControleurConfirmationEmail : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY change)
    Q_PROPERTY(bool renvoiEnCours READ renvoiEnCours NOTIFY change)
    Q_PROPERTY(bool renvoye READ renvoye NOTIFY change)
    Q_PROPERTY(QString erreur READ erreur NOTIFY change)
    Q_PROPERTY(QString libelleRenvoi READ libelleRenvoi NOTIFY change)
    /// Where the link went, as styled text: the address in ink and semibold, escaped.
    Q_PROPERTY(QString phrase READ phrase NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    void setServices(ServicesPorte *s);
    QString email() const { return m_email; }
    void setEmail(const QString &e);
    bool renvoiEnCours() const { return m_renvoiEnCours; }
    bool renvoye() const { return m_renvoye; }
    QString erreur() const { return m_erreur; }
    QString libelleRenvoi() const;
    QString phrase() const;

    Q_INVOKABLE void renvoyer();
    Q_INVOKABLE void ouvrirMail();

    /// How long "Renvoyé" stays.
    static constexpr int secondesRenvoye = 30;

Q_SIGNALS:
    void change();

private:
    QPointer<ServicesPorte> m_services;
    QString m_email;
    bool m_renvoiEnCours = false;
    bool m_renvoye = false;
    QString m_erreur;
};
