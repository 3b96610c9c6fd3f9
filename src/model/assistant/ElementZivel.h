#pragma once

// One entry of the thread the user sees in an assistant conversation: a
// question, an answer, a tool line, a navigation, a proposal, a memory line or
// an error.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <optional>

struct ElementZivel
{
    /// The kind of entry; its JSON form is its text.
    enum class Genre { question, reponse, outil, navigation, proposition, memoire, erreur };

    QString id;
    Genre genre = Genre::reponse;
    QString texte;
    QString le;
    std::optional<QString> outil;
    std::optional<bool> enCours;
    std::optional<QString> ecran;
    std::optional<QString> cible;
    std::optional<JSONValeur> proposition;
    std::optional<QString> toolUseId;
    std::optional<QString> statut;
    std::optional<QString> choix;
    std::optional<JSONValeur> annulation;
    std::optional<QString> detail;
    std::optional<qint64> tMs;

    /// A proposal still waiting for the user's decision.
    bool attendReponse() const
    {
        return genre == Genre::proposition && statut == QStringLiteral("attente");
    }

    static QString texteGenre(Genre g);
    /// The genre named by a text; any other text gives `reponse`.
    static Genre genreDepuisTexte(const QString &t);

    static std::optional<ElementZivel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ElementZivel &) const = default;
};
