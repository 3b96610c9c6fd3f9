// The AI client's shared instances: its one HTTP session, the choice of
// sources and the client itself, built on first use.

#include "app/Partages.h"

#include "ai/ClientIA.h"
#include "app/CanalFonctionCloud.h"
#include "cloud/Qualite.h"
#include "cloud/compte/Compte.h"
#include "ai/EnvoiMessages.h"
#include "ai/SourcesIA.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "ground/LangueApp.h"
#include "store/Store.h"

#include <QNetworkAccessManager>

SourcesIA &Partages::sourcesIA()
{
    if (!m_sourcesIA) {
        if (!m_sessionIA) {
            // Nothing of the AI exchanges is kept on disk; a request waits at
            // most 90 s for the next bytes.
            m_sessionIA = std::make_unique<QNetworkAccessManager>();
            m_sessionIA->setTransferTimeout(90000);
        }
        SourcesIA::Voisins voisins;
        // No stored service keys exist yet: without a signed-in account, tasks
        // go to the user's relay when one is set, else to the demo answers.
        voisins.estConnecte = [this] { return m_compte && m_compte->estConnecte(); };
        voisins.lireCle = &Partages::lireCle;
        voisins.moteurTranscription = [this] {
            return store().etat().reglages.transcription.service == QLatin1String("deepgram") ? ServiceTranscription::Deepgram
                                                                                              : ServiceTranscription::Soniox;
        };
        voisins.relais = [this] { return store().etat().reglages.relais; };
        m_sourcesIA = std::make_unique<SourcesIA>(*m_sessionIA, HorlogeSysteme::partagee(), std::move(voisins));
    }
    return *m_sourcesIA;
}

ClientIA &Partages::clientIA()
{
    if (!m_clientIA) {
        SourcesIA &sources = sourcesIA();
        // The signed-in account's backend client, while a session is held.
        m_canalIA = std::make_unique<CanalFonctionCloud>(
            [this]() -> ClientSupabase * { return m_compte && m_compte->aUneSession() ? m_compte->client() : nullptr; },
            [this](const QString &source, const QString &message, const JSONValeur::Objet &details) {
                qualite().signaler(source, message, details);
            });
        ClientIA::Voisins v;
        v.reseau = m_sessionIA.get();
        v.horloge = &HorlogeSysteme::partagee();
        v.moteur = &Moteur::partage();
        v.catalogue = &Catalogue::partage();
        v.store = &store();
        v.sources = &sources;
        v.cloud = m_canalIA.get();
        v.lireCle = &Partages::lireCle;
        v.urlMessages = EnvoiMessages::urlMessagesAnthropic();
        v.appelGuideEnCours = [] { return false; };
        v.langue = [] { return LangueApp::code(); };
        m_clientIA = std::make_unique<ClientIA>(std::move(v));
    }
    return *m_clientIA;
}
