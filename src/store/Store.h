#pragma once

// The single owner of the persisted state of one workspace. Pages and services
// read the state through it and change it only through its mutators, which
// end with the change protocol: mark the state changed and plan a write of
// "etat.json" half a second after the last change of a burst. The write runs
// on the serial writer thread, whole and atomic.
//
// Two protections beyond a plain save: a state file that exists but cannot be
// read is never mistaken for an absent one and overwritten, and a failed
// write stays pending (retried at the next change and at quit) while the user
// is told once.

#include "model/CouleurOffre.h"
#include "model/Etat.h"
#include "store/EcrivainEtat.h"
#include "store/ErreurStore.h"
#include "store/InstantaneEcosysteme.h"
#include "store/OptionProfil.h"
#include "store/ReglesContact.h"
#include "store/Minuteur.h"
#include "store/VoisinsStore.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Store : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString erreurSauvegarde READ erreurSauvegarde WRITE definirErreurSauvegarde NOTIFY erreurSauvegardeChange)

public:
    /// A store on a state file (read at once, nothing written), or in memory
    /// only when `fichier` is empty. `minuteur` replaces the real delay in tests.
    explicit Store(const QString &fichier = QString(), std::unique_ptr<Minuteur> minuteur = nullptr,
                   QObject *parent = nullptr);
    /// A store on `fichier` whose state `charger` already read (on a worker
    /// thread at start-up): the file is not read again.
    Store(const QString &fichier, Etat etat, bool ecritureBloquee, const QString &message,
          std::unique_ptr<Minuteur> minuteur = nullptr, QObject *parent = nullptr);
    ~Store() override;

    /// Delay between the last change of a burst and its write.
    static constexpr int delaiSauvegardeMs = 500;

    const Etat &etat() const { return m_etat; }
    /// Replaces the whole state and follows the change protocol.
    void remplacerEtat(Etat etat);
    /// Changes the state in place and follows the change protocol. Mutators of
    /// the other parts of the store are built on this.
    template<typename F>
    void modifier(F &&changement)
    {
        std::forward<F>(changement)(m_etat);
        marquerModifie();
    }

    QString fichier() const { return m_fichier; }
    bool modifie() const { return m_modifie; }
    QString erreurSauvegarde() const { return m_erreurSauvegarde; }
    void definirErreurSauvegarde(const QString &erreur);
    /// True while the state file exists but could not be read and could not be
    /// set aside: the store then never writes over it.
    bool ecritureBloquee() const { return m_ecritureBloquee; }

    /// Sets the changed mark and plans a save.
    void marquerModifie();
    /// Plans a write `delaiSauvegardeMs` from now, replacing a planned one.
    void planifierSauvegarde();
    /// Writes the state now if it has unsaved changes; with `synchrone` the
    /// caller waits until the file is written.
    void sauvegarder(bool synchrone);
    /// Writes any unsaved change, waits for every write already queued and
    /// takes their results; changes still unsaved then are tried once more.
    /// Gives the error when they could not be written (and emits
    /// `echecSauvegarde` again, as they are about to be lost at quit), else empty.
    QString sauvegarderMaintenant();
    /// Runs `tache` on the writer thread after every write handed over so far,
    /// so that a file describing the state never lands before the state itself.
    void apresEcritures(std::function<void()> tache) { m_ecrivain->apres(std::move(tache)); }
    /// Waits until every write handed over so far is done.
    void attendreEcritures() { m_ecrivain->attendre(); }
    /// Replaces how the writer puts a state into its file (tests hand one that
    /// fails on demand); empty: the atomic write.
    void definirEcriture(EcrivainEtat::Ecriture ecriture) { m_ecrivain->definirEcriture(std::move(ecriture)); }

    /// The name of a workspace's state file, and its path in the folder `dossier`.
    static inline const QString nomFichierEtat = QStringLiteral("etat.json");
    static QString cheminEtat(const QString &dossier);

    /// The application's store, which the application makes once: with
    /// `KV_TEST_MOTEUR` exactly "1", a store in memory on the rules script's
    /// demonstration state (a failed load keeps the initial state); otherwise
    /// a store on "etat.json" of the active workspace, whose folder is asked
    /// only then.
    static std::unique_ptr<Store> creerPartage(const QProcessEnvironment &environnement,
                                               const std::function<QString()> &dossierActif,
                                               VoisinsStore voisins = {});

    /// Reads a state file. Absent or empty: the initial state. Not a state: set
    /// aside as "etat-illisible-<stamp>.json" and the initial state. Present but
    /// unreadable (rights, I/O): set aside when possible, else `bloque` is set so
    /// the caller never writes over it. `message` receives what the user is told.
    static Etat charger(const QString &fichier, bool *bloque = nullptr, QString *message = nullptr);

    /// A record identifier: the prefix, "_" and 12 characters of [a-z0-9].
    static QString nouvelIdentifiant(const QString &prefixe);
    /// The key under which two texts written by people count as the same.
    static QString cleComparaison(const QString &texte);
    /// The application's data folder.
    static QString dossierApplication();

    // ---- Neighbours, clock and change stamp ----

    void definirVoisins(VoisinsStore voisins) { m_voisins = std::move(voisins); }
    const VoisinsStore &voisins() const { return m_voisins; }
    /// The computer's clock (the neighbours' when they give one).
    QDateTime maintenant() const;
    /// The text every operation writes into the dates it stamps: now plus the
    /// account's clock offset (ignored under one second), ISO-8601 UTC with
    /// milliseconds.
    QString horodatage() const;
    /// The folder of the state file; empty for a store in memory.
    QString dossier() const;
    /// The interface language is English.
    bool anglais() const;
    /// The interface language, "fr" or "en".
    QString langue() const;
    Moteur &moteur() const;

    // ---- Backups, demo state and workspace switch ----

    /// The backup document: the whole state, indented, keys sorted; nothing
    /// when the state cannot be encoded.
    std::optional<QByteArray> exporterSauvegarde() const;
    /// Replaces the whole state with a backup document and writes it at once.
    /// The state it replaces is first kept as a dated copy; gives the folder
    /// of that copy (empty when nothing needed keeping). Throws `ErreurStore`,
    /// changing nothing, when the document is refused or the copy fails.
    QString importerSauvegarde(const QByteArray &octets);
    /// Replaces the whole state with the demonstration state of the rules
    /// engine, after keeping a dated copy as the import does. Throws the
    /// engine's `ErreurMoteur` or `ErreurStore`, changing nothing.
    QString chargerEtatDemo();
    /// Switches the store to another workspace's state file, after writing the
    /// current one; a missing file is created at once from `depart`.
    void ouvrirEspace(const QString &fichier, const std::optional<Etat> &depart = std::nullopt);

    // ---- Contacts ----

    using ChangementContact = std::function<void(Contact &)>;

    /// The first contact with that identifier; none for an empty one.
    std::optional<Contact> contact(const QString &id) const;
    /// Creates the contact (or replaces the stored one with its identifier):
    /// identifier, stamps, offer and stage rules settled, save planned; a new
    /// contact goes to the company enrichment. Gives the contact as stored.
    Contact creerContact(Contact contact, const std::optional<QString> &offreId = std::nullopt);
    /// Inserts or replaces a contact as given and replaces all its history
    /// entries with `historique`.
    void enregistrerContact(Contact contact, const QList<Interaction> &historique);
    /// The one way a stored contact changes: the change runs on the first
    /// contact with that identifier, which keeps its identifier, follows the
    /// stage rules and is stamped. Nothing at all when no contact has it.
    void modifierContact(const QString &id, const ChangementContact &changement);
    /// The spreadsheet import in one change: new contacts prepared and
    /// appended, updates put in place. Gives the new contacts as stored.
    QList<Contact> importerContacts(QList<Contact> nouveaux, const QList<Contact> &misAJour);
    /// Undoes an import: removes the imported contacts with their history and
    /// puts the earlier versions back.
    void annulerImportContacts(const QSet<QString> &ids, const QList<Contact> &versions);

    // ---- Named contact changes ----

    void changerEtapeContact(const QString &id, const QString &etape);
    void appliquerIssueContact(const QString &id, IssueAffaire::Etat issue, const QString &raison);
    void fixerRaisonPerte(const QString &id, const QString &raison);
    void accepterIssueProposee(const QString &id, const IssueAffaire::Proposition &proposition);
    void ecarterIssueProposee(const QString &id, const std::optional<QString> &appelId);
    void modifierContactDepuisAnalyse(const QString &id, const QString &etape, double probabilite);
    void fixerValeurContact(const QString &id, double valeur);
    void effacerValeurContact(const QString &id);
    void fixerProchaineAction(const QString &id, const QString &texte, const QString &echeance);
    void retirerProchaineAction(const QString &id);
    void noterProchaineActionProposee(const QString &id, const QString &texte, const QString &echeance);
    /// `champ`: "budget", "decideur", "echeance" or "douleur".
    void fixerChampContact(const QString &id, const QString &champ, const QString &texte);
    void noterChampEntendu(const QString &id, const QString &cle, const QString &valeur);
    /// Records one qualification answer; `source` is "main" or "appel".
    void qualifierContact(const QString &id, const ItemQualification &item, const QString &valeur,
                          const QString &preuve, const std::optional<QString> &appelId, const QString &source,
                          const std::optional<QString> &date = std::nullopt);
    void associerProfilClient(const QString &id, const QString &profilId);
    void detacherProfilClient(const QString &id);
    void corrigerProfilAcheteurContact(const QString &id, const QString &levier);
    void noterProfilAcheteurDetecte(const QString &id, const ProfilAcheteurDetecte &detecte,
                                    const QString &appelId);
    void fixerRegistreContact(const QString &id, const std::optional<RegistreContact> &registre);
    /// Applies the user's choice of register through the rules engine. When the
    /// engine fails or answers something unreadable, the stored register stays
    /// as it is and the French error is returned (empty on success), for the
    /// view that acted to show.
    QString choisirRegistreContact(const QString &id, const QString &valeur);
    void remplacerRelanceContact(const QString &id, const std::optional<SequenceRelance> &relance);
    void appliquerResultatRelanceContact(const QString &id, const JSONValeur &resultat);
    void appliquerReponseRelance(const QString &id, const JSONValeur &resultat, bool perdu, const QString &raison);
    void noterMessageReponseRelance(const QString &id, const QString &message, const JSONValeur &reponse);
    void enrichirContact(const QString &id);
    void enregistrerFicheEntreprise(const QString &id, const FicheEntreprise &fiche);
    void marquerBetaTesteur(const QString &id, bool oui);
    /// Filing a prospecting call sets the stage (a catalog stage, else
    /// "contacte") and the next action (removed without text); applying a
    /// kept outcome later changes only what it carries.
    void noterIssueProspection(const QString &id, const IssueProspection &issue, IssueProspection::Changement changement);
    void remplacerContact(const QString &id, const Contact &contact);
    void toucherContact(const QString &id);
    void mettreEtapeDemo(const QString &id);

    // ---- Calls ----

    using ChangementAppel = std::function<void(Appel &)>;

    /// The first call with that identifier; none for an empty one.
    std::optional<Appel> appel(const QString &id) const;
    /// Inserts a call, or replaces the stored one with its identifier, with
    /// identifier, stamps and offer settled (`offreId` given: that offer when
    /// it exists, else none). Gives the call as stored.
    Appel ajouterAppel(Appel appel, const std::optional<QString> &offreId = std::nullopt);
    /// The one way a stored call changes: the change runs on the first call
    /// with that identifier, which keeps its identifier and is stamped; the
    /// follow-up engine and the agenda brief are told. Nothing at all when no
    /// call has it.
    void modifierAppel(const QString &id, const ChangementAppel &changement);
    void marquerAnalyseEnCours(const QString &id);
    /// Analysis run again; a call without duration takes `finMs`, rounded to the second.
    void relancerAnalyseAppel(const QString &id, qint64 finMs);
    void reprendreAppelInterrompu(const QString &id, qint64 finMs);
    void marquerAppelInterrompu(const QString &id);
    void marquerEchecAnalyse(const QString &id, const QString &message);
    void enregistrerMetriquesAppel(const QString &id, const Metriques &metriques);
    void enregistrerAnalyseAppel(const QString &id, const Metriques &metriques, const Analyse &analyse,
                                 const std::optional<QString> &modele);
    void enregistrerCompteRendu(const QString &id, const CompteRendu &compteRendu);
    /// The history entry of a meeting report takes its title and summary.
    void noterCompteRenduInteraction(const QString &id, const QString &titre, const CompteRendu &compteRendu);

    // ---- Named call changes ----

    void fixerQuestionsCochees(const QString &id, const QStringList &questions);
    void fixerEtapesCochees(const QString &id, const QStringList &etapes);
    /// An empty list removes the field.
    void fixerCriteresCoches(const QString &id, const QStringList &criteres);
    void fixerQuestionsEtapeCochees(const QString &id, const QStringList &questions);
    void fixerNotesAppel(const QString &id, const QList<NoteAppel> &notes);
    void fixerMomentsMarques(const QString &id, const QList<MomentMarque> &moments);
    void fixerProchaineEtapeAppel(const QString &id, const std::optional<ProchaineAction> &etape);
    void fixerQualificationAppel(const QString &id, const QList<QualificationAppel> &qualification);
    void fixerBriefAppel(const QString &id, const Brief &brief);
    void fixerSuiviAppel(const QString &id, const SuiviAppel &suivi);
    void noterAideUtile(const QString &id, const QString &aideId, bool utile);
    void ajouterRessourceRelanceAppel(const QString &id, const QString &ressourceId);
    /// The audio kept for transcription after the call: the last component of
    /// the writer's file path, its channels and the call's language.
    void enregistrerAudioDiffere(const QString &id, const QString &cheminFichier, int canaux, const QString &langue);
    void noterOctetsTranscrits(const QString &id, qint64 octets);
    /// The segments transcribed after the call join the transcript; the kept
    /// audio is no longer waiting.
    void fusionnerTranscriptionDifferee(const QString &id, const QList<Segment> &segments);
    void retirerEnregistrementAppel(const QString &id);
    /// An empty title removes it; the text is not trimmed.
    void renommerAppel(const QString &id, const QString &titre);
    void changerContactAppel(const QString &id, const std::optional<QString> &contactId);
    void marquerEtapeAppliquee(const QString &id);
    void marquerFicheTraitee(const QString &id);
    /// Replaces the step at that position of the analysis's method; a
    /// position outside the list changes no step.
    void modifierEtapeMethodeAnalyse(const QString &id, qsizetype position, const EtapeMethode &etape);
    void enregistrerEmailSuivi(const QString &id, const QString &objet, const QString &corps);
    void fixerRelancesAnalyse(const QString &id, const SequenceRelance &sequence);
    void rattacherContactProspection(const QString &id, const QString &contactId);
    void marquerCarteMiseAJour(const QString &id);
    /// `carte`: "ajoute", "non_cree", "maj" or "inchange".
    void noterCarteProspection(const QString &id, const QString &carte);

    // ---- Sales methods of an offer ----
    // Methods handed out are in the interface language, except what
    // `enregistrerFramework` and `ajouterQuestionEtape` give back.

    /// The offer whose data the pages mean: the displayed one, else (all
    /// displayed) the usable offer being configured, else the default offer.
    QString offreCourante() const;
    std::optional<FrameworkVente> framework(const std::optional<QString> &id) const;
    QList<FrameworkVente> frameworksDeLOffre(const std::optional<QString> &offre) const;
    std::optional<FrameworkVente> frameworkActif() const;
    std::optional<FrameworkVente> frameworkActifDeLOffre(const std::optional<QString> &offre) const;
    /// The active method of the current offer, else the one the calls follow;
    /// completed with call flows when it has none.
    std::optional<FrameworkVente> frameworkEnVigueur() const;
    /// Stores a method normalised, identified, stamped and tied to an offer;
    /// a default method clears the other defaults of its offer.
    FrameworkVente enregistrerFramework(const FrameworkVente &framework);
    /// Makes the method with that id (when active) the only default of the
    /// current offer; no id clears the default.
    void choisirFrameworkParDefaut(const std::optional<QString> &id);
    /// Remembers a dismissed question suggestion (the latest 300 are kept).
    void ignorerFramework(const QString &cle);
    /// Adds a question to a step; throws `ErreurStore` with the refusal.
    FrameworkVente ajouterQuestionEtape(const QString &frameworkId, const QString &etapeId, const QString &question);
    std::optional<ParcoursArgumentaireSauve> argumentaireDeLOffre(const std::optional<QString> &offre) const;

    // ---- Objection library of an offer ----

    using ChangementObjection = std::function<void(ObjectionLib &)>;

    QList<ObjectionLib> objectionsDeLOffre(const std::optional<QString> &offre) const;
    QList<ObjectionLib> objectionsOffreCourante() const;
    /// Inserts or replaces one objection: identified, stamped, and a new one
    /// tied to the offer of a new record when it names none.
    ObjectionLib enregistrerObjection(ObjectionLib objection);
    /// The list becomes the whole library of the offer (absent: the current
    /// one); the objections of that offer it does not carry are gone.
    void enregistrerObjectionsDeLOffre(QList<ObjectionLib> objections,
                                       const std::optional<QString> &offre = std::nullopt);
    /// The one way a stored objection changes: it keeps its identifier and is
    /// stamped. Nothing at all when no objection has that identifier.
    void modifierObjection(const QString &id, const ChangementObjection &changement);

    // ---- Customer profiles of an offer ----

    using ChangementProfil = std::function<void(ProfilClient &)>;

    QList<ProfilClient> profilsClientsDeLOffre(const std::optional<QString> &offre) const;
    /// The first profile with that identifier; none for an empty one.
    std::optional<ProfilClient> profilClient(const QString &id) const;
    /// (id, label) of the profiles for the filters: with live offers and no
    /// offer given, every profile grouped by offer and named with its offer
    /// when there are several groups; otherwise the profiles of that offer.
    QList<OptionProfil> libellesProfilsClients(const std::optional<QString> &offre = std::nullopt) const;
    /// The choices of a profile picker: the empty choice, the offer's profiles,
    /// then the selected profile when it is elsewhere or was deleted.
    QList<OptionProfil> optionsProfilsClients(const QString &offre, const QString &selection,
                                              const QString &libelleVide) const;
    ProfilClient enregistrerProfilClient(ProfilClient profil);
    /// The one way a stored profile changes; nothing when no profile has the id.
    void modifierProfilClient(const QString &id, const ChangementProfil &changement);
    /// The favourite questions become this list, each identified and stamped.
    void remplacerQuestionsFavorites(QList<QuestionFavorite> questions);
    /// Records that profile criteria and favourite questions were moved into the method.
    void marquerMigrationProfils();

    // ---- Company and ecosystem of an offer ----

    using ChangementEntreprise = std::function<void(Entreprise &)>;

    /// The company of the current offer (the workspace's own for the default offer).
    Entreprise entrepriseCourante() const;
    /// The one way a company changes: the company of that offer (archived or
    /// not, stamped), else of the current offer; an id that names no offer
    /// changes the workspace's company, unstamped. Always plans a save.
    void modifierEntreprise(const std::optional<QString> &offre, const ChangementEntreprise &changement);
    void enregistrerReglagesRelances(const ReglagesRelances &reglages,
                                     const std::optional<QString> &offre = std::nullopt);
    /// Stores, or with none removes, the saved pitch path of an offer.
    void enregistrerArgumentaire(const std::optional<ParcoursArgumentaireSauve> &parcours,
                                 const std::optional<QString> &offre = std::nullopt);
    /// After the company sheet renamed the offer from `ancien` to `nouveau`:
    /// the offer's names follow, unless its short name is the user's own.
    void reporterNomOffre(const std::optional<QString> &offre, const QString &ancien, const QString &nouveau);
    /// Puts an offer's ecosystem back as the snapshot holds it.
    void restaurerInstantane(const InstantaneEcosysteme &instantane);

    // ---- Agenda briefs and meeting choices ----

    /// Stores a brief in place of those it supersedes: same id, same event,
    /// or the event-less brief of the same contact and offer.
    void enregistrerBriefAgenda(const BriefAgenda &brief);
    void supprimerBriefAgenda(const QString &id);
    /// Removes the briefs dated more than 7 days before `moment` (and those
    /// without a readable date); gives how many.
    int purgerBriefsAgenda(const QDateTime &moment);
    std::optional<ChoixRendezVous> choixRendezVous(const std::optional<QString> &cle) const;

    // ---- Assistant memory and conversations ----

    /// The memory of an offer (none: the workspace's).
    QStringList memoireZivel(const std::optional<QString> &offre = std::nullopt) const;
    /// Stores at most the last 30 non-blank lines; absent offer: the current one.
    void enregistrerMemoireZivel(const QStringList &lignes, const std::optional<QString> &offre = std::nullopt);
    std::optional<ConversationZivel> conversationZivel(const std::optional<QString> &id) const;
    /// Inserts or updates a conversation, keeping the 50 most recent.
    ConversationZivel enregistrerConversationZivel(ConversationZivel conversation);
    void renommerConversationZivel(const QString &id, const QString &titre);

    // ---- Objectives, history entries, meeting tasks, start configuration ----

    ObjectifLocal ajouterObjectif(ObjectifLocal objectif);
    Interaction ajouterInteraction(Interaction interaction);
    /// Appends the tasks with a new, non-empty id; stored tasks never change.
    void ajouterTachesReunion(const QList<TacheReunion> &taches);
    /// Stores the configuration and writes the state at once when it changed.
    void enregistrerConfigurationDepart(const std::optional<ConfigurationDepart> &configuration);

    // ---- Retention purge and deletion of calls ----

    /// The calls the retention purge would remove; changes nothing.
    QList<Appel> appelsAPurger(int mois, const QDateTime &maintenant) const;
    /// Removes the finished calls older than the retention period and writes
    /// the state at once; their recordings are deleted only once a state
    /// without them is on disk. Gives the number of calls removed.
    int appliquerConservation(const std::optional<qint64> &mois, const QDateTime &maintenant);
    /// Removes one call with what depends on it, writes at once, then deletes
    /// its recording.
    void supprimerAppel(const QString &id);
    /// Attaches the recordings found on disk to the calls that have none (a
    /// call's own recording is kept); gives how many calls changed.
    int appliquerEnregistrements(const QMap<QString, EnregistrementAppel> &enregistrements);

    // ---- Offers ----

    /// Deletes an offer with what depends on it (see `operationsEtat::retirerOffre`)
    /// and writes at once; its stored resource files go once that write succeeded.
    void supprimerOffre(const QString &id);
    /// Renames an offer (empty id: the default offer); the company's offer
    /// name follows when it was the old label or empty.
    void renommerOffre(const QString &id, const QString &nom);

    // ---- Displayed offer, colour, register and profiles by offer ----

    /// An offer id, the empty text (default offer) or "*" (all offers);
    /// an archived or unknown offer is refused.
    void choisirOffreAffichee(const QString &id);
    /// Live offers exist and all of them are displayed.
    bool offreAChoisir() const;
    std::optional<QString> registreOffreCourante() const;
    void definirRegistreOffreCourante(const std::optional<QString> &registre);
    /// The colour an offer is drawn in; none while the workspace has no live
    /// offer or when `autorisee` is false.
    std::optional<CouleurOffre> couleurOffre(const QString &id, bool autorisee = true) const;
    /// For each offer of the pickers, its profiles.
    QList<std::pair<ResumeOffre, QList<ProfilClient>>> profilsParOffre() const;
    QList<ProfilClient> profilsToutesOffres() const;
    /// Moves a profile to a usable offer (empty: the default offer).
    void rattacherProfilOffre(const QString &id, const QString &offre);

    // ---- Views without test prospects, and contact lookups ----

    /// The contacts that are not the test prospect, in stored order.
    QList<Contact> contactsHorsTest() const;
    /// The calls of neither the test prospect nor the guided tour's practice.
    QList<Appel> appelsHorsTest() const;
    /// Those of the displayed offer; all of them while all are displayed.
    QList<Contact> contactsOffreActive() const;
    QList<Appel> appelsOffreActive() const;
    /// The contacts of the displayed offer, or of the offer being configured
    /// while all are displayed.
    QList<Contact> contactsOffreAffichee() const;
    /// The contacts a typed text finds, best first; an empty text gives every
    /// contact, the most recently changed first.
    QList<Contact> contactsCorrespondants(const QString &texte) const;
    /// A contact's history entries, newest first.
    QList<Interaction> interactionsDuContact(const QString &id) const;
    /// A contact's calls, newest first (practice calls included).
    QList<Appel> appelsDuContact(const QString &id) const;
    /// Removes every meeting task with that id and gives the first; nothing
    /// (and no save) when none has it.
    std::optional<TacheReunion> retirerTacheReunion(const QString &id);

    // ---- One person in several offers ----

    void deplacerContactVersOffre(const QString &id, const QString &offre);
    /// The sheet of the same person in the target offer: an existing one, or
    /// a new copy created like any contact. None for an unknown contact.
    std::optional<Contact> suivreContactDansOffre(const QString &id, const QString &offre);

    // ---- Team rights ----

    /// The user may change shared team data: no backend, no session, or an
    /// owner or manager of the organisation.
    bool droitsReglagesEquipe() const;
    /// A signed-in member of an organisation without those rights.
    bool estMembreEquipe() const;
    static QString libellePartageOffre(bool modifiable);

