// Call flows of a sales method: the stages of a call, cleaning and checking
// the flows, completing a method from the built-in templates and installing
// a template's flows.

#include "model/method/FrameworkVente.h"

#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "model/method/ReferentielVente.h"

#include <QCoreApplication>
#include <QThread>

using namespace texteMethode;

namespace {

QList<EtapeFramework> sansTypesAppel(QList<EtapeFramework> etapes)
{
    for (EtapeFramework &e : etapes)
        e.typesAppel.clear();
    return etapes;
}

bool surFilPrincipal()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

// ---- One flow ----

std::optional<DerouleAppel> DerouleAppel::nettoye(QSet<QString> &typesVus) const
{
    const QString t = rogne(type);
    if (t.isEmpty() || t == QLatin1String("libre") || typesVus.contains(t))
        return std::nullopt;
    typesVus.insert(t);

    QList<EtapeFramework> nommes;
    for (const EtapeFramework &e : temps) {
        if (!estVide(e.nom))
            nommes.append(e);
    }
    if (nommes.isEmpty())
        return std::nullopt;

    DerouleAppel d;
    d.type = t;
    d.temps = sansTypesAppel(FrameworkVente::nettoyerEtapes(nommes)).mid(0, 30);
    d.modele = modele.isEmpty() ? QStringLiteral("maison") : modele;
    d.objectif = premiersCaracteres(rogne(objectif), 300);
    d.phraseCle = premiersCaracteres(rogne(phraseCle), 500);
    d.demo = demo && t != QLatin1String("demo");
    d.depart = rogne(depart);
    if (nombreCaracteres(d.depart) > 20)
        d.depart.clear();
    return d;
}

DerouleAppel DerouleAppel::depuisCycle(const FrameworkVente &framework, const QString &typeAppel,
                                       const QString &modele)
{
    DerouleAppel d;
    d.type = typeAppel;
    d.modele = modele;
    d.temps = sansTypesAppel(framework.etapesDuType(typeAppel));
    return d;
}

// ---- The flows of a method ----

QList<EtapeFramework> FrameworkVente::tempsAppel(const std::optional<QString> &typeAppel) const
{
    if (typeAppel && !typeAppel->isEmpty()) {
        if (const std::optional<DerouleAppel> d = deroule(*typeAppel); d && !d->temps.isEmpty())
            return d->temps;
        if (ReferentielVente::partage()->horsPhasesHistoriques(*typeAppel))
            return ModeleDeroule::deroule(QStringLiteral("simple"), *typeAppel).temps;
    }
    return etapesDuType(typeAppel);
}

QList<DerouleAppel> FrameworkVente::nettoyerDeroules() const
{
    QList<DerouleAppel> propres;
    QSet<QString> typesVus;
    for (const DerouleAppel &d : deroules) {
        if (std::optional<DerouleAppel> propre = d.nettoye(typesVus))
            propres.append(std::move(*propre));
    }
    return propres;
}

std::optional<QString> FrameworkVente::validerDeroules() const
{
    const bool principal = surFilPrincipal();
    const auto ref = ReferentielVente::partage();
    QSet<QString> typesVus;
    for (const DerouleAppel &d : deroules) {
        const QString t = rogne(d.type);
        if (t.isEmpty() || nombreCaracteres(t) > 40 || t == QLatin1String("libre"))
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Un déroulé n'a pas de type d'appel valide."));
        if (typesVus.contains(t))
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Deux déroulés pour le même type d'appel."));
        typesVus.insert(t);
        const QString nomType = principal ? ref->libelleTypeAppel(t) : t;
        if (d.temps.isEmpty())
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Le déroulé « %1 » n'a aucun temps.")).arg(nomType);
        if (d.temps.size() > 30)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "30 temps au plus dans un déroulé."));
        QSet<QString> idsVus;
        for (qsizetype i = 0; i < d.temps.size(); ++i) {
            const EtapeFramework &e = d.temps.at(i);
            if (estVide(e.nom))
                return localise(QT_TRANSLATE_NOOP("Korvalis", "Le temps %1 du déroulé « %2 » n'a pas de nom.")).arg(i + 1).arg(nomType);
            if (nombreCaracteres(e.nom) > 200)
                return localise(QT_TRANSLATE_NOOP("Korvalis", "Nom du temps %1 trop long : 200 caractères au plus.")).arg(i + 1);
            if (idsVus.contains(e.id))
                return localise(QT_TRANSLATE_NOOP("Korvalis", "Deux temps du déroulé « %1 » ont le même identifiant.")).arg(nomType);
            idsVus.insert(e.id);
            if (e.questions.size() > 8)
                return localise(QT_TRANSLATE_NOOP("Korvalis", "8 questions au plus par temps."));
            const bool texteLong = nombreCaracteres(e.objectif) > 500
                || std::any_of(e.questions.cbegin(), e.questions.cend(),
                               [](const QString &q) { return nombreCaracteres(q) > 500; });
            if (texteLong)
                return localise(QT_TRANSLATE_NOOP("Korvalis", "Un texte du déroulé « %1 » dépasse 500 caractères.")).arg(nomType);
            const bool criteresLongs = e.criteres.size() > 30
                || std::any_of(e.criteres.cbegin(), e.criteres.cend(),
                               [](const QString &c) { return nombreCaracteres(c) > 500; });
            if (criteresLongs)
                return localise(QT_TRANSLATE_NOOP("Korvalis", "Les critères du temps %1 du déroulé « %2 » sont trop longs.")).arg(i + 1).arg(nomType);
        }
    }
    return std::nullopt;
}

