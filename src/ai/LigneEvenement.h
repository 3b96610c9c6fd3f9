#pragma once

// One line of a server-sent event stream, as both answer streams read it: a
// comment or an empty line says nothing, "event:" names the event that follows,
// "data:" carries a JSON object. The data comes from the network: it is parsed
// with the depth limit of every JSON reader of the system.

#include <QByteArrayView>
#include <QString>

#include <optional>

#include <rapidjson/document.h>

/// The JSON object of a "data:" line; an "event:" line sets `evenement` and
/// gives nothing, as do comments, other lines and data that is not an object.
std::optional<rapidjson::Document> donneesLigneEvenement(QByteArrayView ligne, QString &evenement);
