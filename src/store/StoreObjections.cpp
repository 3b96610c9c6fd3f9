// The objection library of each offer: reads, storage of one objection, the
// replacement of an offer's whole library and the change protocol.

#include "store/Store.h"

#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"

QList<ObjectionLib> Store::objectionsDeLOffre(const std::optional<QString> &offre) const
{
    return regleOffres::deLOffre(m_etat, m_etat.objections, offre);
}

QList<ObjectionLib> Store::objectionsOffreCourante() const
{
    return objectionsDeLOffre(offreCourante());
}

ObjectionLib Store::enregistrerObjection(ObjectionLib o)
{
    parIdentifiant::dater(o, QStringLiteral("ob"), horodatage());
    if (!o.offreId && parIdentifiant::position(m_etat.objections, o.id) < 0)
        o.offreId = regleOffres::offreNouvelEnregistrement(m_etat);
    parIdentifiant::remplacerOuAjouter(m_etat.objections, o);
    marquerModifie();
    return o;
}

void Store::enregistrerObjectionsDeLOffre(QList<ObjectionLib> objections, const std::optional<QString> &offre)
{
    const QString k = m_etat.offreIdExistant(offre ? *offre : offreCourante());
    for (ObjectionLib &o : objections) {
        parIdentifiant::dater(o, QStringLiteral("ob"), horodatage());
        o.offreId = regleOffres::offreOuAucune(k);
    }
    QList<ObjectionLib> resultat;
    for (const ObjectionLib &o : std::as_const(m_etat.objections)) {
        if (m_etat.offreIdExistant(o.offreId) != k)
            resultat.append(o);
    }
    resultat.append(objections);
    m_etat.objections = resultat;
    marquerModifie();
}

void Store::modifierObjection(const QString &id, const ChangementObjection &changement)
{
    const qsizetype i = parIdentifiant::position(m_etat.objections, id);
    if (i < 0)
        return;
    ObjectionLib &o = m_etat.objections[i];
    changement(o);
    o.id = id;
    o.majLe = horodatage();
    marquerModifie();
}
