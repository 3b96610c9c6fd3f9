#include "model/method/FrameworkVente.h"

#include "ground/ChampsJSON.h"

#include "model/method/ContenuBilingue.h"
#include "model/method/EcritureMethode.h"
#include "model/method/ReferentielVente.h"
#include "ground/EcrivainJSON.h"

#include <algorithm>
#include <cmath>

using namespace texteMethode;
using ecritureMethode::champNonVide;

namespace {
constexpr std::array champsFrameworkVente{
    champ<&FrameworkVente::id>("id"),
    champ<&FrameworkVente::nom>("nom"),
    champ<&FrameworkVente::description>("description"),
    champ<&FrameworkVente::methode>("methode"),
    champ<&FrameworkVente::etapes>("etapes"),
    champ<&FrameworkVente::actif>("actif"),
    champ<&FrameworkVente::parDefaut>("parDefaut"),
    champ<&FrameworkVente::creeLe>("creeLe"),
    champ<&FrameworkVente::majLe>("majLe"),
    champ<&FrameworkVente::creePar>("creePar"),
    champ<&FrameworkVente::majPar>("majPar"),
    champ<&FrameworkVente::qualification>("qualification",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.qualification = l.souple<GrilleQualification>(cle);
            if (r.qualification && r.qualification->items.isEmpty())
                r.qualification.reset();
        }),
    champSiNonVide<&FrameworkVente::deroules>("deroules",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.deroules = l.decoderListeSouple<DerouleAppel>(cle);
            r.deroules.removeIf([](const DerouleAppel &d) { return d.type.isEmpty() || d.temps.isEmpty(); });
        }),
    champ<&FrameworkVente::partScore>("partScore",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // Any size above 60 reads 60; a negative share reads as none.
            if (const std::optional<double> part = l.decoderNombreSouple(cle); part && *part >= 0)
                r.partScore = qint64(std::min(std::round(*part), 60.0));
        }),
    champ<&FrameworkVente::profilAcheteur>("profilAcheteur",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // Only an explicit false is kept: absent means on.
            if (l.decoderBooleenStrict(cle) == false)
                r.profilAcheteur = false;
        },
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (r.profilAcheteur == false)
                e.champ(cle, false);
        }),
    champSiNonVide<&FrameworkVente::offreId>("offreId"),
    champSiNonVide<&FrameworkVente::appels>("appels",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<QStringList> appels = l.decoderListeTextesOptionnelle(cle)) {
                appels->removeAll(QString());
                // Left empty, the list is not written: absent already, so a
                // saved method reads back the same.
                if (!appels->isEmpty())
                    r.appels = std::move(*appels);
            }
        }),
};
} // namespace

std::optional<FrameworkVente> FrameworkVente::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsFrameworkVente);
}

void FrameworkVente::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsFrameworkVente);
}

std::optional<DerouleAppel> FrameworkVente::deroule(const QString &typeAppel) const
{
    if (typeAppel.isEmpty())
        return std::nullopt;
    for (const DerouleAppel &d : deroules) {
        if (d.type == typeAppel)
            return d;
    }
    return std::nullopt;
}

// ---- Cleaning ----

QList<EtapeFramework> FrameworkVente::nettoyerEtapes(const QList<EtapeFramework> &etapes)
{
    QList<EtapeFramework> propres;
    propres.reserve(etapes.size());
    QSet<QString> idsVus;
    for (qsizetype i = 0; i < etapes.size(); ++i)
        propres.append(etapes.at(i).nettoyee(i, idsVus));
    return propres;
}

QList<EtapeFramework> FrameworkVente::nettoyerEtapes() const
{
    return nettoyerEtapes(etapes);
}

FrameworkVente FrameworkVente::normaliser() const
{
    FrameworkVente f = *this;
    f.nom = rogne(nom);
    f.description = rogne(description);
    f.etapes = nettoyerEtapes();
    if (qualification) {
        f.qualification = qualification->normalisee();
        if (f.qualification->items.isEmpty())
            f.qualification.reset();
    }
    f.deroules = nettoyerDeroules();
    if (partScore)
        f.partScore = std::clamp<qint64>(*partScore, 0, 60);
    if (profilAcheteur == true)
        f.profilAcheteur.reset();
    return f;
}

// ---- Validation ----

