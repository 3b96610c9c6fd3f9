// IN PROGRESS
#include "cloud/compte/DoubleAuth.h"

std::optional<EtatMFAAdmin> EtatMFAAdmin::depuisJSON(const JSONValeur &) { return std::nullopt; }

namespace DoubleAuth {
std::optional<QString> nettoyerCode(const QString &) { return std::nullopt; }
std::optional<FacteurMFA> facteurTOTPVerifie(const std::optional<QList<FacteurMFA>> &) { return std::nullopt; }
std::optional<NiveauJeton> niveauJeton(const QString &) { return std::nullopt; }
bool codeRequis(const std::optional<QString> &, const std::optional<QList<FacteurMFA>> &) { return false; }
}
