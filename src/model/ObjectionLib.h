#pragma once

// One entry of the objection library: the objection as prospects say it, its
// category and the answers to prompt. Each entry belongs to one offer.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QString>
#include <QStringList>

#include <optional>

struct ObjectionLib
{
    QString id;                                 ///< "ob_" and 12 random characters
    QString categorie = QStringLiteral("autre"); ///< an objection category id of the catalog
    QString libelle;                            ///< the objection word for word
    QString reponse;                            ///< the answer prompted first
    QStringList autresReponses;                 ///< each trimmed and non-empty
    QString creeLe;
    QString majLe;
    std::optional<QString> offreId; ///< absent for the default offer, never empty

    static std::optional<ObjectionLib> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ObjectionLib &) const = default;
};
