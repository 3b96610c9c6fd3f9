#pragma once

// Bringing data left by earlier versions up to date.
//
// The built-in call flows, grids and cycle templates of the sales method were
// rewritten after the contents of 13 October, and some sentences reworded.
// The earlier contents are kept here, read-only, to recognise what a user's
// method still holds of them: a stage or an item equal to its earlier
// built-in version was never edited, and takes the current built-in one.
// Whatever the user changed stays, only with its reworded sentences.
//
// The earlier call flows and grids come from the rules script's data (keys
// "CONTENUS_13_OCTOBRE" and, for the reworded sentences, "PHRASES_RECRITES");
// the earlier cycle stages are built into the program
// (`ModeleCycle::anciennesEtapes`).

#include "model/method/FrameworkVente.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class JSONValeur;
class Preferences;

namespace migrationsContenu {

/// Template id, then call type id, then the stages that template had.
using AnciensDeroules = QHash<QString, QHash<QString, QList<EtapeFramework>>>;
/// Grid method, then the items that built-in grid had.
using AnciennesGrilles = QHash<QString, QList<ItemQualification>>;

/// The earlier call flows and grids read from a data object of the rules
/// script; a missing or malformed part gives an empty table.
struct TablesAnciennes
{
    AnciensDeroules deroules;
    AnciennesGrilles grilles;

    static TablesAnciennes depuisDonnees(const JSONValeur &donnees);
};

/// The tables of the shared reference data, read once from it.
AnciensDeroules anciensDeroules();
AnciennesGrilles anciennesGrilles();

/// A stored stage still holds the content of a built-in one: same id, same
/// name once folded, same objective, questions and transition once their
/// earlier sentences are reworded, same criteria and objections. Weight, call
/// types and phase are not compared.
bool etapesEquivalentes(const EtapeFramework &stockee, const EtapeFramework &reference);

/// The flow that replaces a stored one, or nothing when it stays: a flow of a
/// template still made of that template's earlier stages takes the current
/// ones; a flow kept from an earlier method ("conserve", "maison") made only
/// of built-in stages takes the "simple" flow of its call type. The flow's
/// own objective, key sentence, starting grid and demo are kept.
std::optional<DerouleAppel> migrerDeroule(const DerouleAppel &deroule);

/// The grid that replaces a stored one, or nothing when it stays: each item
/// equal to its earlier built-in version takes the current built-in item.
std::optional<GrilleQualification> migrerGrille(const std::optional<GrilleQualification> &grille);

/// The method with its unedited earlier contents made current (call flows,
/// cycle stages, grid), then put into the interface language, which also
/// rewords every earlier sentence left. Changes nothing else.
FrameworkVente reecrireFramework(const FrameworkVente &framework, bool anglais);

/// User default set once the notifications of earlier versions were removed.
inline const QString cleMigrationNotifications = QStringLiteral("kv.notifications.migrationApple");

/// The identifier the desktop knows the application by ("io.korvalis.korvalis"
/// from the organisation domain and the application name); empty when the
/// application did not declare them.
QString identifiantApplication();

/// Removes, once, the notification requests that earlier versions left with
/// the system, and notes it in `preferences`. Without an application
/// identifier nothing is noted, so the next start tries again.
void retirerAnciennesNotifications(Preferences &preferences,
                                   const QString &identifiant = identifiantApplication());

} // namespace migrationsContenu
