// The built-in qualification grids and the lookups over them.

#include "model/method/GrilleQualification.h"

#include "model/method/ReferentielVente.h"
#include "model/method/TexteMethode.h"

using texteMethode::localise;

namespace {

std::optional<GrilleQualification> chercher(const QList<GrilleQualification> &table, const QString &methode)
{
    for (const GrilleQualification &g : table) {
        if (g.methode == methode)
            return g;
    }
    return std::nullopt;
}

QString texteBrut(const QString &methode, const char *cle)
{
    const std::optional<JSONValeur> g = ReferentielVente::partage()->grilleBrute(methode);
    if (!g)
        return {};
    const std::optional<JSONValeur> t = g->valeur(QString::fromLatin1(cle));
    return t && t->texteBrut() ? *t->texteBrut() : QString();
}

// Two lists of items are the same template when their (id, name) keys match in order.
bool memesCles(const QList<ItemQualification> &a, const QList<ItemQualification> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).id != b.at(i).id || a.at(i).nom != b.at(i).nom)
            return false;
    }
    return true;
}

} // namespace

std::optional<GrilleQualification> GrilleQualification::modele(const QString &methode)
{
    return chercher(ReferentielVente::partage()->grilles(), methode);
}

std::optional<GrilleQualification> GrilleQualification::modeleRetire(const QString &methode)
{
    return chercher(ReferentielVente::partage()->grillesRetirees(), methode);
}

QString GrilleQualification::methodeConnue(const QString &methode)
{
    return modele(methode) ? methode : QStringLiteral("bant");
}

QString GrilleQualification::libelle(const QString &methode)
{
    for (const auto &[id, label] : methodes()) {
        if (id == methode)
            return label;
    }
    if (const std::optional<GrilleQualification> g = modele(methode))
        return g->nom;
    return localise(QT_TRANSLATE_NOOP("Korvalis", "Ma grille"));
}

QString GrilleQualification::description(const QString &methode)
{
    if (methode == QLatin1String("perso"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Vos propres items : partez de votre grille actuelle, renommez, ajoutez, retirez."));
    return texteBrut(methode, "description");
}

QString GrilleQualification::pourQui(const QString &methode)
{
    if (methode == QLatin1String("perso"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Vos propres items, si aucun modèle ne colle à votre vente."));
    return texteBrut(methode, "pourQui");
}

std::optional<GrilleQualification>
GrilleQualification::remplacerMethodeRetiree(const std::optional<GrilleQualification> &grille)
{
    if (!grille)
        return std::nullopt;
    static const QStringList retirees{QStringLiteral("spin"), QStringLiteral("soncas"), QStringLiteral("essentiel")};
    if (!retirees.contains(grille->methode))
        return grille;
    const std::optional<GrilleQualification> modeleRetire = GrilleQualification::modeleRetire(grille->methode);
    const QList<ItemQualification> itemsModele = modeleRetire ? modeleRetire->items : QList<ItemQualification>();
    if (!grille->items.isEmpty() && !memesCles(grille->items, itemsModele)) {
        // The user changed the grid: it becomes their own.
        GrilleQualification perso = *grille;
        perso.methode = QStringLiteral("perso");
        const bool nomPropre = !grille->nom.isEmpty() && (!modeleRetire || grille->nom != modeleRetire->nom);
        if (!nomPropre)
            perso.nom = localise(QT_TRANSLATE_NOOP("Korvalis", "Ma grille"));
        return perso;
    }
    return modele(QStringLiteral("bant"));
}

std::optional<QString> ItemQualification::typeAppel(const QStringList &parmi) const
{
    if (parmi.isEmpty())
        return std::nullopt;
    const auto ref = ReferentielVente::partage();
    QString propre = appel;
    if (propre.isEmpty()) {
        const bool prospection = (!champ.isEmpty() && ref->champsProspection().contains(champ))
            || ref->idsProspection().contains(id);
        propre = prospection ? QStringLiteral("prospection") : QStringLiteral("decouverte");
    }
    if (parmi.contains(propre))
        return propre;
    const QStringList standard = ref->typesAppelStandard();
    const qsizetype rang = standard.indexOf(propre);
    if (rang < 0)
        return parmi.last();
    // A call type no longer covered moves to the next covered call, or the last one.
    for (const QString &t : parmi) {
        if (standard.indexOf(t) > rang)
            return t;
    }
    return parmi.last();
}
