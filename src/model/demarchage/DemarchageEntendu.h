#pragma once

// Holds `ProspectionEntendue`, a record of the cold-calling area ("demarchage").
//
// What the post-call analysis heard in a prospecting call: the outcome and the
// identity of the person reached. An analysis keeps it twice, as the outcome of
// the session call (`Analyse.prospection`) and as the identity heard
// (`Analyse.identite`); the post-call cards propose a contact sheet from it.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ProspectionEntendue
{
    /// Outcome: "rendez_vous", "a_rappeler", "conversation", "refus" or
    /// "repondeur"; any other text is kept as read.
    QString issue = QStringLiteral("conversation");
    QString prenom;
    QString nom;
    QString poste;
    QString entreprise;
    QString telephone;
    QString email;

    static std::optional<ProspectionEntendue> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProspectionEntendue &) const = default;
};
