#include "app/SynchroDuCompte.h"

#include "cloud/synchro/Synchro.h"

SynchroDuCompte::SynchroDuCompte(Synchro &synchro, QObject *parent) : SynchroCompte(parent), m_synchro(synchro)
{
    connect(&m_synchro, &Synchro::publie, this, &SynchroCompte::changement);
}

SynchroCompte::Phase SynchroDuCompte::phase() const
{
    switch (m_synchro.etat().genre) {
    case Synchro::Genre::Erreur:
        return Phase::Erreur;
    case Synchro::Genre::Inactive:
        return Phase::Inactive;
    case Synchro::Genre::AttenteDecision:
        return Phase::AttenteDecision;
    case Synchro::Genre::PremierChargement:
        return Phase::PremierChargement;
    case Synchro::Genre::EnCours:
        return Phase::EnCours;
    case Synchro::Genre::AJour:
        return Phase::AJour;
    case Synchro::Genre::HorsLigne:
        return Phase::HorsLigne;
    }
    return Phase::Inactive;
}

QString SynchroDuCompte::texteErreur() const
{
    return m_synchro.etat().genre == Synchro::Genre::Erreur ? m_synchro.etat().message : QString();
}

std::optional<QString> SynchroDuCompte::progression() const
{
    return m_synchro.progression();
}

std::optional<SynchroCompte::ResumeDonneesLocales> SynchroDuCompte::donneesLocales() const
{
    const auto &d = m_synchro.donneesLocales();
    if (!d)
        return std::nullopt;
    return ResumeDonneesLocales{d->contacts, d->interactions, d->appels, d->profils, d->objections, d->entreprise};
}

void SynchroDuCompte::demarrerPourCompte(const MonCompte &compte)
{
    m_synchro.demarrer(compte);
}

void SynchroDuCompte::programmer(double secondes, bool force)
{
    m_synchro.programmer(force, secondes);
}

void SynchroDuCompte::arreter()
{
    m_synchro.arreter();
}

void SynchroDuCompte::synchroniser(std::function<void()> fini)
{
    m_synchro.synchroniser(true, std::move(fini));
}

void SynchroDuCompte::effacerSuivi(bool viderDonnees)
{
    m_synchro.reinitialiser(viderDonnees);
}

void SynchroDuCompte::envoyerDonneesLocales(std::function<void()> fini)
{
    m_synchro.envoyerDonneesLocales(std::move(fini));
}

void SynchroDuCompte::repartirDeZero(std::function<void()> fini)
{
    m_synchro.repartirDeZero(std::move(fini));
}
