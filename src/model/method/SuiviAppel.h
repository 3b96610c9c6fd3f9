#pragma once

// What the live follow-up of the sales method leaves on a call, and how a
// call's score splits between the salesperson's skills and the method.

#include "model/method/ProfilAcheteur.h"

#include <QStringList>

#include <optional>

class EcrivainJSON;

struct SuiviAppel
{
    QStringList tempsAuto;
    QString rappel;
    std::optional<ProfilAcheteurDetecte> levier;
    qint64 tours = 0;

    static std::optional<SuiviAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const SuiviAppel &) const = default;
};

struct ScoreDetail
{
    qint64 competences = 0;
    std::optional<qint64> deroule;
    std::optional<qint64> qualification;
    std::optional<qint64> framework;
    qint64 part = 0;

    static std::optional<ScoreDetail> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ScoreDetail &) const = default;
};
