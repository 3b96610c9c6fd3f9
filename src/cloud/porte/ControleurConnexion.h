#pragma once

// The login form of the gate: sign-up, sign-in and the password-reset request
// in one form, plus Google sign-in. It holds the entries, the field errors,
// the banners and the busy flags, and chooses what the form column shows (the
// browser wait, the e-mail confirmation, or the form). Every real action goes
// through the account; a request never starts while another one runs.

#include "cloud/porte/ComptePorte.h"

#include "cloud/porte/ServicesPorte.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>


class ControleurConnexion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServicesPorte *services READ services WRITE setServices NOTIFY servicesChange)
    Q_PROPERTY(Mode mode READ mode NOTIFY change)
    Q_PROPERTY(QString prenom READ prenom WRITE setPrenom NOTIFY change)
    Q_PROPERTY(QString nom READ nom WRITE setNom NOTIFY change)
    Q_PROPERTY(QString entreprise READ entreprise WRITE setEntreprise NOTIFY change)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY change)
    Q_PROPERTY(QString motDePasse READ motDePasse WRITE setMotDePasse NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    Q_PROPERTY(bool enCoursGoogle READ enCoursGoogle NOTIFY change)
    Q_PROPERTY(bool lienEnvoye READ lienEnvoye NOTIFY change)
    /// "attenteGoogle", "confirmation" or "formulaire".
    Q_PROPERTY(QString contenu READ contenu NOTIFY change)
    Q_PROPERTY(QString emailAConfirmer READ emailAConfirmer NOTIFY change)
    Q_PROPERTY(QString titre READ titre NOTIFY change)
    Q_PROPERTY(QString sousTitre READ sousTitre NOTIFY change)
    /// The banner of why the previous session ended (sign-in mode only).
    Q_PROPERTY(QString messageSession READ messageSession NOTIFY change)
    Q_PROPERTY(QString info READ info NOTIFY change)
    /// The failure banner's sentence, empty when none is shown.
    Q_PROPERTY(QString erreur READ erreur NOTIFY change)
    /// The failure is an unconfirmed address: "Renvoyer l'email" is offered.
    Q_PROPERTY(bool renvoiPropose READ renvoiPropose NOTIFY change)
    Q_PROPERTY(QString erreurPrenom READ erreurPrenom NOTIFY change)
    Q_PROPERTY(QString erreurEntreprise READ erreurEntreprise NOTIFY change)
    Q_PROPERTY(QString erreurEmail READ erreurEmail NOTIFY change)
    Q_PROPERTY(QString erreurMotDePasse READ erreurMotDePasse NOTIFY change)
    Q_PROPERTY(QString libelleEntreprise READ libelleEntreprise NOTIFY change)
    Q_PROPERTY(QString aideEntreprise READ aideEntreprise NOTIFY change)
    Q_PROPERTY(QString exempleEntreprise READ exempleEntreprise NOTIFY change)
    Q_PROPERTY(QString libelleEmail READ libelleEmail NOTIFY change)
    Q_PROPERTY(QString exempleEmail READ exempleEmail NOTIFY change)
    Q_PROPERTY(QString exempleMotDePasse READ exempleMotDePasse NOTIFY change)
    Q_PROPERTY(QString libelleBouton READ libelleBouton NOTIFY change)
    Q_PROPERTY(QString questionBascule READ questionBascule NOTIFY change)
    Q_PROPERTY(QString lienBascule READ lienBascule NOTIFY change)
    /// The banner of a pending add-workspace request: its sentence and its way back.
    Q_PROPERTY(QString texteAjoutEspace READ texteAjoutEspace NOTIFY change)
    Q_PROPERTY(QString retourAjoutEspace READ retourAjoutEspace NOTIFY change)
    Q_PROPERTY(bool creationEspace READ ajoutAvecCreation NOTIFY change)
    /// Under the sign-in form: the other workspaces that open without signing
    /// in, as maps with "id", "nom" and "libelle"; empty while adding one.
    Q_PROPERTY(QVariantList autresEspaces READ autresEspaces NOTIFY change)
    /// The buttons that would start a request are disabled.
    Q_PROPERTY(bool occupe READ occupe NOTIFY change)

public:
    enum Mode { Inscription, Connexion, Oubli };
    Q_ENUM(Mode)

    explicit ControleurConnexion(QObject *parent = nullptr);

    ServicesPorte *services() const { return m_services; }
    /// Takes the services and chooses the initial mode (unless one was forced).
    void setServices(ServicesPorte *s);
    /// The mode the creator asks for; the gate passes none.
    void forcerModeInitial(Mode m) { m_modeForce = m; }

    Mode mode() const { return m_mode; }
    QString prenom() const { return m_prenom; }
    void setPrenom(const QString &t);
    QString nom() const { return m_nom; }
    void setNom(const QString &t);
    QString entreprise() const { return m_entreprise; }
    void setEntreprise(const QString &t);
    QString email() const { return m_email; }
    void setEmail(const QString &t);
    QString motDePasse() const { return m_motDePasse; }
    void setMotDePasse(const QString &t);
    bool enCours() const { return m_enCours; }
    bool enCoursGoogle() const { return m_enCoursGoogle; }
    bool occupe() const { return m_enCours || m_enCoursGoogle; }
    bool lienEnvoye() const { return m_lienEnvoye; }
    bool confirmationQuittee() const { return m_confirmationQuittee; }

    QString contenu() const;
    QString emailAConfirmer() const;
    QString titre() const;
    QString sousTitre() const;
    QString messageSession() const;
    QString info() const { return m_info.value_or(QString()); }
    QString erreur() const { return m_erreur ? m_erreur->message : QString(); }
    std::optional<ErreurCloud> erreurCourante() const { return m_erreur; }
    bool renvoiPropose() const;
    QString erreurPrenom() const { return m_erreurs.value(QStringLiteral("prenom")); }
    QString erreurEntreprise() const { return m_erreurs.value(QStringLiteral("entreprise")); }
    QString erreurEmail() const { return m_erreurs.value(QStringLiteral("email")); }
    QString erreurMotDePasse() const { return m_erreurs.value(QStringLiteral("motDePasse")); }
    QString libelleEntreprise() const;
    QString aideEntreprise() const;
    QString exempleEntreprise() const;
    QString libelleEmail() const;
    QString exempleEmail() const;
    QString exempleMotDePasse() const;
    QString libelleBouton() const;
    QString questionBascule() const;
    QString lienBascule() const;
    QString texteAjoutEspace() const;
    QString retourAjoutEspace() const;
    QVariantList autresEspaces() const;
    bool ajoutAvecCreation() const;

    /// The main button and Return: validation, then sign-in or sign-up.
    Q_INVOKABLE void soumettre();
    Q_INVOKABLE void connecterAvecGoogle();
    Q_INVOKABLE void renvoyerEmail();
    Q_INVOKABLE void changerMode(ControleurConnexion::Mode mode);
    /// The link under the switch question: sign-in from sign-up, sign-up otherwise.
    Q_INVOKABLE void basculer();
    /// "Recevoir le lien" and Return in the reset panel.
    Q_INVOKABLE void demanderLien();
    /// The confirmation screen's "Modifier l'email".
    Q_INVOKABLE void modifierEmailAConfirmer();
    /// The confirmation screen's "Se connecter": the confirmed address, an empty password.
    Q_INVOKABLE void connecterAdresseConfirmee();
    Q_INVOKABLE void rouvrirPageGoogle();
    Q_INVOKABLE void annulerConnexionGoogle();
    /// The banner's way back to the workspace being left.
    Q_INVOKABLE void revenirALEspace();
    Q_INVOKABLE void ouvrirEspace(const QString &id);

Q_SIGNALS:
    void servicesChange();
    void change();

private:
    ComptePorte *compte() const;
    void surCompte();
    void recevoirResultatLien(const ComptePorte::ResultatLien &r);
    /// The failure of a request: a cancel is dropped, an error is shown, anything else is the generic one.
    template<typename T>
    void montrerEchec(const Resultat<T> &r);
    QString nomEspaceQuitte() const;

    QPointer<ServicesPorte> m_services;
    std::optional<Mode> m_modeForce;
    Mode m_mode = Inscription;
    QString m_prenom, m_nom, m_entreprise, m_email, m_motDePasse;
    std::optional<ErreurCloud> m_erreur;
    QHash<QString, QString> m_erreurs;
    std::optional<QString> m_info;
    bool m_enCours = false;
    bool m_enCoursGoogle = false;
    bool m_lienEnvoye = false;
    bool m_confirmationQuittee = false;
    std::optional<ComptePorte::ResultatLien> m_dernierLienVu;
    std::optional<QString> m_emailAConfirmerVu;
};
