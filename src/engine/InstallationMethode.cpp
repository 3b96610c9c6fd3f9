#include "engine/InstallationMethode.h"

#include "engine/ModeleDeroule.h"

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

} // namespace installationMethode
