#pragma once

// The workspaces of this computer: every account used here gets a data folder
// of its own under "Espaces", listed in the registry "Espaces/espaces.json"
// with the active one. Most of the application asks one thing of it,
// `dossierActif`, the folder where the current data live; the account layer
// activates, refreshes, flags and forgets workspaces; views observe
// `registre`. The first activation on a computer that still holds data in the
// older single-folder layout moves them into the new workspace folder.
//
// Two modes fixed at creation: persistent (registry read and written, older
// data moved), or in memory when the backend is not configured or a test,
// capture or automation environment is set.

#include "model/Reglages.h"
#include "store/workspaces/GestionnaireFichiers.h"
#include "store/workspaces/RangementEspaces.h"
#include "store/workspaces/RegistreEspaces.h"
#include "store/workspaces/VoisinsEspaces.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Espaces : public QObject
{
    Q_OBJECT

public:
    /// What an instance is built on; every member has a default for the
    /// running application.
    struct Contexte
    {
        /// The data root; empty: `Store::dossierApplication()`.
        QString racine;
        /// Absent: `environnementTestProcessus()`.
        std::optional<bool> environnementTest;
        VoisinsEspaces voisins;
        /// Absent: the real file system.
        std::shared_ptr<GestionnaireFichiers> fichiers;
        /// Absent: the current date.
        std::function<QDateTime()> horloge;
    };

    /// Prepares the registry (reads it, or moves the older data of the saved
    /// sign-in) before returning.
    explicit Espaces(Contexte contexte = Contexte(), QObject *parent = nullptr);

    const RegistreEspaces &registre() const { return m_registre; }
    const std::optional<RangementEspaces::Resultat> &dernierRangement() const { return m_dernierRangement; }
    QString racine() const { return m_racine; }
    bool persistant() const { return m_persistant; }

    /// The folder of the active workspace; the data root when none is active.
    QString dossierActif() const;
    std::optional<EspaceConnu> espace(const QString &id) const;
    /// Makes the account's workspace active, creating it (and moving the older
    /// data into the first one) when it has no entry; gives its folder. An
    /// empty identifier changes nothing and gives the active folder.
    QString activer(const QString &id);
    /// Refreshes the labels of the account's workspace and clears its
    /// disconnected flag; writes only when something changed.
    void mettreAJour(const CompteEspace &compte);
    void marquerDeconnecte(const QString &id, bool deconnecte);
    /// Removes every entry of the account; always writes.
    void oublier(const QString &id);
    /// The most recently activated workspace other than `exclu`.
    std::optional<EspaceConnu> plusRecent(const std::optional<QString> &exclu = std::nullopt) const;
    /// The folder of a workspace; always the data root or a folder under
    /// "Espaces", whatever the entry's `dossier` holds.
    QString dossierEspace(const EspaceConnu &espace) const;
    /// The second line of a workspace in menus, with the team's role labels.
    QString libelle(const EspaceConnu &espace) const;

    /// The identifier itself when it is 1 to 80 characters of [A-Za-z0-9_-],
    /// else "c-" and the first 12 bytes of its SHA-256 in hexadecimal.
    static QString nomDossier(const QString &id);
    /// The settings a new or reset workspace starts with: the personal
    /// preferences of `r`, the rest at the defaults.
    static Reglages reglagesNouvelEspace(const Reglages &r);

    /// Whether one of these variable names marks a test, capture or
    /// automation environment.
    static bool estEnvironnementTest(const QStringList &nomsVariables);
    /// `estEnvironnementTest` of this process's environment, decided once.
    static bool environnementTestProcessus();

Q_SIGNALS:
    void registreChange();

private:
    void preparer();
    void ecrire();
    /// Replaces the first entry with the same id, or appends it.
    static void remplacer(RegistreEspaces &registre, const EspaceConnu &espace);
    std::optional<QString> compteSynchronise() const;
    void changer(RegistreEspaces registre);
    QString dossierRegistre() const;

    RegistreEspaces m_registre;
    std::optional<RangementEspaces::Resultat> m_dernierRangement;
    QString m_racine;
    bool m_persistant = false;
    bool m_prepare = false;
    VoisinsEspaces m_voisins;
    std::shared_ptr<GestionnaireFichiers> m_fichiers;
    std::function<QDateTime()> m_horloge;
};
