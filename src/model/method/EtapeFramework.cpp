#include "model/method/EtapeFramework.h"

#include "model/method/EcritureMethode.h"
#include "ground/EcrivainJSON.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

using namespace texteMethode;
using ecritureMethode::champNonVide;

// ---- ObjectionEtape ----

std::optional<ObjectionEtape> ObjectionEtape::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ObjectionEtape o;
    o.texte = l.decoderTexteSouple("texte");
    o.reponse = l.decoderTexteSouple("reponse");
    o.objectionId = l.decoderTexteOptionnel("objectionId");
    return o;
}

void ObjectionEtape::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("texte", texte);
    champNonVide(e, "reponse", reponse);
    champNonVide(e, "objectionId", objectionId);
    e.finObjet();
}

std::optional<ObjectionEtape> ObjectionEtape::nettoyee() const
{
    ObjectionEtape o = *this;
    o.texte = premiersCaracteres(rogne(texte), 500);
    o.reponse = premiersCaracteres(rogne(reponse), 1000);
    if (o.texte.isEmpty())
        return std::nullopt;
    return o;
}

size_t qHash(const ObjectionEtape &o, size_t seed)
{
    return qHashMulti(seed, o.texte, o.reponse, o.objectionId.value_or(QString()), o.objectionId.has_value());
}

// ---- EtapeFramework ----

std::optional<EtapeFramework> EtapeFramework::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    EtapeFramework e;
    e.id = l.decoderTexteSouple("id");
    e.nom = l.decoderTexteSouple("nom");
    e.criteres = l.decoderListeTextes("criteres");
    e.poids = std::clamp(l.decoderNombreSouple("poids").value_or(0.0), 0.0, 100.0);
    e.objectif = l.decoderTexteSouple("objectif");
    e.questions = l.decoderListeTextes("questions");
    e.transition = l.decoderTexteSouple("transition");
    e.typesAppel = l.decoderListeTextes("typesAppel");
    e.objections = l.decoderListeSouple<ObjectionEtape>("objections");
    e.objections.removeIf([](const ObjectionEtape &o) { return estVide(o.texte); });
    e.phase = l.decoderTexteSouple("phase");
    return e;
}

void EtapeFramework::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.champ("criteres", criteres);
    e.champ("poids", poids);
    champNonVide(e, "objectif", objectif);
    champNonVide(e, "questions", questions);
    champNonVide(e, "transition", transition);
    champNonVide(e, "typesAppel", typesAppel);
    champNonVide(e, "objections", objections);
    champNonVide(e, "phase", phase);
    e.finObjet();
}

EtapeFramework EtapeFramework::nettoyee(qsizetype index, QSet<QString> &idsVus) const
{
    EtapeFramework e = *this;
    e.nom = rogne(nom);
    e.objectif = premiersCaracteres(rogne(objectif), 500);
    e.transition = premiersCaracteres(rogne(transition), 500);

    e.questions.clear();
    for (const QString &q : questions) {
        QString propre = premiersCaracteres(rogne(q), 500);
        if (!propre.isEmpty() && e.questions.size() < 8)
            e.questions.append(std::move(propre));
    }

    e.criteres.clear();
    for (const QString &c : criteres) {
        QString propre = rogne(c);
        if (!propre.isEmpty())
            e.criteres.append(std::move(propre));
    }

    e.typesAppel.clear();
    for (const QString &t : typesAppel) {
        QString propre = rogne(t);
        if (!propre.isEmpty() && nombreCaracteres(propre) <= 40 && !e.typesAppel.contains(propre))
            e.typesAppel.append(std::move(propre));
    }

    e.phase = rogne(phase);
    if (nombreCaracteres(e.phase) > 40)
        e.phase.clear();

    e.objections.clear();
    for (const ObjectionEtape &o : objections) {
        if (e.objections.size() >= 10)
            break;
        if (std::optional<ObjectionEtape> propre = o.nettoyee())
            e.objections.append(std::move(*propre));
    }

    QString ident = rogne(id);
    if (ident.isEmpty()) {
        ident = premiersCaracteres(identifiantEtape(e.nom), 40);
        if (ident.isEmpty())
            ident = QStringLiteral("etape_%1").arg(index + 1);
    }
    while (idsVus.contains(ident))
        ident += QStringLiteral("_%1").arg(index + 1);
    idsVus.insert(ident);
    e.id = premiersCaracteres(ident, 60);

    e.poids = std::isnan(poids) ? 0.0 : std::clamp(std::round(poids), 0.0, 100.0);
    return e;
}

bool EtapeFramework::aUnGuide() const
{
    if (!estVide(objectif) || !estVide(transition))
        return true;
    return std::any_of(questions.cbegin(), questions.cend(), [](const QString &q) { return !estVide(q); });
}

QString EtapeFramework::phraseAffichee() const
{
    for (const QString &q : questions) {
        // Only spaces and tabs make a question blank here.
        const bool blanche = std::all_of(q.cbegin(), q.cend(), [](QChar c) {
            return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
        });
        if (!blanche)
            return q;
    }
    return transition;
}

bool EtapeFramework::memeContenuQue(const EtapeFramework &m) const
{
    return id == m.id && cleComparaison(nom) == cleComparaison(m.nom) && objectif == m.objectif
        && questions == m.questions && criteres == m.criteres && transition == m.transition
        && objections == m.objections;
}

size_t qHash(const EtapeFramework &e, size_t seed)
{
    // -0 and 0 are equal weights and must hash alike.
    const double poids = e.poids == 0 ? 0.0 : e.poids;
    size_t h = qHashMulti(seed, e.id, e.nom, e.criteres, poids, e.objectif, e.questions, e.transition,
                          e.typesAppel, e.phase);
    for (const ObjectionEtape &o : e.objections)
        h = qHash(o, h);
    return h;
}
