#pragma once

// The automatic answer to an objection heard: everything the decision needs
// about the pending objection, read by the session at each 100 ms tick, and
// the decision itself: wait, answer now, or drop. At most eight automatic
// answers per call and one per 45 seconds; the answer waits until the prospect
// has finished speaking for a second, and is dropped 20 seconds after.

#include "model/ElementsAppel.h"
#include "model/call/SegmentLive.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

struct EntreeReponseAuto
{
    bool modeGuide = true;          ///< the prompter is not discreet
    bool appelEnCours = true;
    bool reunionOuDiffere = false;
    bool appelGuide = false;        ///< a guided practice call
    bool detectionActive = true;
    bool dejaTraitee = false;
    bool aideObjectionLancee = false;
    bool aideRefusee = false;
    bool horsLigne = false;
    bool prospectParle = false;     ///< the prospect's provisional piece holds words
    qint64 finParoleProspectMs = 0;
    qint64 maintenantMs = 0;
    std::optional<qint64> derniereReponseAutoMs;
    qint64 nombreReponsesAuto = 0;
    bool operator==(const EntreeReponseAuto &) const = default;
};

/// What the session knows when it examines a pending objection.
struct SituationReponseAuto
{
    QString modeAide;          ///< "guide" or "discret"
    bool appelEnCours = false; ///< running, not paused
    bool reunion = false;      ///< a meeting-type call
    bool differe = false;
    bool appelGuide = false;
    QString detection;         ///< the in-call detection setting; "off" stops it
    QSet<qint64> detectionsAutoTraitees;
    bool objectionEnVol = false; ///< an "objection" help is being asked
    QList<std::pair<QString, qint64>> aides; ///< task and time of each help of the call
    bool aideRefusee = false;
    bool connecte = false;
    bool horsLigne = false;
    QList<Segment> finals;
    std::optional<SegmentLive> interimProspect;
    QList<qint64> reponsesAutoMs;
};

namespace reponseAuto {

/// The decision's inputs for the detection at `tMs`, at call time `maintenantMs`.
EntreeReponseAuto preparerReponseAuto(const SituationReponseAuto &situation, qint64 tMs, qint64 maintenantMs);

enum class Decision { Attendre = 0, RepondreMaintenant = 1, Abandonner = 2 };

Decision decisionReponseAuto(const EntreeReponseAuto &entree);

/// The end of the prospect's speech after the detection at `tMs`: the latest
/// end of the prospect's settled pieces that began at or after it, else `tMs`.
qint64 finParoleProspect(const QList<Segment> &finals, qint64 tMs);

/// The prospect is speaking: its provisional piece holds more than spaces and tabs.
bool prospectParle(const std::optional<SegmentLive> &interimProspect);

/// The help tasks that stay available in meetings and deferred calls.
const QSet<QString> &tachesAideReunion();

} // namespace reponseAuto
