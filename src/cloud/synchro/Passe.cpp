// One sync pass: batches pushed and pages pulled until nothing is left to
// push and the last page is complete; failures set the phase and plan the
// next try. Building a batch, encoding the request and decoding the reply run
// on worker threads; every step back here first checks that the pass is
// still wanted (sync on, same workspace, same signed-in user).

#include "cloud/ClientSupabase.h"
#include "cloud/synchro/PasseSynchro.h"
#include "store/Store.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>


namespace {

/// A reply as read on the worker thread.
struct ReponseLue
{
    std::optional<JSONValeur> valeur; ///< none: unreadable
    std::shared_ptr<QList<synchro::ChangementsRecus>> tranches;
};

/// Records merged in one go on the main thread; a larger page is merged in
/// slices, the event loop running between them.
constexpr qsizetype tailleTranche = 150;

/// Large trees (a reply, a sent batch) are freed on a worker: freeing
/// thousands of small values costs the interface several milliseconds.
template<typename T>
void jeterAuFond(T &&valeur)
{
    QThreadPool::globalInstance()->start([v = std::make_shared<std::decay_t<T>>(std::forward<T>(valeur))]() mutable {
        v.reset();
    });
}

} // namespace

template<typename T>
void Synchro::auFond(std::function<T()> travail, std::function<void(T)> suite)
{
    auto *veilleur = new QFutureWatcher<T>(this);
    connect(veilleur, &QFutureWatcherBase::finished, this, [veilleur, suite = std::move(suite)] {
        T valeur = veilleur->result();
        veilleur->deleteLater();
        suite(std::move(valeur));
    });
    veilleur->setFuture(QtConcurrent::run(std::move(travail)));
}

bool Synchro::toujoursVoulu(const Passe &passe) const
{
    if (!m_actif || m_generation != passe.generation)
        return false;
    ClientSupabase *c = client();
    return c && c->session() && c->session()->utilisateur.id == passe.utilisateur;
}

void Synchro::construireLot(std::function<void(LotEnvoi)> suite)
{
    Store *s = store();
    if (!s)
        return suite(LotEnvoi());
    synchro::EntreeLot entree;
    entree.etat = s->etat();
    entree.disque = m_disque;
    entree.limiteObjets = m_limiteObjets;
    entree.limiteAppels = m_limiteAppels;
    entree.appelsEnDirect = m_appelsEnDirect;
    entree.appelsEssai = m_voisins.appelsEssai ? m_voisins.appelsEssai() : QSet<QString>();
    entree.horodatage = horodatage();
    entree.maintenant = maintenant();
    entree.utilisateur = utilisateur();
    const quint64 revision = m_revisionDisque;
    const int generation = m_generation;
    auFond<synchro::SortieLot>([entree = std::move(entree)] { return synchro::construireLot(entree); },
                               [this, revision, generation, suite](synchro::SortieLot sortie) {
                                   // Stopped or reset meanwhile: the workspace may have changed,
                                   // nothing of this build is kept.
                                   if (generation != m_generation || !m_actif)
                                       return suite(LotEnvoi());
                                   // The sync state moved meanwhile (a call started, the
                                   // role changed): build again from the current one.
                                   if (revision != m_revisionDisque)
                                       return construireLot(suite);
                                   m_disque = std::move(sortie.disque);
                                   ++m_revisionDisque;
                                   enregistrerEtatDisque();
                                   suite(std::move(sortie.lot));
                               });
}

void Synchro::effectuerPasse(bool forcer, std::function<void()> fin)
{
    ClientSupabase *c = client();
    if (!m_actif || m_etat.genre == Genre::AttenteDecision || !c || !c->session() || !m_disque.organisationId
        || (m_disque.compteId && *m_disque.compteId != c->session()->utilisateur.id))
        return fin();
    auto passe = std::make_shared<Passe>();
    passe->generation = m_generation;
    passe->utilisateur = c->session()->utilisateur.id;
    passe->forcer = forcer;
    passe->fin = std::move(fin);
    construireLot([this, passe](LotEnvoi lot) {
        if (!toujoursVoulu(*passe))
            return passe->fin();
        m_enAttente = lot.nbObjets + lot.restant;
        if (lot.vide() && !passe->forcer && m_disque.depuis) {
            publier();
            return passe->fin();
        }
        passe->sansCurseur = !m_disque.depuis;
        m_etat = Phase{passe->sansCurseur ? Genre::PremierChargement : Genre::EnCours, {}};
        m_reprises.objetsRecus = 0;
        if (passe->sansCurseur)
            m_progression = tr("Récupération de vos appels…");
        else
            m_progression.reset();
        publier();
        passe->lot = std::move(lot);
        envoyer(passe);
    });
}

