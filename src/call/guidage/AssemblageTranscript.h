#pragma once

// The assembly of a call's live transcript. Every piece of transcript (from
// the live engines, the demo player or a practice script) goes through
// `recevoir`: it decides whose voice it is, shifts it onto the call's clock,
// keeps the current provisional piece of each voice, settles final pieces with
// a sequential identifier, removes from the salesperson's pieces what is only
// the prospect's voice heard again through the speakers, and says what the
// session must start next (the delayed save, the register, the detectors).
// The transcript state itself is a plain value the session owns and publishes.

#include "call/guidage/FiltreEcho.h"
#include "model/ElementsAppel.h"
#include "model/call/SegmentLive.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

/// The transcript of the running call; emptied at each start.
struct EtatTranscript
{
    QList<Segment> finals;              ///< settled pieces, in arrival order
    QHash<QString, SegmentLive> interims; ///< current provisional piece per voice
    qint64 compteur = 0;                ///< pieces numbered so far ("sg" + number)
    QList<Segment> segmentsDifferes;    ///< settled pieces of a call transcribed later
    FiltreEcho filtreEcho;
    QSet<QString> phrasesEcho; ///< salesperson pieces from which echoed words were removed
    qint64 echosArrivee = 0;   ///< salesperson pieces dropped whole as echo on arrival
    qint64 derniereQuestionMs = 0; ///< start of the salesperson's latest question, 0 for none
    QHash<QString, QDateTime> activite; ///< last time each voice produced a piece
    std::optional<QDateTime> derniereParoleVous; ///< practice calls: the salesperson last heard

    /// What the call record keeps of the echo removed: none when nothing was.
    std::optional<qint64> echosRetires() const;
};

/// What the session knows of the call when a piece arrives.
struct ContexteSegment
{
    bool actif = true;             ///< the call is live
    bool arretEnCours = false;     ///< the call is being ended
    bool entrainement = false;     ///< a practice call
    bool injectionEntrainement = false; ///< a scripted prospect line is being fed
    bool differe = false;          ///< transcribed after the call
    int canaux = 2;
    std::optional<QString> source; ///< the call's audio source; none without a description
    bool filtrageEcho = false;     ///< echo filtering applies to this call
    bool reunion = false;          ///< a meeting-type call
    /// No next step heard yet and its prompt is on.
    bool chercherProchaineEtape = false;
    qint64 decalageMs = 0;         ///< added to the piece's times
    QDateTime maintenant;
};

/// What the session must do after a piece.
struct SuitesSegment
{
    bool transcriptChange = false; ///< finals or interims changed
    std::optional<Segment> nouveauFinal;
    bool planifierSauvegarde = false; ///< at most one pending, 2 s
    bool planifierRegistre = false;   ///< at most one pending, 1 s
    bool detecterProchaineEtape = false;
    bool detecterProspect = false; ///< objections, qualification and listening
    /// Salesperson pieces changed on a second look at the echo.
    bool echosRevus = false;
};

/// The French echo-aware transcript assembly.
class AssemblageTranscript
{
public:
    /// `compterQuestions` counts the questions of a salesperson's text (the
    /// rules engine; 0 on failure).
    explicit AssemblageTranscript(std::function<int(const QString &)> compterQuestions);

    SuitesSegment recevoir(EtatTranscript &etat, const SegmentLive &piece, const ContexteSegment &contexte) const;

    /// A second look after a far-side piece from `debutMs` to `finMs`: the
    /// salesperson's recent settled pieces (last 30, within 8 s before and 4 s
    /// after) and its provisional piece lose the words now known as echo.
    /// True when a settled piece changed (the call needs saving).
    bool revoirEchos(EtatTranscript &etat, qint64 debutMs, qint64 finMs) const;

    /// The start of the latest settled salesperson piece holding a question.
    void recalculerDerniereQuestion(EtatTranscript &etat) const;

    /// Voices of the transcript.
    static inline const QString vous = QStringLiteral("vous");
    static inline const QString prospect = QStringLiteral("prospect");

private:
    std::function<int(const QString &)> m_compterQuestions;
};
