#pragma once

// Keeps the installations and relaunches that the update framework wants to
// run during a call, and runs them, in the order given, 5 seconds after the
// call ended; a call that starts within those 5 seconds postpones them again.

#include "app/LiensServices.h"
#include "store/Minuteur.h"

#include <QList>

#include <functional>
#include <memory>

class ReportInstallation
{
public:
    static constexpr int delaiMs = 5000;

    explicit ReportInstallation(std::unique_ptr<Minuteur> minuteur = nullptr);

    bool appelEnCours() const { return m_appelEnCours; }
    int nombreEnAttente() const { return int(m_enAttente.size()); }
    void ajouter(std::function<void()> action) { m_enAttente.append(std::move(action)); }
    /// Follows the call's phase: waits while a call runs, then plans the run.
    void mettreAJour(EtatSession phase);
    /// Runs every waiting action now and empties the list.
    void executer();

private:
    QList<std::function<void()>> m_enAttente;
    bool m_appelEnCours = false;
    std::unique_ptr<Minuteur> m_minuteur;
};
