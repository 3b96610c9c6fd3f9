#pragma once

// The merge of the records a reply brings into the workspace's state, record
// by record: a server deletion always wins, a pending local deletion keeps an
// older server copy out, a record just sent or awaiting its server copy is
// taken whatever its date, and otherwise the later version wins. The sync
// state follows: versions known, deletions pending, fields the local types do
// not hold, calls of other members.
//
// The received records are read into their types beforehand
// (`decoderChangements`, on a worker thread); the merge itself runs where
// the state is owned.

#include "cloud/synchro/EnregistrementsSynchro.h"

#include <optional>

namespace synchro {

/// One collection of a reply: its elements and, for each, the record read
/// from it (none for an element that is not a non-empty object or does not read).
template<typename T>
struct Recus
{
    JSONValeur::Tableau elements;
    QList<std::optional<T>> lus;
};

struct ChangementsRecus
{
    JSONValeur::Tableau entreprise;
    Recus<OffreVente> offres;
    Recus<ProfilClient> profils;
    Recus<ObjectionLib> objections;
    Recus<Contact> contacts;
    Recus<Interaction> interactions;
    Recus<Appel> appels;
    Recus<FrameworkVente> frameworks;
};

/// Reads the "changements" object of a reply into typed records.
ChangementsRecus decoderChangements(const JSONValeur &changements);
/// Cuts received records into slices of at most `taille` elements, in the
/// order they are applied, so that each slice is merged in a short while.
QList<ChangementsRecus> decouper(ChangementsRecus recus, qsizetype taille);

/// What the merge reads and writes besides the state and the sync state.
struct Reprises
{
    QSet<QString> frameworksAReprendre;
    QHash<QString, QSet<QString>> aReprendre;
    int objetsRecus = 0;
};

/// Applies a reply's records to the state, in the fixed collection order.
void appliquerChangements(Etat &etat, EtatDisqueSynchro &disque, Reprises &reprises, const ChangementsRecus &recus,
                          const LotEnvoi &lot, const std::optional<QString> &utilisateur);

/// One received company profile.
void appliquerEntreprise(Etat &etat, EtatDisqueSynchro &disque, const JSONValeur &element, bool envoye);

/// Stores, or removes, the fields of a received record that its type does not hold.
void retenirExtras(EtatDisqueSynchro &disque, const QString &collection, const QString &id, const JSONValeur &element);

/// Removes local customer profiles, objections or offers by id (a reload ended).
void retirerObjetsLocaux(Etat &etat, const QString &collection, const QSet<QString> &ids);

/// Removes every trace of these calls from the sync state.
void oublierAppelsDisque(EtatDisqueSynchro &disque, const QSet<QString> &ids);

/// Removes the calls of other members from the state and their versions and
/// extra fields from the sync state.
void retirerAppelsDesAutres(Etat &etat, EtatDisqueSynchro &disque, const QString &utilisateur);

} // namespace synchro
