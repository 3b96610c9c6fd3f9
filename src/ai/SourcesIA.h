#pragma once

// Decides where AI requests and live transcription go: the hosted backend
// when the user is signed in, the provider with the user's own key, the
// user's relay server when it offers the service, else canned demo answers.
// The choice is made afresh at every call; only the relay's answer is kept,
// 30 seconds, and callers asking about the same relay meanwhile share one
// request.

#include "ai/Horloge.h"
#include "ai/InfosGeneration.h"
#include "model/audio/ServiceTranscription.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

/// What a relay server says it offers.
struct EtatRelais
{
    bool claude = false;
    bool deepgram = false;
    bool operator==(const EtatRelais &) const = default;
};

class SourcesIA : public QObject
{
    Q_OBJECT
public:
    /// What the choice reads of its neighbours.
    struct Voisins
    {
        std::function<bool()> estConnecte;
        /// A stored service key ("anthropic", "deepgram", "soniox"); empty when none.
        std::function<QString(const QString &)> lireCle;
        std::function<ServiceTranscription()> moteurTranscription;
        /// The relay address as the user typed it in the settings.
        std::function<QString()> relais;
    };

    SourcesIA(QNetworkAccessManager &reseau, Horloge &horloge, Voisins voisins, QObject *parent = nullptr);

    static constexpr qint64 dureeCacheMs = 30000;
    static constexpr qint64 delaiSondeMs = 3000;

    /// The relay's base address from the typed text, or none when unusable.
    static std::optional<QUrl> adresseRelais(const QString &texte);
    std::optional<QUrl> adresseRelais() const;

    using Rappel = std::function<void()>;
    /// The pair (AI source, transcription source).
    void determinerSources(QObject *contexte, std::function<void(SourceIA, SourceIA)> rappel);
    void determinerSourceIA(QObject *contexte, std::function<void(SourceIA)> rappel);
    void determinerSourceTranscription(bool soniox, QObject *contexte, std::function<void(SourceIA)> rappel);
    /// What the relay offers, from the 30-second cache or the one running probe.
    void sonderRelais(const QUrl &base, QObject *contexte, std::function<void(EtatRelais)> rappel);

private:
    struct Attendant;
    using Attendants = std::shared_ptr<QList<Attendant>>;
    void lireEtatRelais(const QUrl &base, Attendants attendants);
    void terminerSonde(const QUrl &base, const Attendants &attendants, EtatRelais etat);
    bool cle(const QString &nom) const;

    QNetworkAccessManager &m_reseau;
    Horloge &m_horloge;
    Voisins m_voisins;

    struct Attendant
    {
        QPointer<QObject> contexte;
        bool avecContexte;
        std::function<void(EtatRelais)> rappel;
    };
    struct SondeEnCours
    {
        QUrl adresse;
        Attendants attendants;
    };
    struct DernierResultat
    {
        QUrl adresse;
        qint64 date;
        EtatRelais etat;
    };
    std::optional<SondeEnCours> m_enCours;
    std::optional<DernierResultat> m_dernier;
};
