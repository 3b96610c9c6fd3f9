#pragma once

// The one routine behind every zone that takes files dragged from the desktop:
// it answers the drop at once, then reads the dropped items one after the other
// and hands the file URLs found to the page, on the main thread.

#include <QList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

/// One dropped item: whether it declares a file-URL representation, and how to
/// load it. The loader calls its completion once, maybe later, with what it
/// read (raw bytes, a URL, a text) or an invalid value when it could not.
struct ElementDepose
{
    bool fichier = false;
    std::function<void(std::function<void(const QVariant &)>)> charger;

    /// An item whose loading answers at once with `valeur`.
    static ElementDepose immediat(bool fichier, const QVariant &valeur);
};

/// The URL that a loaded value stands for: bytes or text read as a URL, a URL
/// as it is; nothing for an empty or unreadable value.
std::optional<QUrl> lireURLDeposee(const QVariant &valeur);

/// Reads the items in order, one at a time, and gives the URLs found to
/// `fin` on the main thread.
void urlsDeposees(QList<ElementDepose> elements, std::function<void(QList<QUrl>)> fin);

/// The answer to a drop: false at once when the zone is not active or nothing
/// was dropped; true otherwise, and `action` later gets the URLs found (only
/// the first when `unSeul`), unless none was found.
bool accepterFichiersDeposes(const QList<ElementDepose> &elements, bool actif, bool unSeul,
                             std::function<void(QList<QUrl>)> action);
