// The synchroniser's life: start for an account, requests for a pass and the
// single pass loop, stop, reset, the first sign-in choice and the set-aside
// copies, live calls, and the sync state's file.

#include "cloud/synchro/Synchro.h"

#include "store/OperationsEtat.h"
#include "store/Store.h"
#include "store/workspaces/HorodatageFichier.h"
#include "toasts/Planificateur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>
#include <cmath>

namespace {

bool copierDossier(const QString &source, const QString &destination)
{
    if (!QDir().mkpath(destination))
        return false;
    const QDir d(source);
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString cible = QDir(destination).filePath(f.fileName());
        if (f.isDir() ? !copierDossier(f.filePath(), cible) : !QFile::copy(f.filePath(), cible))
            return false;
    }
    return true;
}

} // namespace

Synchro::Synchro(Voisins voisins, QObject *parent) : QObject(parent), m_voisins(std::move(voisins))
{
    // One writer, so the sync state's files land in the order they were asked.
    m_ecrivain.setMaxThreadCount(1);
}

Synchro::~Synchro()
{
    // The request in flight may answer its cancellation at once: nothing
    // may start again nor be told from here.
    m_actif = false;
    m_aRefaire = false;
    ++m_generation;
    m_attenteBoucle.clear();
    m_operation.annuler();
    m_ecrivain.waitForDone();
}

Store *Synchro::store() const
{
    return m_voisins.store ? m_voisins.store() : nullptr;
}

ClientSupabase *Synchro::client() const
{
    return m_voisins.client ? m_voisins.client() : nullptr;
}

std::optional<QString> Synchro::utilisateur() const
{
    std::optional<QString> u = m_voisins.utilisateur ? m_voisins.utilisateur() : std::nullopt;
    if (u && !u->isEmpty())
        return u;
    return m_disque.compteId;
}

QDateTime Synchro::maintenant() const
{
    return m_voisins.horloge ? m_voisins.horloge() : QDateTime::currentDateTimeUtc();
}

QString Synchro::horodatage() const
{
    double decalage = m_voisins.decalageHorloge ? m_voisins.decalageHorloge() : 0.0;
    if (std::fabs(decalage) < 1.0)
        decalage = 0;
    return formateurISO::texte(maintenant().addMSecs(qint64(std::llround(decalage * 1000.0))));
}

void Synchro::planifier(double secondes, std::function<void()> action)
{
    Planificateur &p = m_voisins.planificateur ? *m_voisins.planificateur : Planificateur::systeme();
    p.planifier(std::chrono::nanoseconds(qint64(secondes * 1e9)), this, std::move(action));
}

void Synchro::definirEtat(Phase p)
{
    m_etat = std::move(p);
    publier();
}

void Synchro::publier()
{
    Q_EMIT publie();
}

QString Synchro::cheminFichier() const
{
    const QString dossier = m_voisins.dossierEspace ? m_voisins.dossierEspace() : QString();
    return QDir(dossier).filePath(QStringLiteral("cloud/synchro.json"));
}

QString Synchro::texteEtat() const
{
    QString t;
    switch (m_etat.genre) {
    case Genre::Inactive:
        return QString();
    case Genre::AttenteDecision:
        t = tr("En attente de votre choix");
        break;
    case Genre::PremierChargement:
        t = m_progression.value_or(tr("Récupération de vos appels…"));
        break;
    case Genre::EnCours:
        t = tr("Synchronisation…");
        break;
    case Genre::AJour:
        t = tr("À jour");
        break;
    case Genre::HorsLigne:
        t = m_prochainEssai ? tr("Hors ligne · nouvel essai à %1").arg(m_prochainEssai->toLocalTime().toString(QStringLiteral("HH:mm:ss")))
                            : tr("Hors ligne");
        break;
    case Genre::Erreur:
        t = m_etat.message;
        break;
    }
    if (!m_refus.isEmpty())
        t += QStringLiteral(" · ") + tr("%n modification(s) refusée(s)", nullptr, int(m_refus.size()));
    return t;
}

// ---- Requests and the pass loop ----

void Synchro::programmer(bool forcer, double delai)
{
    if (!m_actif)
        return;
    const quint64 jeton = ++m_jetonDiffere;
    const auto lancer = [this, jeton, forcer] {
        if (jeton == m_jetonDiffere)
            synchroniser(forcer);
    };
    if (delai > 0)
        planifier(delai, lancer);
    else
        QMetaObject::invokeMethod(this, lancer, Qt::QueuedConnection);
}

