#pragma once

// One step of a sales cycle, or one stage of a call flow, with the typical
// objections of the step and their answers.

#include "ground/DecodageSouple.h"
#include "model/method/TexteMethode.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class EcrivainJSON;

/// A typical objection of a step and the answer to give. Its `id` lives for
/// the session only: made anew at each creation or reading, never written and
/// never compared.
struct ObjectionEtape
{
    QString id = texteMethode::nouvelUUID();
    QString texte;
    QString reponse;
    std::optional<QString> objectionId;

    static std::optional<ObjectionEtape> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ObjectionEtape &o) const
    {
        return texte == o.texte && reponse == o.reponse && objectionId == o.objectionId;
    }

    /// Texts trimmed and cut (500 and 1 000 characters); nothing when the
    /// cleaned text is empty.
    std::optional<ObjectionEtape> nettoyee() const;
};

size_t qHash(const ObjectionEtape &o, size_t seed = 0);

struct EtapeFramework
{
    QString id;
    QString nom;
    QStringList criteres;
    double poids = 20;
    QString objectif;
    QStringList questions;
    QString transition;
    QStringList typesAppel;
    QList<ObjectionEtape> objections;
    QString phase;

    static std::optional<EtapeFramework> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const EtapeFramework &) const = default;

    /// The cleaned step at position `index` (from 0) of its list; its final
    /// identifier joins `idsVus`, the identifiers already used in that list.
    EtapeFramework nettoyee(qsizetype index, QSet<QString> &idsVus) const;

    /// The step carries a guide: an objective, a question or a transition.
    bool aUnGuide() const;

    /// The sentence shown for a stage: its first non-blank question, else its
    /// transition.
    QString phraseAffichee() const;

    /// False when the step is one of the built-in steps that the user has not
    /// changed (weight, call types and phase aside).
    bool estPersonnalisee() const;

    /// The same step as a built-in one: same id, same name key, same guide
    /// texts and objections (weight, call types and phase not compared).
    bool memeContenuQue(const EtapeFramework &integree) const;
};

size_t qHash(const EtapeFramework &e, size_t seed = 0);

/// Every built-in cycle step the application ships (starter cycles of every
/// method and cycle templates, in French and English, and the earlier
/// template steps), built once.
const QList<EtapeFramework> &etapesIntegrees();
