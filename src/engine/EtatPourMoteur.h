#pragma once

// What the state push into the rules script reads of the workspace state.
// The push itself (the offer description put into the settings, the offer
// remembered, the script call) is `Moteur::chargerEtat`; the record work that
// needs the whole state (the view of one offer, the frameworks translated and
// completed, the demo content of the guided call, the fields the script does
// not use emptied, the encoding) is the state's own, behind this interface.

#include "ground/JSONValeur.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class EtatPourMoteur
{
public:
    virtual ~EtatPourMoteur() = default;

    /// The JSON text (keys sorted) of the state as the script should see the
    /// offer `offreId`: records of other offers left out unless `tous` or their
    /// identifier is in `garder`, frameworks in the interface language
    /// (English when `anglais`) and completed when they have no call flow, the
    /// demo content while the guided call runs, and `zivelConversations`,
    /// `zivelMemoire`, `briefsAgenda`, `zivelMemoireOffres`,
    /// `argumentairesOffres` and `argumentaire` emptied. Throws
    /// `ErreurEncodageJSON` when the state cannot be encoded.
    virtual QString texteVuePourOffre(const QString &offreId, bool tous,
                                      const QSet<QString> &garder, bool anglais) const = 0;

    /// The JSON description of the offer being loaded, or nothing.
    virtual std::optional<JSONValeur> contexteOffre(const QString &offreId, bool tous) const = 0;

    /// The identifier, trimmed, when one of the offers has it; else the empty
    /// text, which names the default offer.
    virtual QString offreIdExistant(const std::optional<QString> &offreId) const = 0;
};

/// A state already prepared for the script as JSON text (the demo state, a
/// state read from a file, the benchmarks): sent as it is, with the offers
/// and the offer description it is given.
class EtatTexteMoteur : public EtatPourMoteur
{
public:
    explicit EtatTexteMoteur(QString texte, QStringList offres = {},
                             std::optional<JSONValeur> contexte = std::nullopt)
        : m_texte(std::move(texte)), m_offres(std::move(offres)), m_contexte(std::move(contexte))
    {
    }

    QString texteVuePourOffre(const QString &, bool, const QSet<QString> &, bool) const override
    {
        return m_texte;
    }
    std::optional<JSONValeur> contexteOffre(const QString &, bool) const override
    {
        return m_contexte;
    }
    QString offreIdExistant(const std::optional<QString> &offreId) const override
    {
        const QString id = offreId.value_or(QString()).trimmed();
        return m_offres.contains(id) ? id : QString();
    }

private:
    QString m_texte;
    QStringList m_offres;
    std::optional<JSONValeur> m_contexte;
};

/// What the push for a call needs of the call record.
struct AppelPourMoteur
{
    QString id;
    std::optional<QString> contactId;
    std::optional<QString> offreId;
};
