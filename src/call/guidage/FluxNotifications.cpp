#include "call/guidage/FluxNotifications.h"

#include "call/guidage/CoachingLive.h"
#include "call/guidage/QuestionsEtape.h"
#include "engine/Moteur.h"
#include "engine/OperationsAppel.h"
#include "ground/DocumentJSON.h"
#include "model/ResultatsAide.h"
#include "store/Store.h"

#include <algorithm>
#include <cmath>

FluxNotifications::FluxNotifications(Store &store, Moteur &moteur)
    : m_store(store)
    , m_moteur(moteur)
{
}

void FluxNotifications::reinitialiser()
{
    m_itemsVises.reset();
    m_itemsVisesLus = false;
    m_dureeHabituelle.reset();
    m_dureeHabituelleLue = false;
    m_recapsDates.clear();
}

bool FluxNotifications::mettreAJourCoaching(QList<CoachingAlerte> &coaching, FileNotificationsAppel &notifications,
                                            const EntreeFlux &entree, qint64 maintenantMs)
{
    bool change = false;
    if (m_store.etat().reglages.souffleur.notifications.tempsParole) {
        const QList<CoachingAlerte> alertes = coachingLive::calculerCoaching(
            entree.finals, entree.interims, maintenantMs, entree.derniereQuestionMs, coaching);
        if (alertes != coaching) {
            coaching = alertes;
            change = true;
        }
    } else if (!coaching.isEmpty()) {
        coaching.clear();
        change = true;
    }
    return mettreAJourNotifications(notifications, coaching, entree, maintenantMs) || change;
}

bool FluxNotifications::mettreAJourNotifications(FileNotificationsAppel &notifications,
                                                 const QList<CoachingAlerte> &coaching, const EntreeFlux &entree,
                                                 qint64 maintenantMs)
{
    FileNotificationsAppel copie = notifications;
    copie.actualiser(construireEntreeNotifications(coaching, entree, maintenantMs).listerCandidates(), maintenantMs);
    if (copie == notifications)
        return false;
    notifications = std::move(copie);
    return true;
}

EntreeNotifications FluxNotifications::construireEntreeNotifications(const QList<CoachingAlerte> &coaching,
                                                                     const EntreeFlux &entree, qint64 maintenantMs)
{
    const Reglages &reglages = m_store.etat().reglages;
    const ReglagesNotificationsAppel r = reglages.souffleur.notifications;
    EntreeNotifications e;
    e.reglages = r;
    e.maintenantMs = maintenantMs;
    if (r.tempsParole)
        e.coaching = coaching;
    QList<ItemQualification> manquants;
    if (r.qualification && maintenantMs >= 600000) {
        manquants = listerQualificationManquante(entree);
        for (const ItemQualification &item : std::as_const(manquants))
            e.qualificationManquante.append(item.nom);
    }
    if (r.prochaineEtape) {
        e.prochaineEtapeSeuilMs = calculerSeuilProchaineEtape(entree);
        if (maintenantMs >= *e.prochaineEtapeSeuilMs)
            e.prochaineEtapeDatee = aProchaineEtapeDatee(entree);
    }
    if (r.questionOubliee)
        e.questionOubliee = trouverQuestionOubliee(entree.etapes);
    if (r.conseilsIA)
        e.conseil = entree.conseilIA;
    if (r.ressources)
        e.ressource = entree.ressourceProposee;

    if (reglages.souffleur.modeAide == QLatin1String("discret"))
        return e;
    if (r.tempsParole) {
        e.guide = true;
        if (!e.coaching.isEmpty()) {
            const std::optional<EtapeFramework> courante =
                entree.etapes.aFramework ? entree.etapes.etapeCourante() : std::nullopt;
            e.questionOuverte = questionsEtape::choisirQuestionOuverte(courante, entree.etapes.questionsEtapeCochees);
        }
    } else {
        e.guide = r.qualification || r.prochaineEtape || r.questionOubliee;
        if (!e.guide)
            return e;
    }
    if (!manquants.isEmpty())
        e.questionQualification = questionsEtape::questionSuggeree(manquants.front());
    if (r.prochaineEtape && maintenantMs >= *e.prochaineEtapeSeuilMs && !e.prochaineEtapeDatee)
        e.creneau = questionsEtape::proposerCreneau(entree.maintenant);
    return e;
}

