#include "store/InstantaneEcosysteme.h"

#include "store/RegleOffres.h"

#include <QHash>

namespace {

template<typename T>
QList<T> sansDates(QList<T> liste)
{
    for (T &r : liste)
        r.majLe.clear();
    return liste;
}

// The offer's records become `voulus`: the other offers' records keep their
// place, the offer's come after them. A restored record is stamped when it
// differs from the stored one with its id, dates aside.
template<typename T>
void remettre(const Etat &etat, QList<T> &liste, const QList<T> &voulus, const QString &cle, const QString &le)
{
    QHash<QString, T> actuels;
    QList<T> resultat;
    for (const T &r : std::as_const(liste)) {
        if (!etat.offres.isEmpty() && etat.offreIdExistant(r.offreId) != cle) {
            resultat.append(r);
            continue;
        }
        T sansDate = r;
        sansDate.majLe.clear();
        actuels.insert(r.id, sansDate);
    }
    for (T r : voulus) {
        T compare = r;
        compare.majLe.clear();
        const auto it = actuels.constFind(r.id);
        if (it == actuels.cend() || !(*it == compare))
            r.majLe = le;
        resultat.append(r);
    }
    liste = resultat;
}

std::optional<ParcoursArgumentaireSauve> parcoursDe(const Etat &etat, const QString &cle)
{
    if (cle.isEmpty())
        return etat.argumentaire;
    const auto it = etat.argumentairesOffres.constFind(cle);
    return it == etat.argumentairesOffres.cend() ? std::nullopt : std::optional(*it);
}

} // namespace

InstantaneEcosysteme InstantaneEcosysteme::capturer(const Etat &etat, const QString &offre)
{
    InstantaneEcosysteme i;
    i.offre = offre.trimmed();
    i.entreprise = etat.entrepriseOffre(i.offre);
    i.profils = regleOffres::deLOffre(etat, etat.profilsClients, i.offre);
    i.objections = regleOffres::deLOffre(etat, etat.objections, i.offre);
    i.frameworks = regleOffres::deLOffre(etat, etat.frameworks, i.offre);
    i.methode = etat.reglages.methode;
    i.registre = etat.registre(i.offre);
    i.parcours = parcoursDe(etat, etat.offreIdExistant(i.offre));
    return i;
}

bool InstantaneEcosysteme::memeContenu(const InstantaneEcosysteme &autre) const
{
    return offre == autre.offre && entreprise == autre.entreprise && methode == autre.methode
        && registre == autre.registre && parcours == autre.parcours && sansDates(profils) == sansDates(autre.profils)
        && sansDates(objections) == sansDates(autre.objections)
        && sansDates(frameworks) == sansDates(autre.frameworks);
}

void InstantaneEcosysteme::restaurer(Etat &etat, const QString &le) const
{
    const QString cle = etat.offreIdExistant(offre);
    if (!offre.isEmpty() && cle.isEmpty())
        return;
    if (etat.entrepriseOffre(cle) != entreprise)
        etat.definirEntreprise(entreprise, cle, le);
    remettre(etat, etat.profilsClients, profils, cle, le);
    remettre(etat, etat.objections, objections, cle, le);
    remettre(etat, etat.frameworks, frameworks, cle, le);
    etat.reglages.methode = methode;
    etat.definirRegistre(registre, cle, le);
    if (cle.isEmpty())
        etat.argumentaire = parcours;
    else if (parcours)
        etat.argumentairesOffres.insert(cle, *parcours);
    else
        etat.argumentairesOffres.remove(cle);
}
