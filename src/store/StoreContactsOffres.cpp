// One person followed in several offers: the move of a contact to another
// offer, and the sheet of the same person in another offer.

#include "store/Store.h"

#include "store/OperationsOffres.h"

void Store::deplacerContactVersOffre(const QString &id, const QString &offre)
{
    operationsEtat::deplacerContact(m_etat, id, offre, horodatage());
    marquerModifie();
}

std::optional<Contact> Store::suivreContactDansOffre(const QString &id, const QString &offre)
{
    const std::optional<Contact> c = contact(id);
    if (!c)
        return std::nullopt;
    const QString cible = m_etat.offreIdExistant(offre);
    for (const Contact &autre : m_etat.fichesAutresOffres(*c)) {
        if (m_etat.offreIdExistant(autre.offreId) == cible)
            return autre;
    }
    // The enrichment date is the computer's own time, without the account's offset.
    const Contact copie = operationsEtat::copiePourOffre(*c, cible, formateurISO::texte(maintenant()));
    return creerContact(copie, cible);
}
