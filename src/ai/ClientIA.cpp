#include "ai/ClientIA.h"

#include "ai/AppelCloud.h"
#include "ai/ChoixModele.h"
#include "ai/EnvoiMessages.h"
#include "ai/ErreursIA.h"
#include "ai/LectureJSON.h"
#include "engine/OperationsAppel.h"
#include "ai/ReponseDemo.h"
#include "ai/SourcesIA.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "store/Store.h"

#include <QLoggingCategory>
#include <QMetaObject>

Q_LOGGING_CATEGORY(journalIA, "io.korvalis.ia")

ClientIA::ClientIA(Voisins voisins, QObject *parent) : QObject(parent), m_v(std::move(voisins)) {}

QPointer<TacheIA> ClientIA::generer(const QString &tache, const JSONValeur &payload, const std::optional<QString> &modele,
                           const std::optional<QString> &appelId, SuiviPartage suivi,
                           DiffuseurPartiel::Rappel surPartiel, Fin fin, QObject *contexte)
{
    auto *t = new TacheIA(this, this);
    t->m_tache = tache;
    t->m_payload = payload;
    t->m_modeleDemande = modele.value_or(QString());
    t->m_appelId = appelId;
    t->m_suivi = std::move(suivi);
    t->m_surPartiel = std::move(surPartiel);
    t->m_fin = std::move(fin);
    t->m_contexte = contexte;
    t->m_avecContexte = contexte != nullptr;
    // The caller gets its handle before anything can be reported.
    QMetaObject::invokeMethod(t, &TacheIA::executer, Qt::QueuedConnection);
    return t;
}

TacheIA::TacheIA(ClientIA *client, QObject *parent) : QObject(parent), m_client(client) {}

void TacheIA::annuler()
{
    if (m_terminee)
        return;
    m_annulee = true;
    m_terminee = true;
    if (auto *envoi = qobject_cast<EnvoiMessages *>(m_transport))
        envoi->annuler();
    else if (auto *cloud = qobject_cast<AppelCloud *>(m_transport))
        cloud->annuler();
    else if (auto *demo = qobject_cast<ReponseDemo *>(m_transport))
        demo->annuler();
    qCDebug(journalIA) << "tâche annulée :" << m_tache;
    deleteLater();
}

void TacheIA::executer()
{
    if (m_annulee)
        return;
    const ClientIA::Voisins &v = m_client->voisins();
    if (m_tache.isEmpty())
        return echouer(std::make_exception_ptr(ErreurClaude(phrasesIA::tacheManquante())));

    if (m_payload.genre() != JSONValeur::Genre::Objet)
        m_payload = JSONValeur(JSONValeur::Objet());
    if (!m_payload.valeur(QStringLiteral("langueInterface")))
        m_payload.definirValeur(JSONValeur(v.langue ? v.langue() : QStringLiteral("fr")),
                                QStringLiteral("langueInterface"));

    const QStringList tachesLive = v.catalogue ? v.catalogue->tachesLive() : QStringList();
    const bool guide = v.appelGuideEnCours && v.appelGuideEnCours();
    if ((tachesLive.isEmpty() ? tachesLiveIntegrees() : tachesLive).contains(m_tache)
        && !m_payload.valeur(QStringLiteral("contexte"))) {
        if (v.store)
            chargerMoteurPourTache(*v.moteur, *v.store, m_payload, m_appelId, guide);
        try {
            m_payload = moteur::payloadLive(*v.moteur, m_payload);
        } catch (const std::exception &) {
            // The task runs with the payload it was given.
        }
    }

    const ChoixModeles reglages = v.store ? v.store->etat().reglages.modeles : ChoixModeles();
    m_modele = v.catalogue ? modelePourTache(m_modeleDemande, m_tache, *v.catalogue, reglages)
                           : (m_modeleDemande.isEmpty() ? reglages.analyse : m_modeleDemande);
    try {
        moteur::requete(*v.moteur, m_tache, m_payload, m_modele, true);
    } catch (...) {
        return echouer(std::current_exception());
    }
    if (m_annulee)
        return;

    m_idAppelTache = m_appelId;
    if (!m_idAppelTache)
        m_idAppelTache = texteMembre(m_payload, QStringLiteral("appelId"));
    if ((m_idAppelTache && m_client->appelsDemo.contains(*m_idAppelTache))
        || (guide && m_tache == QLatin1String("brief")))
        return envoyer(SourceIA::Demo);
    if (!v.sources)
        return envoyer(SourceIA::Demo);
    v.sources->determinerSourceIA(this, [this](SourceIA s) { envoyer(s); });
}

