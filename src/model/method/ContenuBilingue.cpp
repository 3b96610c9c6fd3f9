#include "model/method/ContenuBilingue.h"

#include "model/method/ModeleCycle.h"
#include "model/method/ReferentielVente.h"

#include <algorithm>

using texteMethode::cleComparaison;

namespace contenuBilingue {

namespace {

const EtapeFramework *premiereDeMemeId(const QList<EtapeFramework> &etapes, const QString &id)
{
    for (const EtapeFramework &e : etapes) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

void apparier(const QList<EtapeFramework> &fr, const QList<EtapeFramework> &en,
              QList<std::pair<EtapeFramework, EtapeFramework>> &paires)
{
    for (const EtapeFramework &e : fr) {
        if (const EtapeFramework *a = premiereDeMemeId(en, e.id))
            paires.append({e, *a});
    }
}

const ModeleCycle *modeleAnglais(const QString &id)
{
    for (const ModeleCycle &m : ModeleCycle::modelesEN()) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

QStringList questionsRecrites(const QStringList &questions)
{
    QStringList r;
    r.reserve(questions.size());
    for (const QString &q : questions)
        r.append(phraseRecrite(q));
    return r;
}

// The step `e` with the texts of the built-in step `t` of the other language.
EtapeFramework traduite(const EtapeFramework &e, const EtapeFramework &t)
{
    EtapeFramework r = e;
    r.nom = t.nom;
    r.criteres = t.criteres;
    r.objectif = t.objectif;
    r.questions = t.questions;
    r.transition = t.transition;
    r.objections = t.objections;
    return r;
}

const QList<EtapeFramework> *tempsDe(const ContenusLangue &c, const QString &modele, const QString &type)
{
    const auto m = c.deroules.constFind(modele);
    if (m == c.deroules.cend())
        return nullptr;
    const auto t = m->constFind(type);
    return t == m->cend() ? nullptr : &*t;
}

} // namespace

const QList<std::pair<EtapeFramework, EtapeFramework>> &pairesEtapes()
{
    static const QList<std::pair<EtapeFramework, EtapeFramework>> paires = [] {
        QList<std::pair<EtapeFramework, EtapeFramework>> liste;
        for (const ModeleCycle &fr : ModeleCycle::modelesFR()) {
            if (const ModeleCycle *en = modeleAnglais(fr.id))
                apparier(fr.etapes, en->etapes, liste);
        }
        for (const char *m : {"spin", "bant", "meddic", "soncas", "aucune"}) {
            const QString methode = QString::fromLatin1(m);
            apparier(FrameworkVente::etapesParDefaut(methode, false).etapes,
                     FrameworkVente::etapesParDefaut(methode, true).etapes, liste);
        }
        return liste;
    }();
    return paires;
}

const QList<std::pair<QString, QString>> &pairesTitres()
{
    static const QList<std::pair<QString, QString>> paires = [] {
        QList<std::pair<QString, QString>> liste = {
            {QStringLiteral("Votre Framework"), QStringLiteral("Your Framework")},
            {QStringLiteral("Mon cycle"), QStringLiteral("My cycle")},
            {QStringLiteral("Votre cycle de vente en quatre étapes, et le déroulé de chaque type d'appel."),
             QStringLiteral("Your sales cycle in four stages, and the call flow for each call type.")},
        };
        for (const ModeleCycle &fr : ModeleCycle::modelesFR()) {
            if (const ModeleCycle *en = modeleAnglais(fr.id)) {
                liste.append({fr.nom, en->nom});
                liste.append({fr.description, en->description});
            }
        }
        return liste;
    }();
    return paires;
}

QString phraseRecrite(const QString &texte)
{
    return ReferentielVente::partage()->phrasesRecrites().value(texte, texte);
}

EtapeFramework migrerModeleDeroule(const EtapeFramework &etape)
{
    EtapeFramework e = etape;
    e.objectif = phraseRecrite(etape.objectif);
    e.questions = questionsRecrites(etape.questions);
    e.transition = phraseRecrite(etape.transition);
    return e;
}

ItemQualification reecrireQuestionsItem(const ItemQualification &item)
{
    ItemQualification i = item;
    i.questions = questionsRecrites(item.questions);
    return i;
}

namespace {

// The comparison of `correspond` with the rewritten phrases at hand: a whole
// method compares each of its steps with every built-in one.
bool correspondSelon(const EtapeFramework &e, const EtapeFramework &m, const QHash<QString, QString> &phrases)
{
    const auto recrite = [&phrases](const QString &t) { return phrases.value(t, t); };
    if (e.id != m.id || e.criteres != m.criteres || !(e.objections == m.objections)
        || recrite(e.objectif) != recrite(m.objectif) || recrite(e.transition) != recrite(m.transition)
        || e.questions.size() != m.questions.size())
        return false;
    for (qsizetype i = 0; i < e.questions.size(); ++i) {
        if (recrite(e.questions.at(i)) != recrite(m.questions.at(i)))
            return false;
    }
    return cleComparaison(e.nom) == cleComparaison(m.nom);
}

} // namespace

bool correspond(const EtapeFramework &e, const EtapeFramework &m)
{
    return correspondSelon(e, m, ReferentielVente::partage()->phrasesRecrites());
}

DerouleAppel traduireDeroule(const DerouleAppel &deroule, bool versAnglais)
{
    DerouleAppel d = deroule;
    for (EtapeFramework &e : d.temps)
        e = migrerModeleDeroule(e);
    const auto ref = ReferentielVente::partage();
    const ContenusLangue &source = versAnglais ? ref->contenusFR() : ref->contenusEN();
    const ContenusLangue &cible = versAnglais ? ref->contenusEN() : ref->contenusFR();
    const QList<EtapeFramework> *tempsSource = tempsDe(source, d.modele, d.type);
    const QList<EtapeFramework> *tempsCible = tempsDe(cible, d.modele, d.type);
    if (!tempsSource || !tempsCible)
        return d;
    for (EtapeFramework &e : d.temps) {
        const bool reconnue = std::any_of(tempsSource->cbegin(), tempsSource->cend(), [&](const EtapeFramework &s) {
            return correspondSelon(e, s, ref->phrasesRecrites());
        });
        if (!reconnue)
            continue;
        if (const EtapeFramework *t = premiereDeMemeId(*tempsCible, e.id))
            e = traduite(e, *t);
    }
    return d;
}

FrameworkVente traduireFramework(const FrameworkVente &framework, bool versAnglais)
{
    const auto ref = ReferentielVente::partage();
    FrameworkVente f = framework;
    f.nom = traduireTitre(framework.nom, versAnglais);
    f.description = traduireTitre(framework.description, versAnglais);
    for (EtapeFramework &e : f.etapes) {
        e = migrerModeleDeroule(e);
        for (const auto &[fr, en] : pairesEtapes()) {
            const EtapeFramework &source = versAnglais ? fr : en;
            if (correspondSelon(e, source, ref->phrasesRecrites())) {
                e = traduite(e, versAnglais ? en : fr);
                break;
            }
        }
    }
    for (DerouleAppel &d : f.deroules)
        d = traduireDeroule(d, versAnglais);
    if (f.qualification)
        f.qualification = traduireGrille(*f.qualification, versAnglais);
    return f;
}

ItemQualification traduireItem(const ItemQualification &item, const QString &methode, bool versAnglais)
{
    const ItemQualification i = reecrireQuestionsItem(item);
    const auto ref = ReferentielVente::partage();
    const ContenusLangue &source = versAnglais ? ref->contenusFR() : ref->contenusEN();
    const ContenusLangue &cible = versAnglais ? ref->contenusEN() : ref->contenusFR();

    QStringList candidates{methode};
    QStringList ids = source.grilles.keys();
    std::sort(ids.begin(), ids.end());
    candidates += ids;
    candidates.removeAll(QString());

    const QString cleNom = cleComparaison(i.nom);
    for (const QString &grille : candidates) {
        const QList<ItemQualification> itemsSource = source.grilles.value(grille);
        const bool reconnu = std::any_of(itemsSource.cbegin(), itemsSource.cend(), [&](const ItemQualification &s) {
            return s.id == i.id && cleComparaison(s.nom) == cleNom && s.pourquoi == i.pourquoi
                && s.questions == i.questions;
        });
        if (!reconnu)
            continue;
        for (const ItemQualification &t : cible.grilles.value(grille)) {
            if (t.id == i.id) {
                ItemQualification r = i;
                r.nom = t.nom;
                r.pourquoi = t.pourquoi;
                r.questions = t.questions;
                return r;
            }
        }
    }
    return i;
}

GrilleQualification traduireGrille(const GrilleQualification &grille, bool versAnglais)
{
    GrilleQualification g = grille;
    for (ItemQualification &i : g.items)
        i = traduireItem(i, grille.methode, versAnglais);
    if (versAnglais && g.nom == QLatin1String("Ma grille"))
        g.nom = QStringLiteral("My scorecard");
    else if (!versAnglais && g.nom == QLatin1String("My scorecard"))
        g.nom = QStringLiteral("Ma grille");
    return g;
}

BriefQualification traduireQualificationBrief(const BriefQualification &ligne, bool versAnglais)
{
    BriefQualification r = ligne;
    const auto ref = ReferentielVente::partage();
    const ContenusLangue &source = versAnglais ? ref->contenusFR() : ref->contenusEN();
    const ContenusLangue &cible = versAnglais ? ref->contenusEN() : ref->contenusFR();
    QStringList grilles = source.grilles.keys();
    std::sort(grilles.begin(), grilles.end());
    const auto parId = [&](const QList<ItemQualification> &items) -> const ItemQualification * {
        for (const ItemQualification &i : items) {
            if (i.id == ligne.itemId)
                return &i;
        }
        return nullptr;
    };
    for (const QString &grille : grilles) {
        const QList<ItemQualification> itemsSource = source.grilles.value(grille);
        const QList<ItemQualification> itemsCible = cible.grilles.value(grille);
        const ItemQualification *s = parId(itemsSource);
        const ItemQualification *t = parId(itemsCible);
        if (!s || !t)
            continue;
        if (cleComparaison(ligne.nom) == cleComparaison(s->nom) && t->nom != s->nom)
            r.nom = t->nom;
        const qsizetype position = s->questions.indexOf(ligne.question);
        if (position >= 0 && position < t->questions.size())
            r.question = t->questions.at(position);
    }
    return r;
}

QString traduireTitre(const QString &texte, bool versAnglais)
{
    for (const auto &[fr, en] : pairesTitres()) {
        const QString &source = versAnglais ? fr : en;
        if (source == texte && fr != en)
            return versAnglais ? en : fr;
    }
    return texte;
}

bool estQuestionConnue(const QString &question)
{
    return ReferentielVente::partage()->questionsConnues().contains(question);
}

} // namespace contenuBilingue
