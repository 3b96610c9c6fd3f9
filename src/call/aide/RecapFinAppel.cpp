#include "call/aide/RecapFinAppel.h"

#include "call/aide/AidesEnAppel.h"
#include "call/aide/PayloadLive.h"
#include "ground/DocumentJSON.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QPointer>

RecapFinAppel::RecapFinAppel(Voisins voisins, QObject *parent) : QObject(parent), m_v(std::move(voisins)) {}

qint64 RecapFinAppel::nombreDeTours(const QList<Segment> &finals)
{
    if (finals.isEmpty())
        return 0;
    qint64 tours = 1;
    for (qsizetype i = 1; i < finals.size(); ++i)
        if (finals.at(i).locuteur != finals.at(i - 1).locuteur)
            ++tours;
    return tours;
}

void RecapFinAppel::annulerTache()
{
    if (std::shared_ptr<RequeteIA> r = std::exchange(m_requete, nullptr))
        r->annuler();
}

void RecapFinAppel::publier(const SyntheseFin &synthese)
{
    annulerTache();
    m_synthese = synthese;
    Q_EMIT syntheseModifiee();
    if (synthese.enCours)
        preparerRecap(synthese.appelId, m_v.session->generation());
}

void RecapFinAppel::reinitialiser()
{
    annulerTache();
    if (m_synthese) {
        m_synthese.reset();
        Q_EMIT syntheseModifiee();
    }
}

void RecapFinAppel::preparerRecap(const QString &appelId, quint64 generation)
{
    JSONValeur payload;
    try {
        payload = m_v.payload->construire(QStringLiteral("recap"), QString(), std::nullopt,
                                          m_v.aides ? m_v.aides->aides() : QList<AideLive>());
    } catch (const std::exception &) {
        return finir(appelId, generation, std::nullopt, true);
    }
    QPointer<RecapFinAppel> moi(this);
    m_requete = m_v.ia->generer(
        DemandeIA{QStringLiteral("recap"), payload, m_v.store->etat().reglages.modeles.live, appelId, false}, {},
        [moi, appelId, generation](const IssueIA &issue) {
            if (moi) {
                moi->m_requete.reset();
                moi->finir(appelId, generation, issue.reponse, !issue.reussie());
            }
        },
        this);
}

void RecapFinAppel::finir(const QString &appelId, quint64 generation, const std::optional<JSONValeur> &reponse,
                          bool echec)
{
    if (m_v.session->generation() != generation || !m_synthese || m_synthese->appelId != appelId)
        return;
    m_synthese->enCours = false;
    if (echec) {
        m_synthese->erreur = QCoreApplication::translate(
            "RecapFinAppel", "Le récap n'a pas pu être préparé. L'analyse complète arrive.");
    } else {
        m_synthese->recap.reset();
        if (reponse) {
            const QByteArray texte = reponse->donneesJSON();
            if (std::optional<rapidjson::Document> doc = analyserJSON(texte))
                m_synthese->recap = ResultatRecap::depuisJSON(*doc);
        }
    }
    Q_EMIT syntheseModifiee();
}
