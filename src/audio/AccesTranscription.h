#pragma once

// What the speech-to-text engines need from the rest of the application to
// obtain a credential, handed in by whoever builds them (the account, the
// keyring and the settings live in other areas): where the transcription
// credential comes from, the user's stored keys, the relay's address.

#include "audio/MoteurTranscription.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <variant>

class QNetworkAccessManager;

/// Where a credential comes from; only a refusal of the user's own key is
/// worded as a key problem.
enum class SourceCle { Cle, Relais, Cloud, Demo };

struct AccesTranscription
{
    /// The transcription source in force.
    std::function<SourceCle()> source = [] { return SourceCle::Cle; };
    /// The user's stored key under a name ("deepgram", "soniox"); empty when none.
    std::function<QString(const QString &)> lireCle = [](const QString &) { return QString(); };
    /// The base address of the user's relay server; empty when none.
    std::function<QUrl()> adresseRelais = [] { return QUrl(); };
    /// Soniox's project hosted in Europe.
    std::function<bool()> sonioxEurope = [] { return false; };
    QPointer<QNetworkAccessManager> reseau;
};

/// The value of the Authorization header and where it came from.
struct Identifiant
{
    QString autorisation;
    SourceCle source = SourceCle::Cle;
};

template<typename T>
using Resultat = std::variant<T, ErreurTranscription>;

/// Asynchronous supplier of the complete Authorization value (the backend's
/// short-lived credential), set by the cloud transcription session.
using FournisseurJeton = std::function<void(std::function<void(const Resultat<QString> &)>)>;

/// Obtains the Deepgram Authorization value: "Token " and the user's key,
/// "Bearer " and a token from the user's relay, or an error. `fini` runs on
/// the thread of `contexte`.
void identifiantsDeepgram(const AccesTranscription &acces, QObject *contexte,
                          std::function<void(const Resultat<Identifiant> &)> fini);

/// Plain websockets only to this machine; everywhere else TLS.
bool adresseAcceptable(const QUrl &url);
