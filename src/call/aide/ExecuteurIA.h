#pragma once

// How the call's AI pieces reach the AI client without knowing it: a task
// name and its payload go in; partial answers may come while the model
// writes; one end comes back (the answer, or the failure with the sentence
// the client words for the user). A handle cancels a request: after that
// nothing more is reported. The application hands the session an adapter
// over the real client.

#include "ground/JSONValeur.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct DemandeIA
{
    QString tache;
    JSONValeur payload;
    std::optional<QString> modele;
    std::optional<QString> appelId;
    /// Partial answers are wanted (the helps shown while they are written).
    bool avecPartiels = false;
};

/// The end of one request.
struct IssueIA
{
    std::optional<JSONValeur> reponse; ///< set on success
    bool cloud = false;                ///< served by the backend
    /// The facts of the generation, when the client reported them.
    bool avecInfos = false;
    std::optional<QString> modele;
    std::optional<qint64> latenceMs;
    /// On failure: the sentence for the user (may be empty).
    QString erreur;

    bool reussie() const { return reponse.has_value(); }
};

class RequeteIA
{
public:
    virtual ~RequeteIA() = default;
    /// Stops the request; neither answer nor failure is reported afterwards.
    virtual void annuler() = 0;
};

class ExecuteurIA
{
public:
    using Partiel = std::function<void(const JSONValeur &)>;
    using Fin = std::function<void(const IssueIA &)>;

    virtual ~ExecuteurIA() = default;
    /// `fin` runs once, later, on the main thread, unless the request is
    /// cancelled or `contexte` is gone by then.
    virtual std::shared_ptr<RequeteIA> generer(const DemandeIA &demande, Partiel partiel, Fin fin,
                                               QObject *contexte) = 0;
};
