#include "call/aide/BriefAutoAppel.h"

#include "call/aide/TelemetrieAppel.h"
#include "engine/EntreesCatalogue.h"
#include "store/Store.h"
#include "toasts/Planificateur.h"

#include <QPointer>

#include <algorithm>

BriefAutoAppel::BriefAutoAppel(Voisins voisins, QObject *parent) : QObject(parent), m_v(std::move(voisins)) {}

bool BriefAutoAppel::estVide(const Brief &b)
{
    auto vide = [](const QString &t) { return t.trimmed().isEmpty(); };
    auto listeVide = [&](const QStringList &l) { return std::all_of(l.begin(), l.end(), vide); };
    return listeVide(b.pointsCles) && b.objectionsProbables.isEmpty() && listeVide(b.questions)
           && vide(b.objectifMesurable) && vide(b.ouverture) && b.briefEtapes.isEmpty() && b.qualification.isEmpty()
           && b.questionsCles.isEmpty();
}

ConditionsBriefAuto BriefAutoAppel::conditions() const
{
    const SessionPourIA &s = *m_v.session;
    const std::optional<DescriptionAppelIA> d = s.description();
    ConditionsBriefAuto c;
    c.modeGuide = m_v.store->etat().reglages.souffleur.modeAide != QLatin1String("discret");
    c.appelEnCours = s.enCours();
    c.reunion = d && TypeAppel::estReunion(d->type);
    c.appelLibre = d && d->type == QLatin1String("libre");
    c.differe = s.differe();
    c.appelGuide = s.appelGuide();
    c.demoOuEntrainement = !s.traiterCommeVraiAppel() && d
                           && (d->source == QLatin1String("demo") || d->source == QLatin1String("entrainement"));
    c.briefFourni = d && d->brief && !estVide(*d->brief);
    c.briefAutoLance = m_lance;
    c.contactConnu = d && d->contactId && m_v.store->contact(*d->contactId).has_value();
    c.avecEtapes = s.framework().has_value() && !s.etapes().isEmpty();
    c.horsLigne = s.horsLigne();
    return c;
}

bool BriefAutoAppel::lancerSiPermis()
{
    const std::optional<DescriptionAppelIA> d = m_v.session->description();
    const std::optional<QString> appelId = m_v.session->appelId();
    if (!conditions().permettent() || !d || !appelId)
        return false;
    m_lance = true;
    const ParametresBriefAuto p{d->contactId.value_or(QString()), d->type, d->objectif, d->methode, d->langue,
                                d->offre};
    const quint64 generation = m_v.session->generation();
    const qint64 lancement = m_v.horlogeMs();
    // The start sequence goes on; the brief comes when it comes.
    QPointer<BriefAutoAppel> moi(this);
    const quint64 tour = m_tour;
    m_v.planificateur->planifier(std::chrono::nanoseconds(0), this, [moi, p, generation, lancement, appelId, tour] {
        if (moi && moi->m_tour == tour)
            moi->obtenir(p, generation, lancement, *appelId, 0);
    });
    return true;
}

bool BriefAutoAppel::encoreValable(quint64 generation, quint64 tour) const
{
    return m_tour == tour && m_v.session->generation() == generation;
}

void BriefAutoAppel::obtenir(const ParametresBriefAuto &p, quint64 generation, qint64 lancement,
                             const QString &appelId, int tours)
{
    const QString cle = p.contactId + QLatin1Char('|') + p.offre.value_or(QString()).trimmed();
    const std::optional<PreparationBriefLue> job = m_v.preparation ? m_v.preparation(cle) : std::nullopt;
    const bool enCours = job && job->statut == PreparationBriefLue::Statut::EnCours;
    if (tours == 0 && !enCours)
        return generer(p, generation, lancement, appelId);
    if (enCours && tours < toursAttenteMax) {
        QPointer<BriefAutoAppel> moi(this);
        const quint64 tour = m_tour;
        m_v.planificateur->planifier(std::chrono::milliseconds(attenteMs), this,
                                     [moi, p, generation, lancement, appelId, tours, tour] {
                                         if (moi && moi->m_tour == tour)
                                             moi->obtenir(p, generation, lancement, appelId, tours + 1);
                                     });
        return;
    }
    // The agenda's job ended or took too long: its brief when it has one, never a second request.
    if (job && job->final && m_v.session->generation() == generation)
        appliquer(*job->final, appelId, m_v.horlogeMs() - lancement, false);
}

