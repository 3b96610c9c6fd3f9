#include "call/aide/AidesEnAppel.h"

#include "call/aide/TelemetrieAppel.h"
#include "engine/EntreesCatalogue.h"
#include "engine/ErreurMoteur.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "toasts/Planificateur.h"

#include <QPointer>

#include <cmath>

using namespace std::chrono_literals;

namespace {
const QString libre = QStringLiteral("libre");
const QString objection = QStringLiteral("objection");
}

AidesEnAppel::AidesEnAppel(Voisins voisins, QObject *parent)
    : QObject(parent), m_v(std::move(voisins)), m_tachesLive(m_v.tachesLive)
{
    if (m_tachesLive.isEmpty())
        m_tachesLive = {objection, QStringLiteral("questions"), QStringLiteral("recap"), libre};
}

const QStringList &AidesEnAppel::tachesAideReunion()
{
    static const QStringList taches = {QStringLiteral("recap"), libre};
    return taches;
}

qint64 AidesEnAppel::maintenantMs() const
{
    return std::llround(m_v.session->dureeEcouleeSec() * 1000.0);
}

AideLive *AidesEnAppel::trouver(const QString &id)
{
    for (AideLive &a : m_aides)
        if (a.id == id)
            return &a;
    return nullptr;
}

void AidesEnAppel::retirerEnCours(const QString &id)
{
    const qsizetype avant = m_aides.size();
    m_aides.removeIf([&](const AideLive &a) { return a.id == id && a.statut == AideLive::Statut::EnCours; });
    if (m_aides.size() != avant)
        Q_EMIT aidesModifiees();
}

void AidesEnAppel::liberer(const QString &tache, const QString &id)
{
    auto it = m_enVol.find(tache);
    if (it == m_enVol.end() || it->id != id)
        return;
    std::function<void()> fini = std::move(it->fini);
    m_enVol.erase(it);
    if (fini)
        fini();
}

void AidesEnAppel::demanderAide(const QString &tache, const QString &demande,
                                const std::optional<Detection> &detection, bool automatique,
                                std::function<void()> fini)
{
    auto abandon = [&] {
        if (fini)
            fini();
    };
    SessionPourIA &s = *m_v.session;
    if (!m_tachesLive.contains(tache) || !s.actif() || !s.appelId())
        return abandon();
    if (automatique && (m_enVol.contains(tache) || !s.aideAutorisee(tache)))
        return abandon();
    const QString texte = demande.trimmed();
    if (tache == libre && texte.isEmpty())
        return abandon();
    const std::optional<DescriptionAppelIA> description = s.description();
    const bool reunion = description && TypeAppel::estReunion(description->type);
    if ((reunion || s.differe()) && !tachesAideReunion().contains(tache))
        return abandon();

    if (s.differe() && s.avecEcrivainDiffere()) {
        // A call transcribed afterwards first catches up on what was said.
        apresRattrapage(tache, texte, detection, automatique, std::move(fini), 0);
        return;
    }
    lancer(tache, texte, detection, automatique, std::move(fini));
}

void AidesEnAppel::apresRattrapage(const QString &tache, const QString &demande,
                                   const std::optional<Detection> &detection, bool automatique,
                                   std::function<void()> fini, qint64 attendu)
{
    SessionPourIA &s = *m_v.session;
    if (s.rattrapageEnCours() && attendu < attenteRattrapageMaxMs) {
        m_v.planificateur->planifier(std::chrono::milliseconds(attenteRattrapageMs), this,
                                     [this, tache, demande, detection, automatique, fini = std::move(fini),
                                      attendu]() mutable {
                                         apresRattrapage(tache, demande, detection, automatique, std::move(fini),
                                                         attendu + attenteRattrapageMs);
                                     });
        return;
    }
    QPointer<AidesEnAppel> moi(this);
    s.rattraperTranscription([moi, tache, demande, detection, automatique,
                              fini = std::move(fini)](std::optional<QString> echec) {
        if (!moi) {
            if (fini)
                fini();
            return;
        }
        SessionPourIA &s = *moi->m_v.session;
        if (!s.actif()) {
            if (fini)
                fini();
            return;
        }
        if (const std::optional<QString> refus = s.refuserSansTranscription(echec, s.segmentsDifferes().size())) {
            AideLive a;
            a.id = Store::nouvelIdentifiant(QStringLiteral("ai"));
            a.tache = tache;
            a.tMs = moi->maintenantMs();
            a.demande = demande;
            a.statut = AideLive::Statut::Erreur;
            a.erreur = *refus;
            moi->m_aides.prepend(a);
            Q_EMIT moi->aidesModifiees();
            if (fini)
                fini();
            return;
        }
        moi->lancer(tache, demande, detection, automatique, std::move(fini));
    });
}

