#include "call/aide/PassesSuivi.h"

#include "call/aide/AidesEnAppel.h"
#include "call/aide/PayloadLive.h"
#include "call/guidage/QuestionsEtape.h"
#include "engine/EntreesCatalogue.h"
#include "engine/Moteur.h"
#include "ground/DocumentJSON.h"
#include "model/method/QualificationContact.h"
#include "model/method/ReferentielVente.h"
#include "store/Store.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {
QStringList trie(const QSet<QString> &ensemble)
{
    QStringList l(ensemble.begin(), ensemble.end());
    std::sort(l.begin(), l.end());
    return l;
}

qint64 compterMotsTexte(const QString &texte)
{
    qint64 n = 0;
    bool dansMot = false;
    for (const QChar c : texte) {
        if (c.isSpace()) {
            dansMot = false;
        } else if (!dansMot) {
            dansMot = true;
            ++n;
        }
    }
    return n;
}
} // namespace

PassesSuivi::PassesSuivi(Voisins voisins, QObject *parent) : QObject(parent), m_v(std::move(voisins))
{
    if (!m_v.questionDeModele)
        m_v.questionDeModele = [](const QString &q) {
            return ReferentielVente::partage()->questionsConnues().contains(q);
        };
}

qint64 PassesSuivi::maintenantAppelMs() const
{
    return std::llround(m_v.session->dureeEcouleeSec() * 1000.0);
}

qint64 PassesSuivi::compterMots() const
{
    qint64 n = 0;
    for (const Segment &s : m_v.session->finals())
        n += compterMotsTexte(s.texte);
    return n;
}

bool PassesSuivi::guideASuivre() const
{
    const std::optional<FrameworkVente> f = m_v.session->framework();
    if (!f)
        return false;
    const std::optional<DescriptionAppelIA> d = m_v.session->description();
    if (d && d->type == QLatin1String("libre"))
        return false;
    if (!m_v.session->etapes().isEmpty())
        return true;
    if (!f->grilleEffective().items.isEmpty())
        return true;
    return f->profilAcheteur.value_or(true);
}

bool PassesSuivi::itemCouvert(const ItemQualification &item, const std::optional<Contact> &contact) const
{
    if (m_v.session->qualificationTrouvee(item.id))
        return true;
    if (!contact)
        return false;
    ChampsContact champs = contact->champs;
    const QString *standard = qualificationContact::champ(champs, item.champ);
    return qualificationContact::valeur(contact->qualification, item, standard ? *standard : QString()).has_value();
}

bool PassesSuivi::guideCouvert() const
{
    const SessionPourIA &s = *m_v.session;
    const QSet<QString> cochees = s.etapesCochees();
    bool manque = false;
    for (const EtapeFramework &e : s.etapes())
        if (!cochees.contains(e.id)) {
            manque = true;
            break;
        }
    if (!manque) {
        if (const std::optional<GrilleQualification> grille = s.grilleQualification()) {
            const std::optional<DescriptionAppelIA> d = s.description();
            const std::optional<Contact> contact =
                d && d->contactId ? m_v.store->contact(*d->contactId) : std::nullopt;
            for (const ItemQualification &item : grille->items)
                if (!itemCouvert(item, contact)) {
                    manque = true;
                    break;
                }
        }
    }
    if (s.levierAppel())
        return !manque;
    const std::optional<FrameworkVente> f = s.framework();
    if (!f)
        return false;
    // A method that wants the buyer's profile is covered only once a lever was heard.
    return !manque && f->profilAcheteur == false;
}

bool PassesSuivi::conseilAutorise(qint64 tMs, bool recalculer) const
{
    if (recalculer)
        tMs = maintenantAppelMs();
    if (!m_v.store->etat().reglages.souffleur.notifications.conseilsIA)
        return false;
    return !m_dernierConseilMs || tMs - *m_dernierConseilMs >= ecartConseilsMs;
}

bool PassesSuivi::estDemoOuEntrainement() const
{
    if (m_v.session->traiterCommeVraiAppel())
        return false;
    const std::optional<DescriptionAppelIA> d = m_v.session->description();
    return d && (d->source == QLatin1String("demo") || d->source == QLatin1String("entrainement"));
}

