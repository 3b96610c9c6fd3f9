#pragma once

// What the account gives the rest of the state at the gate: the salesperson's
// name and address taken from the account when the user typed none, the
// names the identity provider knows, and whether the company profile is still
// empty (the onboarding decision reads it).

#include "ground/JSONValeur.h"

#include <QPair>
#include <QString>

#include <optional>

class Compte;
class Store;

namespace IdentiteCompte {

/// (first name, last name) from the provider's metadata ("given_name" and
/// "family_name", else "full_name" or "name" split at its first space).
std::optional<QPair<QString, QString>> nomsIdentite(const std::optional<JSONValeur> &metadonnees);
/// "Jean Paul Dupont" → ("Jean", "Paul Dupont").
QPair<QString, QString> separerNom(const QString &nomComplet);
/// Fills the salesperson's empty names and address from the account; what
/// the user typed is never overwritten.
void completerCommercial(const Compte &compte, Store &store);
/// The current offer's company has no name, description nor offer name.
bool profilEntrepriseVide(const Store &store);

} // namespace IdentiteCompte
