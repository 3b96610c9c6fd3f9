#pragma once

// What a contact search shows when one offer is displayed: the contacts of
// that offer and, when none matches, a hint at a contact of another offer.

#include "model/Contact.h"
#include "model/ResumeOffre.h"

#include <QList>

#include <optional>

/// A contact found in another offer than the displayed one, with that offer.
struct IndiceAutreOffre
{
    Contact contact;
    ResumeOffre offre;

    bool operator==(const IndiceAutreOffre &) const = default;
};

/// The results of a contact search limited to the displayed offer.
struct RechercheParOffre
{
    QList<Contact> contacts;
    /// Set only when nothing matches in the displayed offer but a contact
    /// matches in another one.
    std::optional<IndiceAutreOffre> indice;

    bool operator==(const RechercheParOffre &) const = default;
};
