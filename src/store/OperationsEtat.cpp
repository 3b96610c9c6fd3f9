#include "store/OperationsEtat.h"

namespace operationsEtat {

void viderDonneesLocales(Etat &etat)
{
    etat.contacts.clear();
    etat.interactions.clear();
    etat.appels.clear();
    etat.profilsClients.clear();
    etat.objections.clear();
    etat.zivelConversations.clear();
    etat.frameworks.clear();
    etat.briefsAgenda.clear();
    etat.offres.clear();
    etat.entreprise = Entreprise();
    etat.zivelMemoireOffres.clear();
    etat.argumentairesOffres.clear();
    etat.argumentaire.reset();
    etat.configurationDepart.reset();
    etat.reglages.offreAffichee.clear();
    etat.reglages.offreConfig.clear();
}

} // namespace operationsEtat

namespace operationsEtat {

void fusionnerChoixRendezVous(Etat &etat, const ChoixRendezVous &choix, const QDateTime &limite)
{
    etat.choixRendezVous.removeIf([&](const ChoixRendezVous &c) {
        if (c.cle == choix.cle)
            return true;
        const std::optional<QDateTime> debut = dateDepuisTexte(c.debut.trimmed());
        return debut && *debut < limite;
    });
    if (choix.type.isEmpty() && choix.but.trimmed().isEmpty())
        return;
    etat.choixRendezVous.append(choix);
}

QSet<QString> briefsAPurger(const QList<BriefAgenda> &briefs, const QDateTime &moment)
{
    const QDateTime limite = moment.addSecs(-604800);
    QSet<QString> ids;
    for (const BriefAgenda &b : briefs) {
        const std::optional<QDateTime> date = dateDepuisTexte(b.evenementId.isEmpty() ? b.creeLe : b.debut);
        if (!date || *date < limite)
            ids.insert(b.id);
    }
    return ids;
}

} // namespace operationsEtat
