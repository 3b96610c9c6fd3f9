#pragma once

// Texts the application computes for users about the AI and speech-to-text
// services, which never name the vendors behind them: the analysis is
// "Zivel" and the speech-to-text service "la transcription". Error messages
// of the AI service, of the backend and of the speech-to-text services are
// built here, and every server text that reaches the user passes through
// `neutraliserMarques`.

#include <QRegularExpression>
#include <QString>

#include <exception>

/// Finds a vendor name in a text: whole words, case-sensitive (a model id in
/// lower case is not a name shown to anyone).
const QRegularExpression &motifFournisseurs();

/// The text with the vendors' product names replaced by "Zivel" and
/// "transcription".
QString neutraliserMarques(QString texte);

/// The user-facing name of an AI model: "Analyse avancée", "Analyse rapide" or "Analyse".
QString nommerModele(const QString &modele);

/// The message for a status of the AI service; `viaServeur` when the request
/// went through the account's server rather than with the user's own key.
QString messageErreurIA(int statut, const QByteArray &corps, bool viaServeur);

/// The message for an error code of the backend, whatever its own text says.
QString messageErreurServeur(const QString &code, const QString &texteServeur, int statut);

/// Where a speech-to-text or AI request goes.
enum class SourceIA { Relais, Cle, Demo, Cloud };

/// The message for a status of the speech-to-text service.
QString messageErreurTranscription(int statut, SourceIA source);

/// The error of a speech-to-text client: a message of the service (shown
/// neutralised) or the service unavailable.
class ErreurTranscription : public std::exception
{
public:
    enum class Cas { Message, Indisponible };

    Cas cas() const { return m_cas; }
    QString description() const;
    const char *what() const noexcept override { return m_what.constData(); }

protected:
    ErreurTranscription(Cas cas, const QString &message);

private:
    Cas m_cas;
    QString m_message;
    QByteArray m_what;
};

class ErreurSoniox : public ErreurTranscription
{
public:
    static ErreurSoniox message(const QString &texte) { return ErreurSoniox(Cas::Message, texte); }
    static ErreurSoniox indisponible() { return ErreurSoniox(Cas::Indisponible, QString()); }

private:
    using ErreurTranscription::ErreurTranscription;
};

class ErreurDeepgram : public ErreurTranscription
{
public:
    static ErreurDeepgram message(const QString &texte) { return ErreurDeepgram(Cas::Message, texte); }
    static ErreurDeepgram indisponible() { return ErreurDeepgram(Cas::Indisponible, QString()); }

private:
    using ErreurTranscription::ErreurTranscription;
};
