#pragma once

// The payload every AI request of a running call carries (helps, follow-up
// passes, the recap): a window of the recent transcript with the words still
// being spoken, the last helps given, the call's context, the request, the
// objection concerned, the register and, for a call with a sales method, the
// steps done, the phase, the answers obtained, the buyer lever and the
// questions still to ask. The rules engine turns the assembled object into
// the payload sent.

#include "call/aide/SessionPourIA.h"
#include "model/call/AideLive.h"
#include "model/call/ElementsRequeteLive.h"

#include <QList>

class Moteur;
class Store;

class PayloadLive
{
public:
    PayloadLive(SessionPourIA &session, Store &store, Moteur &moteur)
        : m_session(session), m_store(store), m_moteur(moteur)
    {
    }

    /// The transcript window in seconds for the setting: at least 30, 180 when unset.
    static qint64 fenetrePour(qint64 fenetreContexteSec);
    /// The prompter settings in force: the account's in-call settings win.
    ReglagesSouffleur reglagesEffectifs() const;

    struct Assemblage
    {
        JSONValeur objet;            ///< what the engine turns into the payload
        bool transcriptCoupe = false; ///< older segments were left out
    };
    /// The facts of the call for the request, before the engine shapes them.
    Assemblage assembler(const QString &tache, const QString &demande, const std::optional<Detection> &detection,
                         const QList<AideLive> &aides);
    /// Throws `ErreurMoteur` when the engine cannot load the call or build the payload.
    JSONValeur construire(const QString &tache, const QString &demande, const std::optional<Detection> &detection,
                          const QList<AideLive> &aides);

    /// Open questions of the call flow, the current step's first, at most 24.
    QList<QuestionAReperer> questionsAReperer() const;
    QString phase() const;

    static constexpr qsizetype minimumSegments = 6;
    static constexpr qsizetype maxQuestions = 24;
    static constexpr qsizetype maxAidesPrecedentes = 3;

    Moteur &moteur() const { return m_moteur; }

private:
    SessionPourIA &m_session;
    Store &m_store;
    Moteur &m_moteur;
};
