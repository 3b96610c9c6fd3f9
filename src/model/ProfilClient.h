#pragma once

// A customer profile: who the buyer is, what hurts, what they want, what makes
// them buy, how to qualify them and the pitch for them. Each profile belongs
// to one offer of the workspace.

#include "model/method/GrilleQualification.h"
#include "model/method/PitchProfil.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/LangueApp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ProfilClient
{
    QString id; ///< "pc_" and 12 random characters, given by the store
    QString nom;
    QString typeVente = QStringLiteral("B2B"); ///< "B2B" or "B2C"
    QString role;
    QString secteur;
    QString taille;
    QString maturite;
    QStringList douleurs;
    QStringList objectifs;
    QStringList declencheurs;
    QStringList criteres; ///< in plain words, beside the team's qualification grid
    QList<ItemQualification> qualification; ///< each with a non-blank `nom`
    QString creeLe;
    QString majLe;
    std::optional<PitchProfil> pitch; ///< the pitch for this profile, never an empty one
    std::optional<QString> offreId; ///< absent for the default offer, never empty

    /// The qualification items the profile brings to a grid: its own items,
    /// then one item per plain criterion; names trimmed and cut to 80
    /// characters, the first of each name kept, identifiers made from the
    /// stored identifier (else "profil_" and the name) and marked with the
    /// profile's id in `profil`.
    QList<ItemQualification> listerItemsQualification() const;

    /// `nom` as it stands when not empty, else "Profil sans nom".
    QString nomAffiche(const QString &langue = LangueApp::code()) const;

    static std::optional<ProfilClient> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProfilClient &) const = default;
};