FrameworkVente FrameworkVente::remplacerDeroule(const DerouleAppel &nouveau, bool fusionner) const
{
    FrameworkVente f = *this;
    if (f.deroules.isEmpty())
        f.deroules = completerParDefaut().deroules;
    const auto ancien = std::find_if(f.deroules.begin(), f.deroules.end(),
                                     [&](const DerouleAppel &d) { return d.type == nouveau.type; });
    if (ancien == f.deroules.end()) {
        f.deroules.append(nouveau);
        return f;
    }
    if (!fusionner) {
        *ancien = nouveau;
        return f;
    }
    ancien->type = nouveau.type;
    ancien->modele = nouveau.modele;
    ancien->temps = nouveau.temps;
    if (!nouveau.objectif.isEmpty())
        ancien->objectif = nouveau.objectif;
    if (!nouveau.phraseCle.isEmpty())
        ancien->phraseCle = nouveau.phraseCle;
    if (!nouveau.depart.isEmpty())
        ancien->depart = nouveau.depart;
    if (nouveau.demo)
        ancien->demo = true;
    return f;
}

// ---- Completing a method ----

const QList<EtapeFramework> &etapesIntegrees()
{
    static const QList<EtapeFramework> etapes = [] {
        QList<EtapeFramework> toutes;
        const QStringList methodes{QStringLiteral("spin"), QStringLiteral("bant"), QStringLiteral("meddic"),
                                   QStringLiteral("soncas"), QStringLiteral("aucune")};
        for (const bool anglais : {false, true}) {
            for (const QString &m : methodes)
                toutes.append(FrameworkVente::etapesParDefaut(m, anglais).etapes);
        }
        for (const auto *modeles : {&ModeleCycle::modelesFR(), &ModeleCycle::modelesEN()}) {
            for (const ModeleCycle &m : *modeles)
                toutes.append(m.etapes);
        }
        for (const auto &[modele, etape] : ModeleCycle::anciennesEtapes())
            toutes.append(etape);
        return toutes;
    }();
    return etapes;
}

bool EtapeFramework::estPersonnalisee() const
{
    const QList<EtapeFramework> &integrees = etapesIntegrees();
    return std::none_of(integrees.cbegin(), integrees.cend(),
                        [this](const EtapeFramework &m) { return memeContenuQue(m); });
}

