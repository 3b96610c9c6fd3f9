#pragma once

// The brief a call started without one gets by itself while it runs: when the
// agenda is already preparing a brief for the same contact and offer, the
// call waits for that one (a minute at most); otherwise it asks its own brief
// generator. The brief installed gives the guided prompter its per-step
// guidance; the questions the salesperson has already seen stay ahead of the
// brief's (the freeze counts). A failure is reported to the backend's
// service errors and is otherwise silent.

#include "call/aide/SessionPourIA.h"
#include "model/call/ConditionsBriefAuto.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class Planificateur;
class Store;
class TelemetrieAppel;

/// What a brief is asked for: the call's description and its offer.
struct ParametresBriefAuto
{
    QString contactId;
    QString type;
    QString objectif;
    QString methode;
    QString langue;
    std::optional<QString> offre;
};

/// The agenda's job for a key (contact id, "|", offer), as far as it is read here.
struct PreparationBriefLue
{
    enum class Statut { EnCours, Pret, Erreur };
    Statut statut = Statut::EnCours;
    std::optional<Brief> final;
};

class BriefAutoAppel : public QObject
{
    Q_OBJECT
public:
    /// The generator answers once: a brief, or a failure (`annule` for a cancellation).
    using FinGeneration = std::function<void(std::optional<Brief> brief, bool annule)>;
    using Generateur = std::function<void(const ParametresBriefAuto &, FinGeneration)>;

    struct Voisins
    {
        SessionPourIA *session = nullptr;
        Store *store = nullptr;
        Planificateur *planificateur = nullptr;
        TelemetrieAppel *telemetrie = nullptr;
        Generateur generateur;
        /// The agenda's job for a key; none when it has none.
        std::function<std::optional<PreparationBriefLue>(const QString &cle)> preparation;
        /// A monotonic clock in milliseconds, for the latency.
        std::function<qint64()> horlogeMs;
    };

    explicit BriefAutoAppel(Voisins voisins, QObject *parent = nullptr);

    ConditionsBriefAuto conditions() const;
    /// Launches the automatic brief when the conditions allow it (once per call).
    bool lancerSiPermis();

    const std::optional<Brief> &briefAuto() const { return m_briefAuto; }
    const QHash<QString, qint64> &gels() const { return m_gels; }
    bool lance() const { return m_lance; }

    /// Installs a brief for the call `appelId`, unless the call has one already.
    void appliquer(const Brief &brief, const QString &appelId, qint64 latenceMs, bool sansLatence);

    /// How many of a step's questions stay ahead of the brief's.
    static qint64 compterQuestionsGelees(const QStringList &questions, const QString &etapeId,
                                         const QSet<QString> &dejaVues, bool courante);
    /// A brief that brings nothing.
    static bool estVide(const Brief &brief);

    void reinitialiser();

    static constexpr qint64 attenteMs = 500;
    static constexpr int toursAttenteMax = 120;
    static constexpr qint64 latenceMaxMs = 600000;

Q_SIGNALS:
    void briefAutoModifie();

private:
    void obtenir(const ParametresBriefAuto &parametres, quint64 generation, qint64 lancement, const QString &appelId,
                 int tours);
    void generer(const ParametresBriefAuto &parametres, quint64 generation, qint64 lancement,
                 const QString &appelId);
    bool encoreValable(quint64 generation, quint64 tour) const;

    Voisins m_v;
    std::optional<Brief> m_briefAuto;
    QHash<QString, qint64> m_gels;
    bool m_lance = false;
    /// Changes with each reset: a task of an earlier call stops.
    quint64 m_tour = 0;
};
