#pragma once

// The records as they travel to and from the backend's procedure
// "synchroniser": the eight collections and the fields each one holds, a
// record as a JSON value, the preparation of a pushed record, the company
// profile's digest, the comparison of two versions, the deletion rights of
// handed-over records, and the building of one batch of local changes.
//
// Everything here is a plain function of its inputs, so a batch can be built
// on a worker thread from copies of the state and of the sync state.

#include "cloud/synchro/TypesSynchro.h"
#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"
#include "model/Etat.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <optional>

namespace synchro {

inline const QString cEntreprise = QStringLiteral("entreprises_profil");
inline const QString cOffres = QStringLiteral("offres");
inline const QString cFrameworks = QStringLiteral("frameworks");
inline const QString cProfils = QStringLiteral("profils_clients");
inline const QString cObjections = QStringLiteral("objections_lib");
inline const QString cContacts = QStringLiteral("contacts");
inline const QString cInteractions = QStringLiteral("interactions");
inline const QString cAppels = QStringLiteral("appels");

/// The bookkeeping keys of every backend record.
const QSet<QString> &champsEnveloppe();
/// The fields the local type of a collection holds; empty for an unknown one.
const QSet<QString> &champsConnus(const QString &collection);

/// A record as a JSON value, through its own JSON writing; nothing when it
/// holds a number without JSON form.
template<typename T>
std::optional<JSONValeur> versValeur(const T &enregistrement)
{
    const std::optional<std::string> texte = ecrireJSON(enregistrement);
    if (!texte)
        return std::nullopt;
    return JSONValeur::depuisDonnees(QByteArrayView(texte->data(), qsizetype(texte->size())));
}

/// A record read with its type's tolerant reader from a JSON value.
template<typename T>
std::optional<T> depuisValeur(const JSONValeur &v)
{
    return lireJSON<T>(v.donneesJSON());
}

/// Adds the stored backend fields the record lacks; the record's own win.
void completerExtras(JSONValeur &enregistrement, const QString &cle, const EtatDisqueSynchro &disque);
/// Contacts and exchanges go out without their authors.
void retirerAuteurs(JSONValeur &enregistrement, const QString &collection);
/// 24 hexadecimal digits of the SHA-256 of the profile's canonical JSON.
QString empreinteEntreprise(const Entreprise &entreprise);
/// True when `a` is a strictly later version than `b`: as instants when both
/// read as dates, else as texts.
bool estPlusRecent(const std::optional<QString> &a, const std::optional<QString> &b);
/// The size of a record as the batch counts it.
inline qint64 tailleJSON(const JSONValeur &v) { return v.donneesJSON().size(); }

/// Whether the user may delete a handed-over contact or exchange.
bool peutSupprimer(const QString &collection, const std::optional<QString> &auteur,
                   const std::optional<QString> &utilisateur, const std::optional<QString> &roleOrg,
                   const std::optional<QString> &auteurContact);
/// The sentence shown when the backend still refused a deletion.
std::optional<QString> messageRefusSuppression(const QString &raison, const QString &collection);

/// The ids of the test prospects.
QSet<QString> identifiantsContactsTest(const Etat &etat);

/// Everything one batch is built from, copied so it can be built anywhere.
struct EntreeLot
{
    Etat etat;
    EtatDisqueSynchro disque;
    int limiteObjets = 1000;
    int limiteAppels = 50;
    QSet<QString> appelsEnDirect;
    QSet<QString> appelsEssai;
    /// The stamp of the batch (device time corrected by the server offset).
    QString horodatage;
    /// The plain device time, for the checkpoints of live calls.
    QDateTime maintenant;
    std::optional<QString> utilisateur;
};

struct SortieLot
{
    LotEnvoi lot;
    /// The sync state with the deletions noticed and the forgotten calls.
    EtatDisqueSynchro disque;
    /// The sync state was reset (emptied workspace): the batch is empty.
    bool reinitialise = false;
};

inline constexpr qint64 plafondOctets = 1000000;

/// The next batch: the company profile first, then each collection in turn
/// until the limits are reached.
SortieLot construireLot(const EntreeLot &entree);

/// Whether a call may be pushed now.
bool appelEnvoyable(const Appel &appel, const QSet<QString> &contactsTest, const std::optional<QString> &utilisateur,
                    const EtatDisqueSynchro &disque, const QSet<QString> &appelsEnDirect,
                    const QSet<QString> &appelsEssai, const QDateTime &maintenant);

/// The parameters of the procedure for a batch.
JSONValeur parametres(const LotEnvoi &lot, const EtatDisqueSynchro &disque, const QSet<QString> &collectionsARecharger);
/// The collections a request asks to reload in full (none without a cursor).
QStringList collectionsRecharge(const EtatDisqueSynchro &disque, const QSet<QString> &collectionsARecharger);

/// "complet" of a reply, read leniently: absent or unreadable is complete.
bool lireComplet(const JSONValeur &reponse);
RefusSynchro lireRefus(const JSONValeur &element);

} // namespace synchro
