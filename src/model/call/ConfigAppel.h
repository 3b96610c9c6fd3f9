#pragma once

// The description of a call to start: who is called, what kind of call, the
// sales method, language and audio source, and the extras the screen that
// prepared the call gathered. The running session keeps its corrected copy.

#include "model/Brief.h"
#include "model/call/ParticipantReunion.h"
#include "model/demarchage/AppelDemarchage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ConfigAppel
{
    QString contactId;
    QString type = QStringLiteral("decouverte");
    QString objectif;
    QString methode;  ///< empty: the workspace default; "aucune": none
    QString langue;   ///< empty: the workspace language
    QString source = QStringLiteral("micro+mac"); ///< "micro+mac", "telephone", "demo", "entrainement"
    std::optional<Brief> brief;
    std::optional<bool> enregistrer;
    std::optional<QString> offreId;
    std::optional<bool> aidesTempsReel;
    std::optional<QString> titre;
    std::optional<QStringList> objectifsAjoutes;
    std::optional<QStringList> questionsAjoutees;
    std::optional<bool> demarrageAuto;
    std::optional<QList<ParticipantReunion>> participants;
    std::optional<ProspectionAppel> prospection;

    bool operator==(const ConfigAppel &) const = default;
};
