#pragma once

// The saved copy of the sales method of the current offer taken when the user
// starts choosing their method again, with the review flag. Restoring it puts
// the method back as it was.

#include "model/method/FrameworkVente.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QStringList>

#include <optional>

struct ConfigurationDepart
{
    QString date; ///< moment of the copy, ISO-8601 with milliseconds
    QList<FrameworkVente> frameworks;
    QString frameworkEquipeId;
    QString methode = QStringLiteral("aucune");
    QStringList idsConnus;
    bool revoir = false;

    /// The saved framework named by `frameworkEquipeId`, if any.
    std::optional<FrameworkVente> frameworkEquipe() const;

    static std::optional<ConfigurationDepart> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ConfigurationDepart &) const = default;
};
