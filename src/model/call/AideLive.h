#pragma once

// One in-call AI help as the running call holds it: asked, then growing with
// partial answers, then finished (with the model and its latency) or failed
// with a sentence for the salesperson. It lives only in the session; at the
// end of the call the finished ones become the `Aide` records of the saved
// call.

#include "ground/JSONValeur.h"

#include <QString>

#include <optional>

struct AideLive
{
    enum class Statut { EnCours, Ok, Erreur };

    QString id;     ///< "ai_" and twelve characters
    QString tache;  ///< "objection", "questions", "recap", "libre"...
    qint64 tMs = 0; ///< call time of the request
    QString demande; ///< trimmed; empty for the tasks that take none
    Statut statut = Statut::EnCours;
    std::optional<JSONValeur> resultat;
    std::optional<JSONValeur> partiel; ///< only while in progress
    std::optional<QString> erreur;
    std::optional<QString> modele;
    std::optional<qint64> latenceMs; ///< to the first partial answer
    std::optional<bool> utile;       ///< the salesperson's verdict
    bool automatique = false;        ///< asked by the session itself

    /// Failed: the partial answer goes, the sentence is the one given, or the
    /// general one when it is empty.
    void marquerErreur(const QString &message);

    bool operator==(const AideLive &) const = default;
};

QString texteStatutAide(AideLive::Statut s);
