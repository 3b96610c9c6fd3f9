#include "model/method/EtapeFramework.h"

#include "ground/ChampsJSON.h"

#include "model/method/EcritureMethode.h"
#include "ground/EcrivainJSON.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

using namespace texteMethode;
using ecritureMethode::champNonVide;

// ---- ObjectionEtape ----

namespace {
constexpr std::array champsObjectionEtape{
    champ<&ObjectionEtape::texte>("texte"),
    champSiNonVide<&ObjectionEtape::reponse>("reponse"),
    champSiNonVide<&ObjectionEtape::objectionId>("objectionId"),
};
} // namespace

std::optional<ObjectionEtape> ObjectionEtape::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsObjectionEtape);
}

void ObjectionEtape::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsObjectionEtape);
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

namespace {
constexpr std::array champsEtapeFramework{
    champ<&EtapeFramework::id>("id"),
    champ<&EtapeFramework::nom>("nom"),
    champ<&EtapeFramework::criteres>("criteres"),
    champ<&EtapeFramework::poids>("poids", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.poids = std::clamp(l.decoderNombreSouple(cle).value_or(0.0), 0.0, 100.0); }),
    champSiNonVide<&EtapeFramework::objectif>("objectif"),
    champSiNonVide<&EtapeFramework::questions>("questions"),
    champSiNonVide<&EtapeFramework::transition>("transition"),
    champSiNonVide<&EtapeFramework::typesAppel>("typesAppel"),
    champSiNonVide<&EtapeFramework::objections>("objections",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.objections = l.decoderListeSouple<ObjectionEtape>(cle);
            r.objections.removeIf([](const ObjectionEtape &o) { return estVide(o.texte); });
        }),
    champSiNonVide<&EtapeFramework::phase>("phase"),
};
} // namespace

std::optional<EtapeFramework> EtapeFramework::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsEtapeFramework);
}

void EtapeFramework::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEtapeFramework);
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
