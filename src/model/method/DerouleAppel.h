#pragma once

// The call flow of one call type: the stages a salesperson goes through in
// one call of that type, with the call's objective and key sentence.

#include "model/method/EtapeFramework.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class EcrivainJSON;
struct FrameworkVente;

struct DerouleAppel
{
    QString type;
    QString modele = QStringLiteral("simple");
    QList<EtapeFramework> temps;
    QString objectif;
    QString phraseCle;
    bool demo = false;
    QString depart;

    static std::optional<DerouleAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const DerouleAppel &) const = default;

    /// The cleaned flow, or nothing when its call type is empty, "libre" or
    /// already in `typesVus` (which it joins), or when no named stage remains.
    std::optional<DerouleAppel> nettoye(QSet<QString> &typesVus) const;

    /// The flow of a call type drawn from a method's own cycle steps.
    static DerouleAppel depuisCycle(const FrameworkVente &framework, const QString &typeAppel,
                                    const QString &modele);
};
