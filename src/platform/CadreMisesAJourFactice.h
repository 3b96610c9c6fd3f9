#pragma once

// An update framework for tests of the update controller: it starts or fails
// as told, counts the user checks and installations, asks the controller's
// questions on demand, and announces updates.

#include "platform/CadreMisesAJour.h"

class CadreMisesAJourFactice : public CadreMisesAJour
{
    Q_OBJECT

public:
    using CadreMisesAJour::CadreMisesAJour;

    std::optional<ErreurPlateforme> echecDemarrage;
    std::optional<QDateTime> date;
    int demarrages = 0;
    int verificationsUtilisateur = 0;
    int installations = 0;

    QString nom() const override { return QStringLiteral("factice"); }
    std::optional<ErreurPlateforme> demarrer() override
    {
        ++demarrages;
        return echecDemarrage;
    }
    void verifierParUtilisateur() override { ++verificationsUtilisateur; }
    std::optional<QDateTime> derniereVerification() const override { return date; }
    void installerMaintenant() override { ++installations; }

    /// A scheduled (true) or user (false) check: runs when the controller
    /// allows it, and then finishes at once.
    bool verifier(bool arrierePlan)
    {
        if (autoriserVerification && autoriserVerification(arrierePlan))
            return false;
        emit verificationTerminee();
        return true;
    }
    void annoncer(const QString &version) { emit miseAJourPrete(version); }
};
