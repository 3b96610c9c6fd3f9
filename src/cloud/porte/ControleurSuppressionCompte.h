#pragma once

// The account deletion sheet: loads what a deletion would remove, lists it,
// and deletes the account once the user has typed the confirmation word. The
// word is checked here only; the request always carries "SUPPRIMER". One
// deletion request at a time.

#include "model/cloud/MonEquipe.h"

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>


class ControleurSuppressionCompte : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY change)
    /// "chargement", "erreurApercu", "formulaire" or "refus".
    Q_PROPERTY(QString etat READ etat NOTIFY change)
    Q_PROPERTY(QString erreurApercu READ erreurApercu NOTIFY change)
    Q_PROPERTY(QString saisie READ saisie WRITE setSaisie NOTIFY change)
    Q_PROPERTY(bool saisieValide READ saisieValide NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    Q_PROPERTY(QString erreur READ erreur NOTIFY change)
    Q_PROPERTY(QString motConfirmation READ motConfirmation CONSTANT)
    Q_PROPERTY(QString invite READ invite CONSTANT)
    /// What goes, on the servers and on this machine.
    Q_PROPERTY(QStringList elements READ elements NOTIFY change)
    Q_PROPERTY(QString ligneEnregistrements READ ligneEnregistrements NOTIFY change)
    /// The team keeps its Pipeline: the note saying so is shown.
    Q_PROPERTY(bool noteEquipe READ noteEquipe NOTIFY change)
    Q_PROPERTY(QString messageRefus READ messageRefus NOTIFY change)
    Q_PROPERTY(bool gererEquipePropose READ gererEquipePropose NOTIFY change)

public:
    using QObject::QObject;

    ServicesPorte *services() const { return m_services; }
    /// Takes the services and loads the preview.
    void setServices(ServicesPorte *s);

    QString etat() const;
    QString erreurApercu() const { return m_erreurApercu.value_or(QString()); }
    QString saisie() const { return m_saisie; }
    void setSaisie(const QString &t);
    bool saisieValide() const;
    bool enCours() const { return m_enCours; }
    QString erreur() const { return m_erreur; }
    /// "DELETE" with the English interface, "SUPPRIMER" otherwise.
    static QString motConfirmation();
    QString invite() const;
    QStringList elements() const;
    QString ligneEnregistrements() const;
    bool noteEquipe() const { return m_apercu && m_apercu->possible && !m_apercu->organisationSupprimee; }
    QString messageRefus() const;
    bool gererEquipePropose() const;

    Q_INVOKABLE void chargerApercu();
    /// Return in the field: deletes when the word is valid, otherwise nothing.
    Q_INVOKABLE void supprimer();
    Q_INVOKABLE void gererEquipe();

Q_SIGNALS:
    void change();
    /// The sheet closes.
    void fermer();

private:
    QPointer<ServicesPorte> m_services;
    std::optional<ApercuSuppression> m_apercu;
    std::optional<QString> m_erreurApercu;
    QString m_saisie;
    bool m_enCours = false;
    QString m_erreur;
    int m_chargement = 0;
};