std::optional<QString> PassesSuivi::premiereQuestionRestante(const EtapeFramework &etape) const
{
    EtapeFramework avecQuestions = etape;
    avecQuestions.questions = m_v.session->questionsEtape(etape);
    const auto restantes =
        questionsEtape::listerQuestionsRestantes(avecQuestions, m_v.session->questionsEtapeCochees());
    if (restantes.isEmpty())
        return std::nullopt;
    return restantes.first().second;
}

bool PassesSuivi::questionAutorisee() const
{
    const SessionPourIA &s = *m_v.session;
    const std::optional<DescriptionAppelIA> d = s.description();
    if (m_v.store->etat().reglages.souffleur.modeAide == QLatin1String("discret"))
        return false;
    if ((d && TypeAppel::estReunion(d->type)) || s.differe() || s.appelGuide() || estDemoOuEntrainement()
        || !s.framework())
        return false;
    const std::optional<EtapeFramework> etape = s.etapeCourante();
    if (!etape)
        return false;
    if (const std::optional<BriefEtape> guide = s.briefEtape(etape->id))
        return !guide->questionsALaMain;
    // Without a brief, the AI proposes only where the user kept the built-in wording.
    const std::optional<QString> suivante = premiereQuestionRestante(*etape);
    return !suivante || m_v.questionDeModele(*suivante);
}

void PassesSuivi::planifier(qint64 maintenantMs)
{
    const SessionPourIA &s = *m_v.session;
    if (!s.enCours() || !s.actif() || !s.appelId() || m_enCours)
        return;
    double intervalle = 0;
    if (guideASuivre() && !guideCouvert())
        intervalle = intervalleGuideSec;
    else if (conseilAutorise(0, true))
        intervalle = intervalleConseilSec;
    else
        return;
    if (s.vitesseDemo() > 1)
        intervalle /= s.vitesseDemo();
    if (m_dernierSuivi) {
        if (double(maintenantMs - *m_dernierSuivi) < intervalle * 1000.0)
            return;
    } else if (s.dureeEcouleeSec() < intervalle) {
        return;
    }
    if (compterMots() - m_motsAuDernierSuivi < motsMinimum)
        return;
    lancer(maintenantMs);
}

void PassesSuivi::lancer(qint64 maintenantMs)
{
    const bool conseil = conseilAutorise(0, true);
    const bool question = questionAutorisee();
    const std::optional<EtapeFramework> etape = question ? m_v.session->etapeCourante() : std::nullopt;
    if (!m_v.session->appelId() || !(guideASuivre() || conseil) || m_enCours)
        return;
    m_enCours = true;
    m_dernierSuivi = maintenantMs;
    m_motsAuDernierSuivi = compterMots();
    Q_EMIT suiviModifie();
    executer(m_v.session->generation(), conseil, question, etape);
}

void PassesSuivi::executer(quint64 generation, bool conseil, bool question, const std::optional<EtapeFramework> &etape)
{
    SessionPourIA &s = *m_v.session;
    JSONValeur payload;
    try {
        payload = m_v.payload->construire(QStringLiteral("suivi"), QString(), std::nullopt,
                                          m_v.aides ? m_v.aides->aides() : QList<AideLive>());
    } catch (const std::exception &) {
        return finir(generation);
    }
    JSONValeur demande = payload.genre() == JSONValeur::Genre::Objet ? payload : JSONValeur(JSONValeur::Objet());
    demande.definirValeur(JSONValeur::tableauDeTextes(trie(s.etapesCochees())), QStringLiteral("tempsFaits"));
    demande.definirValeur(JSONValeur(maintenantAppelMs()), QStringLiteral("dureeMs"));
    demande.definirValeur(JSONValeur(360), QStringLiteral("fenetreSec"));
    if (conseil)
        demande.definirValeur(JSONValeur(true), QStringLiteral("conseilPermis"));
    if (question && etape) {
        demande.definirValeur(JSONValeur(true), QStringLiteral("questionPermise"));
        demande.definirValeur(JSONValeur(etape->id), QStringLiteral("questionEtape"));
        if (const std::optional<QString> prevue = premiereQuestionRestante(*etape))
            demande.definirValeur(JSONValeur(*prevue), QStringLiteral("questionPrevue"));
        if (m_questionProposee && m_questionProposee->etapeId == etape->id)
            demande.definirValeur(JSONValeur(m_questionProposee->texte), QStringLiteral("questionProposee"));
    }
    QPointer<PassesSuivi> moi(this);
    m_requete = m_v.ia->generer(
        DemandeIA{QStringLiteral("suivi"), demande, m_v.store->etat().reglages.modeles.live, s.appelId(), false}, {},
        [moi, generation, conseil, question, etape, payload](const IssueIA &issue) {
            if (moi) {
                moi->m_requete.reset();
                moi->recevoir(generation, conseil, question, etape, payload, issue);
            }
        },
        this);
}