void Synchro::envoyer(const std::shared_ptr<Passe> &passe)
{
    const JSONValeur parametres = synchro::parametres(passe->lot, m_disque, m_collectionsARecharger);
    const QStringList recharge = synchro::collectionsRecharge(m_disque, m_collectionsARecharger);
    passe->recharge = QSet<QString>(recharge.cbegin(), recharge.cend());
    auFond<QByteArray>([parametres] { return parametres.donneesJSON(); }, [this, passe](QByteArray octets) {
        if (!toujoursVoulu(*passe))
            return passe->fin();
        ClientSupabase *c = client();
        const QUrl url = c->construireURL(QStringLiteral("rest/v1/rpc/synchroniser"));
        const QString langue = c->options().langue;
        const bool avecEnvoi = !passe->lot.vide();
        QPointer<Synchro> soi(this);
        m_operation = c->envoyerAvecSession(
            [c, url, octets](const QString &jeton) { return c->construireRequete(url, "POST", jeton, octets, {}, 45); },
            [soi, passe, langue, avecEnvoi](Resultat<ReponseBrute> r) {
                if (!soi)
                    return;
                if (!r.ok())
                    return soi->recevoir(passe, r.echec<JSONValeur>(), nullptr);
                const ReponseBrute b = r.valeur();
                if (!b.succes())
                    return soi->recevoir(passe, ErreurCloud::depuisReponseBase(b.corps, b.statut, langue), nullptr);
                soi->auFond<ReponseLue>(
                    [corps = b.corps] {
                        ReponseLue l;
                        if (corps.trimmed().isEmpty())
                            l.valeur = JSONValeur();
                        else
                            l.valeur = JSONValeur::depuisDonnees(corps);
                        l.tranches = std::make_shared<QList<synchro::ChangementsRecus>>();
                        if (l.valeur && l.valeur->entrees())
                            if (const auto ch = l.valeur->valeur(QStringLiteral("changements")))
                                *l.tranches = synchro::decouper(synchro::decoderChangements(*ch), tailleTranche);
                        return l;
                    },
                    [soi, passe, statut = b.statut, avecEnvoi](ReponseLue l) {
                        // A reply that is not an object cannot say which pushed
                        // records arrived: nothing is taken as acknowledged.
                        if (!l.valeur || (avecEnvoi && !l.valeur->entrees()))
                            return soi->recevoir(passe, ErreurCloud::reponseIllisible(statut), nullptr);
                        soi->recevoir(passe, *l.valeur, l.tranches);
                    });
            });
    });
}

void Synchro::recevoir(const std::shared_ptr<Passe> &passe, Resultat<JSONValeur> reponse,
                       std::shared_ptr<QList<synchro::ChangementsRecus>> tranches)
{
    m_operation = OperationCloud();
    if (!reponse.ok()) {
        const ErreurCloud *e = reponse.erreur();
        if (!e || !m_actif || m_generation != passe->generation)
            return passe->fin();
        if ((e->code == QLatin1String("22023") || e->code == QLatin1String("57014")) && passe->lot.nbObjets >= 2) {
            // The server could not take the batch whole: halve it and send again.
            m_limiteObjets = passe->lot.nbObjets / 2;
            if (passe->lot.nbAppels > 0)
                m_limiteAppels = std::max(1, passe->lot.nbAppels / 2);
            return construireLot([this, passe](LotEnvoi lot) {
                if (!toujoursVoulu(*passe))
                    return passe->fin();
                passe->lot = std::move(lot);
                envoyer(passe);
            });
        }
        signalerEchec(*e);
        return passe->fin();
    }
    if (!toujoursVoulu(*passe))
        return passe->fin();
    passe->reponse = std::move(reponse.valeur());
    passe->tranches = tranches ? std::move(*tranches) : QList<synchro::ChangementsRecus>();
    commencerReponse(passe->reponse, passe->lot);
    appliquerTranches(passe, 0);
}

