#pragma once

// The screen of the first sign-in on a machine that already holds sales data:
// sums up what is here and starts one of the synchroniser's two answers (send
// it to the account, or start from scratch after a confirmation).

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>


class ControleurDonneesLocales : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    Q_PROPERTY(bool confirmerZero READ confirmerZero NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    Q_PROPERTY(QString explication READ explication NOTIFY change)
    /// The chips of the summary: maps with "texte" and "icone".
    Q_PROPERTY(QVariantList puces READ puces NOTIFY change)
    Q_PROPERTY(QString messageAlerte READ messageAlerte NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    void setServices(ServicesPorte *s);
    bool confirmerZero() const { return m_confirmerZero; }
    bool enCours() const { return m_enCours; }
    QString explication() const;
    QVariantList puces() const;
    QString messageAlerte() const;

    Q_INVOKABLE void envoyer();
    Q_INVOKABLE void demanderRepartir();
    Q_INVOKABLE void annulerRepartir();
    Q_INVOKABLE void repartirDeZero();

Q_SIGNALS:
    void change();

private:
    void lancer(const std::function<void(std::function<void()>)> &operation);

    QPointer<ServicesPorte> m_services;
    bool m_confirmerZero = false;
    bool m_enCours = false;
};
