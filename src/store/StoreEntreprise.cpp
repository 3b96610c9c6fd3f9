// The company of each offer: the company the pages mean, the one protocol
// through which every company edit goes, the follow-up settings, the saved
// pitch path, the offer names that follow the company sheet, and the restore
// of an ecosystem snapshot.

#include "store/Store.h"

#include "ground/Graphemes.h"

namespace {

OffreVente *offreAvecId(QList<OffreVente> &offres, const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    for (OffreVente &o : offres) {
        if (o.id == id)
            return &o;
    }
    return nullptr;
}

} // namespace

Entreprise Store::entrepriseCourante() const
{
    return m_etat.entrepriseOffre(offreCourante());
}

void Store::modifierEntreprise(const std::optional<QString> &offre, const ChangementEntreprise &changement)
{
    const QString cible = offre ? *offre : offreCourante();
    const QString s = horodatage();
    if (OffreVente *o = offreAvecId(m_etat.offres, cible.trimmed())) {
        changement(o->entreprise);
        o->majLe = s;
    } else {
        changement(m_etat.entreprise);
    }
    marquerModifie();
}

void Store::enregistrerReglagesRelances(const ReglagesRelances &reglages, const std::optional<QString> &offre)
{
    modifierEntreprise(offre, [&](Entreprise &e) { e.relances = reglages; });
}

void Store::enregistrerArgumentaire(const std::optional<ParcoursArgumentaireSauve> &parcours,
                                    const std::optional<QString> &offre)
{
    const QString cle = m_etat.offreIdExistant(offre ? *offre : offreCourante());
    if (cle.isEmpty())
        m_etat.argumentaire = parcours;
    else if (parcours)
        m_etat.argumentairesOffres.insert(cle, *parcours);
    else
        m_etat.argumentairesOffres.remove(cle);
    marquerModifie();
}

void Store::reporterNomOffre(const std::optional<QString> &offre, const QString &ancien, const QString &nouveau)
{
    const QString n = nouveau.trimmed();
    if (n.isEmpty())
        return;
    const QString a = ancien.trimmed();
    if (a == n)
        return;
    const QString id = offre ? offre->trimmed() : QString();
    const bool avecId = !id.isEmpty();
    QString court;
    if (avecId) {
        if (const OffreVente *o = offreAvecId(m_etat.offres, id))
            court = o->nomCourt;
    } else if (m_etat.entreprise.offreParDefaut) {
        court = m_etat.entreprise.offreParDefaut->nomCourt;
    }
    court = court.trimmed();
    // A short name the user chose stays.
    if (court != a && !(avecId && court.isEmpty()))
        return;
    const QString s = horodatage();
    if (avecId) {
        if (OffreVente *o = offreAvecId(m_etat.offres, id)) {
            o->nom = premiersGraphemes(n, 120);
            o->nomCourt = premiersGraphemes(n, 60);
            o->majLe = s;
        }
    } else {
        if (!m_etat.entreprise.offreParDefaut)
            m_etat.entreprise.offreParDefaut = ReperesOffre{};
        m_etat.entreprise.offreParDefaut->nomCourt = premiersGraphemes(n, 60);
    }
    marquerModifie();
}

void Store::restaurerInstantane(const InstantaneEcosysteme &instantane)
{
    instantane.restaurer(m_etat, horodatage());
    marquerModifie();
}
