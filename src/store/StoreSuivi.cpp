// Local objectives, history entries of contacts, tasks drawn from meeting
// reports and the sales team's start configuration.

#include "store/Store.h"

#include "store/ParIdentifiant.h"

namespace {

template<typename T>
T insererOuMettreAJour(QList<T> &liste, T r, const QString &prefixe, const QString &horodatage)
{
    parIdentifiant::dater(r, prefixe, horodatage);
    parIdentifiant::remplacerOuAjouter(liste, r);
    return r;
}

} // namespace

ObjectifLocal Store::ajouterObjectif(ObjectifLocal objectif)
{
    const ObjectifLocal r = insererOuMettreAJour(m_etat.objectifs, std::move(objectif), QStringLiteral("ob"), horodatage());
    marquerModifie();
    return r;
}

Interaction Store::ajouterInteraction(Interaction interaction)
{
    const Interaction r =
        insererOuMettreAJour(m_etat.interactions, std::move(interaction), QStringLiteral("in"), horodatage());
    marquerModifie();
    return r;
}

void Store::ajouterTachesReunion(const QList<TacheReunion> &taches)
{
    QSet<QString> connues;
    for (const TacheReunion &t : std::as_const(m_etat.tachesReunion))
        connues.insert(t.id);
    QList<TacheReunion> nouvelles;
    for (const TacheReunion &t : taches) {
        if (!t.id.isEmpty() && !connues.contains(t.id))
            nouvelles.append(t);
    }
    if (nouvelles.isEmpty())
        return;
    m_etat.tachesReunion.append(nouvelles);
    marquerModifie();
}

void Store::enregistrerConfigurationDepart(const std::optional<ConfigurationDepart> &configuration)
{
    if (m_etat.configurationDepart == configuration)
        return;
    m_etat.configurationDepart = configuration;
    marquerModifie();
    sauvegarder(true);
}
