#pragma once

// What the store does when it installs, completes or puts back a sales
// method, as pure functions over the records. The store looks up the
// methods, calls these, then saves what they return through its own saving
// of a method (normalised, given an id and dates, save planned).

#include "model/method/FrameworkVente.h"

#include <QList>
#include <QString>

#include <optional>

namespace installationMethode {

/// Adopting a method as the active one: active and default, with the
/// "simple" call flows when it has none and its effective grid when it has
/// none. The store saves it and points `Reglages.methode` at its id.
FrameworkVente adoption(const FrameworkVente &framework);

/// The active method with a qualification grid put on it (completed first
/// when it has no call flow); a grid of a built-in method also sets the
/// method. The store saves it and keeps the previous version for the undo.
FrameworkVente avecGrille(const FrameworkVente &actif, const GrilleQualification &grille);

/// What making sure the displayed offer has an active default method asks of
/// the store.
struct AssuranceOffre
{
    enum class Action {
        Rien,            ///< nothing to do
        RendreParDefaut, ///< save `framework`, now the offer's default
        Creer,           ///< save `framework`, then point `Reglages.methode` at its id
    };
    Action action = Action::Rien;
    FrameworkVente framework;
};

/// `droits`: the user may change shared data; `frameworksDeLOffre`: the
/// methods of the offer in view; `methodeReglages`: `Reglages.methode`;
/// `frameworkReglages`: the method that id names (as the store gives it,
/// translated into the interface language), when there is one.
AssuranceOffre assurerFrameworkOffre(bool droits, bool onboarde, const QList<FrameworkVente> &frameworksDeLOffre,
                                     const QString &methodeReglages,
                                     const std::optional<FrameworkVente> &frameworkReglages, bool anglais);

/// The active method completed with call flows, to be saved; nothing when
/// there is nothing to complete (no right, onboarding not finished, no active
/// method, flows already there, or completion gives no flow).
std::optional<FrameworkVente> completerFrameworkActif(bool droits, bool onboarde,
                                                      const std::optional<FrameworkVente> &actif);

/// Undoing the creation of a method: every method with that id is removed and
/// a setting that named it falls back to "aucune". True when anything changed.
bool retirerFrameworkCree(QList<FrameworkVente> &frameworks, QString &methodeReglages, const QString &id);

/// The typical objections of the steps that an offer's library does not hold
/// yet, in step order, each wording once. The library holds an objection
/// when one of its entries is the one the objection is linked to, or has its
/// wording (compared as names are: without case, accents or extra spaces);
/// a built-in objection is also held under its wording in the other
/// language, so that changing the interface language adds nothing.
/// `idsBibliotheque` and `libellesBibliotheque`: the library's entries.
QList<ObjectionEtape> objectionsHorsBibliotheque(const QList<EtapeFramework> &etapes,
                                                 const QStringList &idsBibliotheque,
                                                 const QStringList &libellesBibliotheque);

} // namespace installationMethode
