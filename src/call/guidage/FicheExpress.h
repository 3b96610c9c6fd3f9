#pragma once

// What the prompter's tool drawers show of the prospect and of the brief
// during a call, computed from the call's description, the Store and the brief.

#include "model/call/ConfigAppel.h"
#include "model/call/FicheExpressContact.h"

#include <QStringList>

#include <optional>

class Store;

namespace ficheProspect {

/// The quick sheet of the call's contact; none without a contact.
std::optional<FicheProspectExpress> construireFicheProspect(const Store &store, const std::optional<ConfigAppel> &config,
                                                            const std::optional<QString> &appelId);
/// The brief's measurable objective; empty without a brief.
QString objectifMesurableBrief(const std::optional<ConfigAppel> &config);
/// The brief's first three key points that are not empty.
QStringList listerPointsCles(const std::optional<ConfigAppel> &config);

} // namespace ficheProspect
