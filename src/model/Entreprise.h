#pragma once

// What the salesperson sells: the selling company, its offer and positioning,
// and the markers of the workspace's default offer. The workspace state holds
// the company of the default offer; each further offer carries its own.

#include "model/crm/RegistreContact.h"
#include "model/method/ArgumentaireEquipe.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/ReglagesRelances.h"
#include "ground/LangueApp.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The positioning of an offer, as four short answers.
struct Positionnement
{
    QString avantage;  ///< what competitors do not do, or do less well
    QString marche;    ///< who suffers from the problem, is badly served and can pay
    QString expertise; ///< what the seller knows better than others, and the proof
    QString aimer;     ///< what the seller likes doing

    /// Fails only when `v` is not an object.
    static std::optional<Positionnement> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Positionnement &) const = default;
};

/// The offer itself: what the customer receives, at what price, and the promise.
struct Offre
{
    QString nom;
    QString description; ///< what the customer concretely receives
    QString prix;        ///< in free words
    QString cycleVente;  ///< the average time to sign, in free words
    QString promesse;    ///< whom the offer helps, to reach what, and how
    Positionnement positionnement;

    static std::optional<Offre> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Offre &) const = default;
};

/// The markers of the default offer (the one described by the workspace's own
/// company): short name, colour, language and form of address.
struct ReperesOffre
{
    QString nomCourt;
    QString couleur = QStringLiteral("bleu"); ///< a `CouleurOffre` raw value
    std::optional<QString> langue;
    std::optional<QString> registre; ///< "tu" or "vous"

    static std::optional<ReperesOffre> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReperesOffre &) const = default;
};

size_t qHash(const ReperesOffre &r, size_t seed = 0);

/// The description of a selling company and of its offer.
struct Entreprise
{
    QString nom;
    QString site;
    QString secteur;
    QString description; ///< for whom it works and what it brings them
    Offre offre;
    QStringList benefices;
    /// The older place of `offre.positionnement.avantage`; the forms save the
    /// same text in both, and reading copies a non-blank one over.
    QString differenciant;
    QStringList preuves; ///< verifiable facts only
    QStringList concurrents;
    /// Follow-up settings of this offer; absent means `ReglagesRelances::parDefaut()`.
    std::optional<ReglagesRelances> relances;
    QStringList objectionsIgnorees; ///< heard objections never to propose again
    std::optional<ArgumentaireEquipe> argumentaire; ///< the team's playbook, set by its manager
    std::optional<ReperesOffre> offreParDefaut;

    /// The label of the default offer: company and product names joined by
    /// " · ", at most 60 characters; "Offre 1" when both are blank.
    QString libelleOffre(const QString &langue = LangueApp::code()) const;
    /// The markers' short name when it is not blank, else `libelleOffre`.
    QString libelleCourtOffre(const QString &langue = LangueApp::code()) const;

    static std::optional<Entreprise> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Entreprise &) const = default;
};
