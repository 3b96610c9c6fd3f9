#pragma once

// Reads the assistant's streamed tool-use answer (server-sent events of the
// messages API) line by line. While it arrives it yields what the assistant
// shows at once (new text of a block, a tool starting); at the end it hands
// back the finished blocks and the exact assistant message the next request
// of the tool-use loop repeats: thinking with its signature, redacted
// thinking, text, tool calls with their streamed input, and blocks of unknown
// types as they came.

#include "ground/JSONValeur.h"

#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct BlocZivel
{
    QString type;
    QString texte;
    QString id;
    QString nom;
    std::optional<JSONValeur> entree;
    QString entreeBrute;
    bool operator==(const BlocZivel &) const = default;
};

struct ResultatZivel
{
    std::optional<QString> message; ///< the assistant turn as JSON text
    QList<BlocZivel> blocs;
    std::optional<QString> stopReason;
    bool historiqueRaccourci = false;
};

class FluxZivel
{
public:
    struct Evenement
    {
        enum class Genre { Texte, Outil };
        Genre genre = Genre::Texte;
        int index = 0;
        QString delta; ///< Texte
        QString id;    ///< Outil
        QString nom;   ///< Outil
        bool operator==(const Evenement &) const = default;
        static Evenement texte(int index, QString delta) { return {Genre::Texte, index, std::move(delta), {}, {}}; }
        static Evenement outil(int index, QString id, QString nom)
        {
            return {Genre::Outil, index, {}, std::move(id), std::move(nom)};
        }
    };

    std::optional<Evenement> lire(QByteArrayView ligne);
    std::optional<Evenement> lire(const QString &ligne) { return lire(QByteArrayView(ligne.toUtf8())); }
    ResultatZivel resultat() const;

    std::optional<QString> stopReason;
    struct Erreur
    {
        QString type;
        QString message;
        bool operator==(const Erreur &) const = default;
    };
    std::optional<Erreur> erreur;
    std::optional<QString> modele;
    bool termine = false;
    QString evenement;

private:
    struct Bloc
    {
        QString type;
        QString texte;
        QString reflexion;
        QString signature;
        QString donnees;
        QString id;
        QString nom;
        QString entreeBrute;
        std::optional<QString> autre;
    };
    QMap<int, Bloc> m_blocs;
};
