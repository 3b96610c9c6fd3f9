#include "model/method/ContenuIntegre.h"

namespace contenuIntegre {

QStringList textes(std::initializer_list<const char *> liste)
{
    QStringList t;
    t.reserve(qsizetype(liste.size()));
    for (const char *s : liste)
        t.append(QString::fromUtf8(s));
    return t;
}

EtapeFramework etape(const StructureEtape &s, const TextesEtape &t)
{
    EtapeFramework e;
    e.id = QString::fromUtf8(s.id);
    e.nom = QString::fromUtf8(t.nom);
    e.criteres = textes(t.criteres);
    e.poids = s.poids;
    e.objectif = QString::fromUtf8(t.objectif);
    e.questions = textes(t.questions);
    e.transition = QString::fromUtf8(t.transition);
    e.typesAppel = textes(s.typesAppel);
    ObjectionEtape o;
    o.texte = QString::fromUtf8(t.objection);
    o.reponse = QString::fromUtf8(t.reponse);
    e.objections = {o};
    e.phase = QString::fromUtf8(s.phase);
    return e;
}

} // namespace contenuIntegre