DiffuseurPartiel::Rappel TacheIA::rappelPartiel()
{
    if (!m_surPartiel)
        return {};
    return [this](const JSONValeur &valeur) {
        if (m_terminee)
            return;
        if (!m_premierPartiel)
            m_premierPartiel = m_client->voisins().horloge->maintenantMs();
        m_surPartiel(valeur);
    };
}

void TacheIA::envoyer(SourceIA source)
{
    if (m_annulee)
        return;
    const ClientIA::Voisins &v = m_client->voisins();
    m_debut = v.horloge->maintenantMs();
    const QStringList tachesLive = v.catalogue ? v.catalogue->tachesLive() : QStringList();
    std::optional<QUrl> relais;
    if (source == SourceIA::Relais) {
        relais = v.sources ? v.sources->adresseRelais() : std::nullopt;
        if (!relais)
            source = SourceIA::Demo; // the setting was emptied meanwhile
    }
    switch (source) {
    case SourceIA::Relais:
    case SourceIA::Cle: {
        EnvoiMessages::Voisins ve{v.reseau, v.horloge, v.moteur, v.lireCle, v.urlMessages, tachesLive};
        auto *envoi = new EnvoiMessages(
            ve, m_tache, m_payload, m_modele, relais, rappelPartiel(),
            [this, source](std::optional<ResultatEnvoi> r, std::exception_ptr e) {
                if (!r)
                    return echouer(e);
                reussir(r->reponse, source,
                        InfosGeneration{source, m_modele, std::nullopt, std::nullopt, r->usage});
            },
            this);
        m_transport = envoi;
        envoi->demarrer();
        break;
    }
    case SourceIA::Demo: {
        auto *demo = new ReponseDemo(
            *v.horloge, *v.moteur, v.store, m_tache, m_payload, rappelPartiel(),
            [this](std::optional<JSONValeur> r, std::exception_ptr e) {
                if (!r)
                    return echouer(e);
                reussir(*r, SourceIA::Demo,
                        InfosGeneration{SourceIA::Demo, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
            },
            m_client->vitesseDemo, this);
        m_transport = demo;
        demo->demarrer();
        break;
    }
    case SourceIA::Cloud: {
        auto *cloud = new AppelCloud(
            v.cloud, *v.horloge, tachesLive, m_tache, m_payload, m_idAppelTache, rappelPartiel(),
            [this](std::optional<ResultatCloud> r, std::exception_ptr e) {
                if (!r)
                    return echouer(e);
                reussir(r->reponse, SourceIA::Cloud, r->infos);
            },
            this);
        m_transport = cloud;
        cloud->demarrer();
        break;
    }
    }
}

void TacheIA::reussir(const JSONValeur &reponse, SourceIA source, std::optional<InfosGeneration> infos)
{
    if (m_terminee)
        return;
    m_terminee = true;
    if (m_suivi && infos) {
        // The backend measures its own latency; the other sources take the
        // delay to the first partial value.
        if (source != SourceIA::Cloud)
            infos->latenceMs = m_premierPartiel
                ? std::optional<qint64>(std::max<qint64>(0, *m_premierPartiel - m_debut))
                : std::nullopt;
        m_suivi->infos = infos;
    }
    if (m_fin && (!m_avecContexte || m_contexte))
        m_fin(ReponseIA{reponse, source}, nullptr);
    deleteLater();
}

void TacheIA::echouer(std::exception_ptr e)
{
    if (m_terminee)
        return;
    m_terminee = true;
    if (m_fin && (!m_avecContexte || m_contexte))
        m_fin(std::nullopt, e);
    deleteLater();
}
