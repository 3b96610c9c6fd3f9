// What a sales method shows call type by call type: the call types it covers,
// the objective, key phrase, demo and stages of each call, the objections to
// prepare, and the edits made one call type at a time.

#include "model/method/FrameworkVente.h"

#include "model/method/ModeleDeroule.h"
#include "model/method/ReferentielVente.h"

using namespace texteMethode;

QStringList typesAppelStandard()
{
    return ReferentielVente::partage()->typesAppelStandard();
}

FrameworkVente FrameworkVente::cadreDeTravail() const
{
    return deroules.isEmpty() ? completerParDefaut() : *this;
}

DerouleAppel FrameworkVente::derouleDuType(const QString &typeAppel) const
{
    if (std::optional<DerouleAppel> d = cadreDeTravail().deroule(typeAppel))
        return *d;
    return ModeleDeroule::deroule(QStringLiteral("simple"), typeAppel);
}

QStringList FrameworkVente::typesAppelCouverts(const FrameworkVente *framework)
{
    const QStringList standard = typesAppelStandard();
    if (!framework)
        return standard;
    const auto retenus = [&standard](const QStringList &noms) {
        QStringList liste;
        for (const QString &t : standard) {
            if (noms.contains(t))
                liste.append(t);
        }
        return liste;
    };
    if (framework->appels) {
        const QStringList choisis = retenus(*framework->appels);
        if (!choisis.isEmpty())
            return choisis;
    }
    // A step covers the call types it lists, and the call type named by its id.
    QStringList nommes;
    for (const EtapeFramework &e : framework->etapes) {
        nommes += e.typesAppel;
        nommes.append(e.id);
    }
    const QStringList parEtapes = retenus(nommes);
    return parEtapes.isEmpty() ? standard : parEtapes;
}

FrameworkVente FrameworkVente::couvrirTypeAppel(const QString &typeAppel, bool actif) const
{
    QStringList liste = typesAppelCouverts();
    if (actif) {
        if (!liste.contains(typeAppel))
            liste.append(typeAppel);
    } else {
        liste.removeAll(typeAppel);
    }
    if (liste.isEmpty())
        return *this;
    FrameworkVente f = *this;
    QStringList appelsStandard;
    for (const QString &t : typesAppelStandard()) {
        if (liste.contains(t))
            appelsStandard.append(t);
    }
    f.appels = appelsStandard;
    return f;
}

std::optional<EtapeFramework> FrameworkVente::etapePourType(const QString &typeAppel) const
{
    for (const EtapeFramework &e : etapes) {
        if (e.id == typeAppel)
            return e;
    }
    std::optional<EtapeFramework> seule;
    for (const EtapeFramework &e : etapes) {
        if (e.typesAppel == QStringList{typeAppel}) {
            if (seule)
                return std::nullopt;
            seule = e;
        }
    }
    return seule;
}

QString FrameworkVente::objectifDeroule(const QString &typeAppel) const
{
    const QString duDeroule = rogne(derouleDuType(typeAppel).objectif);
    if (!duDeroule.isEmpty())
        return duDeroule;
    if (const std::optional<EtapeFramework> e = etapePourType(typeAppel)) {
        const QString deLEtape = rogne(e->objectif);
        if (!deLEtape.isEmpty())
            return deLEtape;
    }
    if (const std::optional<LigneTypeAppel> t = ReferentielVente::partage()->typeAppel(typeAppel))
        return t->objectif;
    return {};
}

std::pair<QString, bool> FrameworkVente::phraseCle(const QString &typeAppel, const QStringList &accroches) const
{
    const QString propre = rogne(derouleDuType(typeAppel).phraseCle);
    if (!propre.isEmpty())
        return {propre, false};
    // A customer profile's hook stands in on the first covered call only.
    const QStringList couverts = typesAppelCouverts();
    if (!couverts.isEmpty() && couverts.first() == typeAppel) {
        for (const QString &a : accroches) {
            const QString accroche = rogne(a);
            if (!accroche.isEmpty())
                return {accroche, true};
        }
    }
    return {QString(), false};
}

bool FrameworkVente::avecDemo(const QString &typeAppel) const
{
    return typeAppel == QLatin1String("demo") || derouleDuType(typeAppel).demo;
}

QList<EtapeFramework> FrameworkVente::tempsDemo() const
{
    return derouleDuType(QStringLiteral("demo")).temps;
}

