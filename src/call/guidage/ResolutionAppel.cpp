#include "call/guidage/ResolutionAppel.h"

#include "engine/EntreesCatalogue.h"
#include "store/Store.h"

namespace resolutionAppel {

QString resoudreSource(const QString &source, const QString &type)
{
    if (source == QLatin1String("entrainement") || source == QLatin1String("demo"))
        return source;
    if (type == QLatin1String("telephone") || source == QLatin1String("telephone"))
        return QStringLiteral("telephone");
    return QStringLiteral("micro+mac");
}

QString resoudreMethode(const Store &store, const QString &methode, const ConfigAppel &config)
{
    QString id = methode;
    if (id.isEmpty())
        id = store.etat().reglages.methode;
    if (id.isEmpty())
        id = QStringLiteral("aucune");
    if (id == QLatin1String("aucune"))
        return id;
    if (store.framework(id) || Methode::trouver(id))
        return id;
    // Matches nothing: the method the call's offer uses.
    const Etat &etat = store.etat();
    const QString offre = config.offreId ? etat.offreIdExistant(config.offreId) : etat.offreCourante(config.contactId);
    if (store.voisins().choisirFramework)
        return store.voisins().choisirFramework(store, offre);
    if (const auto f = store.frameworkActifDeLOffre(offre))
        return f->id;
    return QStringLiteral("aucune");
}

} // namespace resolutionAppel
