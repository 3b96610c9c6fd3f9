#pragma once

// The contact fields read from a pasted text (a name, an e-mail signature, a
// phone number), by the rules engine alone or from the AI's reading.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QString>

#include <optional>

struct ContactDepuisTexte
{
    QString prenom;
    QString nom;
    QString poste;
    QString societe;
    QString email;
    QString telephone;

    static std::optional<ContactDepuisTexte> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ContactDepuisTexte &) const = default;
};
