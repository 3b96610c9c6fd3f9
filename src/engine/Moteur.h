#pragma once

// The single bridge to the rules script "moteur.js". Most sales rules of the
// application (normalising AI answers, building AI requests, planning
// follow-ups, the reference data...) live in that script; `Moteur` loads it
// once into a JavaScript engine, keeps its global object `Moteur` and turns
// every call into texts, numbers and flags in, script values out. Every
// failure becomes an `ErreurMoteur`. The bridge holds no sales rule itself.
//
// It lives on the main thread: each call runs synchronously there, with no
// queue and no lock, so two calls never overlap.

#include "engine/ArgumentMoteur.h"
#include "engine/ErreurMoteur.h"
#include "engine/EtatPourMoteur.h"
#include "engine/ResultatsOperations.h"
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"
#include "model/method/SyntheseManager.h"

#include <QDateTime>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct BriefEtape;
struct BriefQualification;
struct EtapeFramework;
struct FrameworkVente;
struct IssueAnalyse;
struct ItemEntendu;

/// Where the rules script is read from: the program's resource, a file, or
/// a text given as it is (tests load missing or broken scripts this way).
struct SourceScript
{
    QString chemin;                ///< file or resource path, read as UTF-8
    std::optional<QString> source; ///< the script itself, when given directly
    QString adresse;               ///< the source address given to the engine

    /// The script shipped inside the program.
    static SourceScript ressource();
    static SourceScript fichier(const QString &chemin);
    static SourceScript texte(const QString &source,
                              const QString &adresse = QStringLiteral("moteur.js"));
};

class Moteur : public QObject
{
    Q_OBJECT

public:
    /// Loads the script right away and hands it the interface language
    /// ("fr" or "en"). A failed load is final: every call then fails with
    /// `chargement` and the same text.
    explicit Moteur(const SourceScript &source, const QString &langue,
                    QObject *parent = nullptr);
    ~Moteur() override;

    /// The one shared engine, created on first use with the program's script
    /// and the interface language, never destroyed.
    static Moteur &partage();
    /// The script the shared engine loads, to be set before its first use:
    /// the self-test of a program started without its script (or with a
    /// broken one) goes through here. Later calls change nothing.
    static void definirSourcePartagee(const SourceScript &source);

    // ---- Call primitives ----

    /// Calls the function `fonction` of the script's `Moteur` object, as a
    /// method of that object. An undefined answer is an answer.
    QJSValue appeler(const QString &fonction, const ArgumentsMoteur &arguments = {});
    /// The answer read as JSON text; null or undefined gives `JSONValeur()`.
    JSONValeur appelerJSON(const QString &fonction, const ArgumentsMoteur &arguments = {});
    /// The answer when it is a script string.
    QString appelerTexte(const QString &fonction, const ArgumentsMoteur &arguments = {});

    /// `fonction` called with the JSON text of `valeur`.
    JSONValeur appelerAvecJSON(const JSONValeur &valeur, const QString &fonction);
    /// `fonction` called with `texte` and the JSON text of `valeur`.
    JSONValeur appelerAvecTexte(const QString &fonction, const QString &texte,
                                const JSONValeur &valeur);

    /// The answer's JSON text decoded straight as a record T: a non-text
    /// answer, a text that is not JSON and a value T cannot read are each a
    /// `decodage` error.
    template<typename T>
    T appelerEnregistrement(const QString &fonction, const ArgumentsMoteur &arguments = {})
    {
        const QJSValue reponse = appeler(fonction, arguments);
        if (!reponse.isString())
            throw erreurPasDeTexteJSON(fonction);
        const QByteArray octets = reponse.toString().toUtf8();
        std::optional<rapidjson::Document> doc = analyserJSON(octets);
        if (!doc)
            throw erreurAnalyse(fonction, octets);
        std::optional<T> lu = T::depuisJSON(*doc);
        if (!lu)
            throw ErreurMoteur::decodage(prefixe(fonction)
                                         + QStringLiteral(" : la réponse n'a pas la forme attendue."));
        return std::move(*lu);
    }

    // ---- Sales method: briefs, guides, grids, phases (MoteurMethode.cpp) ----

    QList<BriefEtape> normaliserBriefEtapes(const QList<BriefEtape> &etapes, const FrameworkVente &framework);
    QList<BriefQualification> normaliserBriefQualification(const QList<BriefQualification> &lignes,
                                                           const GrilleQualification &grille);
    /// The payload of the AI task "guide_etapes" for the steps named (the step editor sends one).
    JSONValeur payloadGuideEtapes(const FrameworkVente &framework, const QStringList &etapeIds);
    QList<BriefEtape> normaliserGuideEtapes(const JSONValeur &reponse, const QList<EtapeFramework> &etapes);
    GrilleDepuisTexte normaliserGrilleTexte(const JSONValeur &reponse);
    /// The grid a call of that type fills; never fails (nothing on any failure).
    std::optional<GrilleQualification> grilleDuType(const std::optional<GrilleQualification> &grille,
                                                    const QString &typeAppel);
    /// A method read from pasted text, in the shape the own-method editor reads.
    JSONValeur normaliserFrameworkTexte(const JSONValeur &reponse);
    /// The phase read from the step alone; the empty text on any failure.
    QString phaseDeduite(const EtapeFramework &etape);
    /// Never fails: the defaults on any failure.
    LimitesFichiers limitesFichiers();

