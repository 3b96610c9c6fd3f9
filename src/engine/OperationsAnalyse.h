#pragma once

// The rules-script operations of the post-call analysis, in the order one
// call goes through them: the push of the state for the call (the caller's,
// `Moteur::chargerEtatPourAppel`), the talk metrics, the analysis payload,
// the AI request (`moteur::requete`), the finalisation of the AI answer into
// the stored `Analyse`, and the effects of that analysis on the contact; the
// canned analysis of demo mode and the meeting report's normalisation stand
// beside them. Every operation passes `ErreurMoteur` (and the encoders'
// `ErreurEncodageJSON`) on: a failed analysis changes nothing stored.

#include "model/call/CompteRendu.h"
#include "model/method/FrameworkVente.h"
#include "engine/Moteur.h"
#include "model/Analyse.h"
#include "model/Appel.h"
#include "model/Contact.h"
#include "model/ElementsAppel.h"
#include "model/Interaction.h"
#include "ground/JSONValeur.h"

#include <QList>
#include <QString>

#include <optional>

namespace moteur {

/// "metriques": the talk metrics of a transcript lasting `dureeSec`.
Metriques metriques(Moteur &moteur, const QList<Segment> &segments, double dureeSec);

/// The analysis payload and the metrics the script measured for it.
struct PayloadAnalyse
{
    JSONValeur payload;
    Metriques metriques;
};

/// "payloadAnalyse": the payload of the task "analyse" for a call of the
/// pushed state, with its method when one is given. An answer lacking
/// "payload" or "metriques" is the `decodage` error "Le payload d'analyse est
/// incomplet.".
PayloadAnalyse payloadAnalyse(Moteur &moteur, const QString &appelId,
                              const std::optional<FrameworkVente> &framework);

/// The compact JSON record of a call that lets the finalisation keep the
/// objections signalled live: its detections, transcript and helps, and for
/// a prospecting call whether it has no contact.
QString appelPourObjections(const Appel &appel);

/// "finaliserAnalyse": the stored analysis made from the AI answer. The
/// payload's "framework" and "relances" go along when they are not null; the
/// call, when given, travels as its compact record.
Analyse finaliserAnalyse(Moteur &moteur, const JSONValeur &reponse, const Metriques &metriques,
                         const std::optional<JSONValeur> &framework, const QString &typeAppel,
                         const std::optional<JSONValeur> &relances, const std::optional<Appel> &appel);

/// What an analysis changes: the contact as updated and the history entries to add.
struct EffetsAnalyse
{
    Contact contact;
    QList<Interaction> interactions;
};

/// "effetsAnalyse": the effects of an analysis on the call's contact; nothing
/// when the call has no contact to update. `proposer` asks for proposals
/// (stage, next action) instead of direct changes.
std::optional<EffetsAnalyse> effetsAnalyse(Moteur &moteur, const QString &appelId, const Analyse &analyse,
                                           bool proposer);

/// "analyseDemo": the analysis answer written in advance for a demo call.
JSONValeur analyseDemo(Moteur &moteur, const Appel &appel);

/// "normaliserCompteRendu": the meeting report as stored, from the AI's answer.
CompteRendu normaliserCompteRendu(Moteur &moteur, const JSONValeur &brut);

} // namespace moteur
