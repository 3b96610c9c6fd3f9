#pragma once

// Drafting results of the set-up and ecosystem pages: a company description
// and a customer profile drafted from a pasted presentation
// ("profil_depuis_texte"), and objections of the library with drafted answers
// ("reponses_objections").

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/Entreprise.h"
#include "model/ObjectionLib.h"
#include "model/ProfilClient.h"

#include <QList>

#include <optional>

struct ProfilDepuisTexte
{
    Entreprise entreprise;     ///< the empty company when the answer has none
    ProfilClient profilClient; ///< the empty customer profile when the answer has none

    /// Both parts empty, as read from an empty object.
    static ProfilDepuisTexte vide();

    static std::optional<ProfilDepuisTexte> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProfilDepuisTexte &) const = default;
};

struct ReponsesObjections
{
    QList<ObjectionLib> objections;

    static std::optional<ReponsesObjections> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReponsesObjections &) const = default;
};
