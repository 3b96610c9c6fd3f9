#pragma once

// The results of the engine operations on the sales method and of the
// assistant's tools that are not records of the state: a grid read from
// pasted text with its advice, the file limits of a pasted sales process,
// and what the assistant's validation, apply and memory steps give back.

#include "model/method/GrilleQualification.h"
#include "ground/JSONValeur.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// A grid read from pasted text and the advice that came with it.
struct GrilleDepuisTexte
{
    std::optional<GrilleQualification> grille;
    QStringList conseils;

    bool operator==(const GrilleDepuisTexte &) const = default;
};

/// The limits on the documents attached to a pasted sales process.
struct LimitesFichiers
{
    qint64 max = 5;
    qint64 octetsMax = 8000000;
    qint64 imageOctetsMax = 3750000;
    QStringList types{QStringLiteral("application/pdf"), QStringLiteral("image/jpeg"), QStringLiteral("image/png"),
                      QStringLiteral("image/webp"), QStringLiteral("image/gif")};

    bool operator==(const LimitesFichiers &) const = default;
};

/// Whether the assistant may run a tool request, and why not.
struct ValidationZivel
{
    bool ok = false;
    std::optional<QString> erreur;

    bool operator==(const ValidationZivel &) const = default;
};

/// One record that a validated proposal writes into a collection of the state.
struct EcritureZivel
{
    QString collection;
    JSONValeur objet;

    bool operator==(const EcritureZivel &) const = default;
};

/// What applying a validated proposal gives: the answer for the model and the writes.
struct ApplicationZivel
{
    JSONValeur retour;
    QList<EcritureZivel> objets;

    bool operator==(const ApplicationZivel &) const = default;
};

/// The assistant's memory lines after an action, and the answer for the model.
struct MemoireZivel
{
    QStringList liste;
    JSONValeur retour;

    bool operator==(const MemoireZivel &) const = default;
};
