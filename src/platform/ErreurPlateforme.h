#pragma once

// A request to the desktop that failed, with the French message shown to the
// user. Operations that can fail return std::optional<ErreurPlateforme>:
// empty on success.

#include <QString>

struct ErreurPlateforme {
    QString message;
    bool operator==(const ErreurPlateforme &) const = default;
};
