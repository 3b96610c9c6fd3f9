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
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"

#include <QDateTime>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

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
    QString m_langue;
    double m_decalageHorloge = 0;
    std::function<QDateTime()> m_horloge;
};
