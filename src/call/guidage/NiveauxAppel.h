#pragma once

// The rules of the call's 100 ms tick that need no timer: the simulated level
// of a voice in a call without capture (a demo), the smoothing of the
// published meters, which meter a single mixed channel feeds, when the talk
// time is worth publishing, and whether the one-second coaching tick skips a
// call (meetings and deferred calls).

#include <QDateTime>

#include <optional>
#include <utility>

namespace niveauxAppel {

/// A voice heard less than 0.45 s ago shows a lively level from `aleatoire`
/// (uniform in [0, 1)): 0.32 to 0.82; otherwise 0.
float niveauSimule(const std::optional<QDateTime> &activite, const QDateTime &maintenant, double aleatoire);

/// Half the published level plus half the target, to three decimals.
float lisserNiveau(float publie, float cible);

/// One mixed channel feeds the prospect's meter while the prospect spoke last
/// and less than 1.5 s ago, else the salesperson's: (vous, prospect).
std::pair<float, float> repartirMono(float niveau, const std::optional<QDateTime> &activiteVous,
                                     const std::optional<QDateTime> &activiteProspect, const QDateTime &maintenant);

/// The talk time is published once it moved by half a second, or first exists.
bool publierTempsParole(double totalCompteurSec, double totalPublieSec);

/// The coaching tick skips meetings; a type unknown to the catalog, or no
/// type, follows the deferred flag like a sales call.
bool sauterCoaching(const std::optional<QString> &typeAppel, bool differe);

} // namespace niveauxAppel
