#pragma once

// The backend credential of one call's transcription, when the user is signed
// in: asks the backend's "transcription-jeton" function for a short-lived
// credential and carries the backend's transcription session identifier from
// one request to the next, so every reconnection of a call continues the same
// backend session. The backend client is handed in as a function, so this
// area does not depend on the account's implementation.

#include "audio/Deepgram.h"
#include "audio/Soniox.h"
#include "model/audio/ServiceTranscription.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

/// A failed call of a backend function, as the backend client reports it.
struct ErreurFonction
{
    enum class Genre { Reseau, Fonction, Annulation, Autre };
    Genre genre = Genre::Autre;
    int statut = 0;
    QString code;
    QString message;
};

/// Calls the backend function `nom` with a JSON body; absent when signed out.
using AppelFonction = std::function<void(const QString &nom, const QJsonObject &corps, int delaiMs,
                                         std::function<void(const std::variant<QJsonValue, ErreurFonction> &)>)>;
/// Sends a service-error report (source, message, details).
using SignalementService = std::function<void(const QString &, const QString &, const QJsonObject &)>;

class TranscriptionCloud : public QObject
{
    Q_OBJECT
public:
    TranscriptionCloud(AppelFonction appel, SignalementService signaler, QString appelId, int canaux, QString langue,
                       ServiceTranscription moteur, bool differe, QObject *parent = nullptr);

    struct Jeton
    {
        QString jeton;
        QUrl url; ///< proposed websocket address, may be empty
    };
    void demanderJeton(std::function<void(const Resultat<Jeton> &)> fini);
    void cleSoniox(std::function<void(const Resultat<CleSoniox> &)> fini);
    /// Hands the engine a supplier holding this session weakly.
    void brancher(MoteurTranscription *moteur);

    const std::optional<QString> &sessionId() const { return m_sessionId; }
    bool diarisation() const { return m_diarisation; }
    int canaux() const { return m_canaux; }
    const QString &langue() const { return m_langue; }

private:
    QJsonObject corps(bool avecMoteur) const;
    std::optional<Jeton> lireReponse(const QJsonValue &v);
    ErreurTranscription classer(const ErreurFonction &e);
    QString nomMoteur() const;

    AppelFonction m_appel;
    SignalementService m_signaler;
    QString m_appelId;
    int m_canaux;
    QString m_langue;
    ServiceTranscription m_moteur;
    std::optional<QString> m_sessionId;
    bool m_diarisation = true;
    bool m_differe;
};