    // ---- During a call: qualification, questions, phases (MoteurMethode.cpp) ----

    QList<ItemEntendu> normaliserQualificationEntendue(const JSONValeur &entendus, const GrilleQualification &grille);
    QStringList normaliserQuestionsPosees(const JSONValeur &posees, const JSONValeur &aReperer);
    std::optional<QStringList> itemsDuType(const GrilleQualification &grille, const QString &typeAppel);
    /// The phase of a step in a call of that type, kept in `cachePhases`; the
    /// call type itself on any failure.
    QString phaseEtape(const EtapeFramework &etape, const QString &typeAppel);
    std::optional<JSONValeur> formeFramework(const FrameworkVente &framework);
    std::optional<GrilleQualification> grilleFramework(const FrameworkVente &framework);
    QStringList etapesPourType(const FrameworkVente &framework, const QString &typeAppel);
    /// The proposed outcome; nothing gives "aucune".
    IssueAnalyse normaliserIssue(const std::optional<JSONValeur> &proposee);
    /// The manager's synthesis of a call, cleaned; nothing when the value is
    /// none, the script fails or its answer does not decode.
    std::optional<SyntheseManager> normaliserSyntheseManager(const std::optional<JSONValeur> &synthese);
    QString consigneLive(const QString &demande, const QString &phase);
    std::optional<QString> typeConsigne(const QString &demande, const JSONValeur &contexte);

    // ---- The assistant's tools (MoteurZivel.cpp) ----

    /// Never fails: a failure becomes {"erreur": ...} that the model can read.
    JSONValeur zivelOutil(const QString &outil, const JSONValeur &entree);
    /// Never fails: a failure refuses the request.
    ValidationZivel zivelValider(const QString &outil, const JSONValeur &entree);
    /// The user's rights over the sales method; JSON null clears them. Failures are ignored.
    void zivelConfiguration(const JSONValeur &droits);
    ApplicationZivel zivelAppliquer(const JSONValeur &proposition);
    /// Never fails: a failure keeps the lines.
    MemoireZivel zivelMemoire(const QStringList &lignes, const QString &action, const JSONValeur &valeur);
    JSONValeur zivelContexteAppel(const QString &appelId, const std::optional<JSONValeur> &transcript);
    JSONValeur zivelDemo(const JSONValeur &messages, const JSONValeur &contexte);

    // ---- State push ----

    /// Pushes the state, as the script should see the offer `offreId`, into
    /// the script ("chargerEtat"), which keeps it for the operations that
    /// follow until the next push. Passes on `ErreurMoteur` and the state's
    /// `ErreurEncodageJSON`.
    void chargerEtat(const EtatPourMoteur &etat, const QString &offreId, bool tous,
                     const QSet<QString> &garder);
    /// `chargerEtat` for the offer of a call, keeping the call and its contact.
    void chargerEtatPourAppel(const EtatPourMoteur &etat, const std::optional<AppelPourMoteur> &appel);
    /// The offer whose state was last pushed; empty at creation.
    const QString &derniereOffreChargee() const { return m_derniereOffreChargee; }
    /// How many state pushes reached the script so far: a mirror of the
    /// pushed state knows from it whether someone else pushed meanwhile.
    quint64 nombrePoussees() const { return m_poussees; }

    // ---- Corrected clock ----

    /// "Now" as the script must see it: the local clock plus the account's
    /// clock offset, in ISO-8601 with milliseconds ("2026-10-09T15:00:00.000Z").
    QString maintenant() const;
    /// Seconds to add to the local clock to get the backend's; an offset of
    /// less than one second counts as none.
    void definirDecalageHorloge(double secondes);
    double decalageHorloge() const { return m_decalageHorloge; }
    /// The local clock (tests pin it).
    void definirHorloge(std::function<QDateTime()> horloge);

    // ---- State of the bridge ----

    bool estCharge() const { return !m_objet.isUndefined(); }
    /// Whether the loaded script's object holds `fonction` (neither missing,
    /// undefined nor null); false while the script is not loaded.
    bool definit(const QString &fonction) const
    {
        if (!estCharge())
            return false;
        const QJSValue v = m_objet.property(fonction);
        return !v.isUndefined() && !v.isNull();
    }
    /// Why loading failed; nothing when it went well.
    const std::optional<QString> &erreurChargement() const { return m_erreurChargement; }
    const QString &langue() const { return m_langue; }
    /// Cache of the phase operation, kept as long as the engine.
    QHash<QString, QString> &cachePhases() { return m_cachePhases; }

private:
    void charger(const SourceScript &source);
    /// The message of a thrown value, or nothing when it has no text.
    std::optional<QString> messageException(const QJSValue &exception) const;
    void verifierFil() const;

    static QString prefixe(const QString &fonction);
    static ErreurMoteur erreurPasDeTexteJSON(const QString &fonction);
    static ErreurMoteur erreurAnalyse(const QString &fonction, const QByteArray &octets);

    // Reading a thrown value may run script code: even a const read uses it.
    mutable QJSEngine m_contexte;
    QJSValue m_objet; // undefined while the script is not loaded
    QHash<QString, QString> m_cachePhases;
    std::optional<QString> m_erreurChargement;
    QString m_derniereOffreChargee;
    quint64 m_poussees = 0;
    QString m_langue;
    double m_decalageHorloge = 0;
    std::function<QDateTime()> m_horloge;
};
