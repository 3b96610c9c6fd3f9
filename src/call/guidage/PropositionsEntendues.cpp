#include "call/guidage/PropositionsEntendues.h"

#include "model/method/QualificationContact.h"
#include "model/method/TexteMethode.h"
#include "store/Store.h"

namespace propositionsEntendues {

QString cleChamp(const QString &champ, const QString &valeur)
{
    return champ + QLatin1Char('|') + texteMethode::cleComparaison(valeur);
}

QString cleItem(const QString &item, const QString &valeur)
{
    return QStringLiteral("item:") + item + QLatin1Char('|') + texteMethode::cleComparaison(valeur);
}

void definirChamp(ChampsContact &champs, const QString &champ, const QString &valeur)
{
    if (champ == QLatin1String("budget"))
        champs.budget = valeur;
    else if (champ == QLatin1String("decideur"))
        champs.decideur = valeur;
    else if (champ == QLatin1String("echeance"))
        champs.echeance = valeur;
}

bool enregistrerProposition(Store &store, const QString &id, QList<PropositionQualification> &propositions,
                            QSet<QString> &vues, const ContextePropositions &c)
{
    const auto it = std::find_if(propositions.begin(), propositions.end(),
                                 [&](const PropositionQualification &p) { return p.id == id; });
    if (it == propositions.end())
        return false;
    const PropositionQualification p = *it;
    propositions.erase(it);
    vues.insert(cleChamp(p.champ, p.valeur));
    // The call lost its contact: the proposal stays removed, nothing is written.
    if (!c.config || !store.contact(c.config->contactId))
        return false;
    const QString contactId = c.config->contactId;

    std::optional<ItemQualification> item;
    if (!p.item.isEmpty() && c.grille) {
        for (const ItemQualification &i : c.grille->items)
            if (i.id == p.item)
                item = i;
    }
    if (item) {
        vues.insert(cleItem(item->id, p.valeur));
        const QString maintenant = store.horodatage();
        store.modifierContact(contactId, [&](Contact &contact) {
            QString *standard = qualificationContact::champ(contact.champs, item->champ);
            qualificationContact::noter(contact.qualification, standard, *item, p.valeur, p.extrait, c.appelId,
                                        QStringLiteral("appel"), std::nullopt, maintenant);
        });
        const bool dejaDansLAppel = std::any_of(c.qualificationAppel.begin(), c.qualificationAppel.end(),
                                                [&](const QualificationAppel &q) { return q.item == item->id; });
        if (!dejaDansLAppel && c.enregistrerQualifications)
            c.enregistrerQualifications({ItemEntendu{item->id, item->nom, p.valeur, p.extrait}}, QStringLiteral("ecoute"),
                                        p.tMs, false);
        return true;
    }
    store.modifierContact(contactId, [&](Contact &contact) { definirChamp(contact.champs, p.champ, p.valeur); });
    return true;
}

void ignorerProposition(const QString &id, QList<PropositionQualification> &propositions, QSet<QString> &vues)
{
    const auto it = std::find_if(propositions.begin(), propositions.end(),
                                 [&](const PropositionQualification &p) { return p.id == id; });
    if (it == propositions.end())
        return;
    vues.insert(cleChamp(it->champ, it->valeur));
    if (!it->item.isEmpty())
        vues.insert(cleItem(it->item, it->valeur));
    propositions.erase(it);
}

void sauvegarderQualificationAppel(Store &store, const std::optional<QString> &appelId,
                                   const QList<QualificationAppel> &qualificationAppel)
{
    if (appelId)
        store.fixerQualificationAppel(*appelId, qualificationAppel);
}

} // namespace propositionsEntendues
