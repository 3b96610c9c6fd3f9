#pragma once

// Small readings of a call for the views of its analysis: the one-line
// caption under an analysis in progress, the number of exchanges of a
// transcript (a short call is scored unreliably), and whether a skill
// dimension of an analysis carries a comment.

#include "engine/EntreesCatalogue.h"
#include "model/Appel.h"
#include "ground/JSONValeur.h"

#include <QList>
#include <QString>

#include <optional>

class Store;

/// "Appel avec <contact> · <type> · <duration> · <date>", the empty parts left out.
QString nomAppelParDefaut(const Appel &appel, const Store &store, const QList<TypeAppel> &types);
/// The same with the call types of the shared catalog.
QString nomAppelParDefaut(const Appel &appel, const Store &store);

/// Turns of speech: consecutive segments of one speaker count once; blank
/// segments are skipped.
int compterEchanges(const QList<Segment> &segments);

/// The value is an object whose "commentaire" has a non-blank text.
bool commentairePresent(const std::optional<JSONValeur> &valeur);
