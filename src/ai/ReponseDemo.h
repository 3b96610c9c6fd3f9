#pragma once

// Demo answers: no network. The rules script gives a canned answer to the
// task (or its demo analysis of the call) and the answer is handed out in a
// few timed steps, so pages that show partial results behave as with a real
// streamed answer: 10 steps over 1.8 s for "analyse", 5 over 0.6 s otherwise,
// divided by the demo speed.

#include "ai/DiffuseurPartiel.h"
#include "ai/Horloge.h"
#include "model/Appel.h"
#include "ground/JSONValeur.h"

#include <QObject>

#include <exception>
#include <functional>
#include <optional>

class Moteur;
class Store;

class ReponseDemo : public QObject
{
    Q_OBJECT
public:
    using Fin = std::function<void(std::optional<JSONValeur>, std::exception_ptr)>;

    /// `store` may be absent (no stored calls, no engine loading).
    ReponseDemo(Horloge &horloge, Moteur &moteur, const Store *store, QString tache, JSONValeur payload,
                DiffuseurPartiel::Rappel partiel, Fin fin, double vitesse = 1.0, QObject *parent = nullptr);
    ~ReponseDemo() override;

    /// The call record a demo analysis works on: the stored call named by the
    /// payload, else the payload's "appel" with its "transcript" and
    /// "metriques", else a default discovery call.
    static Appel appelPourDemo(const JSONValeur &payload, const Store *store);

    void demarrer();
    void annuler();

private:
    void etape();
    void finir(std::optional<JSONValeur> r, std::exception_ptr e);

    Horloge &m_horloge;
    Moteur &m_moteur;
    const Store *m_store;
    QString m_tache;
    JSONValeur m_payload;
    DiffuseurPartiel::Rappel m_partiel;
    Fin m_fin;
    double m_vitesse;

    JSONValeur m_reponse;
    QString m_texte;
    qsizetype m_n = 0;
    int m_etapes = 5;
    qint64 m_dureeMs = 600;
    int m_d = 1;
    std::optional<JSONValeur> m_dernier;
    int m_attente = 0;
    bool m_fini = false;
};