QList<ItemQualification> FluxNotifications::listerQualificationManquante(const EntreeFlux &entree)
{
    if (!entree.grille || entree.grille->items.isEmpty())
        return {};
    if (!m_itemsVisesLus) {
        m_itemsVisesLus = true;
        // A failure of the rules engine leaves every item targeted for the call.
        try {
            m_itemsVises = m_moteur.itemsDuType(*entree.grille, entree.config ? entree.config->type : QString());
        } catch (...) {
            m_itemsVises.reset();
        }
    }
    QSet<QString> vises;
    if (m_itemsVises) {
        vises = QSet<QString>(m_itemsVises->begin(), m_itemsVises->end());
    } else {
        for (const ItemQualification &item : entree.grille->items)
            vises.insert(item.id);
    }
    const std::optional<Contact> contact =
        entree.config ? m_store.contact(entree.config->contactId) : std::nullopt;
    QList<ItemQualification> manquants;
    for (const ItemQualification &item : entree.grille->items)
        if (estQualificationManquante(item, vises, entree.qualificationAppel, contact))
            manquants.append(item);
    return manquants;
}

bool FluxNotifications::estQualificationManquante(const ItemQualification &item, const QSet<QString> &vises,
                                                  const QList<QualificationAppel> &qualificationAppel,
                                                  const std::optional<Contact> &contact)
{
    if (!item.profil.isEmpty() || !vises.contains(item.id))
        return false; // items tied to a buyer profile are never reported
    for (const QualificationAppel &q : qualificationAppel)
        if (q.item == item.id)
            return false;
    if (!contact)
        return true;
    ChampsContact champs = contact->champs;
    const QString *standard = qualificationContact::champ(champs, item.champ);
    return !qualificationContact::valeur(contact->qualification, item, standard ? *standard : QString());
}

qint64 FluxNotifications::calculerSeuilProchaineEtape(const EntreeFlux &entree)
{
    if (!m_dureeHabituelleLue) {
        m_dureeHabituelleLue = true;
        const QString type = entree.config ? entree.config->type : QString();
        QList<const Appel *> passes;
        for (const Appel &a : m_store.etat().appels) {
            if ((!entree.appelId || a.id != *entree.appelId) && a.type == type
                && a.statut != QLatin1String("en_cours") && a.duree > 0)
                passes.append(&a);
        }
        std::stable_sort(passes.begin(), passes.end(), [](const Appel *a, const Appel *b) { return a->debut > b->debut; });
        QList<double> durees;
        for (const Appel *a : std::as_const(passes))
            durees.append(a->duree);
        m_dureeHabituelle = medianeDureesHabituelles(durees);
    }
    if (entree.finPrevueMs && *entree.finPrevueMs > 0)
        return *entree.finPrevueMs <= 420000 ? 120000 : *entree.finPrevueMs - 300000;
    if (m_dureeHabituelle && *m_dureeHabituelle > 0)
        return *m_dureeHabituelle <= 600000 ? 300000 : *m_dureeHabituelle - 300000;
    return 1500000;
}

std::optional<qint64> FluxNotifications::medianeDureesHabituelles(const QList<double> &dureesSec)
{
    QList<double> gardees;
    for (double d : dureesSec.mid(0, 10))
        if (d >= 300)
            gardees.append(d);
    if (gardees.size() < 3)
        return std::nullopt;
    std::sort(gardees.begin(), gardees.end());
    const qsizetype n = gardees.size();
    const double mediane = n % 2 == 1 ? gardees.at(n / 2) : (gardees.at(n / 2 - 1) + gardees.at(n / 2)) / 2.0;
    return std::llround(mediane * 1000.0);
}

bool FluxNotifications::aProchaineEtapeDatee(const EntreeFlux &entree)
{
    if (entree.prochaineEtape && !entree.prochaineEtape->echeance.isEmpty())
        return true;
    if (entree.prochaineEtapeEntendue)
        return true;
    const QDateTime reference = entree.debut.value_or(entree.maintenant);
    const QString jourReference = questionsEtape::formaterDateJour(reference);
    for (const RecapTermine &recap : entree.recaps) {
        const auto connu = m_recapsDates.constFind(recap.id);
        if (connu != m_recapsDates.constEnd()) {
            if (*connu)
                return true;
            continue;
        }
        bool datee = false;
        if (const auto r = lireJSON<ResultatRecap>(recap.resultat.donneesJSON()); r && !r->prochaineEtape.isEmpty()) {
            if (const auto jour = moteur::resoudreEcheance(m_moteur, r->prochaineEtape, reference))
                datee = jourReference < jour->left(10);
        }
        m_recapsDates.insert(recap.id, datee);
        if (datee)
            return true;
    }
    return false;
}

std::optional<QuestionOubliee> FluxNotifications::trouverQuestionOubliee(const SituationEtapes &etapes)
{
    if (!etapes.aFramework)
        return std::nullopt;
    return questionsEtape::trouverQuestionOubliee(etapes.etapes, etapes.etapesCochees, etapes.tempsEnCoursZivel,
                                                  etapes.etapeChoisie, etapes.questionsEtapeCochees,
                                                  etapes.questionsEtapeRefusees);
}
