#pragma once

// What the shared rows and cards ask of the rest of the application, handed
// down by the application shell so that the design system stays below the
// areas: the families of objections, the pipeline steps, the account's rights
// and the pages a row opens. Until the shell installs them, a row shows no
// family or step chip and its links do nothing.

#include <QString>

#include <functional>
#include <optional>

struct LiensComposants
{
    /// The family label of an objection category key, or nothing.
    std::function<std::optional<QString>(const QString &cle)> libelleFamille;
    /// The label of one of the catalog's pipeline steps, or nothing for a
    /// key that is not exactly a step's identifier.
    std::function<std::optional<QString>(const QString &cle)> libelleEtape;
    /// The signed-in account is connected, and is an administrator.
    std::function<bool()> compteConnecte;
    std::function<bool()> compteAdministrateur;
    /// Opens a contact's sheet.
    std::function<void(const QString &id)> ouvrirContact;
    /// Opens an objection in the objections library of the ecosystem page.
    std::function<void(const QString &libelle, const QString &categorie)> ouvrirObjection;

    static LiensComposants &partages();
};
