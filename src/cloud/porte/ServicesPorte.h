#pragma once

// The shared neighbours of the gate screens, handed to QML as one singleton:
// the account, the preferences (the "an account has signed in here" flag),
// the toasts, a clock for delayed resets, and what the screens need of the
// synchroniser, of the recordings folder and of the desktop. The application
// builds the one instance; tests build their own.

#include "cloud/porte/ComptePorte.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Preferences;
class Toasts;
class Planificateur;
class QQmlEngine;
class QJSEngine;

class ServicesPorte : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// An account is signed in: the settings offer its deletion.
    Q_PROPERTY(bool connecte READ connecte NOTIFY connexionChange)

public:
    /// What this machine holds when the first synchronisation waits for the user's decision.
    struct ResumeDonneesLocales
    {
        qint64 contacts = 0;
        qint64 interactions = 0;
        qint64 appels = 0;
        qint64 profils = 0;
        qint64 objections = 0;
        bool entreprise = false;
    };
    struct Voisins
    {
        /// The summary of local data, none when the synchroniser has none.
        std::function<std::optional<ResumeDonneesLocales>()> donneesLocales;
        /// The two answers of the local-data screen; each calls back when done.
        std::function<void(std::function<void()>)> envoyerDonneesLocales;
        std::function<void(std::function<void()>)> repartirDeZero;
        /// Finished recordings in the workspace's recordings folder.
        std::function<int()> compterEnregistrements;
        /// Starts or brings forward the mail application; the outcome is not checked.
        std::function<void()> ouvrirMail;
        /// First and last name of the salesperson of the current workspace.
        std::function<QPair<QString, QString>()> nomCommercial;
        /// Shows the team page on its members tab.
        std::function<void()> gererEquipe;
    };

    ServicesPorte(ComptePorte &compte, Preferences &preferences, Toasts &toasts, Planificateur &planificateur,
                  Voisins voisins, QObject *parent = nullptr);
    ~ServicesPorte() override;

    /// The instance QML reaches: the one set by a test, else the one the
    /// application's provider builds on first use.
    static ServicesPorte *partage();
    static void definirPartage(ServicesPorte *services);
    static void definirFournisseur(std::function<ServicesPorte *()> fournisseur);
    static ServicesPorte *create(QQmlEngine *, QJSEngine *);

    ComptePorte &compte() const { return m_compte; }
    Preferences &preferences() const { return m_preferences; }
    Toasts &toasts() const { return m_toasts; }
    Planificateur &planificateur() const { return m_planificateur; }
    const Voisins &voisins() const { return m_voisins; }

    std::optional<ResumeDonneesLocales> donneesLocales() const;
    int compterEnregistrements() const;

    /// The preference that records an account has signed in on this machine.
    static inline const QString cleDejaConnecte = QStringLiteral("cloud.dejaConnecte");
    bool dejaConnecte() const;
    bool connecte() const;
    void marquerDejaConnecte();

    /// The recordings kept here after a sign-out, worded for the confirmation; none without any.
    static std::optional<QString> decrireEnregistrementsGardes(int nombre);
    /// The recordings an account deletion removes from this machine; none without any.
    static std::optional<QString> decrireEnregistrementsSupprimes(int nombre);

Q_SIGNALS:
    /// The summary of local data may have changed.
    void synchroChange();
    void connexionChange();

private:
    ComptePorte &m_compte;
    Preferences &m_preferences;
    Toasts &m_toasts;
    Planificateur &m_planificateur;
    Voisins m_voisins;
};
