#pragma once

// The talk-time alerts of a running call: a monologue that lasts too long, too
// large a share of talk in the last three minutes, too long without a
// question. A pure computation over the transcript, run once a second; the
// only memory is the list of alerts currently shown, passed back in so that a
// talk-share alert keeps its start and lowers its threshold while it shows.

#include "model/ElementsAppel.h"
#include "model/call/NotificationsAppel.h"
#include "model/call/SegmentLive.h"

#include <QList>

namespace coachingLive {

/// The alerts for call time `maintenantMs`: at most one of monologue and talk
/// share, then at most one no-question alert. `derniereQuestionMs` below 1
/// means no question yet.
QList<CoachingAlerte> calculerCoaching(const QList<Segment> &finals, const QList<SegmentLive> &interims,
                                       qint64 maintenantMs, qint64 derniereQuestionMs,
                                       const QList<CoachingAlerte> &actuelles);

/// "45 s", "1 min", "1 min 30" (tens of seconds, rounded down).
QString formaterDureeCoaching(qint64 dureeMs);

/// A salesperson's turn that lasts this long is a monologue.
constexpr qint64 seuilMonologueMs = 90000;
/// The window of the talk share and of the no-question alert.
constexpr qint64 fenetreMs = 180000;

} // namespace coachingLive
