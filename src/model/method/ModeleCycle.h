#pragma once

// The built-in sales-cycle templates that the framework and cycle pages
// offer: a short sale, a complex B2B sale, meeting booking by cold call and
// account management, each in French and in English with the same ids,
// weights, phases and call types.

#include "model/method/EtapeFramework.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct ModeleCycle
{
    QString id;
    QString nom;
    QString description;
    QString pourQui;
    QString icone;  ///< name of the system symbol of its card
    QString grille; ///< method of the grid that goes with it
    QList<EtapeFramework> etapes;

    bool operator==(const ModeleCycle &) const = default;

    /// The four templates, built once per process.
    static const QList<ModeleCycle> &modelesFR();
    static const QList<ModeleCycle> &modelesEN();
    /// The template of that id in the interface language.
    static std::optional<ModeleCycle> modele(const QString &id);

    /// Earlier wordings of four template steps, each with its template id,
    /// kept to recognise steps that users have not changed since.
    static const QList<std::pair<QString, EtapeFramework>> &anciennesEtapes();
};
