#pragma once

// The follow-up settings of one offer: the days after a call on which
// follow-ups go out (with variants per call type), the offer's news and
// resource library, each salesperson's own settings, message templates and
// per-day choices of channel and resource. Reading filters, bounds and
// completes what is stored, so the rest of the application meets clean values.

#include "model/method/ModeleMessage.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/RessourceRelance.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

/// A news item of the offer, a fresh reason to write to a contact.
struct NouveauteOffre
{
    QString id; ///< "nv_" and a fingerprint of the date and text when not stored
    QString date; ///< "yyyy-MM-dd"
    QString texte;

    static std::optional<NouveauteOffre> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const NouveauteOffre &) const = default;
};

/// One salesperson's own follow-up settings.
struct ReglagesCommercialRelances
{
    QString lienRdv; ///< booking link added to a follow-up that proposes a meeting
    /// The sequence proposed after each call analysis is activated at once.
    bool activationAuto = false;
    /// One-line signature, trimmed, never blank, at most 120 characters;
    /// absent means the salesperson's first name signs.
    std::optional<QString> signature;

    static constexpr qsizetype signatureMax = 120;

    static std::optional<ReglagesCommercialRelances> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesCommercialRelances &) const = default;
};

struct ReglagesRelances
{
    /// Days after the call ("J+n"): ascending, no repeats, 1 to 365, never empty.
    QList<int> rythme = rythmeParDefaut();
    /// Rhythm per call type id, each list following the rules of `rythme`.
    QMap<QString, QList<int>> parType;
    QList<NouveauteOffre> nouveautes;
    QList<RessourceRelance> ressources;
    /// Per salesperson: the account id, or "local" for work without an account.
    QMap<QString, ReglagesCommercialRelances> commerciaux;
    std::optional<QList<ModeleMessage>> modeles; ///< at most 6; never empty
    std::optional<QStringList> ressourcesRetirees; ///< at most 50; never empty
    /// Day ("3") to channel: "whatsapp", "email" or "copier"; never empty.
    std::optional<QMap<QString, QString>> canauxJours;
    /// Day to resource choice (a resource id, "auto" or "aucune") for every call type.
    std::optional<QMap<QString, QString>> ressourcesJours;
    /// Call type to (day to resource choice); takes precedence over `ressourcesJours`.
    std::optional<QMap<QString, QMap<QString, QString>>> ressourcesParType;

    static constexpr qsizetype modelesMax = 6;
    static constexpr qsizetype ressourcesRetireesMax = 50;
    static constexpr qsizetype choixRessourceMax = 60;

    static QList<int> rythmeParDefaut() { return {1, 3, 7, 14, 30, 60, 90}; }
    /// The settings in force where a company record has none.
    static ReglagesRelances parDefaut() { return {}; }

    /// True for a day key written in decimal (one optional sign) from 1 to 365.
    static bool estJourValide(const QString &cle);

    /// The choice stored for the day in the map of that call type, if any.
    std::optional<QString> ressourcesPourType(int jour, const QString &type) const;
    /// The resource choice in force for the follow-up of that day: the call
    /// type's own when it has one, else the one for every type, else none.
    std::optional<QString> ressourcePourJour(int jour, const std::optional<QString> &type) const;
    /// Sets (or, without a choice, removes) the resource choice of a day, for
    /// one call type or for all; a map left empty becomes absent.
    void definirRessource(const std::optional<QString> &choix, int jour,
                          const std::optional<QString> &type);

    static std::optional<ReglagesRelances> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesRelances &) const = default;
};