void PassesSuivi::recevoir(quint64 generation, bool conseil, bool question, const std::optional<EtapeFramework> &etape,
                           const JSONValeur &payload, const IssueIA &issue)
{
    if (!issue.reussie() || m_v.session->generation() != generation)
        return finir(generation);
    const std::optional<JSONValeur> contexte =
        payload.genre() == JSONValeur::Genre::Objet ? payload.valeur(QStringLiteral("contexte")) : std::nullopt;
    const std::optional<JSONValeur> framework =
        contexte && contexte->genre() == JSONValeur::Genre::Objet ? contexte->valeur(QStringLiteral("framework"))
                                                                   : std::nullopt;
    const std::optional<JSONValeur> aReperer =
        payload.genre() == JSONValeur::Genre::Objet ? payload.valeur(QStringLiteral("questionsAReperer")) : std::nullopt;
    const std::optional<FrameworkVente> methode = m_v.session->framework();
    JSONValeur options = JSONValeur::objet({
        {QStringLiteral("framework"), framework.value_or(JSONValeur())},
        {QStringLiteral("aReperer"), aReperer.value_or(JSONValeur(JSONValeur::Tableau()))},
        {QStringLiteral("profil"), methode ? methode->profilAcheteur.value_or(true) : true},
        {QStringLiteral("conseil"), conseil},
        {QStringLiteral("ressources"), JSONValeur(JSONValeur::Tableau())},
    });
    if (question) {
        options.definirValeur(JSONValeur(true), QStringLiteral("question"));
        options.definirValeur(contexte.value_or(JSONValeur()), QStringLiteral("contexte"));
    }
    ResultatSuivi resultat;
    try {
        const JSONValeur normalise = m_v.moteur->appelerJSON(
            QStringLiteral("normaliserSuivi"), {issue.reponse->texteJSON(), options.texteJSON()});
        const QByteArray texte = normalise.donneesJSON();
        if (std::optional<rapidjson::Document> doc = analyserJSON(texte))
            resultat = ResultatSuivi::depuisJSON(*doc).value_or(ResultatSuivi());
    } catch (const std::exception &) {
        // The empty result is applied: the pass still counts and the reminder clears.
    }
    appliquer(resultat, etape ? std::optional<QString>(etape->id) : std::nullopt);
    finir(generation);
}

void PassesSuivi::finir(quint64 generation)
{
    if (m_v.session->generation() != generation)
        return;
    m_enCours = false;
    Q_EMIT suiviModifie();
}

