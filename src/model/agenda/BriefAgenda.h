#pragma once

// A brief saved for one calendar meeting (or for a contact outside any
// meeting), kept in the workspace so it survives restarts and is handed to
// the call that uses it.

#include "model/Brief.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QStringList>

#include <optional>

struct BriefAgenda
{
    QString id;                                ///< the meeting key, or the tracker's key
    QString fournisseur = QStringLiteral("google");
    QString evenementId;
    QString debut;
    QString contactId;
    QString titre;
    QStringList invites;
    QString type;
    QString objectif;
    QString methode = QStringLiteral("aucune");
    QString langue = QStringLiteral("fr");
    Brief brief;
    QString creeLe;
    std::optional<QString> offre;
    bool partiel = false;
    QString appelId;

    static std::optional<BriefAgenda> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const BriefAgenda &) const = default;
};
