#pragma once

// One AI task sent to the messages API, directly with the user's key or
// through the user's relay server: the request, the streamed answer read
// under the task's time limits while partial values are broadcast, the check
// that a whole JSON object came back, and the bounded retries (rate limits,
// overloads, passing network failures, the two rescues of a 400). Every
// failure ends as an `ErreurClaude` worded for the user, except the engine's
// own errors. A cancelled call stops its request and reports nothing.

#include "ai/DiffuseurPartiel.h"
#include "ai/ErreursIA.h"
#include "ai/FluxSSE.h"
#include "ai/Horloge.h"
#include "ground/JSONValeur.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>

class LectureFlux;
class Moteur;
class QNetworkAccessManager;
class QNetworkRequest;

struct ResultatEnvoi
{
    JSONValeur reponse;
    QMap<QString, qint64> usage;
};

class EnvoiMessages : public QObject
{
    Q_OBJECT
public:
    struct Voisins
    {
        QNetworkAccessManager *reseau = nullptr;
        Horloge *horloge = nullptr;
        Moteur *moteur = nullptr;
        std::function<QString(const QString &)> lireCle;
        QUrl urlMessages;
        QStringList tachesLive;
    };
    using Fin = std::function<void(std::optional<ResultatEnvoi>, std::exception_ptr)>;

    EnvoiMessages(Voisins voisins, QString tache, JSONValeur payload, QString modele,
                  std::optional<QUrl> relais, DiffuseurPartiel::Rappel partiel, Fin fin,
                  QObject *parent = nullptr);
    ~EnvoiMessages() override;

    /// The provider's messages endpoint.
    static QUrl urlMessagesAnthropic();
    /// The request time-out of a task, in milliseconds.
    static int delaiRequeteMs(const QString &tache);
    static constexpr qsizetype limiteCorpsErreur = 64000;

    void demarrer();
    void annuler();
    int tentative() const { return m_tentative; }

private:
    void tenter();
    QNetworkRequest preparerRequete(QByteArray &corps);
    void surEntetes();
    void surOctets();
    void surTermine();
    void surFinLecture(const struct FinLecture &fin);
    void terminerCorpsErreur();
    void lireResultat(const FluxSSE &flux);
    void echecHTTP(const ErreurHTTP &e);
    void echecReseau(QNetworkReply::NetworkError code);
    void attendrePuisTenter(qint64 ms);
    void lacherReponse();
    void reussir(ResultatEnvoi r);
    void echouer(std::exception_ptr e);

    Voisins m_v;
    QString m_tache;
    JSONValeur m_payload;
    QString m_modele;
    std::optional<QUrl> m_relais;
    Fin m_fin;
    DiffuseurPartiel *m_diffuseur;

    int m_tentative = 1;
    int m_essaisReseau = 0;
    int m_maxEssais = 2;
    bool m_avecFormat = true;
    bool m_repli = false;

    QPointer<QNetworkReply> m_reponse;
    LectureFlux *m_lecture = nullptr;
    bool m_enFlux = false;
    bool m_enErreur = false;
    QByteArray m_corpsErreur;
    int m_statut = 0;
    int m_attente = 0;
    bool m_annule = false;
    bool m_fini = false;
};