void BriefAutoAppel::generer(const ParametresBriefAuto &p, quint64 generation, qint64 lancement,
                             const QString &appelId)
{
    QPointer<BriefAutoAppel> moi(this);
    const quint64 tour = m_tour;
    m_v.generateur(p, [moi, generation, lancement, appelId, tour](std::optional<Brief> brief, bool annule) {
        if (!moi || !moi->encoreValable(generation, tour))
            return;
        if (brief)
            return moi->appliquer(*brief, appelId, moi->m_v.horlogeMs() - lancement, false);
        if (!annule && moi->m_v.telemetrie)
            moi->m_v.telemetrie->signaler(QStringLiteral("brief_auto_echec"),
                                          QStringLiteral("Le brief automatique n'a pas abouti."),
                                          {{QStringLiteral("appel_id"), appelId}});
    });
}

qint64 BriefAutoAppel::compterQuestionsGelees(const QStringList &questions, const QString &etapeId,
                                              const QSet<QString> &dejaVues, bool courante)
{
    auto cle = [&](qsizetype i) { return etapeId + QLatin1Char('#') + QString::number(i); };
    qint64 gel = 0;
    for (qsizetype i = questions.size() - 1; i >= 0; --i)
        if (dejaVues.contains(cle(i))) {
            gel = i + 1;
            break;
        }
    if (courante)
        for (qsizetype i = 0; i < questions.size(); ++i)
            if (!questions.at(i).trimmed().isEmpty() && !dejaVues.contains(cle(i))) {
                gel = std::max<qint64>(gel, i + 1);
                break;
            }
    return gel;
}

void BriefAutoAppel::appliquer(const Brief &brief, const QString &appelId, qint64 latenceMs, bool sansLatence)
{
    SessionPourIA &s = *m_v.session;
    const std::optional<QString> courant = s.appelId();
    if (!courant || *courant != appelId || !s.actif())
        return;
    const std::optional<DescriptionAppelIA> d = s.description();
    if ((d && d->brief) || m_briefAuto || estVide(brief) || brief.briefEtapes.isEmpty())
        return;

    const std::optional<EtapeFramework> etapeCourante = s.etapeCourante();
    const QSet<QString> dejaVues = s.questionsEtapeCochees() | s.questionsEtapeRefusees();
    m_gels.clear();
    for (const EtapeFramework &e : s.etapes())
        if (brief.briefEtape(e.id))
            m_gels.insert(e.id, compterQuestionsGelees(s.questionsEtape(e), e.id, dejaVues,
                                                        etapeCourante && etapeCourante->id == e.id));
    m_briefAuto = brief;
    Q_EMIT briefAutoModifie();
    m_v.store->fixerBriefAppel(appelId, brief);

    if (m_v.telemetrie && m_v.telemetrie->peutEnvoyer()) {
        JSONValeur ligne = JSONValeur::objet({{QStringLiteral("aide_id"), QStringLiteral("brief-auto-") + appelId},
                                              {QStringLiteral("tache"), QStringLiteral("brief_auto")},
                                              {QStringLiteral("appel_id"), appelId}});
        if (!sansLatence)
            ligne.definirValeur(JSONValeur(std::clamp<qint64>(latenceMs, 0, latenceMaxMs)),
                                QStringLiteral("latence_ms"));
        m_v.telemetrie->mettreEnFile(QStringLiteral("retours_aides"), ligne, QStringLiteral("compte_id,aide_id"));
    }
}

void BriefAutoAppel::reinitialiser()
{
    ++m_tour;
    m_lance = false;
    m_gels.clear();
    if (m_briefAuto) {
        m_briefAuto.reset();
        Q_EMIT briefAutoModifie();
    }
}
