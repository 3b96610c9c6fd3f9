#pragma once

// The summary of one offer for pickers and chips, and the small text rules
// that turn user input into offer identifiers and labels. Not stored.

#include <QString>

#include <optional>

struct ResumeOffre
{
    QString id;      ///< empty for the default offer
    QString nom;     ///< full name
    QString libelle; ///< the short label shown
    QString couleur; ///< a `CouleurOffre` raw value

    bool operator==(const ResumeOffre &) const = default;
};

/// The first word of a text: trimmed, then its first piece between spaces;
/// the empty text when there is none.
QString premierMot(const QString &texte);

/// An offer filter turned into an offer id: none when it is blank or "*"
/// (every offer), else the trimmed text.
std::optional<QString> idOffreDeFiltre(const QString &filtre);
