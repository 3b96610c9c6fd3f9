#include "cloud/porte/PorteDuCompte.h"

#include "store/Store.h"

PorteDuCompte::PorteDuCompte(Voisins v) : m_compte(v.compte, v.espaces), m_synchro(v.synchro)
{
    ServicesPorte::Voisins voisins;
    std::weak_ptr<SynchroCompte> synchro = m_synchro;
    voisins.donneesLocales = [synchro]() -> std::optional<ServicesPorte::ResumeDonneesLocales> {
        const auto s = synchro.lock();
        const auto r = s ? s->donneesLocales() : std::nullopt;
        if (!r)
            return std::nullopt;
        return ServicesPorte::ResumeDonneesLocales{r->contacts, r->interactions, r->appels, r->profils,
                                                   r->objections, r->entreprise};
    };
    voisins.envoyerDonneesLocales = [synchro](std::function<void()> fini) {
        if (const auto s = synchro.lock())
            s->envoyerDonneesLocales(std::move(fini));
        else
            fini();
    };
    voisins.repartirDeZero = [synchro](std::function<void()> fini) {
        if (const auto s = synchro.lock())
            s->repartirDeZero(std::move(fini));
        else
            fini();
    };
    voisins.compterEnregistrements = v.compterEnregistrements;
    // This desktop has no fixed mail application: the default one, through a mail address.
    voisins.ouvrirMail = [ouvrir = v.ouvrirAdresse] {
        if (ouvrir)
            ouvrir(QUrl(QStringLiteral("mailto:")));
    };
    voisins.nomCommercial = [store = v.store]() -> QPair<QString, QString> {
        Store *s = store ? store() : nullptr;
        if (!s)
            return {};
        const auto &commercial = s->etat().reglages.commercial;
        return {commercial.prenom, commercial.nom};
    };
    voisins.gererEquipe = v.gererEquipe;
    m_services = std::make_unique<ServicesPorte>(m_compte, v.preferences, v.toasts, v.planificateur, std::move(voisins));
    if (m_synchro)
        QObject::connect(m_synchro.get(), &SynchroCompte::changement, m_services.get(), &ServicesPorte::synchroChange);
}