void AidesEnAppel::lancer(const QString &tache, const QString &demande, const std::optional<Detection> &detection,
                          bool automatique, std::function<void()> fini)
{
    SessionPourIA &s = *m_v.session;
    if (auto it = m_enVol.find(tache); it != m_enVol.end()) {
        EnVol ancien = std::move(*it);
        m_enVol.erase(it);
        if (ancien.requete)
            ancien.requete->annuler();
        retirerEnCours(ancien.id);
        if (ancien.fini)
            ancien.fini();
    }
    std::optional<Detection> laDetection = detection;
    if (!laDetection && tache == objection)
        laDetection = detectionRecente();

    s.incrementerCompteur();
    AideLive a;
    a.id = Store::nouvelIdentifiant(QStringLiteral("ai"));
    a.tache = tache;
    a.tMs = maintenantMs();
    a.demande = demande;
    a.automatique = automatique;
    m_aides.prepend(a);
    Q_EMIT aidesModifiees();

    m_enVol.insert(tache, EnVol{a.id, nullptr, std::move(fini)});
    executer(a.id, tache, demande, laDetection, s.generation());
}

std::optional<Detection> AidesEnAppel::detectionRecente() const
{
    const QList<Detection> &detections = m_v.session->detections();
    if (detections.isEmpty())
        return std::nullopt;
    const qint64 maintenant = qint64(m_v.session->dureeEcouleeSec() * 1000.0);
    if (maintenant - detections.last().tMs <= fraicheurDetectionMs)
        return detections.last();
    return std::nullopt;
}

void AidesEnAppel::executer(const QString &id, const QString &tache, const QString &demande,
                            const std::optional<Detection> &detection, quint64 generation)
{
    JSONValeur payload;
    try {
        payload = m_v.payload->construire(tache, demande, detection, m_aides);
    } catch (const ErreurMoteur &e) {
        return echouer(id, tache, generation, e.description());
    } catch (const std::exception &) {
        return echouer(id, tache, generation, QString());
    }
    const QString modele = m_v.store->etat().reglages.modeles.live;
    const std::optional<QString> appelId = m_v.session->appelId();
    QPointer<AidesEnAppel> moi(this);
    std::shared_ptr<RequeteIA> requete = m_v.ia->generer(
        DemandeIA{tache, payload, modele, appelId, true},
        [moi, generation, tache, id](const JSONValeur &v) {
            if (moi)
                moi->recevoirPartiel(v, generation, tache, id);
        },
        [moi, id, tache, generation, payload, appelId](const IssueIA &issue) {
            if (moi)
                moi->terminer(id, tache, generation, payload, appelId, issue);
        },
        this);
    if (auto it = m_enVol.find(tache); it != m_enVol.end() && it->id == id)
        it->requete = std::move(requete);
}

void AidesEnAppel::terminer(const QString &id, const QString &tache, quint64 generation, const JSONValeur &payload,
                            const std::optional<QString> &appelId, const IssueIA &issue)
{
    if (!issue.reussie())
        return echouer(id, tache, generation, issue.erreur);
    SessionPourIA &s = *m_v.session;
    if (s.generation() != generation)
        return;
    const JSONValeur &resultat = *issue.reponse;
    if (AideLive *a = trouver(id)) {
        a->resultat = resultat;
        a->statut = AideLive::Statut::Ok;
        a->partiel.reset();
        a->erreur.reset();
        a->modele = issue.avecInfos ? issue.modele : std::nullopt;
        a->latenceMs = issue.avecInfos ? issue.latenceMs : std::nullopt;
        Q_EMIT aidesModifiees();
    }
    s.planifierSauvegarde();

    if (tache != libre && resultat.genre() == JSONValeur::Genre::Objet) {
        if (const std::optional<JSONValeur> q = resultat.valeur(QStringLiteral("qualification"))) {
            if (const std::optional<GrilleQualification> grille = s.grilleQualification()) {
                const QList<ItemEntendu> items = m_v.payload->moteur().normaliserQualificationEntendue(*q, *grille);
                s.enregistrerQualifications(items, QStringLiteral("zivel"), 0, true);
            }
        }
        const std::optional<JSONValeur> posees = resultat.valeur(QStringLiteral("questionsPosees"));
        const std::optional<JSONValeur> aReperer = payload.genre() == JSONValeur::Genre::Objet
                                                       ? payload.valeur(QStringLiteral("questionsAReperer"))
                                                       : std::nullopt;
        if (posees && aReperer && !aReperer->estNull())
            s.cocherQuestionsEtape(m_v.payload->moteur().normaliserQuestionsPosees(*posees, *aReperer));
    }
    if (issue.cloud)
        envoyerLigneFin(id, tache, appelId, issue);
    liberer(tache, id);
}

