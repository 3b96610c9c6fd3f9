#pragma once

// The sales method of one offer, as data: its sales cycle (`etapes`), one
// call flow per call type (`deroules`), an optional own qualification grid
// and the share of the method in the call score.
//
// Every operation is a pure function that returns a new value; none saves.
// Editors build the edited copy, call `normaliser()`, then `valider()`, show
// the returned sentence if there is one, else hand the copy to the store.
// The built-in tables (templates, grids, call types) come from the shared
// `ReferentielVente`.

#include "model/method/DerouleAppel.h"
#include "model/method/EtapeFramework.h"
#include "model/method/GrilleQualification.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

class EcrivainJSON;

struct FrameworkVente
{
    QString id;
    QString nom;
    QString description;
    QString methode;
    QList<EtapeFramework> etapes;
    bool actif = true;
    bool parDefaut = false;
    QString creeLe;
    QString majLe;
    std::optional<QString> creePar;
    std::optional<QString> majPar;
    std::optional<GrilleQualification> qualification;
    QList<DerouleAppel> deroules;
    std::optional<qint64> partScore;
    std::optional<bool> profilAcheteur;
    std::optional<QString> offreId;
    std::optional<QStringList> appels;

    static std::optional<FrameworkVente> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const FrameworkVente &) const = default;

    // ---- Cleaning and validation ----

    /// The cleaned copy that editors validate and the store saves.
    FrameworkVente normaliser() const;
    /// The cleaned cycle steps, with identifiers unique in the method.
    QList<EtapeFramework> nettoyerEtapes() const;
    static QList<EtapeFramework> nettoyerEtapes(const QList<EtapeFramework> &etapes);
    /// Nothing when the method is valid, else the first French sentence that applies.
    std::optional<QString> valider() const;
    /// One flow per call type, cleaned stages.
    QList<DerouleAppel> nettoyerDeroules() const;
    std::optional<QString> validerDeroules() const;

    // ---- Reading a method ----

    /// The steps that apply to a call type (all steps without one).
    QList<EtapeFramework> etapesDuType(const std::optional<QString> &typeAppel) const;
    /// The share in percent of a step in the call score.
    qint64 pourcentageNote(const EtapeFramework &etape) const;
    /// The grid the method works with: its own, else the built-in grid of its method.
    GrilleQualification grilleEffective() const;
    /// The first flow of that call type; nothing for an empty call type.
    std::optional<DerouleAppel> deroule(const QString &typeAppel) const;
    /// The stages to follow in a call of that type.
    QList<EtapeFramework> tempsAppel(const std::optional<QString> &typeAppel) const;

    // ---- Call flows ----

    /// A copy in which the flow takes the place of the flow of its call type.
    FrameworkVente remplacerDeroule(const DerouleAppel &deroule, bool fusionner) const;
    /// The method completed from the built-in templates when it has no flow.
    FrameworkVente completerParDefaut() const;
    /// One template's flows installed on the method, keeping the user's texts.
    FrameworkVente appliquerModeleDeroule(const QString &modele,
                                          const std::optional<QStringList> &typesAppel = std::nullopt) const;

    // ---- Cycle templates and starter method ----

    /// The method with a template's steps, and the number of steps added.
    std::pair<FrameworkVente, qint64> appliquerEtapesModele(const QList<EtapeFramework> &etapesModele,
                                                            bool fusionner) const;
    /// The display label of a method id.
    static QString libelleMethode(const QString &methode);
    /// The built-in starter method of a method id in French or English.
    static FrameworkVente etapesParDefaut(const QString &methode, bool anglais);
    /// The starter method with call flows of a template and a grid.
    static FrameworkVente parDefautAvec(const QString &modele, const QString &grille);

    // ---- Call types covered and their flows ----

    /// The working framework: itself when it has a flow, else completed.
    FrameworkVente cadreDeTravail() const;
    /// The flow of a call type in the working framework, else the "simple" flow.
    DerouleAppel derouleDuType(const QString &typeAppel) const;
    /// The standard call types the method covers, in standard order; all of
    /// them without a method.
    static QStringList typesAppelCouverts(const FrameworkVente *framework);
    QStringList typesAppelCouverts() const { return typesAppelCouverts(this); }
    FrameworkVente couvrirTypeAppel(const QString &typeAppel, bool actif) const;
    std::optional<EtapeFramework> etapePourType(const QString &typeAppel) const;
    QString objectifDeroule(const QString &typeAppel) const;
    /// The key phrase of a call type, and whether it comes from a customer
    /// profile; `accroches` are the profiles' hook sentences, in order.
    std::pair<QString, bool> phraseCle(const QString &typeAppel, const QStringList &accroches) const;
    bool avecDemo(const QString &typeAppel) const;
    QList<EtapeFramework> tempsDemo() const;
    FrameworkVente changerTempsDeroule(const QString &typeAppel, const QList<EtapeFramework> &temps) const;

    // ---- Qualification items per call type ----

    QList<ItemQualification> itemsPourType(const QString &typeAppel) const;
    FrameworkVente changerItems(const QList<ItemQualification> &items) const;
    std::optional<FrameworkVente> ajouterItem(const QString &nom, const QString &format, const QString &appel) const;
    FrameworkVente changerFormatItem(const QString &id, const QString &format) const;
    FrameworkVente retirerItem(const QString &id) const;

    // ---- Presets of the cycle page ----

    static FrameworkVente cycleVide(const std::optional<FrameworkVente> &depuis);
    QString modeleDeroule(const QString &typeAppel) const;
    FrameworkVente changerModeleDeroule(const QString &typeAppel, const QString &modele) const;
    QString departGrille(const QString &typeAppel) const;
    /// The method whose call type starts from a grid, and the number of the
    /// grid's items that did not fit.
    std::pair<FrameworkVente, qint64> partirDeGrille(const QString &choix, const QString &typeAppel) const;
};

