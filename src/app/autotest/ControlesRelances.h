#pragma once

// Checks of the rules self-test on follow-ups, company enrichment, cold-calling
// sessions and the address register. Each takes what it needs of the run,
// returns its success detail, and throws on its first unmet condition (an
// `ErreurMoteur` whose description is the line the runner prints).

#include "engine/Moteur.h"
#include "model/Appel.h"
#include "model/Etat.h"

namespace controlesRelances {

/// Throws the decoding error carrying `message` unless `condition` holds.
void exiger(bool condition, const QString &message);

/// "relances : numéros de téléphone et liens"
QString telephonesEtLiens(Moteur &moteur);
/// "relances : rythme ajusté par l'appel"
QString rythmeAjuste(Moteur &moteur);
/// "relances : proposition validée"
QString propositionValidee(Moteur &moteur);
/// "relances : activation, envoi, correction, arrêt"
QString cycleDeVie(Moteur &moteur);
/// "relances v2 : rythme, jours ouvrés, suite, sommeil, réponse, réglages"
QString planificateur(Moteur &moteur);

} // namespace controlesRelances
