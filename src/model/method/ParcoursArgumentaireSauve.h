#pragma once

// The saved path of the playbook builder for one offer: how it started, the
// interview, the drafted playbook, its missing items and how each part was
// applied, so the user can leave it and come back later.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

/// One applied part of the playbook.
struct ApplicationPartie
{
    QString statut; ///< "applique", or "annule" after an undo
    QString le;
    std::optional<JSONValeur> annulation;

    static std::optional<ApplicationPartie> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ApplicationPartie &) const = default;
};

/// One missing item of the playbook.
struct ManqueArgumentaire
{
    QString id;
    QString partie;
    QString cible;
    QString libelle;
    bool completable = false;

    static std::optional<ManqueArgumentaire> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ManqueArgumentaire &) const = default;
};

struct ParcoursArgumentaireSauve
{
    QString id;
    QString creeLe;
    QString majLe;
    QString mode;
    QString partie;
    QString focus;
    QString etape = QStringLiteral("choix");
    QStringList sources;
    qint64 caracteres = 0;
    QMap<QString, QString> reponses;
    QStringList passees;
    QMap<QString, QStringList> propositions;
    qint64 question = 0;
    std::optional<JSONValeur> argumentaire;
    QList<ManqueArgumentaire> manques;
    QStringList retouches;
    QMap<QString, ApplicationPartie> applications;
    double jetons = 0;
    qint64 demandes = 0;
    bool demo = false;
    QStringList typesAppel;
    bool automatique = false; ///< JSON key "auto"
    bool depuisAppels = false;
    std::optional<JSONValeur> precisions;
    QMap<QString, qint64> reponsesPrecisions;
    std::optional<JSONValeur> grilleImportee;
    std::optional<JSONValeur> decisions;

    static std::optional<ParcoursArgumentaireSauve> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ParcoursArgumentaireSauve &) const = default;
};
