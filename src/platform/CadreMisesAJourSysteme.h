#pragma once

// Updates on Linux: the system's package manager brings new versions of the
// application, so the application itself never checks, downloads or installs
// one. Starting always refuses, with the French reason.

#include "platform/CadreMisesAJour.h"

class CadreMisesAJourSysteme : public CadreMisesAJour
{
    Q_OBJECT

public:
    using CadreMisesAJour::CadreMisesAJour;

    QString nom() const override { return QStringLiteral("paquets du système"); }
    std::optional<ErreurPlateforme> demarrer() override;
    void verifierParUtilisateur() override {}
    std::optional<QDateTime> derniereVerification() const override { return std::nullopt; }
    void installerMaintenant() override {}

    static QString message();
};
