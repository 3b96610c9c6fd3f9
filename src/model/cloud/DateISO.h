#pragma once

// The one reader of the backend's timestamps: ISO-8601 with "Z" or an offset,
// with or without fractions, and the database's own printing
// ("2024-05-03 14:30:00.123456+00"); a plain day is local midnight.

#include <QDateTime>
#include <QString>

#include <optional>

std::optional<QDateTime> lireDateISO(const std::optional<QString> &texte);

class LecteurJSON;
/// A date field of a backend record: an optional text read by `lireDateISO`.
std::optional<QDateTime> lireDateChamp(const LecteurJSON &l, const char *cle);
