#pragma once

// The workspaces known on this computer and the active one, as stored in
// "Espaces/espaces.json": pretty-printed JSON with sorted keys.

#include "store/workspaces/EspaceConnu.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

struct RegistreEspaces
{
    qint64 version = 1;
    /// When present, names an entry of `espaces`.
    std::optional<QString> actif;
    /// In the order they were added.
    QList<EspaceConnu> espaces;

    /// nullopt when `v` is not an object. Elements that are not objects or
    /// have an empty "id" are dropped; an "actif" that names no entry is none.
    static std::optional<RegistreEspaces> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const RegistreEspaces &) const = default;

    /// nullopt when the bytes are not a JSON object.
    static std::optional<RegistreEspaces> lire(QByteArrayView octets);
    /// The file's content: indented, keys sorted.
    QByteArray octetsFichier() const;
};
