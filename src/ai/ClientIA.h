#pragma once

// The one door through which features run an AI task: a task name and a JSON
// payload go in; the payload is completed (interface language, in-call
// context), the model chosen, the rules engine asked to build the request,
// the source decided (backend, own key, relay, demo) and the task handed to
// that transport. The answer comes back as one JSON object with the source
// that produced it; a `SuiviGeneration` receives the facts of a successful
// generation. A task can be cancelled: its request stops and nothing more is
// reported, neither answer nor error.

#include "ai/CanalFonctionIA.h"
#include "ai/DiffuseurPartiel.h"
#include "ai/Horloge.h"
#include "ai/InfosGeneration.h"
#include "ground/JSONValeur.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>

class Catalogue;
class Moteur;
class QNetworkAccessManager;
class SourcesIA;
class Store;

struct ReponseIA
{
    JSONValeur reponse;
    SourceIA source = SourceIA::Demo;
};

class TacheIA;

class ClientIA : public QObject
{
    Q_OBJECT
public:
    struct Voisins
    {
        QNetworkAccessManager *reseau = nullptr;
        Horloge *horloge = nullptr;
        Moteur *moteur = nullptr;
        const Catalogue *catalogue = nullptr;
        Store *store = nullptr;
        SourcesIA *sources = nullptr;
        /// The backend's AI function; absent without a backend client.
        CanalFonctionIA *cloud = nullptr;
        std::function<QString(const QString &)> lireCle;
        QUrl urlMessages;
        /// The guided practice call is running.
        std::function<bool()> appelGuideEnCours;
        /// "fr" or "en".
        std::function<QString()> langue;
    };
    using Fin = std::function<void(std::optional<ReponseIA>, std::exception_ptr)>;

    ClientIA(Voisins voisins, QObject *parent = nullptr);

    /// Starts a task; `fin` runs once, later, on the main thread, unless the
    /// task is cancelled or `contexte` is gone. `surPartiel` receives partial
    /// answers while the answer streams. The handle goes once the task ends.
    QPointer<TacheIA> generer(const QString &tache, const JSONValeur &payload, const std::optional<QString> &modele,
                     const std::optional<QString> &appelId, SuiviPartage suivi,
                     DiffuseurPartiel::Rappel surPartiel, Fin fin, QObject *contexte = nullptr);

    /// Calls whose tasks are always answered by the demo (the guided practice call).
    QSet<QString> appelsDemo;
    /// Divides every simulated delay of the demo answers.
    double vitesseDemo = 1.0;

    const Voisins &voisins() const { return m_v; }

private:
    Voisins m_v;
};

/// One running AI task.
class TacheIA : public QObject
{
    Q_OBJECT
public:
    /// Stops the task: its request is aborted and nothing more is reported.
    void annuler();
    bool terminee() const { return m_terminee; }

private:
    friend class ClientIA;
    TacheIA(ClientIA *client, QObject *parent);
    void executer();
    void envoyer(SourceIA source);
    void reussir(const JSONValeur &reponse, SourceIA source, std::optional<InfosGeneration> infos);
    void echouer(std::exception_ptr e);
    DiffuseurPartiel::Rappel rappelPartiel();

    ClientIA *m_client;
    QString m_tache;
    JSONValeur m_payload;
    QString m_modeleDemande;
    QString m_modele;
    std::optional<QString> m_appelId;
    std::optional<QString> m_idAppelTache;
    SuiviPartage m_suivi;
    DiffuseurPartiel::Rappel m_surPartiel;
    ClientIA::Fin m_fin;
    QPointer<QObject> m_contexte;
    bool m_avecContexte = false;
    QPointer<QObject> m_transport;
    qint64 m_debut = 0;
    std::optional<qint64> m_premierPartiel;
    bool m_annulee = false;
    bool m_terminee = false;
};
