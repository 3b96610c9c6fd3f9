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

namespace operationsEtat {

std::optional<QDateTime> dateAppel(const Appel &appel)
{
    if (!appel.debut.isEmpty()) {
        if (std::optional<QDateTime> d = dateDepuisTexte(appel.debut))
            return d;
    }
    return dateDepuisTexte(appel.creeLe);
}

QList<Appel> appelsAPurger(const Etat &etat, int mois, const QDateTime &maintenant)
{
    const QDateTime limite = maintenant.toLocalTime().addMonths(-mois);
    QList<Appel> resultat;
    if (!limite.isValid())
        return resultat;
    for (const Appel &a : etat.appels) {
        if (a.statut == QLatin1String("en_cours"))
            continue;
        const std::optional<QDateTime> date = dateAppel(a);
        if (date && *date < limite)
            resultat.append(a);
    }
    return resultat;
}

void supprimerAppels(Etat &etat, const QSet<QString> &ids)
{
    QList<Appel> supprimes;
    for (const Appel &a : std::as_const(etat.appels)) {
        if (ids.contains(a.id))
            supprimes.append(a);
    }
    etat.appels.removeIf([&](const Appel &a) { return ids.contains(a.id); });
    etat.interactions.removeIf([&](const Interaction &i) { return i.appelId && ids.contains(*i.appelId); });
    nettoyerApresSuppressionAppels(etat, supprimes);
}

void nettoyerApresSuppressionAppels(Etat &etat, const QList<Appel> &supprimes)
{
    QSet<QString> ids;
    for (const Appel &a : supprimes)
        ids.insert(a.id);
    etat.zivelConversations.removeIf([&](const ConversationZivel &c) { return c.appelId && ids.contains(*c.appelId); });
    for (const Appel &a : supprimes) {
        const QString contact = a.contactId.value_or(QString());
        if (contact.isEmpty())
            continue;
        const std::optional<QDateTime> dateDeLAppel = dateAppel(a);
        etat.briefsAgenda.removeIf([&](const BriefAgenda &b) {
            if (b.contactId != contact)
                return false;
            const std::optional<QDateTime> cree = dateDepuisTexte(b.creeLe);
            return !dateDeLAppel || !cree || *cree >= *dateDeLAppel;
        });
    }
}

void retirerContact(Etat &etat, const QString &id, const QSet<QString> &appels)
{
    etat.contacts.removeIf([&](const Contact &c) { return c.id == id; });
    etat.interactions.removeIf([&](const Interaction &i) { return i.contactId == id; });
    etat.briefsAgenda.removeIf([&](const BriefAgenda &b) { return b.contactId == id; });
    if (!appels.isEmpty())
        supprimerAppels(etat, appels);
}

} // namespace operationsEtat
