#pragma once

// The user's call-recording settings: whether calls are recorded, whether the
// user ever chose, the consent sentence read to the other party, and what is
// filmed (always the whole screen).

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

/// What a recording films. Only the whole screen is ever built or used.
struct CibleEnregistrement
{
    QString type;     ///< "ecran" for the main display
    QString bundleId; ///< a filmed application; empty for the screen
    QString nomApp;
    QString titre;

    /// The whole-screen target.
    static CibleEnregistrement ecran();

    static std::optional<CibleEnregistrement> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const CibleEnregistrement &) const = default;
};

/// The built-in consent sentence: English when the interface language code is
/// exactly "en", French otherwise.
QString mentionParDefaut(const QString &langue);

struct ReglagesEnregistrement
{
    bool actif = true;
    bool choisi = false; ///< until the user chooses, recording stays on
    QString mention = mentionParDefaut(QStringLiteral("fr"));
    CibleEnregistrement cible = CibleEnregistrement::ecran();

    /// The settings of a new workspace, with the consent sentence of the
    /// interface language `langue` ("fr" or "en").
    static ReglagesEnregistrement parDefaut(const QString &langue = QStringLiteral("fr"));

    /// Reads stored settings. A stored built-in consent sentence, a blank one
    /// or none becomes the built-in sentence of `langue`, so it follows the
    /// interface language; the target always reads as the whole screen.
    static std::optional<ReglagesEnregistrement> depuisJSON(const NoeudJSON &v,
                                                            const QString &langue = QStringLiteral("fr"));
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesEnregistrement &) const = default;
};
