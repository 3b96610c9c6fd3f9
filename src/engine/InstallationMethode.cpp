#include "engine/InstallationMethode.h"

#include "model/method/ContenuBilingue.h"
#include "model/method/ModeleDeroule.h"
#include "model/method/TexteMethode.h"

#include <QSet>

#include <algorithm>

namespace installationMethode {

FrameworkVente adoption(const FrameworkVente &framework)
{
    FrameworkVente f = framework;
    f.actif = true;
    f.parDefaut = true;
    if (f.deroules.isEmpty())
        f.deroules = ModeleDeroule::deroules(QStringLiteral("simple"));
    if (!f.qualification)
        f.qualification = f.grilleEffective();
    return f;
}

FrameworkVente avecGrille(const FrameworkVente &actif, const GrilleQualification &grille)
{
    FrameworkVente f = actif.cadreDeTravail();
    f.qualification = grille;
    static const QStringList integrees{QStringLiteral("bant"), QStringLiteral("meddic"), QStringLiteral("champ"),
                                       QStringLiteral("spiced")};
    if (integrees.contains(grille.methode))
        f.methode = grille.methode;
    return f;
}

AssuranceOffre assurerFrameworkOffre(bool droits, bool onboarde, const QList<FrameworkVente> &frameworksDeLOffre,
                                     const QString &methodeReglages,
                                     const std::optional<FrameworkVente> &frameworkReglages, bool anglais)
{
    AssuranceOffre r;
    if (!droits || !onboarde)
        return r;
    const bool dejaActif = std::any_of(frameworksDeLOffre.cbegin(), frameworksDeLOffre.cend(),
                                       [](const FrameworkVente &f) { return f.actif && f.parDefaut; });
    if (dejaActif)
        return r;
    if (frameworkReglages && frameworkReglages->actif) {
        r.action = AssuranceOffre::Action::RendreParDefaut;
        r.framework = *frameworkReglages;
        r.framework.parDefaut = true;
        if (r.framework.methode.isEmpty())
            r.framework.methode = QStringLiteral("perso");
        return r;
    }
    static const QStringList methodes{QStringLiteral("spin"), QStringLiteral("bant"), QStringLiteral("meddic"),
                                      QStringLiteral("soncas")};
    if (methodes.contains(methodeReglages)) {
        r.action = AssuranceOffre::Action::Creer;
        r.framework = FrameworkVente::etapesParDefaut(methodeReglages, anglais);
    }
    return r;
}

std::optional<FrameworkVente> completerFrameworkActif(bool droits, bool onboarde,
                                                      const std::optional<FrameworkVente> &actif)
{
    if (!droits || !onboarde || !actif || !actif->deroules.isEmpty())
        return std::nullopt;
    FrameworkVente complet = actif->completerParDefaut();
    if (complet.deroules.isEmpty())
        return std::nullopt;
    return complet;
}

bool retirerFrameworkCree(QList<FrameworkVente> &frameworks, QString &methodeReglages, const QString &id)
{
    const bool retire = frameworks.removeIf([&](const FrameworkVente &f) { return f.id == id; }) > 0;
    const bool reglage = methodeReglages == id;
    if (reglage)
        methodeReglages = QStringLiteral("aucune");
    return retire || reglage;
}

namespace {

// The keys under which an objection's wording is known: its own, and for a
// built-in objection the wording of the same objection in the other language.
QStringList clesFormulations(const ObjectionEtape &objection)
{
    QStringList cles{texteMethode::cleComparaison(objection.texte)};
    for (const auto &[fr, en] : contenuBilingue::pairesEtapes()) {
        const qsizetype n = std::min(fr.objections.size(), en.objections.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QString &a = fr.objections.at(i).texte;
            const QString &b = en.objections.at(i).texte;
            if (a == objection.texte || b == objection.texte) {
                cles.append(texteMethode::cleComparaison(a));
                cles.append(texteMethode::cleComparaison(b));
            }
        }
    }
    return cles;
}

} // namespace

QList<ObjectionEtape> objectionsHorsBibliotheque(const QList<EtapeFramework> &etapes,
                                                 const QStringList &idsBibliotheque,
                                                 const QStringList &libellesBibliotheque)
{
    QSet<QString> connues;
    for (const QString &l : libellesBibliotheque)
        connues.insert(texteMethode::cleComparaison(l));
    QList<ObjectionEtape> absentes;
    for (const EtapeFramework &e : etapes) {
        for (const ObjectionEtape &o : e.objections) {
            if (o.objectionId && idsBibliotheque.contains(*o.objectionId))
                continue;
            const QStringList cles = clesFormulations(o);
            if (std::any_of(cles.cbegin(), cles.cend(), [&](const QString &c) { return connues.contains(c); }))
                continue;
            // A wording met again in a later step is the same objection.
            for (const QString &c : cles)
                connues.insert(c);
            absentes.append(o);
        }
    }
    return absentes;
}

} // namespace installationMethode