namespace {

// The steps of a SONCAS method brought to the neutral cycle, where the user
// has not changed them.
QList<EtapeFramework> etapesSansSoncas(const QList<EtapeFramework> &etapes, bool anglais)
{
    const QList<EtapeFramework> soncas = FrameworkVente::etapesParDefaut(QStringLiteral("soncas"), anglais).etapes;
    const QList<EtapeFramework> neutres = FrameworkVente::etapesParDefaut(QStringLiteral("aucune"), anglais).etapes;
    const auto parId = [](const QList<EtapeFramework> &liste, const QString &id) -> const EtapeFramework * {
        for (const EtapeFramework &e : liste) {
            if (e.id == id)
                return &e;
        }
        return nullptr;
    };
    QList<EtapeFramework> resultat;
    for (const EtapeFramework &e : etapes) {
        const EtapeFramework *a = parId(soncas, e.id);
        const EtapeFramework *b = parId(neutres, e.id);
        if (!a || !b || !e.memeContenuQue(*a)) {
            resultat.append(e);
            continue;
        }
        EtapeFramework n = *b;
        n.poids = e.poids;
        n.typesAppel = e.typesAppel;
        n.phase = e.phase;
        resultat.append(std::move(n));
    }
    return resultat;
}

} // namespace

FrameworkVente FrameworkVente::completerParDefaut() const
{
    if (!deroules.isEmpty())
        return *this;
    const auto ref = ReferentielVente::partage();
    const QString m = methode.isEmpty() ? QStringLiteral("perso") : methode;

    FrameworkVente f = *this;
    for (const QString &t : ref->typesPourMethode()) {
        DerouleAppel d;
        if (m == QLatin1String("bant") || m == QLatin1String("meddic")) {
            d = DerouleAppel::depuisCycle(*this, t, QStringLiteral("conserve"));
        } else if (m == QLatin1String("perso")) {
            d = DerouleAppel::depuisCycle(*this, t, QStringLiteral("maison"));
        } else {
            const QList<EtapeFramework> choisies = etapesDuType(t);
            const bool personnalisees = std::any_of(choisies.cbegin(), choisies.cend(),
                                                    [](const EtapeFramework &e) { return e.estPersonnalisee(); });
            if (personnalisees) {
                d.type = t;
                d.modele = QStringLiteral("conserve");
                d.temps = sansTypesAppel(choisies);
            } else {
                const bool spin = m == QLatin1String("spin") && t == QLatin1String("decouverte");
                d = ModeleDeroule::deroule(spin ? QStringLiteral("spin") : QStringLiteral("simple"), t);
            }
        }
        if (!d.temps.isEmpty())
            f.deroules.append(std::move(d));
    }

    f.qualification = GrilleQualification::remplacerMethodeRetiree(qualification);
    if (!f.qualification)
        f.qualification = GrilleQualification::modele(GrilleQualification::methodeConnue(m));
    if (!f.qualification)
        f.qualification = ref->grilles().first();

    if (m == QLatin1String("soncas")) {
        f.etapes = etapesSansSoncas(etapes, ref->anglais());
        f.methode = QStringLiteral("aucune");
        if (f.nom == QLatin1String("Framework SONCAS"))
            f.nom = QStringLiteral("Votre Framework");
        f.description.remove(QStringLiteral(", avec SONCAS pour parler au bon levier de motivation"));
    }
    return f;
}

FrameworkVente FrameworkVente::appliquerModeleDeroule(const QString &modele,
                                                      const std::optional<QStringList> &typesAppel) const
{
    FrameworkVente f = deroules.isEmpty() ? completerParDefaut() : *this;
    const QStringList couverts = ModeleDeroule::typesAppel(modele);
    for (const QString &t : typesAppel.value_or(couverts)) {
        if (couverts.contains(t))
            f = f.remplacerDeroule(ModeleDeroule::deroule(modele, t), true);
    }
    return f;
}
