#pragma once

// One transfer of the backend client: the reply of the network layer with the
// client's own time-outs (the delay of silence allowed, and the whole life of
// the transfer), so a time-out reads as a time-out and never as a cancel.
// Streamed edge-function replies are handed to their caller as this object,
// once the backend has answered 200: the caller reads the bytes as they come.

#include "cloud/ErreurCloud.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class FluxFonction : public QObject
{
    Q_OBJECT

public:
    /// Takes the reply; `delaiSilence` and `delaiTotal` in seconds.
    FluxFonction(QNetworkReply *reponse, double delaiSilence, double delaiTotal, QObject *parent = nullptr);
    ~FluxFonction() override;

    /// HTTP status of the reply head; 0 before it arrived or without one.
    int statut() const;
    /// A header of the reply (name in any case); empty when absent.
    QByteArray entete(const QByteArray &nom) const;
    bool aEntete(const QByteArray &nom) const;
    /// The bytes that arrived and were not read yet.
    QByteArray lire();
    qint64 octetsDisponibles() const;
    /// The transfer has ended (all bytes arrived, or it failed or was cancelled).
    bool fini() const { return m_fini; }
    /// A failure of the transfer (cut connection, time-out); none after a
    /// complete reply or a cancellation.
    const std::optional<ErreurCloud> &erreur() const { return m_erreur; }
    bool annule() const { return m_annule; }
    /// Network-layer error when the transfer failed (for the one resend after
    /// a lost connection).
    QNetworkReply::NetworkError erreurReseau() const { return m_erreurReseau; }
    void annuler();

    /// Internal: called once when the head arrives, or the transfer ends first.
    std::function<void()> surTete;
    /// Internal: called once when the transfer ends.
    std::function<void()> surFin;

Q_SIGNALS:
    void donneesDisponibles();
    void termine();

private:
    void terminer();
    void teteRecue();

    QPointer<QNetworkReply> m_reponse;
    QTimer m_silence;
    QTimer m_total;
    QByteArray m_tampon;
    bool m_fini = false;
    bool m_tete = false;
    bool m_annule = false;
    bool m_delaiDepasse = false;
    QNetworkReply::NetworkError m_erreurReseau = QNetworkReply::NoError;
    std::optional<ErreurCloud> m_erreur;
};
