#pragma once

// The screen that asks a signed-in account for its company name, which
// becomes its team's name; it can be skipped.

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>


class ControleurEntreprise : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    Q_PROPERTY(QString entreprise READ entreprise WRITE setEntreprise NOTIFY change)
    Q_PROPERTY(QString erreur READ erreur NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    /// "Continuer" is usable: a name is typed and nothing is being sent.
    Q_PROPERTY(bool validable READ validable NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    void setServices(ServicesPorte *s);
    QString entreprise() const { return m_entreprise; }
    void setEntreprise(const QString &t);
    QString erreur() const { return m_erreur; }
    bool enCours() const { return m_enCours; }
    bool validable() const;

    Q_INVOKABLE void valider();
    Q_INVOKABLE void passer();

Q_SIGNALS:
    void change();

private:
    QPointer<ServicesPorte> m_services;
    QString m_entreprise;
    QString m_erreur;
    bool m_enCours = false;
};