Q_SIGNALS:
    void etatChange();
    void erreurSauvegardeChange();
    /// A save failed after the last one succeeded: the user should be told once
    /// (and once more when changes are still unsaved at `sauvegarderMaintenant`).
    void echecSauvegarde(const QString &message);

private:
    /// Keeps the current state as a backup document in a dated folder before
    /// it is replaced whole; gives that folder, or empty when the store has no
    /// file or the state is the initial one. Throws `ErreurStore` on failure.
    QString garderCopieAvantRemplacement(const QString &motif) const;
    /// Replaces the state, writes it at once and starts the recordings upkeep.
    void remplacerEtEcrire(Etat etat);

    /// The contact protocol for changes that stamp fields of their own with
    /// the protocol's stamp.
    using ChangementContactHorodate = std::function<void(Contact &, const QString &horodatage)>;
    void modifierContactHorodate(const QString &id, const ChangementContactHorodate &changement);
    /// `etapeDepuis` of `apres` replacing `avant` under the stamp.
    void regleDateEtape(Contact &apres, const Contact &avant, const QString &horodatage) const;
    void reglesRelance(Contact &apres, const std::optional<Contact> &avant, const QString &horodatage) const;
    /// The offer a new contact gets when it names none.
    std::optional<QString> offreParDefautContact() const;

    /// What every change of a call ends with, inside the same change: the
    /// follow-up engine is told, then the agenda brief of its meeting.
    void signalerChangementAppel(const Appel &appel, const QString &horodatage);

    /// Deletes these recordings once a write that forgets their calls has
    /// succeeded: the state is written at once, and on failure they wait for
    /// the next successful write.
    void supprimerEnregistrementsApresEcriture(const QSet<QString> &ids);
    void supprimerEnregistrementsEnAttente();

    void ecritureTerminee(quint64 numero, const QString &erreur);
    void noterResultat(const QString &erreur);

    Etat m_etat;
    QString m_fichier;
    QString m_erreurSauvegarde;
    bool m_modifie = false;
    bool m_ecritureBloquee = false;
    bool m_echecSignale = false;
    /// Results of jobs up to this number belong to a workspace left since.
    quint64 m_dernierNumeroAncienEspace = 0;
    std::unique_ptr<Minuteur> m_minuteur;
    std::unique_ptr<EcrivainEtat> m_ecrivain;
    VoisinsStore m_voisins;
    QSet<QString> m_enregistrementsEnAttente;
    /// Only a write handed over after this job forgets their calls.
    quint64 m_numeroAvantSuppression = 0;

    // ---- Content migrations (StoreMigrations.cpp) ----
