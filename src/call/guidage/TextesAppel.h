#pragma once

// Short texts the live call shapes for the salesperson and for its records:
// the date in the title of a call's notes, the objections kept in the
// end-of-call synthesis, the key sentence remembered from a previous call, the
// prospect's latest words, the refusal of a help while nothing was transcribed,
// a qualification field by name, and the pacing of the demo's words.

#include "model/ChampsContact.h"
#include "model/ElementsAppel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace textesAppel {

/// "1er mars", "15 mars 2025"; in English "March 15", "March 15, 2025". The
/// year shows when it is not the year of `aujourdhui`.
QString libellerDateNote(const QDate &date, const QDate &aujourdhui, bool anglais);
/// The same for today and the interface language.
QString libellerDateNote(const QDate &date);

/// The detections by time, without blank extracts, each extract kept once
/// (compared without case, accents, apostrophe kinds or doubled spaces).
QList<Detection> dedoublonnerObjections(const QList<Detection> &detections);

/// The first sentence of more than five words (else the first sentence), cut
/// to `limite` characters on a word boundary with "…".
QString extrairePhraseCle(const QString &texte, qsizetype limite);

/// The last `nombre` words, after "…" when some were cut.
QString garderDerniersMots(const QString &texte, qsizetype nombre);

/// A deferred call refuses any help until its first segment is transcribed.
std::optional<QString> refuserSansTranscription(const std::optional<QString> &refus, qsizetype segmentsDifferes);

/// "budget", "decideur", "echeance" and "douleur" (exactly); empty otherwise.
QString valeurChamp(const ChampsContact &champs, const QString &champ);

/// Milliseconds the demo waits after showing `mot`.
double delaiMotDemo(const QString &mot);

} // namespace textesAppel
