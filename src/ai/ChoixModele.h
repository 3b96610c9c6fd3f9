#pragma once

// Before a task is sent: the model it runs on, and the engine loaded with the
// workspace seen from the right offer, so the request the script builds
// speaks of the right company, offer and call.

#include "engine/Catalogue.h"
#include "ground/JSONValeur.h"
#include "model/Reglages.h"

#include <QString>

#include <optional>

class Moteur;
class Store;

/// The requested model when the catalog knows it (or the catalog is empty),
/// else the live or analysis model of the settings, else the default.
QString modelePourTache(const QString &demande, const QString &tache, const Catalogue &catalogue,
                        const ChoixModeles &reglages);
/// Tasks run on the live model: the in-call tasks and a fixed list.
bool estTacheModeleLive(const QString &tache, const QStringList &tachesLive);
/// Loads the engine for the task's call, else its contact's offer, else the
/// displayed offer. Never fails: the engine keeps its state on an error.
void chargerMoteurPourTache(Moteur &moteur, const Store &store, const JSONValeur &payload,
                            const std::optional<QString> &appelId, bool appelGuideEnCours = false);
