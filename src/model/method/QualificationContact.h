#pragma once

// What a contact sheet knows of one qualification item, kept across calls,
// and the operations that find and record an item's value on a contact.
//
// The contact record lives in the domain model; the operations here work on
// its two parts that qualification touches: the optional list of entries
// (`Contact.qualification`, absent rather than empty) and the four standard
// fields (`Contact.champs`: budget, decideur, echeance, douleur).

#include "model/method/GrilleQualification.h"

#include <QList>
#include <QString>

#include <optional>

class EcrivainJSON;

struct QualificationContact
{
    QString item;
    QString nom;
    QString valeur;
    QString preuve;
    QString date;
    std::optional<QString> appelId;
    QString source; ///< "appel", "analyse", "main", "import" or "fiche"

    static std::optional<QualificationContact> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QualificationContact &) const = default;
};

using ListeQualificationContact = std::optional<QList<QualificationContact>>;

namespace qualificationContact {

/// The recorded entry of an item: under its id, else under its standard
/// field's name (older data); only entries with a value count.
std::optional<QualificationContact> entree(const ListeQualificationContact &liste, const ItemQualification &item);

/// The entry of the item, else an unsaved entry made from the standard field
/// the item fills (source "fiche"); `champStandard` is that field's text.
std::optional<QualificationContact> valeur(const ListeQualificationContact &liste, const ItemQualification &item,
                                           const QString &champStandard);

/// Records a value for an item (`Contact.noterQualification`). `champStandard`
/// is the contact's standard field the item fills, or nullptr; it is set to
/// the recorded value. `maintenant` is the record date used when no date is
/// given. True when the contact changed.
bool noter(ListeQualificationContact &liste, QString *champStandard, const ItemQualification &item,
           const QString &valeur, const QString &preuve, const std::optional<QString> &appelId,
           const QString &source, const std::optional<QString> &date, const QString &maintenant);

/// The standard field named exactly "budget", "decideur", "echeance" or
/// "douleur" of a contact's fields, or nullptr for any other name.
template<typename Champs>
QString *champ(Champs &champs, const QString &nom)
{
    if (nom == QLatin1String("budget"))
        return &champs.budget;
    if (nom == QLatin1String("decideur"))
        return &champs.decideur;
    if (nom == QLatin1String("echeance"))
        return &champs.echeance;
    if (nom == QLatin1String("douleur"))
        return &champs.douleur;
    return nullptr;
}

/// `ChampsContact.valeur(champ:)`: the named standard field, "" for any other name.
template<typename Champs>
QString valeurChamp(const Champs &champs, const QString &nom)
{
    const QString *c = champ(const_cast<Champs &>(champs), nom);
    return c ? *c : QString();
}

} // namespace qualificationContact
