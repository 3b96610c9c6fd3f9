#include "model/method/QualificationContact.h"

#include "ground/ChampsJSON.h"

#include "model/method/TexteMethode.h"
#include "ground/EcrivainJSON.h"

namespace {
constexpr std::array champsQualificationContact{
    champ<&QualificationContact::item>("item"),
    champ<&QualificationContact::nom>("nom"),
    champ<&QualificationContact::valeur>("valeur"),
    champ<&QualificationContact::preuve>("preuve"),
    champ<&QualificationContact::date>("date"),
    champ<&QualificationContact::appelId>("appelId"),
    champ<&QualificationContact::source>("source"),
};
} // namespace

std::optional<QualificationContact> QualificationContact::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQualificationContact);
}

void QualificationContact::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQualificationContact);
}

namespace qualificationContact {

namespace {

// The standard field an item's value also lives under, when it is not the
// item's own identifier.
bool aChampDistinct(const ItemQualification &item)
{
    return !item.champ.isEmpty() && item.champ != item.id;
}

} // namespace

std::optional<QualificationContact> entree(const ListeQualificationContact &liste, const ItemQualification &item)
{
    if (!liste)
        return std::nullopt;
    for (const QualificationContact &q : *liste) {
        if (q.item == item.id && !q.valeur.isEmpty())
            return q;
    }
    if (aChampDistinct(item)) {
        for (const QualificationContact &q : *liste) {
            if (q.item == item.champ && !q.valeur.isEmpty())
                return q;
        }
    }
    return std::nullopt;
}

std::optional<QualificationContact> valeur(const ListeQualificationContact &liste, const ItemQualification &item,
                                           const QString &champStandard)
{
    if (std::optional<QualificationContact> e = entree(liste, item))
        return e;
    const QString texte = texteMethode::rogne(champStandard);
    if (texte.isEmpty())
        return std::nullopt;
    QualificationContact q;
    q.item = item.id;
    q.nom = item.nom;
    q.valeur = texte;
    q.source = QStringLiteral("fiche");
    return q;
}

bool noter(ListeQualificationContact &liste, QString *champStandard, const ItemQualification &item,
           const QString &valeurBrute, const QString &preuve, const std::optional<QString> &appelId,
           const QString &source, const std::optional<QString> &date, const QString &maintenant)
{
    const QString v = texteMethode::rogne(valeurBrute);
    QList<QualificationContact> nouvelle = liste.value_or(QList<QualificationContact>());

    bool retire = false;
    if (aChampDistinct(item))
        retire = nouvelle.removeIf([&](const QualificationContact &q) { return q.item == item.champ; }) > 0;

    QualificationContact entree;
    entree.item = item.id;
    entree.nom = item.nom;
    entree.valeur = v;
    entree.preuve = preuve;
    entree.date = date.value_or(maintenant);
    entree.appelId = appelId && !appelId->isEmpty() ? appelId : std::nullopt;
    entree.source = source;

    const auto existante = std::find_if(nouvelle.begin(), nouvelle.end(),
                                        [&](const QualificationContact &q) { return q.item == item.id; });
    if (existante != nouvelle.end()) {
        if (!v.isEmpty()) {
            if (!retire && existante->source == source
                && texteMethode::cleComparaison(existante->valeur) == texteMethode::cleComparaison(v))
                return false;
            *existante = std::move(entree);
        } else {
            nouvelle.erase(existante);
        }
    } else if (!v.isEmpty()) {
        nouvelle.append(std::move(entree));
    } else if (!retire) {
        return false;
    }

    liste = nouvelle.isEmpty() ? ListeQualificationContact() : ListeQualificationContact(std::move(nouvelle));
    if (champStandard)
        *champStandard = v;
    return true;
}

} // namespace qualificationContact
