#pragma once

// The entries of the menu-bar item's menu (the tray icon on Linux): which
// entries, in which order, with their titles, keys, icons and shortcuts.
// Pure rules; the tray draws them and reports the key of the entry chosen.

#include <QList>
#include <QString>

#include <optional>

namespace ReglesArrierePlan {

struct EntreeMenu {
    enum class Genre { Ouvrir, NouvelAppel, RendezVous, Reglages, Quitter, Separateur };

    Genre genre = Genre::Separateur;
    /// The label of the next appointment (RendezVous only).
    QString texte;

    QString titre() const;
    /// Key of the entry, reported when it is chosen ("ouvrir", "nouvel-appel",
    /// "rendez-vous", "reglages", "quitter"); empty for a separator.
    QString cle() const;
    /// Name of the freedesktop icon shown before the title, empty for none.
    QString icone() const;
    /// Portable shortcut ("Ctrl+,"), empty for none.
    QString raccourci() const;

    bool operator==(const EntreeMenu &) const = default;
};

/// Open, new call, [separator, next appointment,] separator, settings,
/// separator, quit.
QList<EntreeMenu> entrees(const std::optional<QString> &prochain);

} // namespace ReglesArrierePlan