void Synchro::synchroniser(bool forcer, std::function<void()> fini)
{
    m_aRefaire = true;
    if (forcer)
        m_forcer = true;
    if (fini)
        m_attenteBoucle.append(std::move(fini));
    if (!m_boucle) {
        m_boucle = true;
        boucle();
    }
}

void Synchro::boucle()
{
    if (!m_aRefaire) {
        m_boucle = false;
        const QList<std::function<void()>> attente = std::exchange(m_attenteBoucle, {});
        Q_EMIT inactif();
        for (const auto &f : attente)
            f();
        return;
    }
    m_aRefaire = false;
    const bool forcer = std::exchange(m_forcer, false);
    QPointer<Synchro> soi(this);
    effectuerPasse(forcer, [soi] {
        if (soi)
            soi->boucle();
    });
}

void Synchro::activer()
{
    m_actif = true;
    suivreStore();
    if (!m_minuteurActif) {
        m_minuteurActif = true;
        ++m_jetonMinuteur;
        lancerMinuteur();
    }
}

void Synchro::lancerMinuteur()
{
    const quint64 jeton = m_jetonMinuteur;
    planifier(60, [this, jeton] {
        if (jeton != m_jetonMinuteur)
            return;
        const bool active = m_voisins.applicationActive && m_voisins.applicationActive();
        if (active || m_enAttente > 0)
            synchroniser(true);
        lancerMinuteur();
    });
}

void Synchro::suivreStore()
{
    Store *s = store();
    if (!s || m_storeSuivi == s)
        return;
    QObject::disconnect(m_abonnement);
    m_storeSuivi = s;
    m_abonnement = connect(s, &Store::etatChange, this, [this] {
        if (m_actif && !m_appliquant)
            programmer(false, 3.0);
    });
}

void Synchro::arreter()
{
    m_actif = false;
    ++m_jetonDiffere;
    m_minuteurActif = false;
    ++m_jetonMinuteur;
    QObject::disconnect(m_abonnement);
    m_storeSuivi.clear();
    if (m_etat.genre != Genre::AttenteDecision)
        m_etat = Phase{};
    m_progression.reset();
    publier();
}

void Synchro::reinitialiser(bool effacerDonnees)
{
    arreter();
    m_etat = Phase{};
    m_donneesLocales.reset();
    m_disque = EtatDisque();
    ++m_revisionDisque;
    m_offresActives.reset();
    attendreEcritures();
    if (surDisque())
        QFile::remove(cheminFichier());
    if (effacerDonnees)
        viderLocal();
    m_enAttente = 0;
    publier();
}

void Synchro::viderMemoire()
{
    arreter();
    ++m_generation;
    m_etat = Phase{};
    m_disqueCharge = false;
    m_disque = EtatDisque();
    ++m_revisionDisque;
    m_donneesLocales.reset();
    m_refus.clear();
    m_offresActives.reset();
    m_dernierRefusSuppression.reset();
    m_derniereSynchro.reset();
    m_progression.reset();
    m_prochainEssai.reset();
    m_reprises = synchro::Reprises();
    m_enAttente = 0;
    m_essaisReseau = 0;
    m_limiteObjets = 1000;
    m_limiteAppels = 50;
    m_appelsEnDirect.clear();
    m_collectionsARecharger.clear();
    m_aRefaire = false;
    m_forcer = false;
    publier();
}

void Synchro::viderLocal()
{
    Store *s = store();
    if (!s)
        return;
    s->modifier([](Etat &e) { operationsEtat::viderDonneesLocales(e); });
    s->sauvegarderMaintenant();
}

// ---- Start for an account ----

