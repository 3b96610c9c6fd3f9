// Installing a sales method as a whole: adopting one, putting a grid on the
// active one, undoing either from a toast; and what the start-up and each
// synchronisation run so that the current offer has a complete method whose
// typical objections are in its library.

#include "store/StoreInstallation.h"
#include "store/Store.h"

#include "engine/InstallationMethode.h"
#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"
#include "toasts/Toasts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

bool aUnDefautActif(const Etat &etat, const QString &cleOffre)
{
    return std::any_of(etat.frameworks.cbegin(), etat.frameworks.cend(), [&](const FrameworkVente &f) {
        return f.parDefaut && f.actif && etat.offreIdExistant(f.offreId) == cleOffre;
    });
}

} // namespace

FrameworkVente Store::adopterFramework(const FrameworkVente &framework)
{
    QSet<QString> defautsAvant;
    for (const FrameworkVente &f : std::as_const(m_etat.frameworks)) {
        if (f.parDefaut)
            defautsAvant.insert(f.id);
    }
    AdoptionPrecedente precedente{{}, m_etat.reglages.methode};
    const FrameworkVente n = enregistrerFramework(installationMethode::adoption(framework));
    for (const FrameworkVente &f : std::as_const(m_etat.frameworks)) {
        if (f.id != n.id && !f.parDefaut && defautsAvant.contains(f.id))
            precedente.defautsRetires.append(f.id);
    }
    m_adoptionsPrecedentes.insert(n.id, precedente);
    m_etat.reglages.methode = n.id;
    marquerModifie();
    return n;
}

std::optional<FrameworkVente> Store::appliquerGrille(const GrilleQualification &grille)
{
    const std::optional<FrameworkVente> actif = frameworkActif();
    if (!actif)
        return std::nullopt;
    enregistrerFramework(installationMethode::avecGrille(*actif, grille));
    return actif;
}

void Store::restaurerFramework(const std::optional<FrameworkVente> &avant, const std::optional<QString> &cree)
{
    if (avant) {
        enregistrerFramework(*avant);
        const auto precedente = m_adoptionsPrecedentes.constFind(avant->id);
        if (precedente != m_adoptionsPrecedentes.cend())
            remettreDefauts(*precedente);
        return;
    }
    if (!cree)
        return;
    const std::optional<AdoptionPrecedente> precedente =
        m_adoptionsPrecedentes.contains(*cree) ? std::optional(m_adoptionsPrecedentes.take(*cree)) : std::nullopt;
    const bool nommee = m_etat.reglages.methode == *cree;
    installationMethode::retirerFrameworkCree(m_etat.frameworks, m_etat.reglages.methode, *cree);
    if (precedente) {
        // The adoption pointed the settings away from the method they named
        // and took the default from another method: both come back.
        if (nommee)
            m_etat.reglages.methode = precedente->methode;
        remettreDefauts(*precedente);
    }
    marquerModifie();
}

void Store::remettreDefauts(const AdoptionPrecedente &precedente)
{
    bool change = false;
    for (const QString &id : precedente.defautsRetires) {
        const qsizetype i = parIdentifiant::position(m_etat.frameworks, id);
        if (i < 0 || !m_etat.frameworks[i].actif)
            continue;
        if (aUnDefautActif(m_etat, m_etat.offreIdExistant(m_etat.frameworks[i].offreId)))
            continue;
        m_etat.frameworks[i].parDefaut = true;
        m_etat.frameworks[i].majLe = horodatage();
        change = true;
    }
    if (change)
        marquerModifie();
}

std::optional<Store::AssuranceFramework> Store::assurerFrameworkOffre(bool droits)
{
    if (!droits || !m_etat.reglages.onboarde)
        return std::nullopt;
    const QString offre = offreCourante();
    std::optional<FrameworkVente> nomme = framework(m_etat.reglages.methode);
    // The settings may name the method of another offer: making it default
    // would take that offer's default away and still leave this one without.
    if (nomme && m_etat.offreIdExistant(nomme->offreId) != m_etat.offreIdExistant(offre))
        nomme.reset();
    const installationMethode::AssuranceOffre a = installationMethode::assurerFrameworkOffre(
        droits, m_etat.reglages.onboarde, regleOffres::deLOffre(m_etat, m_etat.frameworks, offre),
        m_etat.reglages.methode, nomme, anglais());
    switch (a.action) {
    case installationMethode::AssuranceOffre::Action::Rien:
        return std::nullopt;
    case installationMethode::AssuranceOffre::Action::RendreParDefaut:
        return AssuranceFramework{enregistrerFramework(a.framework).id, false};
    case installationMethode::AssuranceOffre::Action::Creer: {
        const FrameworkVente n = enregistrerFramework(a.framework);
        m_etat.reglages.methode = n.id;
        marquerModifie();
        return AssuranceFramework{n.id, true};
    }
    }
    return std::nullopt;
}

std::optional<QString> Store::completerFrameworkActif(bool droits)
{
    if (!droits || !m_etat.reglages.onboarde)
        return std::nullopt;
    const std::optional<FrameworkVente> complet =
        installationMethode::completerFrameworkActif(droits, m_etat.reglages.onboarde, frameworkActif());
    if (!complet)
        return std::nullopt;
    return enregistrerFramework(*complet).id;
}

int Store::importerObjectionsDuCycle(bool droits)
{
    if (!droits || !m_etat.reglages.onboarde)
        return 0;
    const std::optional<FrameworkVente> actif = frameworkActif();
    if (!actif)
        return 0;
    const QString offre = offreCourante();
    QStringList ids;
    QStringList libelles;
    for (const ObjectionLib &o : objectionsDeLOffre(offre)) {
        ids.append(o.id);
        libelles.append(o.libelle);
    }
    const QList<ObjectionEtape> absentes = installationMethode::objectionsHorsBibliotheque(actif->etapes, ids, libelles);
    for (const ObjectionEtape &o : absentes) {
        ObjectionLib entree;
        entree.libelle = o.texte;
        entree.reponse = o.reponse;
        entree.offreId = regleOffres::offreOuAucune(offre);
        enregistrerObjection(entree);
    }
    return int(absentes.size());
}

void Store::preparerMethodeOffre(bool droits)
{
    // Each step reads what the one before saved: the rewrite and the import
    // need a method that exists and has its call flows.
    assurerFrameworkOffre(droits);
    completerFrameworkActif(droits);
    reecrirePhrasesFramework(droits);
    importerObjectionsDuCycle(droits);
}

namespace installationStore {

void proposerAnnulationFramework(Toasts &toasts, const QString &message, const std::optional<FrameworkVente> &avant,
                                 const std::optional<QString> &cree, Store &store)
{
    const QPointer<Store> s(&store);
    const QPointer<Toasts> t(&toasts);
    const QString fichier = store.fichier();
    Toasts::Bouton annuler{QCoreApplication::translate("Toasts", "Annuler"), [s, t, fichier, avant, cree] {
                               if (!s || !t)
                                   return;
                               if (s->fichier() != fichier) {
                                   t->afficher(QCoreApplication::translate(
                                                   "Toasts", "Rien à annuler : un autre espace de travail est ouvert."),
                                               Toasts::Info, std::nullopt, std::nullopt, false, dureeConfirmation);
                                   return;
                               }
                               s->restaurerFramework(avant, cree);
                               t->afficher(QCoreApplication::translate("Toasts", "C'est annulé."), Toasts::Info,
                                           std::nullopt, std::nullopt, false, dureeConfirmation);
                           }};
    toasts.afficher(message, Toasts::Ok, annuler, std::nullopt, false, dureeAnnulable);
}

} // namespace installationStore
