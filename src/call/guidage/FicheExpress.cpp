#include "call/guidage/FicheExpress.h"

#include "call/guidage/TextesAppel.h"
#include "engine/EntreesCatalogue.h"
#include "store/Store.h"

namespace ficheProspect {

std::optional<FicheProspectExpress> construireFicheProspect(const Store &store, const std::optional<ConfigAppel> &config,
                                                            const std::optional<QString> &appelId)
{
    const QString contactId = config ? config->contactId : QString();
    const std::optional<Contact> contact = store.contact(contactId);
    if (!contact)
        return std::nullopt;

    std::optional<Appel> dernier;
    for (const Appel &a : store.appelsDuContact(contactId)) { // most recent first
        if ((!appelId || a.id != *appelId) && a.statut != QLatin1String("en_cours")) {
            dernier = a;
            break;
        }
    }
    const std::optional<Analyse> analyse = dernier ? dernier->analyse : std::nullopt;

    constexpr qsizetype limite = 160;
    QString dit = textesAppel::extrairePhraseCle(analyse ? analyse->resume : QString(), limite);
    if (dit.isEmpty())
        dit = textesAppel::extrairePhraseCle(analyse ? analyse->crm.resumeInteraction : QString(), limite);
    // Interactions stand in only when there was no earlier call at all.
    if (dit.isEmpty() && !dernier) {
        for (const Interaction &i : store.interactionsDuContact(contactId)) { // most recent first
            if (i.type != QLatin1String("appel")) {
                dit = textesAppel::extrairePhraseCle(i.resume, limite);
                break;
            }
        }
    }

    const std::optional<Etape> etape = Etape::trouver(contact->etape);
    FicheProspectExpress f;
    f.contactId = contactId;
    f.nom = contact->nomAffiche();
    f.poste = contact->poste;
    f.societe = contact->societe;
    f.etape = etape ? etape->label : contact->etape;
    if (dernier) {
        f.dernierAppelId = dernier->id;
        f.dernierAppelDate = dateDepuisTexte(dernier->debut);
    }
    f.dernierVerdict = analyse ? analyse->verdict : QString();
    f.dernierScore = analyse ? std::optional<qint64>(analyse->score) : std::nullopt;
    f.ditLaDerniereFois = dit;
    return f;
}

QString objectifMesurableBrief(const std::optional<ConfigAppel> &config)
{
    return config && config->brief ? config->brief->objectifMesurable : QString();
}

QStringList listerPointsCles(const std::optional<ConfigAppel> &config)
{
    QStringList points;
    if (!config || !config->brief)
        return points;
    // Not trimmed: a point made of spaces still counts.
    for (const QString &p : config->brief->pointsCles) {
        if (p.isEmpty())
            continue;
        points.append(p);
        if (points.size() == 3)
            break;
    }
    return points;
}

} // namespace ficheProspect
