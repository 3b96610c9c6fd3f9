#pragma once

// Builders of the built-in steps that ship with the application (starter
// cycles, cycle templates), written as plain UTF-8 literals.

#include "model/method/EtapeFramework.h"

#include <QStringList>

#include <initializer_list>

namespace contenuIntegre {

QStringList textes(std::initializer_list<const char *> liste);

/// What the two languages share of a built-in step.
struct StructureEtape
{
    const char *id;
    double poids;
    const char *phase;
    std::initializer_list<const char *> typesAppel;
};

/// The texts of a built-in step in one language, with its one typical objection.
struct TextesEtape
{
    const char *nom;
    const char *objectif;
    const char *transition;
    std::initializer_list<const char *> criteres;
    std::initializer_list<const char *> questions;
    const char *objection;
    const char *reponse;
};

/// The step, its objection with a new session id and no library link.
EtapeFramework etape(const StructureEtape &structure, const TextesEtape &textes);

} // namespace contenuIntegre
