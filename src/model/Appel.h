#pragma once

// One call or meeting of the workspace, held in `Etat.appels`: how it was set
// up (contact, call type, objective, method, language, audio source, offer,
// title), what was captured while it ran (transcript, in-call AI helps,
// objections detected, moments, notes, phases, ticked questions, steps and
// criteria, qualification heard, talk time, punctuality), what was produced
// after it (metrics, analysis, meeting report, next step, recording, resources
// for the follow-ups) and where it stands (status, error, deferred
// transcription). Its identifier ("ap_" and 12 characters) is given by the
// store when the call is created, never made on reading.

#include "model/call/AudioDiffere.h"
#include "model/call/CompteRendu.h"
#include "model/call/EnregistrementAppel.h"
#include "model/call/ParticipantReunion.h"
#include "model/call/TempsParoleMesure.h"
#include "model/method/QualificationAppel.h"
#include "model/method/SuiviAppel.h"
#include "model/Analyse.h"
#include "model/Brief.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/ElementsAppel.h"
#include "model/ProchaineAction.h"
#include "model/demarchage/AppelDemarchage.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

struct Appel
{
    QString id;
    std::optional<QString> contactId;
    QString type = QStringLiteral("decouverte"); ///< a call type identifier
    QString objectif;
    QString methode = QStringLiteral("aucune"); ///< a sales method identifier
    QString langue = QStringLiteral("fr");
    QString source = QStringLiteral("demo"); ///< an audio source identifier
    QString debut; ///< start of the call (ISO-8601)
    double duree = 0; ///< seconds
    /// "en_cours" (running, or analysis not finished), "analyse" (done) or
    /// "erreur" (the analysis failed). A new call runs; a stored call without a
    /// status reads as done.
    QString statut = QStringLiteral("en_cours");
    QList<Segment> transcript;
    QList<Aide> aides;
    QList<Detection> detections;
    std::optional<Metriques> metriques;
    std::optional<Brief> brief; ///< pre-call brief used
    std::optional<Analyse> analyse;
    std::optional<QString> erreur; ///< last failure of the call's processing
    QString creeLe;
    QString majLe;
    QList<MomentMarque> momentsMarques;
    QList<NoteAppel> notes;
    std::optional<QStringList> questionsCochees;
    std::optional<ProchaineAction> prochaineEtape; ///< next step agreed in the call
    std::optional<QStringList> etapesCochees;
    std::optional<QStringList> criteresCoches;
    std::optional<QStringList> questionsEtapeCochees;
    std::optional<QList<PhaseAppel>> phases;
    std::optional<QString> compteId; ///< account of the user who made the call
    std::optional<EnregistrementAppel> enregistrement; ///< local recording, never without a file
    std::optional<QString> serviceTranscription; ///< key "moteurTranscription"
    std::optional<QString> modeleAnalyse;
    std::optional<qint64> echosRetires; ///< transcript pieces removed as echo; above 0 when set
    std::optional<QList<QualificationAppel>> qualification; ///< grid items heard during the call
    std::optional<PonctualiteAppel> ponctualite;
    std::optional<SuiviAppel> suivi; ///< how the call followed its sales method
    std::optional<QString> offreId;
    std::optional<QStringList> ressourcesRelance; ///< library resources to send with the follow-ups
    std::optional<QString> titre;
    std::optional<QStringList> objectifsAjoutes;
    std::optional<QStringList> questionsAjoutees;
    std::optional<CompteRendu> compteRendu;
    std::optional<bool> differe; ///< transcribed after the call
    std::optional<TempsParoleMesure> tempsParole;
    std::optional<AudioDiffere> audioDiffere;
    std::optional<QList<ParticipantReunion>> participants;
    std::optional<QMap<QString, QString>> intervenants; ///< names given to the voices of a meeting
    std::optional<ProspectionAppel> prospection;

    /// Done, with an analysis.
    bool estAnalyse() const;
    /// Done, with a meeting report.
    bool aCompteRendu() const;
    /// The title shown for the call: its own title trimmed, else the meeting
    /// report's title, else the empty text.
    QString titreAffiche() const;

    static std::optional<Appel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Appel &) const = default;
};
