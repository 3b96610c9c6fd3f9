#pragma once

// Reads the messages of one Soniox real-time stream. Soniox settles text token
// by token, so the reader gathers settled tokens and decides itself when an
// utterance is over (end marker, end of stream, end of sentence, 8 s long);
// meanwhile the utterance under way is shown as one provisional segment. It
// labels the side that spoke from the stream's role and numbers the far-side
// voices. Also: the sentences of the service's error codes and which errors
// forbid reconnecting.

#include "audio/AccesTranscription.h"
#include "audio/AnalyseDeepgram.h"

#include <QList>
#include <QString>

#include <optional>

enum class RoleFluxSoniox { Vous, Prospect, Mixte };

struct AnalyseurSoniox
{
    struct Jeton
    {
        QString texte;
        qint64 debutMs = 0;
        qint64 finMs = 0;
        std::optional<qint64> locuteur;
        bool operator==(const Jeton &) const = default;
    };
    struct Erreur
    {
        qint64 code = 0;
        QString type;
        QString message;
        bool operator==(const Erreur &) const = default;
    };
    struct Resultat
    {
        bool estResultat = false;
        QList<SegmentLive> segments;
        std::optional<Erreur> erreur;
        bool fini = false;
    };

    RoleFluxSoniox role = RoleFluxSoniox::Mixte;
    VoixProspect voix;
    QList<Jeton> enAttente;
    std::optional<qint64> locuteurVous;

    Resultat analyser(const QByteArray &texte, qint64 decalageMs);
    QList<SegmentLive> segmentsFinals(const QList<Jeton> &jetons, qint64 decalageMs);
    QList<SegmentLive> segmentsProspect(const QList<Jeton> &jetons, qint64 decalageMs);
    std::optional<SegmentLive> segmentProvisoire(const QList<Jeton> &jetons, qint64 decalageMs) const;
};

QString texteJetons(const QList<AnalyseurSoniox::Jeton> &jetons);
QList<QList<AnalyseurSoniox::Jeton>> groupesParLocuteur(const QList<AnalyseurSoniox::Jeton> &jetons);
std::optional<qint64> lireLocuteur(const QJsonValue &v);
QString messageErreurSoniox(qint64 code, SourceCle source);
bool estErreurDefinitive(qint64 code, const QString &type);
