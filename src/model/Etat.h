#pragma once

// The whole persisted state of one workspace. Its JSON form is the workspace's
// "etat.json", the backups the user exports and imports, and the whole states
// the rules engine returns. The Store holds the only live copy; everyone else
// reads copies.

#include "agenda/BriefAgenda.h"
#include "assistant/ConversationZivel.h"
#include "call/ChoixRendezVous.h"
#include "call/TacheReunion.h"
#include "engine/FrameworkVente.h"
#include "method/ParcoursArgumentaireSauve.h"
#include "model/Appel.h"
#include "model/Contact.h"
#include "model/Entreprise.h"
#include "model/Interaction.h"
#include "model/ObjectionLib.h"
#include "model/OffreVente.h"
#include "model/ProfilClient.h"
#include "model/QuestionFavorite.h"
#include "model/Reglages.h"
#include "settings/ConfigurationDepart.h"
#include "team/ObjectifLocal.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

struct Etat
{
    qint64 version = 2;
    Reglages reglages = Reglages::parDefaut();
    Entreprise entreprise;
    QList<ProfilClient> profilsClients;
    QList<ObjectionLib> objections;
    QList<Contact> contacts;
    QList<Interaction> interactions;
    QList<Appel> appels;
    QList<QuestionFavorite> questionsFavorites;
    QList<ConversationZivel> zivelConversations;
    QStringList zivelMemoire;
    QMap<QString, QStringList> zivelMemoireOffres;
    QList<FrameworkVente> frameworks;
    QList<ObjectifLocal> objectifs;
    QList<BriefAgenda> briefsAgenda;
    QStringList frameworkIgnorees;
    std::optional<ConfigurationDepart> configurationDepart;
    QString migrationProfils;
    std::optional<ParcoursArgumentaireSauve> argumentaire;
    QMap<QString, ParcoursArgumentaireSauve> argumentairesOffres;
    QList<OffreVente> offres;
    QList<TacheReunion> tachesReunion;
    QList<ChoixRendezVous> choixRendezVous;

    /// The state of a new workspace and of every fresh start.
    static Etat initial();

    /// Reads a state from the root of a parsed document; nullopt only when the
    /// root is not an object. Every other defect takes its default.
    static std::optional<Etat> depuisJSON(const NoeudJSON &v);
    /// Reads a state from JSON bytes; nullopt when they are not JSON or the
    /// root is not an object.
    static std::optional<Etat> lire(QByteArrayView donnees);

    void versJSON(EcrivainJSON &e) const;
    /// The compact JSON form; nullopt when a number in the state is not finite
    /// (JSON has no form for it), so a caller never saves a damaged file.
    std::optional<QByteArray> ecrire() const;

    bool operator==(const Etat &) const = default;
};
