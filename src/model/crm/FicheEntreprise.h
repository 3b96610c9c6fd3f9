#pragma once

// The company sheet of a prospect, stored as `Contact.ficheEntreprise`: the
// descriptive texts that the user, the site enrichment and the web scan fill,
// with the provenance that keeps the user's own text from being overwritten
// (`parIA`, `propositions`, `ignorees`), and the web-scan section (signals,
// figures, customers, competitors, tools, pages consulted).

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

/// One dated news item read on the company's site.
struct ActualiteEntreprise
{
    QString texte;
    QString date; ///< as written on the site, free form

    static std::optional<ActualiteEntreprise> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ActualiteEntreprise &) const = default;
};

/// One recent signal found by the web scan (hiring, news, fund raising...).
struct SignalEntreprise
{
    QString type; ///< kind code, empty when not one of the accepted kinds
    QString texte;
    QString date;
    QString source; ///< address of the page it was found on
    QString pourquoi; ///< why it matters for the sale; may be empty

    static std::optional<SignalEntreprise> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const SignalEntreprise &) const = default;
};

/// Key figures found by the web scan.
struct ChiffresEntreprise
{
    QString chiffreAffaires;
    QString effectif;
    QString creation;
    QStringList dirigeants;

    bool estVide() const;

    static std::optional<ChiffresEntreprise> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ChiffresEntreprise &) const = default;
};

/// A page consulted by the web scan.
struct SourceRecherche
{
    QString titre;
    QString url;

    static std::optional<SourceRecherche> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const SourceRecherche &) const = default;
};

struct FicheEntreprise
{
    QString site;
    QString secteur;
    QString taille;
    QString activite;
    QString contexte;
    QList<ActualiteEntreprise> actualites;
    QStringList parIA; ///< fields whose current value the AI wrote
    QString source;
    QString lueLe;
    QMap<QString, QString> propositions; ///< per descriptive field, a site value awaiting the user
    QMap<QString, QString> ignorees; ///< per field, the proposal the user turned down
    std::optional<QString> essaiAuto;
    // Web-scan section: replaced whole by each scan.
    QList<SignalEntreprise> signaux;
    ChiffresEntreprise chiffres;
    QStringList clients;
    QStringList concurrents;
    QStringList outils;
    QList<SourceRecherche> sources;
    QString rechercheLe;

    /// The four descriptive text fields, in order: "secteur", "taille", "activite", "contexte".
    static const QStringList &champsTexte();

    /// Whether the web-scan section holds anything (it is written only then).
    bool aSectionScan() const;

    static std::optional<FicheEntreprise> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const FicheEntreprise &) const = default;
};