QStringList objectionsAPreparer(const QList<EtapeFramework> &temps, const QList<ObjectionEntendue> &entendues,
                                const std::function<QString(const QString &)> &libelleBibliotheque)
{
    QStringList resultat;
    QSet<QString> clesVues;
    const auto ajouter = [&](const QString &brut) {
        const QString texte = rogne(brut);
        if (texte.isEmpty() || resultat.size() >= 5)
            return;
        const QString cle = cleComparaison(texte);
        if (clesVues.contains(cle))
            return;
        clesVues.insert(cle);
        resultat.append(texte);
    };
    for (const EtapeFramework &e : temps) {
        for (const ObjectionEtape &o : e.objections) {
            QString texte = o.texte;
            if (o.objectionId) {
                const QString libelle = libelleBibliotheque(*o.objectionId);
                if (!libelle.isEmpty())
                    texte = libelle;
            }
            ajouter(texte);
        }
    }
    QList<ObjectionEntendue> triees = entendues;
    std::stable_sort(triees.begin(), triees.end(),
                     [](const ObjectionEntendue &a, const ObjectionEntendue &b) { return a.fois > b.fois; });
    for (const ObjectionEntendue &o : triees)
        ajouter(o.libelle);
    return resultat;
}

FrameworkVente FrameworkVente::changerTempsDeroule(const QString &typeAppel, const QList<EtapeFramework> &temps) const
{
    QList<EtapeFramework> nommes;
    for (const EtapeFramework &e : temps) {
        if (!estVide(e.nom))
            nommes.append(e);
    }
    const QList<EtapeFramework> propres = nettoyerEtapes(nommes);
    if (propres.isEmpty())
        return *this;
    DerouleAppel d = derouleDuType(typeAppel);
    // Stages that are exactly the template's keep the flow on its template.
    if (ModeleDeroule::deroule(d.modele, typeAppel).temps != propres)
        d.modele = QStringLiteral("maison");
    d.temps = propres.mid(0, 30);
    return cadreDeTravail().remplacerDeroule(d, false);
}

// ---- Qualification items per call type ----

QList<ItemQualification> FrameworkVente::itemsPourType(const QString &typeAppel) const
{
    const QStringList couverts = typesAppelCouverts();
    QList<ItemQualification> items;
    for (const ItemQualification &i : cadreDeTravail().grilleEffective().items) {
        if (i.profil.isEmpty() && i.typeAppel(couverts) == typeAppel)
            items.append(i);
    }
    return items;
}

FrameworkVente FrameworkVente::changerItems(const QList<ItemQualification> &items) const
{
    FrameworkVente w = cadreDeTravail();
    GrilleQualification g = w.grilleEffective();
    const std::optional<GrilleQualification> integree = GrilleQualification::modele(g.methode);
    if (integree && integree->items == items) {
        g.nom = integree->nom;
    } else if (!(g.methode == QLatin1String("perso") && !g.nom.isEmpty())) {
        g.methode = QStringLiteral("perso");
        g.nom = localise(QT_TRANSLATE_NOOP("Korvalis", "Ma liste"));
    }
    g.items = items;
    w.qualification = g.normalisee();
    return w;
}

std::optional<FrameworkVente> FrameworkVente::ajouterItem(const QString &nom, const QString &format,
                                                          const QString &appel) const
{
    const QString n = rogne(nom);
    QList<ItemQualification> items = cadreDeTravail().grilleEffective().items;
    if (n.isEmpty() || items.size() >= 12)
        return std::nullopt;
    static const QStringList formats{QStringLiteral("texte"), QStringLiteral("ouinon"), QStringLiteral("montant"),
                                     QStringLiteral("date")};
    ItemQualification item;
    item.nom = premiersCaracteres(n, 80);
    item.appel = appel;
    item.format = formats.contains(format) ? format : QStringLiteral("texte");
    items.append(item);
    return changerItems(items);
}

FrameworkVente FrameworkVente::changerFormatItem(const QString &id, const QString &format) const
{
    QList<ItemQualification> items = cadreDeTravail().grilleEffective().items;
    const auto it = std::find_if(items.begin(), items.end(), [&](const ItemQualification &i) { return i.id == id; });
    if (it == items.end())
        return *this;
    it->format = format;
    if (estVide(it->nom))
        return *this;
    return changerItems(items);
}

FrameworkVente FrameworkVente::retirerItem(const QString &id) const
{
    QList<ItemQualification> items = cadreDeTravail().grilleEffective().items;
    items.removeIf([&](const ItemQualification &i) { return i.id == id; });
    if (items.isEmpty())
        return *this;
    return changerItems(items);
}
