#pragma once

// What the shell reads of two services that other areas own: the live call
// (its phase, whether it records, its elapsed time, how to end it) and the
// signed-in account (connected, local mode, roles). Those services publish
// here; until they are installed the shell sees what this build has: a local
// user without a backend and no call. Views and the start-up read these values
// and redraw on the signals.

#include "call/EtatSession.h"
#include "model/cloud/CompteActuel.h"

#include <QObject>

#include <functional>

/// Connecting, running or paused.
inline bool appelActif(EtatSession p)
{
    return p == EtatSession::Connexion || p == EtatSession::EnCours || p == EtatSession::Pause;
}

/// Running or paused.
inline bool appelEnCoursOuPause(EtatSession p)
{
    return p == EtatSession::EnCours || p == EtatSession::Pause;
}

class LiensServices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // ---- The live call ----
    EtatSession etatAppel() const { return m_etatAppel; }
    void definirEtatAppel(EtatSession etat)
    {
        if (etat == m_etatAppel)
            return;
        m_etatAppel = etat;
        emit appelChange();
    }
    bool enregistre() const { return m_enregistre; }
    void definirEnregistre(bool enregistre)
    {
        if (enregistre == m_enregistre)
            return;
        m_enregistre = enregistre;
        emit appelChange();
    }
    /// Seconds since the call started, pauses excepted.
    std::function<double()> dureeEcoulee;
    /// Ends the call (capture, recording, saving, analysis), then calls back.
    std::function<void(std::function<void()> fini)> terminerAppel;

    // ---- The account ----
    struct Compte
    {
        /// A backend client or a simulated cloud exists.
        bool avecServeur = false;
        bool connecte = false;
        /// Owner or manager of the team.
        bool responsable = false;
        bool administrateur = false;
        /// Workspaces can be offered (server, and a registry on disk or listing some).
        bool proposeEspaces = false;
        bool operator==(const Compte &) const = default;

        /// The shell's view of the account; `registreEspaces`: a workspace
        /// registry exists on disk or lists some.
        static Compte depuis(const CompteActuel &c, bool registreEspaces)
        {
            const bool serveur = c.avecServeur || c.simulationCloud;
            return {serveur, c.connecte, c.responsable(), c.administrateur(), serveur && registreEspaces};
        }
    };
    const Compte &compte() const { return m_compte; }
    void definirCompte(const Compte &compte)
    {
        if (compte == m_compte)
            return;
        m_compte = compte;
        emit compteChange();
    }
    /// No backend client and no simulated cloud.
    bool modeLocal() const { return !m_compte.avecServeur; }

signals:
    void appelChange();
    void compteChange();

private:
    EtatSession m_etatAppel = EtatSession::Inactif;
    bool m_enregistre = false;
    Compte m_compte;
};