void Synchro::appliquerTranches(const std::shared_ptr<Passe> &passe, qsizetype i)
{
    if (i < passe->tranches.size()) {
        const std::optional<QString> user = utilisateur();
        modifierStore([&](Etat &etat) {
            synchro::appliquerChangements(etat, m_disque, m_reprises, passe->tranches.at(i), passe->lot, user);
        });
        ++m_revisionDisque;
    }
    if (i + 1 < passe->tranches.size()) {
        QMetaObject::invokeMethod(
            this,
            [this, passe, i] {
                if (!toujoursVoulu(*passe)) {
                    // Stopped halfway: what was merged is kept, state file first.
                    if (m_generation == passe->generation)
                        enregistrerEtatDisque();
                    return passe->fin();
                }
                appliquerTranches(passe, i + 1);
            },
            Qt::QueuedConnection);
        return;
    }
    const bool complet = finirReponse(passe->reponse);
    apresPage(complet, *passe);
    jeterAuFond(std::exchange(passe->reponse, JSONValeur()));
    jeterAuFond(std::exchange(passe->tranches, {}));
    jeterAuFond(std::exchange(passe->lot, LotEnvoi()));
    pageSuivante(passe, complet);
}

void Synchro::pageSuivante(const std::shared_ptr<Passe> &passe, bool complet)
{
    m_essaisReseau = 0;
    m_prochainEssai.reset();
    m_droitsRefusesPour.reset();
    if (passe->sansCurseur || m_etat.genre == Genre::PremierChargement)
        m_progression = tr("Récupération de vos appels… (%1)").arg(m_reprises.objetsRecus);
    publier();
    if (!complet) {
        ++passe->pagesIncompletes;
        if (passe->pagesIncompletes <= 499) {
            passe->lot = LotEnvoi();
            return envoyer(passe);
        }
    }
    lotSuivant(passe);
}

void Synchro::lotSuivant(const std::shared_ptr<Passe> &passe)
{
    construireLot([this, passe](LotEnvoi lot) {
        if (!toujoursVoulu(*passe))
            return passe->fin();
        m_enAttente = lot.nbObjets + lot.restant;
        if (lot.vide() || passe->lotsApresPremier >= 19)
            return finirPasse(passe);
        ++passe->lotsApresPremier;
        passe->lot = std::move(lot);
        publier();
        envoyer(passe);
    });
}

void Synchro::finirPasse(const std::shared_ptr<Passe> &passe)
{
    m_limiteObjets = 1000;
    m_limiteAppels = 50;
    m_etat = Phase{Genre::AJour, {}};
    m_progression.reset();
    m_derniereSynchro = QDateTime::currentDateTimeUtc();
    if (m_voisins.horloge)
        m_derniereSynchro = m_voisins.horloge();
    if (m_disque.frameworksCharges)
        entretienMethode();
    publier();
    // Counted again once the upkeep is done: what waits for the next pass.
    construireLot([this, passe](LotEnvoi lot) {
        if (m_generation == passe->generation)
            m_enAttente = lot.nbObjets + lot.restant;
        publier();
        passe->fin();
    });
}

void Synchro::signalerEchec(const ErreurCloud &erreur)
{
    m_progression.reset();
    double delai = 0;
    switch (erreur.genre) {
    case ErreurCloud::Genre::Reseau: {
        static constexpr double delais[] = {5, 15, 60, 300};
        m_etat = Phase{Genre::HorsLigne, {}};
        delai = delais[std::min(m_essaisReseau, 3)];
        ++m_essaisReseau;
        break;
    }
    case ErreurCloud::Genre::Session:
    case ErreurCloud::Genre::Annule:
        m_etat = Phase{};
        break;
    default:
        m_etat = Phase{Genre::Erreur, erreur.message};
        if (erreur.code == QLatin1String("42501")) {
            if (m_disque.compteId && m_disque.organisationId)
                m_droitsRefusesPour = QStringList{*m_disque.compteId, *m_disque.organisationId,
                                                  m_disque.roleOrg.value_or(QString())};
            if (m_voisins.rafraichirCompte)
                QMetaObject::invokeMethod(this, [this] { m_voisins.rafraichirCompte(); }, Qt::QueuedConnection);
            break;
        }
        if (m_voisins.signaler)
            m_voisins.signaler(QStringLiteral("synchro_echec"),
                               QStringLiteral("synchroniser : %1 (%2)").arg(erreur.code).arg(erreur.statut),
                               {{QStringLiteral("code"), JSONValeur(erreur.code)},
                                {QStringLiteral("statut"), JSONValeur(erreur.statut)}});
        delai = 60;
        break;
    }
    if (delai > 0) {
        m_prochainEssai = maintenant().addMSecs(qint64(delai * 1000));
        programmer(true, delai);
    } else
        m_prochainEssai.reset();
    publier();
}
