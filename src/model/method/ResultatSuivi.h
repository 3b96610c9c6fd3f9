#pragma once

// The normalised answer of one pass of the live framework follow-up, as the
// rules script returns it. Read only: the application never writes it.

#include "model/method/ItemEntendu.h"
#include "model/method/ProfilAcheteur.h"

#include <QList>
#include <QStringList>

#include <optional>

/// The next question to ask; read strictly (a JSON text and a JSON boolean).
struct ProchaineQuestionSuivi
{
    QString texte;
    bool proposeePosee = false;

    static std::optional<ProchaineQuestionSuivi> depuisJSON(const NoeudJSON &v);
    bool operator==(const ProchaineQuestionSuivi &) const = default;
};

/// The advice of a pass.
struct ConseilSuivi
{
    QString moment;
    QString texte;

    static std::optional<ConseilSuivi> depuisJSON(const NoeudJSON &v);
    bool operator==(const ConseilSuivi &) const = default;
};

/// The resource to send that a pass suggests.
struct RessourceSuivi
{
    QString id;
    QString raison;

    static std::optional<RessourceSuivi> depuisJSON(const NoeudJSON &v);
    bool operator==(const RessourceSuivi &) const = default;
};

struct ResultatSuivi
{
    QStringList tempsFaits;
    QString tempsEnCours;
    QList<ItemEntendu> qualification;
    QStringList questionsPosees;
    QString rappel;
    std::optional<ProfilAcheteurDetecte> levier;
    std::optional<ConseilSuivi> conseil;
    std::optional<RessourceSuivi> ressource;
    std::optional<ProchaineQuestionSuivi> prochaineQuestion;

    static std::optional<ResultatSuivi> depuisJSON(const NoeudJSON &v);
    bool operator==(const ResultatSuivi &) const = default;
};