namespace {

std::optional<QString> validerEtape(const EtapeFramework &e, qsizetype position, QSet<QString> &idsVus)
{
    const auto phrase = [position](const char *modele) { return localise(modele).arg(position); };
    const QString nom = rogne(e.nom);
    if (nom.isEmpty())
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "L'étape %1 n'a pas de nom."));
    if (nombreCaracteres(nom) > 200)
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "Nom de l'étape %1 trop long : 200 caractères au plus."));
    const QString id = rogne(e.id);
    if (id.isEmpty() || nombreCaracteres(id) > 60)
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "L'étape %1 n'a pas d'identifiant valide."));
    if (idsVus.contains(id))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Deux étapes ont le même identifiant."));
    idsVus.insert(id);
    if (e.criteres.size() > 30)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "30 critères au plus par étape."));
    for (const QString &c : e.criteres) {
        if (nombreCaracteres(c) > 500)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Un critère dépasse 500 caractères."));
    }
    if (!(e.poids >= 0 && e.poids <= 100))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Le poids d'une étape va de 0 à 100."));
    if (nombreCaracteres(e.objectif) > 500)
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "Objectif de l'étape %1 trop long : 500 caractères au plus."));
    if (nombreCaracteres(e.transition) > 500)
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "Transition de l'étape %1 trop longue : 500 caractères au plus."));
    if (e.questions.size() > 8)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "8 questions au plus par étape."));
    for (const QString &q : e.questions) {
        if (nombreCaracteres(q) > 500)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Une question dépasse 500 caractères."));
    }
    const bool typesInvalides = e.typesAppel.size() > 20
        || std::any_of(e.typesAppel.cbegin(), e.typesAppel.cend(),
                       [](const QString &t) { return t.isEmpty() || nombreCaracteres(t) > 40; });
    if (typesInvalides)
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "Types d'appel de l'étape %1 invalides."));
    if (e.objections.size() > 10)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "10 objections typiques au plus par étape."));
    for (const ObjectionEtape &o : e.objections) {
        if (estVide(o.texte) || nombreCaracteres(o.texte) > 500)
            return phrase(QT_TRANSLATE_NOOP("Korvalis", "Une objection typique de l'étape %1 est vide ou dépasse 500 caractères."));
        if (nombreCaracteres(o.reponse) > 1000)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Une réponse à une objection dépasse 1 000 caractères."));
    }
    if (nombreCaracteres(e.phase) > 40)
        return phrase(QT_TRANSLATE_NOOP("Korvalis", "Mode de Zivel de l'étape %1 invalide."));
    return std::nullopt;
}

} // namespace

std::optional<QString> FrameworkVente::valider() const
{
    const QString n = rogne(nom);
    if (n.isEmpty())
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Donnez un nom au process."));
    if (nombreCaracteres(n) > 120)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Nom trop long : 120 caractères au plus."));
    if (nombreCaracteres(description) > 2000)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Description trop longue : 2 000 caractères au plus."));
    if (etapes.isEmpty())
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Ajoutez au moins une étape."));
    if (etapes.size() > 30)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "30 étapes au plus."));
    QSet<QString> idsVus;
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        if (std::optional<QString> phrase = validerEtape(etapes.at(i), i + 1, idsVus))
            return phrase;
    }
    if (qualification) {
        if (std::optional<QString> phrase = qualification->valider())
            return phrase;
    }
    if (std::optional<QString> phrase = validerDeroules())
        return phrase;
    if (partScore && (*partScore < 0 || *partScore > 60))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "La part du Framework dans le score va de 0 à 60 %."));
    return std::nullopt;
}

// ---- Reading a method ----

QList<EtapeFramework> FrameworkVente::etapesDuType(const std::optional<QString> &typeAppel) const
{
    if (!typeAppel || typeAppel->isEmpty())
        return etapes;
    const bool typees = std::any_of(etapes.cbegin(), etapes.cend(),
                                    [](const EtapeFramework &e) { return !e.typesAppel.isEmpty(); });
    if (!typees)
        return etapes;
    QList<EtapeFramework> choisies;
    for (const EtapeFramework &e : etapes) {
        if (e.typesAppel.isEmpty() || e.typesAppel.contains(*typeAppel))
            choisies.append(e);
    }
    return choisies.isEmpty() ? etapes : choisies;
}

qint64 FrameworkVente::pourcentageNote(const EtapeFramework &etape) const
{
    if (etapes.isEmpty())
        return 0;
    const auto positif = [](double p) { return std::isnan(p) || p < 0 ? 0.0 : p; };
    double somme = 0;
    for (const EtapeFramework &e : etapes)
        somme += positif(e.poids);
    if (somme > 0)
        return qint64(std::round(positif(etape.poids) / somme * 100));
    return qint64(std::round(100.0 / double(etapes.size())));
}

GrilleQualification FrameworkVente::grilleEffective() const
{
    const auto ref = ReferentielVente::partage();
    const std::optional<GrilleQualification> propre = GrilleQualification::remplacerMethodeRetiree(qualification);
    if (propre && !propre->items.isEmpty())
        return contenuBilingue::traduireGrille(*propre, ref->anglais());
    if (std::optional<GrilleQualification> g = GrilleQualification::modele(GrilleQualification::methodeConnue(methode)))
        return *g;
    return ref->grilles().first();
}
