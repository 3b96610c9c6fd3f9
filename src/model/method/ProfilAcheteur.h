#pragma once

// The buyer lever spotted in a call, and the one kept on a contact's sheet.

#include "ground/DecodageSouple.h"

#include <QString>

#include <optional>

class EcrivainJSON;

/// The lever that a call's analysis or the live follow-up detected.
struct ProfilAcheteurDetecte
{
    QString levier;
    QString second;
    QString preuve;

    static std::optional<ProfilAcheteurDetecte> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProfilAcheteurDetecte &) const = default;
};

/// The lever kept on a contact: chosen by hand ("main") or taken over from a
/// call ("appel").
struct ProfilAcheteurContact
{
    QString levier;
    QString second;
    QString preuve;
    QString date;
    std::optional<QString> appelId;
    QString source;

    static std::optional<ProfilAcheteurContact> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProfilAcheteurContact &) const = default;

    /// The user picks a lever for a contact (`Contact.choisirLevier`); an empty
    /// id removes the contact's profile. `date` is the record date of now.
    static void choisirLevier(std::optional<ProfilAcheteurContact> &profil, const QString &levier,
                              const QString &date);

    /// Takes over a detected lever (`Contact.appliquerLevierDetecte`); a lever
    /// chosen by hand is never replaced. `maintenant` is the record date used
    /// when no date is given. True when the profile changed.
    static bool appliquerLevierDetecte(std::optional<ProfilAcheteurContact> &profil,
                                       const ProfilAcheteurDetecte &detecte,
                                       const std::optional<QString> &appelId, const QString &source,
                                       const std::optional<QString> &date, const QString &maintenant);
};
