#pragma once

// The rules that keep a contact's deal fields in step when its stage changes:
// outcome bookkeeping (won, lost, back to the pipeline), the sleeping stage,
// the rules engine's update of a running follow-up sequence, and the
// application of a follow-up result. The store runs them inside its contact
// changes; each takes the change stamp of that change.

#include "model/Contact.h"
#include "ground/JSONValeur.h"

#include <QString>

#include <functional>
#include <optional>

/// A deal outcome, and the outcome an analysed call proposes.
struct IssueAffaire
{
    enum class Etat { EnCours, Gagne, Perdu };

    struct Proposition
    {
        QString appelId;
        Etat etat = Etat::EnCours;
        QString raison;
        QString preuve;
        QString date;
    };
};

/// The outcome of a prospecting call for its contact, and which of the
/// prospecting session's two changes applies it: filing the call, or later
/// applying the outcome kept with a filed call.
struct IssueProspection
{
    enum class Changement { Classement, Application };

    QString etape; ///< a pipeline stage identifier of the catalog, or anything else
    QString prochaineAction;
    QString echeance;
};

/// The rules engine's answer to an event of a follow-up sequence; nullopt
/// when the engine fails, which leaves the sequence as it was.
using EvenementRelance = std::function<std::optional<SequenceRelance>(const SequenceRelance &, const JSONValeur &)>;

namespace reglesContact {

/// After `etape` changed from `precedente`: outcome date and stage before the
/// outcome, loss reason kept only while lost.
void changerEtape(Contact &c, const QString &precedente, const QString &horodatage);

/// Applies a deal outcome; `raison` is the loss reason, kept when empty.
void appliquerIssue(Contact &c, IssueAffaire::Etat issue, const std::optional<QString> &raison,
                    const QString &horodatage);

/// The follow-up stage rules after a change from `avant`: the sleeping stage's
/// bookkeeping, then a running sequence told that the deal was won or lost.
void appliquerEtapeSurRelance(Contact &c, const std::optional<Contact> &avant, const QString &horodatage,
                              const EvenementRelance &evenement);

/// Applies a rules-engine result: "relance", "etape", "etapeAvantSommeil", "sommeilLe".
void appliquerResultatRelance(Contact &c, const JSONValeur &resultat, const QString &horodatage);

} // namespace reglesContact
