#pragma once

// What the prompter's chips do with an answer heard in the call (a budget, the
// decision maker, a deadline, a grid item): saving writes it to the contact
// sheet (and to the call's qualification when it answers a grid item),
// dismissing forgets it. Both remember the answer so that it is not proposed
// again during the call. The session owns the lists; these operations change
// them and write through the Store.

#include "call/SessionAppel.h"
#include "model/ChampsContact.h"
#include "model/method/GrilleQualification.h"
#include "model/method/ItemEntendu.h"
#include "model/method/QualificationAppel.h"

#include <QList>
#include <QSet>

#include <functional>
#include <optional>

class Store;

/// The call as the two chip actions need it.
struct ContextePropositions
{
    std::optional<ConfigAppel> config;
    std::optional<QString> appelId;
    std::optional<GrilleQualification> grille; ///< the call's grid
    QList<QualificationAppel> qualificationAppel; ///< answers the call holds
    /// Records heard answers in the call (source, call time, from the clock).
    std::function<void(const QList<ItemEntendu> &, const QString &, qint64, bool)> enregistrerQualifications;
};

namespace propositionsEntendues {

/// "champ|valeur" or "item:id|valeur", the value in its comparison form.
QString cleChamp(const QString &champ, const QString &valeur);
QString cleItem(const QString &item, const QString &valeur);

/// True when the contact sheet was written.
bool enregistrerProposition(Store &store, const QString &id, QList<PropositionQualification> &propositions,
                            QSet<QString> &vues, const ContextePropositions &contexte);
void ignorerProposition(const QString &id, QList<PropositionQualification> &propositions, QSet<QString> &vues);

/// Sets "budget", "decideur" or "echeance"; any other field is left alone.
void definirChamp(ChampsContact &champs, const QString &champ, const QString &valeur);

/// Writes the call's qualification into its record; nothing without one.
void sauvegarderQualificationAppel(Store &store, const std::optional<QString> &appelId,
                                   const QList<QualificationAppel> &qualificationAppel);

} // namespace propositionsEntendues