void AidesEnAppel::echouer(const QString &id, const QString &tache, quint64 generation, const QString &message)
{
    if (m_v.session->generation() == generation) {
        if (AideLive *a = trouver(id)) {
            if (a->automatique) {
                // A help the salesperson did not ask for disappears without a word.
                m_aides.removeIf([&](const AideLive &x) { return x.id == id; });
            } else {
                a->marquerErreur(message);
            }
            Q_EMIT aidesModifiees();
        }
    }
    liberer(tache, id);
}

void AidesEnAppel::recevoirPartiel(const JSONValeur &valeur, quint64 generation, const QString &tache,
                                   const QString &id)
{
    if (m_v.session->generation() != generation)
        return;
    auto it = m_enVol.constFind(tache);
    if (it == m_enVol.constEnd() || it->id != id)
        return;
    AideLive *a = trouver(id);
    if (!a || a->statut != AideLive::Statut::EnCours)
        return;
    a->partiel = valeur;
    Q_EMIT aidesModifiees();
}

void AidesEnAppel::envoyerLigneFin(const QString &id, const QString &tache, const std::optional<QString> &appelId,
                                   const IssueIA &issue)
{
    if (!m_v.telemetrie || !m_v.telemetrie->peutEnvoyer() || id.isEmpty())
        return;
    JSONValeur ligne = JSONValeur::objet({{QStringLiteral("aide_id"), id}, {QStringLiteral("tache"), tache}});
    if (appelId)
        ligne.definirValeur(JSONValeur(*appelId), QStringLiteral("appel_id"));
    if (issue.avecInfos && issue.latenceMs)
        ligne.definirValeur(JSONValeur(std::clamp<qint64>(*issue.latenceMs, 0, latenceMaxMs)),
                            QStringLiteral("latence_ms"));
    if (issue.avecInfos && issue.modele && !issue.modele->isEmpty())
        ligne.definirValeur(JSONValeur(*issue.modele), QStringLiteral("modele"));
    m_v.telemetrie->mettreEnFile(QStringLiteral("retours_aides"), ligne, QStringLiteral("compte_id,aide_id"));
}

void AidesEnAppel::noterAide(const QString &id, bool utile)
{
    AideLive *a = trouver(id);
    if (!a || a->statut != AideLive::Statut::Ok)
        return;
    a->utile = utile;
    const QString tache = a->tache;
    const std::optional<QString> modele = a->modele;
    Q_EMIT aidesModifiees();

    std::optional<QString> appelId = m_v.session->appelId();
    if (!appelId && m_v.appelSynthese)
        appelId = m_v.appelSynthese();
    if (appelId && m_v.store->appel(*appelId))
        m_v.store->noterAideUtile(*appelId, id, utile);

    if (!m_v.telemetrie || !m_v.telemetrie->peutEnvoyer() || id.isEmpty())
        return;
    JSONValeur ligne = JSONValeur::objet(
        {{QStringLiteral("aide_id"), id}, {QStringLiteral("tache"), tache}, {QStringLiteral("utile"), utile}});
    if (appelId)
        ligne.definirValeur(JSONValeur(*appelId), QStringLiteral("appel_id"));
    if (modele && !modele->isEmpty())
        ligne.definirValeur(JSONValeur(*modele), QStringLiteral("modele"));
    m_v.telemetrie->mettreEnFile(QStringLiteral("retours_aides"), ligne, QStringLiteral("compte_id,aide_id"));
}

void AidesEnAppel::annulerEnVol()
{
    const QHash<QString, EnVol> enVol = std::exchange(m_enVol, {});
    for (const EnVol &e : enVol) {
        if (e.requete)
            e.requete->annuler();
        retirerEnCours(e.id);
    }
    for (const EnVol &e : enVol)
        if (e.fini)
            e.fini();
}

void AidesEnAppel::reinitialiser()
{
    annulerEnVol();
    if (!m_aides.isEmpty()) {
        m_aides.clear();
        Q_EMIT aidesModifiees();
    }
}
