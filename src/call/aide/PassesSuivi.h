#pragma once

// The follow-up passes of a sales call: about every minute and a half while
// the method's guide is not covered (every five minutes for advice once it
// is), the call asks the AI where the conversation stands against its sales
// method, has the rules script normalise the answer, and applies it: steps
// ticked, answers and questions heard, a reminder, the buyer lever, an advice
// for the prompt queue and the next question proposed for the current step.
// At most one pass runs at a time; a pass of an ended call changes nothing.

#include "call/aide/ExecuteurIA.h"
#include "call/aide/SessionPourIA.h"
#include "model/call/NotificationsAppel.h"
#include "model/method/ResultatSuivi.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AidesEnAppel;
class Moteur;
class PayloadLive;
class Store;

class PassesSuivi : public QObject
{
    Q_OBJECT
public:
    struct Voisins
    {
        SessionPourIA *session = nullptr;
        PayloadLive *payload = nullptr;
        AidesEnAppel *aides = nullptr; ///< the helps given, sent back to the model
        ExecuteurIA *ia = nullptr;
        Store *store = nullptr;
        Moteur *moteur = nullptr;
        /// A question of the built-in call flows (kept by the user as it was).
        std::function<bool(const QString &)> questionDeModele;
    };

    explicit PassesSuivi(Voisins voisins, QObject *parent = nullptr);

    /// Called every second while the call runs; `maintenantMs` is a
    /// monotonic clock in milliseconds.
    void planifier(qint64 maintenantMs);
    /// Starts one pass now, unless one runs or nothing is to follow.
    void lancer(qint64 maintenantMs);

    bool guideASuivre() const;
    bool guideCouvert() const;
    bool itemCouvert(const ItemQualification &item, const std::optional<Contact> &contact) const;
    qint64 compterMots() const;
    bool conseilAutorise(qint64 tMs, bool recalculer) const;
    bool questionAutorisee() const;
    bool estDemoOuEntrainement() const;

    void appliquer(const ResultatSuivi &resultat, const std::optional<QString> &etapeQuestion);
    bool proposerConseil(const QString &moment, const QString &texte, qint64 tMs, bool maintenant);
    void signalerTransition(const std::optional<QString> &depuis);

    // What the prompter shows.
    bool enCours() const { return m_enCours; }
    qint64 tours() const { return m_tours; }
    const std::optional<ConseilAppel> &conseil() const { return m_conseil; }
    const std::optional<QuestionProposee> &questionProposee() const { return m_questionProposee; }
    const std::optional<TransitionGuide> &transition() const { return m_transition; }
    const QString &rappel() const { return m_rappel; }
    const std::optional<ProfilAcheteurDetecte> &levier() const { return m_levier; }
    const std::optional<QString> &tempsEnCoursIA() const { return m_tempsEnCoursIA; }

    /// The next call starts with no pass running and nothing shown.
    void reinitialiser();

    static constexpr qint64 intervalleGuideSec = 90;
    static constexpr qint64 intervalleConseilSec = 300;
    static constexpr qint64 motsMinimum = 40;
    static constexpr qint64 ecartConseilsMs = 300000;
    static constexpr qint64 vieQuestionMs = 180000;
    static constexpr qint64 gardeQuestionMs = 30000;

Q_SIGNALS:
    void suiviModifie();

private:
    void executer(quint64 generation, bool conseil, bool question, const std::optional<EtapeFramework> &etape);
    void recevoir(quint64 generation, bool conseil, bool question, const std::optional<EtapeFramework> &etape,
                  const JSONValeur &payload, const IssueIA &issue);
    void finir(quint64 generation);
    qint64 maintenantAppelMs() const;
    std::optional<QString> premiereQuestionRestante(const EtapeFramework &etape) const;

    Voisins m_v;
    bool m_enCours = false;
    qint64 m_tours = 0;
    std::optional<ConseilAppel> m_conseil;
    std::optional<QuestionProposee> m_questionProposee;
    std::optional<TransitionGuide> m_transition;
    QString m_rappel;
    std::optional<ProfilAcheteurDetecte> m_levier;
    std::optional<QString> m_tempsEnCoursIA;
    std::optional<qint64> m_dernierSuivi;
    qint64 m_motsAuDernierSuivi = 0;
    std::optional<qint64> m_dernierConseilMs;
    std::shared_ptr<RequeteIA> m_requete;
};
