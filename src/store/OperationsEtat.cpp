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