void PassesSuivi::appliquer(const ResultatSuivi &r, const std::optional<QString> &etapeQuestion)
{
    SessionPourIA &s = *m_v.session;
    const std::optional<QString> appelId = s.appelId();
    if (!appelId)
        return;
    const std::optional<EtapeFramework> avantEtape = s.etapeCourante();
    const std::optional<QString> avant = avantEtape ? std::optional<QString>(avantEtape->id) : std::nullopt;
    QSet<QString> ids;
    for (const EtapeFramework &e : s.etapes())
        ids.insert(e.id);

    bool nouvelles = false;
    for (const QString &id : r.tempsFaits) {
        if (!ids.contains(id) || s.etapesCochees().contains(id) || s.tempsRefuses().contains(id))
            continue; // a step the salesperson un-ticked is never ticked again by a pass
        s.cocherEtapeAuto(id);
        nouvelles = true;
    }
    if (nouvelles)
        s.enregistrerEtapes();
    m_tempsEnCoursIA = ids.contains(r.tempsEnCours) ? std::optional<QString>(r.tempsEnCours) : std::nullopt;
    if (!r.qualification.isEmpty())
        s.enregistrerQualifications(r.qualification, QStringLiteral("zivel"), 0, true);
    if (!r.questionsPosees.isEmpty())
        s.cocherQuestionsEtape(r.questionsPosees);
    m_rappel = r.rappel;
    if (r.levier && !r.levier->levier.isEmpty()) {
        m_levier = r.levier;
        const std::optional<DescriptionAppelIA> d = s.description();
        if (d && d->contactId && m_v.store->contact(*d->contactId))
            m_v.store->noterProfilAcheteurDetecte(*d->contactId, *r.levier, *appelId);
    }
    if (r.conseil)
        proposerConseil(r.conseil->moment, r.conseil->texte, 0, true);

    // The proposed question lives while its step is current, at most three
    // minutes, and gives way to a different one only after 30 seconds.
    const qint64 instant = maintenantAppelMs();
    const std::optional<EtapeFramework> courante = s.etapeCourante();
    const std::optional<QString> etapeCourante = courante ? std::optional<QString>(courante->id) : std::nullopt;
    std::optional<QuestionProposee> gardee;
    if (!(r.prochaineQuestion && r.prochaineQuestion->proposeePosee) && m_questionProposee && etapeCourante
        && m_questionProposee->etapeId == *etapeCourante && instant - m_questionProposee->tMs < vieQuestionMs)
        gardee = m_questionProposee;
    const QString texte = r.prochaineQuestion ? r.prochaineQuestion->texte.trimmed() : QString();
    std::optional<QuestionProposee> issue = gardee;
    if (!texte.isEmpty() && etapeCourante && etapeQuestion && *etapeQuestion == *etapeCourante) {
        if (!gardee)
            issue = QuestionProposee{*etapeCourante, texte, instant};
        else if (questionsEtape::normaliserQuestion(gardee->texte) == questionsEtape::normaliserQuestion(texte)
                 || instant - gardee->tMs < gardeQuestionMs)
            issue = gardee;
        else
            issue = QuestionProposee{*etapeCourante, texte, instant};
    }
    m_questionProposee = issue;
    ++m_tours;

    SuiviAppel suivi;
    suivi.tempsAuto = trie(s.tempsAuto());
    suivi.rappel = m_rappel;
    suivi.levier = m_levier;
    suivi.tours = m_tours;
    m_v.store->fixerSuiviAppel(*appelId, suivi);
    signalerTransition(avant);
    Q_EMIT suiviModifie();
}

bool PassesSuivi::proposerConseil(const QString &moment, const QString &texte, qint64 tMs, bool maintenant)
{
    if (maintenant)
        tMs = maintenantAppelMs();
    const QString propre = texte.trimmed();
    if (propre.isEmpty() || !conseilAutorise(tMs, false))
        return false;
    m_conseil = ConseilAppel{moment, propre, tMs};
    m_dernierConseilMs = tMs;
    m_v.session->mettreAJourNotifications(tMs);
    Q_EMIT suiviModifie();
    return true;
}

void PassesSuivi::signalerTransition(const std::optional<QString> &depuis)
{
    const std::optional<EtapeFramework> courante = m_v.session->etapeCourante();
    if (!depuis || !courante || courante->id == *depuis)
        return;
    if (m_v.session->etapesCochees().contains(*depuis)) {
        m_transition = TransitionGuide{courante->id, maintenantAppelMs()};
        Q_EMIT suiviModifie();
    }
}

void PassesSuivi::reinitialiser()
{
    if (std::shared_ptr<RequeteIA> r = std::exchange(m_requete, nullptr))
        r->annuler();
    m_enCours = false;
    m_tours = 0;
    m_motsAuDernierSuivi = 0;
    m_dernierSuivi.reset();
    m_dernierConseilMs.reset();
    m_conseil.reset();
    m_questionProposee.reset();
    m_transition.reset();
    m_rappel.clear();
    m_levier.reset();
    m_tempsEnCoursIA.reset();
    Q_EMIT suiviModifie();
}
