#pragma once

// The records a call is made of: what was captured while it ran (transcript,
// in-call AI helps, objections detected, phases, moments marked, notes), its
// talk metrics and the punctuality of a scheduled call. Times named `tMs`,
// `debutMs` and `finMs` are milliseconds from the start of the call.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <optional>

/// One piece of stored transcript.
struct Segment
{
    QString id; ///< made from the start and the words when missing
    QString locuteur = QStringLiteral("prospect"); ///< "vous" (the user) or "prospect"
    QString texte;
    qint64 debutMs = 0;
    qint64 finMs = 0;
    /// Number of the remote voice (1, 2…) when several share the prospect side;
    /// never set on the user's segments.
    std::optional<qint64> interlocuteur;

    static std::optional<Segment> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Segment &) const = default;
};

/// One in-call AI help; its result stays raw JSON and is typed when shown.
struct Aide
{
    QString id;
    QString tache; ///< name of the in-call AI task
    qint64 tMs = 0;
    QString demande;
    JSONValeur resultat; ///< null when the help has none
    std::optional<bool> utile; ///< the user's verdict
    std::optional<QString> modele;

    static std::optional<Aide> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Aide &) const = default;
};

/// An objection detected during the call.
struct Detection
{
    qint64 tMs = 0;
    QString categorie = QStringLiteral("autre");
    QString extrait; ///< words heard

    static std::optional<Detection> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Detection &) const = default;
};

/// Talk metrics of a call.
struct Metriques
{
    double dureeSec = 0;
    qint64 partVous = 0;     ///< percent of talk time
    qint64 partProspect = 0; ///< percent of talk time
    qint64 questionsVous = 0;
    qint64 plusLongMonologueSec = 0;
    qint64 motsParMinute = 0;
    qint64 interruptions = 0;
    qint64 nbEchanges = 0;

    static std::optional<Metriques> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Metriques &) const = default;
};

/// A phase of the call entered at `tMs`.
struct PhaseAppel
{
    QString phase;
    qint64 tMs = 0; ///< never negative once read

    static std::optional<PhaseAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const PhaseAppel &) const = default;
};

/// A moment marked by the user.
struct MomentMarque
{
    QString id; ///< "mm_" and the time when missing
    qint64 tMs = 0;
    std::optional<QString> note;

    static std::optional<MomentMarque> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const MomentMarque &) const = default;
};

/// A note taken during the call.
struct NoteAppel
{
    QString id; ///< "na_" and the time when missing
    qint64 tMs = 0;
    QString texte;

    static std::optional<NoteAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const NoteAppel &) const = default;
};

/// Punctuality of a scheduled call.
struct PonctualiteAppel
{
    std::optional<QString> rdvDebut; ///< planned start (ISO-8601)
    std::optional<qint64> retardCommercialSec; ///< how late the user started
    std::optional<qint64> premiereParoleProspectMs;
    bool prospectAbsent = false;
    std::optional<bool> prospectInconnu; ///< presence not established

    static std::optional<PonctualiteAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const PonctualiteAppel &) const = default;
};