void Synchro::demarrer(const MonCompte &compte)
{
    if (!m_disqueCharge && surDisque()) {
        m_disqueCharge = true;
        QFile f(cheminFichier());
        if (f.open(QIODevice::ReadOnly))
            if (const auto lu = EtatDisque::decoder(f.readAll())) {
                m_disque = *lu;
                ++m_revisionDisque;
            }
    }
    const std::optional<QString> organisationId = compte.compte.organisationId;
    if (!organisationId || organisationId->isEmpty()) {
        arreter();
        return;
    }
    const QString compteId = compte.compte.id;
    const std::optional<QString> role = compte.compte.roleOrg;
    const bool equipe = EtatDisque::roleEquipe(role);

    bool lie = false;
    if (m_disque.compteId) {
        if (*m_disque.compteId == compteId && m_disque.organisationId == organisationId) {
            if (equipe && !m_disque.equipe) {
                m_disque.equipe = true;
                m_disque.depuis.reset();
            } else if (!equipe && m_disque.equipe) {
                m_disque.equipe = false;
                retirerDonneesEquipe(compteId);
            }
            m_disque.roleOrg = role;
            ++m_revisionDisque;
            enregistrerEtatDisque();
        } else {
            const QString raison = *m_disque.compteId == compteId ? QStringLiteral("autre-equipe")
                                                                   : QStringLiteral("autre-compte");
            mettreDeCote(raison, *m_disque.compteId);
            viderLocal();
            m_disque = EtatDisque::lie(compteId, organisationId, role);
            ++m_revisionDisque;
            lie = true;
        }
    } else {
        if (m_etat.genre == Genre::AttenteDecision)
            return;
        if (Store *s = store()) {
            const Etat &e = s->etat();
            ResumeDonneesLocales r{int(e.contacts.size()), int(e.interactions.size()), int(e.appels.size()),
                                   int(e.profilsClients.size()), int(e.objections.size()), !(e.entreprise == Entreprise())};
            if (r.contacts + r.interactions + r.appels + r.profils + r.objections + (r.entreprise ? 1 : 0) > 0) {
                m_donneesLocales = r;
                definirEtat(Phase{Genre::AttenteDecision, {}});
                return;
            }
        }
        m_disque = EtatDisque::lie(compteId, organisationId, role);
        ++m_revisionDisque;
        lie = true;
    }
    if (lie) {
        m_donneesLocales.reset();
        m_refus.clear();
        m_offresActives.reset();
        m_limiteObjets = 1000;
        m_limiteAppels = 50;
        enregistrerEtatDisque();
    }
    appliquerConservation(compte.organisation ? compte.organisation->conservationMois : std::nullopt, maintenant());
    activer();
    publier();
    // Missing rights make the account reload its record, which starts sync
    // again: with the same rights that would refuse again at once, forever.
    const QStringList droits{compteId, *organisationId, role.value_or(QString())};
    if (m_droitsRefusesPour == droits)
        return;
    m_droitsRefusesPour.reset();
    programmer(true, 0);
}

int Synchro::appliquerConservation(const std::optional<qint64> &mois, const QDateTime &quand)
{
    Store *s = store();
    if (!s || !mois || *mois < 1)
        return 0;
    QSet<QString> ids;
    for (const Appel &a : s->appelsAPurger(int(*mois), quand))
        ids.insert(a.id);
    if (ids.isEmpty())
        return 0;
    // The store removes the calls, writes at once and deletes their recordings
    // once a state without them is on disk.
    m_appliquant = true;
    s->appliquerConservation(mois, quand);
    m_appliquant = false;
    synchro::oublierAppelsDisque(m_disque, ids);
    ++m_revisionDisque;
    enregistrerEtatDisque();
    return int(ids.size());
}

void Synchro::retirerDonneesEquipe(const QString &compteId)
{
    if (Store *s = store()) {
        modifierStore([&](Etat &e) { synchro::retirerAppelsDesAutres(e, m_disque, compteId); });
        m_disque.autres.clear();
        ++m_revisionDisque;
        s->sauvegarder(false);
    }
    enregistrerEtatDisque();
}

// ---- First sign-in choice and set-aside copies ----

void Synchro::envoyerDonneesLocales(std::function<void()> fini)
{
    lierEtEnvoyer(false, std::move(fini));
}

void Synchro::repartirDeZero(std::function<void()> fini)
{
    lierEtEnvoyer(true, std::move(fini));
}

void Synchro::lierEtEnvoyer(bool repartir, std::function<void()> fini)
{
    const std::optional<MonCompte> compte = m_voisins.compte ? m_voisins.compte() : std::nullopt;
    if (m_etat.genre != Genre::AttenteDecision || !compte || !compte->compte.organisationId) {
        if (fini)
            fini();
        return;
    }
    if (repartir) {
        // The local data are emptied only once a copy of them is safely kept.
        if (!mettreDeCote(QStringLiteral("repartir-de-zero"), compte->compte.id)) {
            if (m_voisins.toast)
                m_voisins.toast(tr("Vos données locales n'ont pas pu être mises de côté : rien n'a été effacé."));
            if (fini)
                fini();
            return;
        }
        viderLocal();
    }
    m_disque = EtatDisque::lie(compte->compte.id, compte->compte.organisationId, compte->compte.roleOrg);
    ++m_revisionDisque;
    m_donneesLocales.reset();
    m_refus.clear();
    m_offresActives.reset();
    m_limiteObjets = 1000;
    m_limiteAppels = 50;
    enregistrerEtatDisque();
    definirEtat(Phase{Genre::PremierChargement, {}});
    activer();
    synchroniser(true, std::move(fini));
}

