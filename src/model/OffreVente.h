#pragma once

// One offer of the workspace besides its default offer: its names, colour,
// own company description, language and form of address of its calls, place
// in the lists, archive flag, time stamps and, for a personal offer, owner.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/Entreprise.h"
#include "ground/LangueApp.h"

#include <QString>

#include <optional>

struct OffreVente
{
    QString id;
    QString nom;
    QString nomCourt;                           ///< used in chips and pickers
    QString couleur = QStringLiteral("violet"); ///< a `CouleurOffre` raw value
    Entreprise entreprise;
    std::optional<QString> langue;   ///< a catalog language id; absent: the workspace setting
    std::optional<QString> registre; ///< "tu" or "vous"
    std::optional<QString> mention;
    bool archivee = false;
    qint64 ordre = 0; ///< position in the offer lists
    QString creeLe;
    QString majLe;
    std::optional<QString> creePar;
    std::optional<QString> majPar;
    std::optional<QString> proprietaireId; ///< owner of a personal offer; absent for the team
    std::optional<QString> proprietaireNom;

    /// The label shown for the offer: `nomCourt` trimmed, else `nom` trimmed,
    /// else "Offre sans nom".
    QString libelle(const QString &langue = LangueApp::code()) const;

    static std::optional<OffreVente> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const OffreVente &) const = default;
};
