#pragma once

// The application's own login item: whether it opens at login, and the
// requests to add or remove it. The real service and the test stand-in share
// this interface; the launch-at-login default applies only to the real one.

#include "platform/ErreurPlateforme.h"

#include <optional>

class ServiceDemarrage
{
public:
    enum class Statut { NonInscrit, Actif, ApprobationRequise, Introuvable };

    virtual ~ServiceDemarrage() = default;

    virtual Statut statut() const = 0;
    /// True for the desktop's own service, false for the test stand-in.
    virtual bool estSysteme() const = 0;
    virtual std::optional<ErreurPlateforme> inscrire() = 0;
    virtual std::optional<ErreurPlateforme> desinscrire() = 0;
};