bool Synchro::mettreDeCote(const QString &raison, const QString &compteId)
{
    Store *s = store();
    const QString racine = m_voisins.dossierSauvegardes ? m_voisins.dossierSauvegardes() : QString();
    if (!s || racine.isEmpty() || s->fichier().isEmpty())
        return true; // nothing is kept on disk: nothing to lose either
    s->sauvegarderMaintenant();
    attendreEcritures();
    const QString etat = s->fichier();
    const QString cloud = QDir(m_voisins.dossierEspace ? m_voisins.dossierEspace() : QString()).filePath(QStringLiteral("cloud"));
    const bool avecEtat = QFileInfo::exists(etat);
    const bool avecCloud = QFileInfo(cloud).isDir();
    if (!avecEtat && !avecCloud)
        return true;
    const QString nomCompte = m_voisins.nomDossierCompte ? m_voisins.nomDossierCompte(compteId) : compteId;
    const QString base = raison + QLatin1Char('-') + nomCompte + QLatin1Char('-') + horodatageFichier(maintenant());
    QString destination = QDir(racine).filePath(base);
    for (int n = 2; QFileInfo::exists(destination); ++n)
        destination = QDir(racine).filePath(base + QStringLiteral("-%1").arg(n));
    if (!QDir().mkpath(destination))
        return false;
    if (avecEtat && !QFile::copy(etat, QDir(destination).filePath(QFileInfo(etat).fileName())))
        return false;
    if (avecCloud && !copierDossier(cloud, QDir(destination).filePath(QStringLiteral("cloud"))))
        return false;
    return true;
}

// ---- Live calls ----

void Synchro::appelCommence(const QString &id)
{
    m_appelsEnDirect.insert(id);
    m_disque.pointsAppels.insert(id, maintenant());
    ++m_revisionDisque;
}

void Synchro::appelTermine(const QString &id)
{
    m_appelsEnDirect.remove(id);
    m_disque.pointsAppels.remove(id);
    ++m_revisionDisque;
    programmer(false, 0.5);
}

void Synchro::oublierAppels(const QSet<QString> &ids)
{
    if (ids.isEmpty())
        return;
    modifierStore([&](Etat &e) { e.appels.removeIf([&](const Appel &a) { return ids.contains(a.id); }); });
    synchro::oublierAppelsDisque(m_disque, ids);
    ++m_revisionDisque;
    enregistrerEtatDisque();
}

void Synchro::modifierStore(const std::function<void(Etat &)> &changement)
{
    Store *s = store();
    if (!s)
        return;
    m_appliquant = true;
    s->modifier(changement);
    if (const auto &ranger = s->voisins().rangerEnregistrements)
        ranger(*s);
    m_appliquant = false;
}

// ---- The sync state's file ----

bool Synchro::surDisque() const
{
    // A state kept in memory only (a self-test, a measurement) is no
    // workspace's: what sync knows of it must not land in the workspace folder.
    const Store *s = store();
    return !s || !s->fichier().isEmpty();
}

void Synchro::enregistrerEtatDisque()
{
    if (!surDisque())
        return;
    const QString chemin = cheminFichier();
    const EtatDisque copie = m_disque;
    // Encoding a large state takes a few milliseconds: it goes with the write.
    auto ecrire = [chemin, copie] {
        if (!QDir().mkpath(QFileInfo(chemin).path()))
            return;
        QSaveFile f(chemin);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(copie.encoder());
        f.commit();
    };
    // Behind the state's own writes, the state's pending changes first: a
    // record known to the server must never be on disk as known before it is
    // on disk in the state, or a restart after a crash would take it for a
    // local deletion.
    if (Store *s = store()) {
        s->sauvegarder(false);
        s->apresEcritures(std::move(ecrire));
    } else
        m_ecrivain.start(std::move(ecrire));
}

void Synchro::attendreEcritures()
{
    if (Store *s = store())
        s->attendreEcritures();
    m_ecrivain.waitForDone();
}
