#pragma once

// Typed forms of the in-call help results that the prompter shows and the call
// sheet keeps: the answer to an objection heard ("objection"), the questions to
// ask next, a recap of the call so far ("recap") and the answer to a free
// question ("libre"). A help keeps its raw JSON result (`Aide.resultat`); these
// records are read from it when it is shown.

#include "model/method/ItemEntendu.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QStringList>

#include <optional>

struct ResultatObjection
{
    QString objection;
    QString categorie;
    QString analyse;   ///< quick analysis of the objection
    QString direction; ///< the direction to take in the answer
    QString aDire;     ///< the sentence to say
    QString relance;   ///< the question to ask after answering
    QList<ItemEntendu> qualification;

    static std::optional<ResultatObjection> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ResultatObjection &) const = default;
};

/// One question proposed to the salesperson.
struct QuestionSuivi
{
    QString question;
    QString but;   ///< what the question is meant to learn
    QString quand; ///< when to ask it
    QString etape; ///< the call step it belongs to
    QString pour;

    static std::optional<QuestionSuivi> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QuestionSuivi &) const = default;
};

struct ResultatQuestions
{
    QList<QuestionSuivi> questions;
    QList<ItemEntendu> qualification;

    static std::optional<ResultatQuestions> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ResultatQuestions &) const = default;
};

struct ResultatRecap
{
    QStringList points;        ///< points established
    QStringList pointsOuverts; ///< points still open
    QString prochaineEtape;
    QList<ItemEntendu> qualification;

    static std::optional<ResultatRecap> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ResultatRecap &) const = default;
};

struct ResultatLibre
{
    QString reponse;
    QString aDire;

    static std::optional<ResultatLibre> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ResultatLibre &) const = default;
};