public:
    /// Brings the unedited built-in parts of the current offer's active
    /// method up to date and into the interface language; saves only when
    /// that changes the stored method, and gives its id then. Nothing happens
    /// without `droits` (the user may change the team's shared settings),
    /// before the onboarding ends, or without an active method with flows.
    std::optional<QString> reecrirePhrasesFramework(bool droits);

    // ---- Installing a sales method (StoreInstallation.cpp) ----
public:
    /// Makes the method the active default one of its offer (call flows of
    /// "simple" and its effective grid when it lacks them), saves it and
    /// points `Reglages.methode` at it. Gives the method as saved.
    FrameworkVente adopterFramework(const FrameworkVente &framework);
    /// Puts the grid on the active method (completed first when it has no call
    /// flow) and saves it; a grid of "bant", "meddic", "champ" or "spiced"
    /// also sets the method. Gives the active method as it was before, for
    /// the undo; nothing, and nothing changes, without an active method.
    std::optional<FrameworkVente> appliquerGrille(const GrilleQualification &grille);
    /// Undoes an installation: the previous version is saved again, or else
    /// the method created is removed and the settings stop naming it. A
    /// method that the installation had stopped being its offer's default
    /// becomes the default again when the offer is left without one.
    void restaurerFramework(const std::optional<FrameworkVente> &avant, const std::optional<QString> &cree);

    /// What making sure the current offer has an active method did.
    struct AssuranceFramework
    {
        QString id;
        bool cree = false; ///< a starter method was created (else one was made default)
        bool operator==(const AssuranceFramework &) const = default;
    };
    /// Gives the current offer an active default method when it has none: the
    /// method the settings name when it is active and of that offer, else the
    /// starter method of the selling method the settings name. Nothing
    /// without `droits` (the user may change the team's shared settings) or
    /// before the onboarding ends.
    std::optional<AssuranceFramework> assurerFrameworkOffre(bool droits);
    /// Completes the active method with call flows when it has none, and
    /// saves it; gives its id then. Same conditions as above.
    std::optional<QString> completerFrameworkActif(bool droits);
    /// Adds to the current offer's objection library the typical objections
    /// of the active method's steps that it does not hold yet; gives how many.
    int importerObjectionsDuCycle(bool droits);
    /// What the start-up and each synchronisation run, in this order: an
    /// active method for the current offer, completed, its built-in phrases
    /// brought up to date, its typical objections in the library. Running it
    /// again changes nothing.
    void preparerMethodeOffre(bool droits);

private:
    /// What an adoption changed besides its method, for its undo.
    struct AdoptionPrecedente
    {
        QStringList defautsRetires; ///< methods that stopped being their offer's default
        QString methode;           ///< `Reglages.methode` before
    };
    QHash<QString, AdoptionPrecedente> m_adoptionsPrecedentes;
    void remettreDefauts(const AdoptionPrecedente &precedente);
};
