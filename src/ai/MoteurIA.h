#pragma once

// What the AI client asks of the rules script: the request body of a task,
// the in-call payload, the demo answers and two small decisions about the
// provider's errors. Thin calls through the engine bridge; the rules
// themselves are the script's.

#include "engine/Moteur.h"
#include "model/Appel.h"
#include "ground/JSONValeur.h"

#include <QString>

#include <optional>

namespace moteurIA {

struct RequeteMoteur
{
    JSONValeur corps;
    std::optional<QString> effort;
    double maxTokens = 4000;
};

/// The script's "requete": the messages-API body of a task for a model, with
/// or without the answer-format instructions. Throws `ErreurMoteur`.
RequeteMoteur requete(Moteur &moteur, const QString &tache, const JSONValeur &payload,
                      const QString &modele, bool avecFormat);
/// The script's "payloadLive": an in-call payload completed with the call's context.
JSONValeur payloadLive(Moteur &moteur, const JSONValeur &payload);
/// The script's "reponseDemo" for a task.
JSONValeur reponseTache(Moteur &moteur, const QString &tache, const JSONValeur &payload);
/// The script's "analyseDemo" of a call record.
JSONValeur analyseDemo(Moteur &moteur, const Appel &appel);
/// A script function of one text argument read as a flag; any engine error is false.
bool appelerBooleen(Moteur &moteur, const QString &fonction, const QString &argument);
/// The JSON text of a call record, keys sorted.
QString texteJSONAppel(const Appel &appel);

} // namespace moteurIA
