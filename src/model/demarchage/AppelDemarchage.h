#pragma once

// Holds `ProspectionAppel`; the cold-calling area ("demarchage") keeps its records here.
//
// The prospecting record of one call made in a cold-calling session. It goes
// with the call wherever the call goes (state file, backups, synchronised
// records); the rules engine reads it to know that a session call may have no
// contact and to give the session's niche as context of the analysis.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

/// What became of the post-call card of a session call; stored in
/// `ProspectionAppel.carte` as its text form.
enum class EtatCarte { Ajoute, NonCree, Maj, Inchange };

/// "ajoute", "non_cree", "maj", "inchange".
QString texteEtatCarte(EtatCarte etat);
/// The case of a stored text; nullopt for any other text.
std::optional<EtatCarte> etatCarteDepuisTexte(const QString &texte);

struct ProspectionAppel
{
    QString sessionId;      ///< the session's identifier, "sp_" and eight characters
    QString niche;          ///< the market being prospected, trimmed at session start
    QString profilClientId; ///< customer profile chosen for the session, or empty
    std::optional<bool> liste; ///< true when the call was made for an entry of the queue; never false
    std::optional<QString> carte; ///< text of an `EtatCarte`; absent until the card is decided

    static std::optional<ProspectionAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProspectionAppel &) const = default;
};
