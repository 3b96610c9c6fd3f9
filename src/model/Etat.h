#pragma once

// The whole persisted state of one workspace. Its JSON form is the workspace's
// "etat.json", the backups the user exports and imports, and the whole states
// the rules engine returns. The Store holds the only live copy; everyone else
// reads copies.

#include "model/agenda/BriefAgenda.h"
#include "model/assistant/ConversationZivel.h"
#include "model/call/ChoixRendezVous.h"
#include "model/call/TacheReunion.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ParcoursArgumentaireSauve.h"
#include "model/Appel.h"
#include "model/Contact.h"
#include "model/Entreprise.h"
#include "ground/HachageEnregistrement.h"
#include "model/Interaction.h"
#include "model/ObjectionLib.h"
#include "model/OffreVente.h"
#include "model/ProfilClient.h"
#include "model/QuestionFavorite.h"
#include "model/Reglages.h"
#include "model/ResumeOffre.h"
#include "model/VuesOffre.h"
#include "ground/LangueApp.h"
#include "model/settings/ConfigurationDepart.h"
#include "model/team/ObjectifLocal.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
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
    static std::optional<Etat> lire(const QByteArray &donnees);
    static std::optional<Etat> lire(const char *donnees) { return lire(QByteArrayView(donnees)); }

    void versJSON(EcrivainJSON &e) const;
    /// The compact JSON form; nullopt when a number in the state is not finite
    /// (JSON has no form for it), so a caller never saves a damaged file.
    std::optional<QByteArray> ecrire() const;

    bool operator==(const Etat &) const = default;

    // ---- Offers ----
    //
    // The workspace's own company is the default offer: it is not in `offres`
    // and its identifier is the empty text. A record whose offer identifier is
    // absent, blank or names no offer of `offres` belongs to it. Identifiers
    // are trimmed on the referring side and compared exactly with the stored
    // `id`. Labels take the interface language ("fr" or "en").

    /// The normalised offer identifier: the trimmed argument when an offer,
    /// archived or not, has exactly that `id`; otherwise the empty text.
    QString offreIdExistant(const std::optional<QString> &id) const;
    /// The offers that are not archived, by `ordre` then `creeLe`, stable.
    QList<OffreVente> offresActives() const;
    /// True for the default offer (a blank id) and for an offer that is not archived.
    bool offreUtilisable(const QString &id) const;
    /// The offer whose data the pages show; none when all offers are shown.
    std::optional<QString> offreAfficheeId() const;
    /// The offer to work in: the contact's own when a known contact is given,
    /// else the displayed offer, else (all displayed) the offer being configured.
    QString offreCourante(const std::optional<QString> &contactId = std::nullopt) const;
    /// The company description of an offer, archived or not; the workspace's
    /// own for the default offer and for an id that names no offer.
    Entreprise entrepriseOffre(const std::optional<QString> &offre) const;
    /// The language and the form of address of an offer; for a blank id,
    /// those of the default offer's markers.
    std::optional<QString> langue(const QString &offre) const;
    std::optional<QString> registre(const QString &offre) const;
    /// The summaries for pickers: the default offer, then the active offers.
    QList<ResumeOffre> resumesOffres(const QString &langue = LangueApp::code()) const;
    /// The summary of an offer, archived or not; the default offer's otherwise.
    ResumeOffre resumeOffre(const std::optional<QString> &id,
                            const QString &langue = LangueApp::code()) const;
    /// Stores a company description: the offer's (stamped `majLe`) when the
    /// id names an offer, else the workspace's own, unstamped.
    void definirEntreprise(const Entreprise &entreprise, const QString &offre, const QString &majLe);
    /// Sets the form of address of an offer ("tu", "vous"; anything else
    /// clears it). An offer is stamped `majLe` when it changes; the default
    /// offer's markers are created when needed.
    void definirRegistre(const std::optional<QString> &registre, const QString &offre,
                         const QString &majLe);

    // ---- The state seen through offers ----
    //
    // A record's offer is `offreIdExistant` of its `offreId`. These functions
    // only read the state.

    /// The other records of the same person (same e-mail, trimmed, case
    /// ignored) in other offers, in the order of `contacts`.
    QList<Contact> fichesAutresOffres(const Contact &contact) const;
    /// The contacts of an offer that are neither test prospects nor won or lost.
    qsizetype nombreContactsOuverts(const QString &offre) const;
    /// Search results limited to the displayed offer, with a hint at another
    /// offer when nothing matches there.
    RechercheParOffre filtrerRecherche(const QList<Contact> &resultats, const QString &texte,
                                       const QString &langue = LangueApp::code()) const;
    /// The state as the rules engine sees it for one offer: that offer's
    /// company, records, language and method, and no list of offers.
    /// `garderFiches` keeps every contact, interaction and call; `idsGardes`
    /// keeps the contacts and calls with those ids whatever their offer.
    Etat pourOffre(const QString &offre, bool garderFiches, const QSet<QString> &idsGardes = {}) const;
    /// The chosen offer as described to the rules engine: its id, its label,
    /// the other offers' labels and its form of address; none when the
    /// workspace has no active offer and no form of address applies.
    std::optional<JSONValeur> contexteOffreMoteur(const QString &offre, bool avecAutres,
                                                  const QString &langue = LangueApp::code()) const;
};
