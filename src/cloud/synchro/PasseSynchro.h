#pragma once

// What one running pass carries from step to step.

#include "cloud/synchro/FusionSynchro.h"
#include "cloud/synchro/Synchro.h"

struct Synchro::Passe
{
    int generation = 0;
    QString utilisateur;
    bool forcer = false;
    /// The pass began without a cursor: a first load.
    bool sansCurseur = false;
    int lotsApresPremier = 0;
    int pagesIncompletes = 0;
    LotEnvoi lot;
    /// The collections the request in flight asked to reload.
    QSet<QString> recharge;
    /// The reply being applied, and its received records in slices.
    JSONValeur reponse;
    QList<synchro::ChangementsRecus> tranches;
    std::function<void()> fin;
};