/// The call types of the sales family, in catalog order: the order of every
/// list of call types of the cycle pages.
QStringList typesAppelStandard();

/// The wording of a step objection linked to the offer's library.
struct LibellesObjection
{
    QString texte;
    QString reponse;
    bool liee = false;
};

/// `Bibliotheque` is a list of library entries with `id`, `libelle` and `reponse`.
template<typename Bibliotheque>
LibellesObjection libellesEtapeLiee(const ObjectionEtape &objection, const Bibliotheque &bibliotheque)
{
    if (!objection.objectionId)
        return {objection.texte, objection.reponse, false};
    const auto it = std::find_if(bibliotheque.begin(), bibliotheque.end(),
                                 [&](const auto &o) { return o.id == *objection.objectionId; });
    if (it == bibliotheque.end())
        return {objection.texte, objection.reponse, false};
    return {it->libelle.isEmpty() ? objection.texte : it->libelle,
            it->reponse.isEmpty() ? objection.reponse : it->reponse, true};
}

/// An objection heard in analysed calls: its wording and how many calls raised it.
struct ObjectionEntendue
{
    QString libelle;
    qint64 fois = 0;
};

/// Up to five distinct objections to prepare for a call: first those written
/// into the stages (a linked library entry giving its wording through
/// `libelleBibliotheque`), then those heard most often.
QStringList objectionsAPreparer(const QList<EtapeFramework> &temps, const QList<ObjectionEntendue> &entendues,
                                const std::function<QString(const QString &)> &libelleBibliotheque);

/// The same from the statistics of the method's steps (each with a list
/// `objections` of entries with `libelle` and `fois`) and the offer's library.
template<typename Stats, typename Bibliotheque>
QStringList objectionsAPreparer(const QList<EtapeFramework> &temps, const Stats &stats,
                                const Bibliotheque &bibliotheque)
{
    QList<ObjectionEntendue> entendues;
    for (const auto &s : stats) {
        for (const auto &o : s.objections)
            entendues.append({o.libelle, qint64(o.fois)});
    }
    // A std::function argument makes the plain overload the exact match.
    const std::function<QString(const QString &)> libelle = [&](const QString &id) {
        for (const auto &o : bibliotheque) {
            if (o.id == id)
                return QString(o.libelle);
        }
        return QString();
    };
    return objectionsAPreparer(temps, entendues, libelle);
}
