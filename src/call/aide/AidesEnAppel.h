#pragma once

// The in-call AI helps: the salesperson asks for one of a few kinds (answer
// to an objection, questions, recap, free question), or the session asks by
// itself when an objection is heard. Each request becomes one `AideLive` at
// the top of `aides`: in progress, then with a partial answer that grows,
// then finished or failed. At most one help per task runs; a newer request
// of the same task replaces the running one. A finished help can be marked
// useful or not; the verdict follows the saved call and, for a signed-in
// user, goes to the backend with the help's latency.

#include "call/aide/ExecuteurIA.h"
#include "call/aide/PayloadLive.h"
#include "call/aide/SessionPourIA.h"
#include "model/call/AideLive.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class Planificateur;
class Store;
class TelemetrieAppel;

class AidesEnAppel : public QObject
{
    Q_OBJECT
public:
    struct Voisins
    {
        SessionPourIA *session = nullptr;
        PayloadLive *payload = nullptr;
        ExecuteurIA *ia = nullptr;
        Store *store = nullptr;
        Planificateur *planificateur = nullptr;
        TelemetrieAppel *telemetrie = nullptr; ///< none: nothing is sent
        /// The in-call tasks of the rules engine's reference data.
        QStringList tachesLive;
        /// The call the end-of-call synthesis belongs to, once a call ended.
        std::function<std::optional<QString>()> appelSynthese;
    };

    explicit AidesEnAppel(Voisins voisins, QObject *parent = nullptr);

    /// Newest first.
    const QList<AideLive> &aides() const { return m_aides; }
    bool enVol(const QString &tache) const { return m_enVol.contains(tache); }
    const QStringList &tachesLive() const { return m_tachesLive; }
    /// The tasks allowed in a meeting or a call transcribed afterwards.
    static const QStringList &tachesAideReunion();

    /// Asks for a help. `fini` runs once the help it created ended (finished,
    /// failed or removed), or at once when the request is dropped.
    void demanderAide(const QString &tache, const QString &demande, const std::optional<Detection> &detection,
                      bool automatique, std::function<void()> fini = {});
    /// The last objection heard, when heard 45 seconds ago or less.
    std::optional<Detection> detectionRecente() const;
    /// The salesperson's verdict on a finished help.
    void noterAide(const QString &id, bool utile);

    /// The end of the call: every help in flight is cancelled and its entry removed.
    void annulerEnVol();
    /// The next call starts empty.
    void reinitialiser();

    static constexpr qint64 fraicheurDetectionMs = 45000;
    static constexpr qint64 attenteRattrapageMs = 100;
    static constexpr qint64 attenteRattrapageMaxMs = 90000;
    static constexpr qint64 latenceMaxMs = 600000;

Q_SIGNALS:
    void aidesModifiees();

private:
    struct EnVol
    {
        QString id;
        std::shared_ptr<RequeteIA> requete;
        std::function<void()> fini;
    };

    void apresRattrapage(const QString &tache, const QString &demande, const std::optional<Detection> &detection,
                         bool automatique, std::function<void()> fini, qint64 attendu);
    void lancer(const QString &tache, const QString &demande, const std::optional<Detection> &detection,
                bool automatique, std::function<void()> fini);
    void executer(const QString &id, const QString &tache, const QString &demande,
                  const std::optional<Detection> &detection, quint64 generation);
    void terminer(const QString &id, const QString &tache, quint64 generation, const JSONValeur &payload,
                  const std::optional<QString> &appelId, const IssueIA &issue);
    void echouer(const QString &id, const QString &tache, quint64 generation, const QString &message);
    void recevoirPartiel(const JSONValeur &valeur, quint64 generation, const QString &tache, const QString &id);
    void liberer(const QString &tache, const QString &id);
    void retirerEnCours(const QString &id);
    AideLive *trouver(const QString &id);
    qint64 maintenantMs() const;
    void envoyerLigneFin(const QString &id, const QString &tache, const std::optional<QString> &appelId,
                         const IssueIA &issue);

    Voisins m_v;
    QStringList m_tachesLive;
    QList<AideLive> m_aides;
    QHash<QString, EnVol> m_enVol;
};
