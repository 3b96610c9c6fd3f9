#include "store/RegleOffres.h"

namespace regleOffres {

namespace {

// Until the offer records carry their own fields, the archived flag is read
// from the members they keep whole.
bool archivee(const OffreVente &o)
{
    const std::optional<JSONValeur> v = o.autres.valeur(QStringLiteral("archivee"));
    return v && v->lireBooleen().value_or(false);
}

const OffreVente *offre(const Etat &etat, const QString &idTrime)
{
    if (idTrime.isEmpty())
        return nullptr;
    for (const OffreVente &o : etat.offres) {
        if (o.id == idTrime)
            return &o;
    }
    return nullptr;
}

bool aUneOffreActive(const Etat &etat)
{
    for (const OffreVente &o : etat.offres) {
        if (!archivee(o))
            return true;
    }
    return false;
}

} // namespace

QString offreIdExistant(const Etat &etat, const std::optional<QString> &id)
{
    if (!id)
        return QString();
    const QString t = id->trimmed();
    return offre(etat, t) ? t : QString();
}

bool offreUtilisable(const Etat &etat, const QString &id)
{
    const QString t = id.trimmed();
    if (t.isEmpty())
        return true;
    const OffreVente *o = offre(etat, t);
    return o && !archivee(*o);
}

std::optional<QString> offreAfficheeId(const Etat &etat)
{
    if (!aUneOffreActive(etat))
        return QString();
    const QString t = etat.reglages.offreAffichee.trimmed();
    if (t == QLatin1String("*"))
        return std::nullopt;
    return offreUtilisable(etat, t) ? t : QString();
}

QString offreCourante(const Etat &etat)
{
    if (const std::optional<QString> affichee = offreAfficheeId(etat))
        return *affichee;
    const QString config = etat.reglages.offreConfig.trimmed();
    return offreUtilisable(etat, config) ? config : QString();
}

QString offreDuContact(const Etat &etat, const QString &contactId)
{
    if (!contactId.isEmpty()) {
        for (const Contact &c : etat.contacts) {
            if (c.id == contactId)
                return offreIdExistant(etat, c.offreId);
        }
    }
    return offreCourante(etat);
}

std::optional<QString> offreNouvelEnregistrement(const Etat &etat)
{
    return offreOuAucune(offreCourante(etat));
}

std::optional<QString> offreOuAucune(const QString &id)
{
    const QString t = id.trimmed();
    if (t.isEmpty() || t == QLatin1String("*"))
        return std::nullopt;
    return t;
}

} // namespace regleOffres
