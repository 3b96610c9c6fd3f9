#pragma once

// One AI task run by the backend's AI function "claude": the task and its
// payload go out, no model and no vendor key; the streamed answer is read
// under the task's limits while partial values are broadcast; the backend
// names the model in its response headers. Opening is retried on rate limits
// and overloads; a stream that fails once opened is never retried. Failures
// are `ErreurSouffleur` values with a stable type; some are reported to the
// service-error queue. A cancelled call reports nothing.

#include "ai/CanalFonctionIA.h"
#include "ai/DiffuseurPartiel.h"
#include "ai/FluxSSE.h"
#include "ai/Horloge.h"
#include "ai/InfosGeneration.h"

#include <QObject>

#include <exception>
#include <functional>
#include <optional>

class LectureFlux;
struct FinLecture;

struct ResultatCloud
{
    JSONValeur reponse;
    InfosGeneration infos;
};

class AppelCloud : public QObject
{
    Q_OBJECT
public:
    using Fin = std::function<void(std::optional<ResultatCloud>, std::exception_ptr)>;

    AppelCloud(CanalFonctionIA *canal, Horloge &horloge, QStringList tachesLive, QString tache,
               JSONValeur payload, std::optional<QString> appelId, DiffuseurPartiel::Rappel partiel, Fin fin,
               QObject *parent = nullptr);
    ~AppelCloud() override;

    static int delaiRequeteMs(const QString &tache);
    /// The wait before another opening, from the error's details.
    static qint64 attenteReessaiMs(const std::optional<JSONValeur> &details);

    void demarrer();
    void annuler();

private:
    void tenter();
    void surOuvert(const QHash<QByteArray, QByteArray> &entetes);
    void surEchecOuverture(const EchecFonction &e);
    void surFinLecture(const FinLecture &fin);
    void juger(const FluxSSE &flux);
    void signaler(const QString &message, JSONValeur::Objet details);
    JSONValeur appelIdJSON() const;
    void fermerCanal();
    void echouer(const QString &type, int statut, const QString &message);
    void finir(std::optional<ResultatCloud> r, std::exception_ptr e);

    CanalFonctionIA *m_canal;
    Horloge &m_horloge;
    QStringList m_tachesLive;
    QString m_tache;
    JSONValeur m_payload;
    std::optional<QString> m_appelId;
    Fin m_fin;
    DiffuseurPartiel *m_diffuseur;
    QByteArray m_corps;
    qint64 m_debut = 0;
    int m_tentatives = 0;
    int m_limite = 2;
    int m_flux = 0;
    int m_attente = 0;
    LectureFlux *m_lecture = nullptr;
    InfosGeneration m_infos;
    std::optional<qint64> m_premier;
    bool m_fini = false;
};
