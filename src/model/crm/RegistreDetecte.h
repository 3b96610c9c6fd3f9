#pragma once

// The formal or informal address heard in one call, as the rules engine
// detects it in the salesperson's words; and the address in force for a
// contact with its indicator's texts.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QString>

#include <optional>

struct RegistreDetecte
{
    QString registre = QStringLiteral("inconnu"); ///< "tu", "vous" or "inconnu"
    double confiance = 0; ///< 0 to 1
    QString raison;
    std::optional<qint64> depuisMs; ///< time in the call from which it holds
    std::optional<bool> sansObjet; ///< the call's language has no such distinction

    static std::optional<RegistreDetecte> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const RegistreDetecte &) const = default;
};

/// The address in force and how the indicator shows it.
struct RegistreEffectif
{
    std::optional<QString> valeur; ///< "tu" or "vous"; none where the language has no such distinction
    QString source; ///< "fiche", "force", "appel", "memoire", "defaut"
    double confiance = 0;
    QString libelle;
    QString detail;
    QString choix = QStringLiteral("auto"); ///< the sheet menu's choice: "tu", "vous" or "auto"

    /// Formal address until informal address is heard.
    static const RegistreEffectif &parDefaut();

    static std::optional<RegistreEffectif> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const RegistreEffectif &) const = default;
};
