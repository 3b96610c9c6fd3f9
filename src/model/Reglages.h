#pragma once

// The settings of one workspace, saved with its state: the salesperson, the
// AI models, the prompter panel, audio and speech-to-text, the mail client,
// the assistant and call recording, and the switches of calendar, meeting and
// prospect automation. Reading never fails on one bad value: each field takes
// its default and a few are normalised (see each reader).

#include "model/assistant/ReglagesZivel.h"
#include "model/call/ReglagesEnregistrement.h"
#include "ground/DecodageSouple.h"
#include "ground/LangueApp.h"
#include "ground/EcrivainJSON.h"
#include "model/ReglagesSouffleur.h"

#include <optional>

/// The salesperson's identity and selling style.
struct Commercial
{
    QString prenom;
    QString nom;
    QString role;
    QString email;
    /// An id of the reference catalog's styles; an empty stored text stays empty.
    QString style = QStringLiteral("consultatif");

    /// First and last name, the non-empty ones, joined by one space (untrimmed).
    QString nomComplet() const;

    static std::optional<Commercial> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Commercial &) const = default;
};

/// The AI models: `live` for in-call help, the pre-call brief and proposed
/// answers to objections; `analyse` for the post-call analysis.
struct ChoixModeles
{
    QString live = QStringLiteral("claude-haiku-4-5");
    QString analyse = QStringLiteral("claude-sonnet-5-5");

    static std::optional<ChoixModeles> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ChoixModeles &) const = default;
};

/// The audio source: the microphone plus the computer's sound on two
/// channels. It is the only source, so reading ignores what is stored.
struct ReglagesAudio
{
    QString source = QStringLiteral("micro+mac");

    static std::optional<ReglagesAudio> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesAudio &) const = default;
};

/// The live speech-to-text service.
struct ReglagesTranscription
{
    QString service = QStringLiteral("soniox"); ///< "soniox" or "deepgram" (key "moteur")
    bool sonioxEurope = false;                 ///< the Soniox project hosted in Europe

    static std::optional<ReglagesTranscription> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesTranscription &) const = default;
};

/// The mail client used for prepared e-mails. Neither field is validated:
/// `client` holds a raw value of `ClientEmail`, or the empty text when the
/// user never chose.
struct ReglagesEmail
{
    QString client;
    QString compteGmail; ///< the Gmail account that opens drafts, when several are signed in

    static std::optional<ReglagesEmail> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesEmail &) const = default;
};

struct Reglages
{
    bool onboarde = false;
    Commercial commercial;
    QString langue = QStringLiteral("fr"); ///< language of the calls: "fr", "en" or "multi"
    QString methode = QStringLiteral("aucune");
    ChoixModeles modeles;
    ReglagesSouffleur souffleur;
    ReglagesAudio audio;
    /// The panel stays out of screen shares and recordings; on until the user chooses.
    bool discret = true;
    bool discretChoisi = false;
    QString relais; ///< the user's own relay server; empty when none
    ReglagesZivel zivel;
    /// Months calls stay on this computer: 3, 6 or 12; absent means no limit.
    std::optional<qint64> conservationMois;
    ReglagesEnregistrement enregistrement;
    ReglagesTranscription transcription;
    /// The offer the pages show: empty for the default offer, "*" for all, else an offer id.
    QString offreAffichee;
    /// The offer being configured: empty for the default offer, else an offer id.
    QString offreConfig;
    ReglagesEmail email;
    bool prospectsAgenda = true;
    bool demarrageVisio = true;
    bool aidesTempsReelReunion = false;
    bool aidesTempsReelVente = true;
    bool enrichirProspects = true;

    /// The settings of a new workspace: what an empty object reads to, with the
    /// calls in the interface language `langueInterface` ("fr" or "en").
    static Reglages parDefaut(const QString &langueInterface = LangueApp::code());

    /// `langueInterface` chooses the built-in consent sentence of the recording settings.
    static std::optional<Reglages> depuisJSON(const NoeudJSON &v,
                                              const QString &langueInterface = LangueApp::code());
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Reglages &) const = default;
};
