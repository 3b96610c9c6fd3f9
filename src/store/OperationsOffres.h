#pragma once

// The life of an offer on a whole state value: adding one (blank, from a
// prepared company, or as a copy of another offer with its method data),
// counting what it holds, deleting it with what depends on it, and moving a
// contact to another offer. The caller makes each one change of the store's
// state and saves.

#include "model/Etat.h"

#include <QString>

#include <optional>

namespace operationsEtat {

/// What the offer sheet and onboarding give to create an offer.
struct NouvelleOffre
{
    QString nom;
    QString nomCourt;
    QString couleur; ///< a `CouleurOffre` raw value; any other text gives "violet"
    /// Present: the new offer copies that offer's company, language, register,
    /// profiles, objections and methods.
    std::optional<QString> copieDe;
    /// Outside a copy, the company of the new offer; absent: an empty company.
    std::optional<Entreprise> entreprise;
    /// Written as `creeLe` and `majLe` of the offer and of every copy.
    QString horodatage;
    /// The sales-team member who creates a personal offer.
    std::optional<QString> proprietaireId;
    std::optional<QString> proprietaireNom;
};

/// Adds the offer (and in copy mode the copied records) and gives it.
OffreVente ajouterOffre(Etat &etat, const NouvelleOffre &nouvelle, const QString &langue = LangueApp::code());

/// What an offer holds, by the plain identifier of each record.
struct ComptesOffre
{
    qsizetype contacts = 0;
    qsizetype appels = 0;
    qsizetype profils = 0;
    qsizetype objections = 0;

    bool operator==(const ComptesOffre &) const = default;
};
ComptesOffre comptesOffre(const Etat &etat, const QString &offre);

/// Removes the offer with its profiles, objections, methods, memory and saved
/// pitch path; its contacts and calls go to the default offer, stamped. The
/// default offer (empty id) is never removed.
void retirerOffre(Etat &etat, const QString &offre, const QString &horodatage);

/// Moves a contact to another offer (an unknown offer is the default one); a
/// customer profile of another offer is let go.
void deplacerContact(Etat &etat, const QString &id, const QString &offre, const QString &horodatage);

/// The new sheet of the same person in another offer: name, company,
/// coordinates, source, tags and notes; a fresh deal ("nouveau", no value, no
/// sequence, no qualification); the company sheet without its AI context and
/// reasons. `maintenant` dates a first enrichment attempt when none was made.
Contact copiePourOffre(const Contact &source, const QString &offre, const QString &maintenant);

} // namespace operationsEtat
