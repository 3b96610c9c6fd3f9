// The presets of the sales-cycle page: the empty own cycle, the way each call
// is led (a call-flow template or the user's own stages) and the list each
// call's qualification starts from.

#include "model/method/FrameworkVente.h"

#include "model/method/ModeleDeroule.h"
#include "model/method/ReferentielVente.h"

using namespace texteMethode;

namespace {

bool estDepartConnu(const QString &choix)
{
    return choix == QLatin1String("bant") || choix == QLatin1String("meddic") || choix == QLatin1String("champ")
        || choix == QLatin1String("perso");
}

} // namespace

FrameworkVente FrameworkVente::cycleVide(const std::optional<FrameworkVente> &depuis)
{
    const auto ref = ReferentielVente::partage();
    const FrameworkVente depart = parDefautAvec(QStringLiteral("simple"), QStringLiteral("bant"));
    const QStringList standard = ref->typesAppelStandard();

    QStringList couverts;
    for (const QString &t : ref->typesArgumentaireDefaut()) {
        if (standard.contains(t) && !couverts.contains(t))
            couverts.append(t);
    }
    if (couverts.isEmpty())
        couverts = standard;

    FrameworkVente f = depart;
    f.appels = couverts;
    f.deroules.clear();
    for (const QString &t : standard) {
        EtapeFramework etape;
        etape.id = QStringLiteral("etape_1");
        etape.nom = localise(QT_TRANSLATE_NOOP("Korvalis", "Étape 1"));
        etape.poids = 100;
        DerouleAppel d;
        d.type = t;
        d.modele = QStringLiteral("maison");
        d.depart = QStringLiteral("perso");
        d.temps = {etape};
        f.deroules.append(d);
    }
    if (depuis) {
        f.id = depuis->id;
        f.nom = depuis->nom;
        f.actif = depuis->actif;
        f.parDefaut = depuis->parDefaut;
        f.creeLe = depuis->creeLe;
        f.partScore = depuis->partScore;
        f.profilAcheteur = depuis->profilAcheteur;
        f.offreId = depuis->offreId;
    } else {
        f.nom = localise(QT_TRANSLATE_NOOP("Korvalis", "Votre cycle de vente"));
        f.actif = true;
        f.parDefaut = true;
    }
    return f;
}

QString FrameworkVente::modeleDeroule(const QString &typeAppel) const
{
    static const QStringList choix{QStringLiteral("simple"), QStringLiteral("spin"), QStringLiteral("challenger"),
                                   QStringLiteral("sandler"), QStringLiteral("maison")};
    const QString modele = derouleDuType(typeAppel).modele;
    return choix.contains(modele) ? modele : QStringLiteral("maison");
}

FrameworkVente FrameworkVente::changerModeleDeroule(const QString &typeAppel, const QString &modele) const
{
    DerouleAppel d = derouleDuType(typeAppel);
    if (modele == QLatin1String("maison")) {
        d.modele = modele;
    } else if (ModeleDeroule::idsPourType(typeAppel).contains(modele)) {
        d.modele = modele;
        d.temps = ModeleDeroule::deroule(modele, typeAppel).temps;
    } else {
        return *this;
    }
    return cadreDeTravail().remplacerDeroule(d, false);
}

QString FrameworkVente::departGrille(const QString &typeAppel) const
{
    const QString depart = derouleDuType(typeAppel).depart;
    if (estDepartConnu(depart))
        return depart;
    const QString m = cadreDeTravail().grilleEffective().methode;
    if (estDepartConnu(m)) {
        if (const std::optional<GrilleQualification> integree = GrilleQualification::modele(m)) {
            const QList<ItemQualification> items = itemsPourType(typeAppel);
            const bool toutesIntegrees = std::all_of(items.cbegin(), items.cend(), [&](const ItemQualification &i) {
                return std::any_of(integree->items.cbegin(), integree->items.cend(),
                                   [&](const ItemQualification &j) { return j.id == i.id; });
            });
            if (toutesIntegrees)
                return m;
        }
    }
    return QStringLiteral("perso");
}

std::pair<FrameworkVente, qint64> FrameworkVente::partirDeGrille(const QString &choix, const QString &typeAppel) const
{
    DerouleAppel d = derouleDuType(typeAppel);
    d.depart = choix;
    if (typeAppel == QLatin1String("demo"))
        d.demo = false;
    const FrameworkVente w = cadreDeTravail().remplacerDeroule(d, false);

    const std::optional<GrilleQualification> integree =
        choix == QLatin1String("perso") ? std::nullopt : GrilleQualification::modele(choix);
    if (!integree)
        return {w, 0};

    // Items of other calls and of customer profiles stay; this call's are replaced.
    const QStringList couverts = w.typesAppelCouverts();
    QList<ItemQualification> retenus;
    for (const ItemQualification &i : w.grilleEffective().items) {
        const std::optional<QString> type = i.typeAppel(couverts);
        if (!i.profil.isEmpty() || !type || *type != typeAppel)
            retenus.append(i);
    }
    QSet<QString> ids;
    QSet<QString> champs;
    for (const ItemQualification &i : retenus) {
        ids.insert(i.id);
        if (!i.champ.isEmpty())
            champs.insert(i.champ);
    }
    qint64 horsLimite = 0;
    for (ItemQualification item : integree->items) {
        if (retenus.size() >= 12) {
            ++horsLimite;
            continue;
        }
        item.appel = typeAppel;
        if (ids.contains(item.id))
            item.id = identifiantDepuisTexte(item.id + QLatin1Char('_') + typeAppel);
        // One contact field is filled by one item only.
        if (!item.champ.isEmpty() && champs.contains(item.champ))
            item.champ.clear();
        else if (!item.champ.isEmpty())
            champs.insert(item.champ);
        ids.insert(item.id);
        retenus.append(item);
    }
    return {w.changerItems(retenus), horsLimite};
}
