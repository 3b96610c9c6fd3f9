#pragma once

// The rules-script operations of a call being prepared or running: the AI
// request of any task, the payload of an in-call help, the canned answers of
// demo mode, the contexts of a call and of a contact, the first-contact test,
// and the small live detectors (objection, qualification heard, questions
// asked, spoken due date). The script decides every prompt and rule; these
// functions only carry texts in and typed values out on the given bridge.
//
// Operations that serve live displays never fail: they answer a fallback, as
// each one says. The others pass `ErreurMoteur` on.

#include "engine/Moteur.h"
#include "model/method/ItemEntendu.h"
#include "model/Brief.h"
#include "model/ElementsAppel.h"
#include "model/SequenceRelance.h"
#include "ground/JSONValeur.h"
#include "model/demarchage/AppelDemarchage.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace moteur {

/// An AI request as the script built it.
struct RequeteIA
{
    JSONValeur corps;             ///< the request body, always an object
    std::optional<QString> effort; ///< the reasoning effort asked, if any
    qint64 maxTokens = 4000;      ///< the answer's token ceiling
};

/// "requete": the request of the AI task `tache` for `modele`; `format` asks
/// for a structured output format. An answer without an object "corps" is a
/// `decodage` error naming the task.
RequeteIA requete(Moteur &moteur, const QString &tache, const JSONValeur &payload,
                  const QString &modele, bool format);

/// "payloadLive": the payload of an in-call help from its request object.
JSONValeur payloadLive(Moteur &moteur, const JSONValeur &demande);

/// "reponseDemo": the canned demo answer of a task; the JSON null when the
/// script has none.
JSONValeur reponseTache(Moteur &moteur, const QString &tache, const JSONValeur &payload);

/// What the context of a call is built from.
struct DemandeContexteAppel
{
    std::optional<QString> contactId;
    QString type = QStringLiteral("decouverte");
    QString objectif;
    QString methode = QStringLiteral("aucune");
    QString langue = QStringLiteral("fr");
    std::optional<QString> exclureAppelId;
    std::optional<Brief> brief;
    QStringList objectifsAjoutes;
    QStringList questionsAjoutees;
    QString titre;
    std::optional<ProspectionAppel> prospection;

    /// The object sent to the script: the seven keys always, the others when
    /// they carry something. Throws `ErreurEncodageJSON` for a brief or a
    /// prospecting record that cannot be written.
    JSONValeur versJSON() const;
};

/// "contexteAppel": the script's context of a call, unchanged.
JSONValeur contexteAppel(Moteur &moteur, const DemandeContexteAppel &demande);

/// "contexteContact": the script's context of a contact.
JSONValeur contexteContact(Moteur &moteur, const QString &contactId,
                           const std::optional<QString> &appelId = std::nullopt);

/// "estPremierContact": the truth of the answer; false on any failure.
bool estPremierContact(Moteur &moteur, const JSONValeur &contexte) noexcept;

/// "detecterObjection": the objection heard in a sentence, or nothing (also
/// on any failure).
std::optional<Detection> detecterObjection(Moteur &moteur, const QString &phrase) noexcept;

/// "detecterQualification": the qualification answers heard in a text, the
/// contact's first name helping; empty on any failure or non-list answer.
QList<QualificationEntendue> detecterQualification(Moteur &moteur, const QString &texte,
                                                   const QString &prenom) noexcept;

/// "compterQuestions": the questions asked in a text; 0 on any failure.
int compterQuestions(Moteur &moteur, const QString &texte) noexcept;

/// "resoudreEcheance": the due date a spoken text names, said at `reference`,
/// as the script writes it (a day "yyyy-MM-dd"); nothing when the text names
/// none or on any failure.
std::optional<QString> resoudreEcheance(Moteur &moteur, const QString &texte,
                                        const QDateTime &reference) noexcept;

/// "normaliserLien": a link typed by the user, cleaned; the empty text on failure.
QString normaliserLien(Moteur &moteur, const QString &lien) noexcept;

/// "texteRelance": the display text of a follow-up step; the step's own
/// message on any failure.
QString texteRelance(Moteur &moteur, const EtapeRelance &etape) noexcept;

} // namespace moteur
