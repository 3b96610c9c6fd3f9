#pragma once

// The end-of-call synthesis: the call's figures and objections, published
// when the call ends, completed in the background by a short AI recap when
// the conversation was long enough. A late answer that belongs to an earlier
// call (another generation or call id) changes nothing.

#include "call/aide/ExecuteurIA.h"
#include "call/aide/SessionPourIA.h"
#include "model/call/SyntheseFin.h"

#include <QObject>

#include <memory>
#include <optional>

class AidesEnAppel;
class PayloadLive;
class Store;

class RecapFinAppel : public QObject
{
    Q_OBJECT
public:
    struct Voisins
    {
        SessionPourIA *session = nullptr;
        PayloadLive *payload = nullptr;
        AidesEnAppel *aides = nullptr;
        ExecuteurIA *ia = nullptr;
        Store *store = nullptr;
    };

    explicit RecapFinAppel(Voisins voisins, QObject *parent = nullptr);

    const std::optional<SyntheseFin> &synthese() const { return m_synthese; }

    /// Speaker turns of a transcript: one more each time the voice changes.
    static qint64 nombreDeTours(const QList<Segment> &finals);
    /// A recap is asked for from this many turns on.
    static constexpr qint64 toursMinimumRecap = 4;

    /// Publishes the synthesis of the call that ended; when it says a recap is
    /// being prepared, the recap task starts (a previous one is cancelled).
    void publier(const SyntheseFin &synthese);
    /// The next call starts: the recap task stops, the synthesis goes.
    void reinitialiser();

Q_SIGNALS:
    void syntheseModifiee();

private:
    void preparerRecap(const QString &appelId, quint64 generation);
    void finir(const QString &appelId, quint64 generation, const std::optional<JSONValeur> &reponse,
               bool echec);
    void annulerTache();

    Voisins m_v;
    std::optional<SyntheseFin> m_synthese;
    std::shared_ptr<RequeteIA> m_requete;
};
