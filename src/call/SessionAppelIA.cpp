// The session's side of the in-call AI: the helps, the automatic answer to
// an objection, the end-of-call synthesis and recap, the call's context and
// sales method, and the step questions ticked from what was heard.

#include "call/SessionAppel.h"

#include "call/PontIASession.h"
#include "call/aide/AidesEnAppel.h"
#include "call/aide/PassesSuivi.h"
#include "call/guidage/FluxNotifications.h"
#include "call/guidage/TextesAppel.h"
#include "call/guidage/NiveauxAppel.h"
#include "call/aide/PayloadLive.h"
#include "call/aide/RecapFinAppel.h"
#include "engine/EntreesCatalogue.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "ground/DocumentJSON.h"
#include "store/Store.h"
#include "toasts/Planificateur.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

void SessionAppel::brancherIA(
    ExecuteurIA &ia, TelemetrieAppel *telemetrie, const QStringList &tachesLive,
    std::function<void(const ParametresBriefAuto &, std::function<void(std::optional<Brief>, bool)>)> genererBrief)
{
    m_pontIA = std::make_unique<PontIASession>(*this);
    m_payload = std::make_unique<PayloadLive>(*m_pontIA, m_store, m_store.moteur());
    AidesEnAppel::Voisins v;
    v.session = m_pontIA.get();
    v.payload = m_payload.get();
    v.ia = &ia;
    v.store = &m_store;
    v.planificateur = &m_planificateur;
    v.telemetrie = telemetrie;
    v.tachesLive = tachesLive;
    v.appelSynthese = [this]() -> std::optional<QString> {
        return m_recap && m_recap->synthese() ? std::optional<QString>(m_recap->synthese()->appelId)
                                              : std::nullopt;
    };
    m_aides = std::make_unique<AidesEnAppel>(v);
    m_recap = std::make_unique<RecapFinAppel>(
        RecapFinAppel::Voisins{m_pontIA.get(), m_payload.get(), m_aides.get(), &ia, &m_store});
    PassesSuivi::Voisins pv;
    pv.session = m_pontIA.get();
    pv.payload = m_payload.get();
    pv.aides = m_aides.get();
    pv.ia = &ia;
    pv.store = &m_store;
    pv.moteur = &m_store.moteur();
    pv.questionDeModele = [this](const QString &q) {
        return GuidageAppel::estQuestionRepriseModele(GuidageAppel::tableDeroules(m_store.anglais()), q);
    };
    m_passes = std::make_unique<PassesSuivi>(pv);
    if (genererBrief) {
        BriefAutoAppel::Voisins bv;
        bv.session = m_pontIA.get();
        bv.store = &m_store;
        bv.planificateur = &m_planificateur;
        bv.telemetrie = telemetrie;
        bv.generateur = std::move(genererBrief);
        bv.horlogeMs = [this] { return monotoneMs(); };
        m_briefAuto = std::make_unique<BriefAutoAppel>(bv);
        // The brief installed guides the steps of the call.
        connect(m_briefAuto.get(), &BriefAutoAppel::briefAutoModifie, this, [this] {
            m_guidage->briefAuto = m_briefAuto->briefAuto();
            m_guidage->gelsBriefAuto.clear();
            for (auto it = m_briefAuto->gels().cbegin(); it != m_briefAuto->gels().cend(); ++it)
                m_guidage->gelsBriefAuto.insert(it.key(), static_cast<int>(it.value()));
            Q_EMIT notificationsChange();
        });
    }
    connect(m_recap.get(), &RecapFinAppel::syntheseModifiee, this, [this] {
        m_syntheseFin = m_recap->synthese();
        Q_EMIT syntheseChange();
    });
    if (!demanderAideObjection)
        demanderAideObjection = [this](const Detection &d) {
            if (m_aides)
                m_aides->demanderAide(QStringLiteral("objection"), QString(), d, true);
        };
}

QList<Aide> SessionAppel::aidesTerminees() const
{
    if (!m_aides)
        return {};
    QList<AideLive> finies;
    for (const AideLive &a : m_aides->aides())
        if (a.statut == AideLive::Statut::Ok && a.resultat)
            finies.append(a);
    std::stable_sort(finies.begin(), finies.end(), [](const AideLive &a, const AideLive &b) { return a.tMs < b.tMs; });
    QList<Aide> aides;
    for (const AideLive &a : std::as_const(finies))
        aides.append(Aide{a.id, a.tache, a.tMs, a.demande, *a.resultat, a.utile, a.modele});
    return aides;
}

void SessionAppel::preparerSyntheseFin(const QString &appelId)
{
    SyntheseFin s;
    s.appelId = appelId;
    const qint64 maintenant = maintenantMs();
    try {
        s.metriques = moteur::metriques(m_store.moteur(), m_tr.finals, calculerDureeEcoulee());
    } catch (...) {
        s.metriques.reset();
    }
    // A recap asked in the last minute is the synthesis' recap.
    if (m_aides)
        for (const AideLive &a : m_aides->aides())
            if (a.tache == QLatin1String("recap") && a.statut == AideLive::Statut::Ok && maintenant - a.tMs <= 60000) {
                if (a.resultat)
                    if (std::optional<rapidjson::Document> doc = analyserJSON(a.resultat->donneesJSON()))
                        if (std::optional<ResultatRecap> r = ResultatRecap::depuisJSON(*doc); r && !r->points.isEmpty())
                            s.recap = r;
                break;
            }
    s.enCours = !s.recap && m_recap && RecapFinAppel::nombreDeTours(m_tr.finals) >= RecapFinAppel::toursMinimumRecap
                && !(m_config && m_config->prospection);
    s.objections = textesAppel::dedoublonnerObjections(m_detections);
    if (m_recap) {
        m_recap->publier(s);
        return;
    }
    m_syntheseFin = s;
    Q_EMIT syntheseChange();
}

std::optional<FrameworkVente> SessionAppel::trouverFramework() const
{
    if (m_config && m_config->type == QLatin1String("libre"))
        return std::nullopt;
    std::optional<FrameworkVente> f =
        m_store.framework(m_config ? std::optional<QString>(m_config->methode) : std::nullopt);
    if (!f)
        return std::nullopt;
    if (f->deroules.isEmpty())
        return f->completerParDefaut();
    return f;
}

QList<EtapeFramework> SessionAppel::listerEtapes() const
{
    const std::optional<FrameworkVente> f = trouverFramework();
    if (!f)
        return {};
    return f->tempsAppel(m_config ? m_config->type : QString());
}

std::optional<JSONValeur> SessionAppel::contexteAppel()
{
    if (m_contexte)
        return m_contexte;
    if (!m_config)
        return std::nullopt;
    moteur::DemandeContexteAppel d;
    if (!m_config->contactId.isEmpty())
        d.contactId = m_config->contactId;
    d.type = m_config->type;
    d.objectif = m_config->objectif;
    d.methode = m_config->methode;
    d.langue = m_config->langue;
    d.exclureAppelId = m_appelId;
    d.brief = m_config->brief;
    d.objectifsAjoutes = m_config->objectifsAjoutes.value_or(QStringList());
    d.questionsAjoutees = m_config->questionsAjoutees.value_or(QStringList());
    d.titre = m_config->titre.value_or(QString());
    d.prospection = m_config->prospection;
    try {
        m_contexte = moteur::contexteAppel(m_store.moteur(), d);
    } catch (...) {
        return std::nullopt;
    }
    return m_contexte;
}

QStringList SessionAppel::cocherQuestionsEtape(const QStringList &ids)
{
    if (!m_appelId)
        return {};
    const QList<EtapeFramework> etapes = listerEtapes();
    QStringList cochees;
    for (const QString &id : ids) {
        if (m_guidage->questionsEtapeCochees.contains(id) || m_guidage->questionsEtapeRefusees.contains(id))
            continue;
        const QStringList parties = id.split(QLatin1Char('#'));
        if (parties.size() != 2 || parties.at(1).isEmpty())
            continue;
        bool nombre = false;
        const qint64 rang = parties.at(1).toLongLong(&nombre);
        static const QRegularExpression chiffres(QStringLiteral("^[0-9]+$"));
        if (!nombre || !chiffres.match(parties.at(1)).hasMatch())
            continue;
        const auto etape = std::find_if(etapes.cbegin(), etapes.cend(),
                                        [&](const EtapeFramework &e) { return e.id == parties.at(0); });
        if (etape == etapes.cend() || rang >= etape->questions.size())
            continue;
        m_guidage->questionsEtapeCochees.insert(id);
        m_guidage->questionsEtapeAuto.insert(id);
        cochees.append(id);
    }
    if (!cochees.isEmpty()) {
        QStringList toutes(m_guidage->questionsEtapeCochees.cbegin(), m_guidage->questionsEtapeCochees.cend());
        toutes.sort();
        m_store.fixerQuestionsEtapeCochees(*m_appelId, toutes);
        Q_EMIT qualificationChange();
    }
    return cochees;
}

QString SessionAppel::texteDernierProspect() const
{
    auto voix = [](const std::optional<qint64> &i) { return i.value_or(1); };
    const bool dernierProspect = !m_tr.finals.isEmpty() && m_tr.finals.last().locuteur == QLatin1String("prospect");
    QStringList suite;
    qint64 voixSuite = 1;
    qsizetype i = m_tr.finals.size() - 1;
    while (i >= 0 && m_tr.finals.at(i).locuteur != QLatin1String("prospect"))
        --i;
    if (i >= 0) {
        voixSuite = voix(m_tr.finals.at(i).interlocuteur);
        while (i >= 0 && m_tr.finals.at(i).locuteur == QLatin1String("prospect")
               && voix(m_tr.finals.at(i).interlocuteur) == voixSuite) {
            suite.prepend(m_tr.finals.at(i).texte);
            --i;
        }
    }
    const QString etabli = suite.join(QLatin1Char(' '));
    const auto it = m_tr.interims.constFind(QStringLiteral("prospect"));
    const QString provisoire = it != m_tr.interims.constEnd() ? it->texte : QString();
    const bool voixChangee = !provisoire.isEmpty() && !suite.isEmpty() && voix(it->interlocuteur) != voixSuite;
    const bool nouveauTour = dernierProspect ? voixChangee : (voixChangee || !m_tr.finals.isEmpty());
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    QString texte;
    if (provisoire.isEmpty())
        texte = etabli;
    else if (nouveauTour)
        texte = provisoire.split(blancs, Qt::SkipEmptyParts).size() > 2 ? provisoire : etabli;
    else
        texte = (etabli + QLatin1Char(' ') + provisoire).trimmed();
    const QStringList mots = texte.split(blancs, Qt::SkipEmptyParts);
    if (mots.size() > 60)
        return QStringLiteral("…") + mots.mid(mots.size() - 60).join(QLatin1Char(' '));
    return mots.join(QLatin1Char(' '));
}

void SessionAppel::rattraperTranscription(std::function<void(std::optional<QString>)> fin)
{
    if (!m_differe || !m_transcription || !m_appelId || m_rattrapageEnCours || !m_audio)
        return fin(std::nullopt);
    const std::optional<AudioDiffere> audio = m_transcription->audioDiffere();
    const qint64 ecrits = m_transcription->synchroniser();
    if (!audio || ecrits < 0)
        return fin(std::nullopt);
    const qint64 trame = 2 * std::max(m_canaux, 1);
    const qint64 debut = std::clamp<qint64>(m_octetsTranscrits, 0, ecrits) / trame * trame;
    const qint64 finPlage = std::max(debut, ecrits / trame * trame);
    if (finPlage == debut)
        return fin(std::nullopt);
    m_rattrapageEnCours = true;
    const QString appelId = *m_appelId;
    const qint64 g = m_generation;
    QPointer<SessionAppel> moi(this);
    m_audio->transcrireApres(appelId, *audio, debut, finPlage,
                             [moi, g, appelId, finPlage, fin](const std::variant<QList<Segment>, QString> &r) {
        if (!moi || moi->m_generation != g)
            return fin(std::nullopt);
        moi->m_rattrapageEnCours = false;
        if (const QString *erreur = std::get_if<QString>(&r)) {
            const QString texte = !erreur->isEmpty()
                                      ? *erreur
                                      : QCoreApplication::translate(
                                            "SessionAppel",
                                            "La transcription de ce qui est déjà enregistré a échoué. Réessayez.");
            moi->definirErreur(texte);
            return fin(texte);
        }
        QList<Segment> fusion = moi->m_tr.segmentsDifferes;
        QSet<QString> ids;
        for (const Segment &s : std::as_const(fusion))
            ids.insert(s.id);
        for (const Segment &s : std::get<QList<Segment>>(r))
            if (!ids.contains(s.id))
                fusion.append(s);
        std::stable_sort(fusion.begin(), fusion.end(),
                         [](const Segment &a, const Segment &b) { return a.debutMs < b.debutMs; });
        moi->m_tr.segmentsDifferes = fusion;
        moi->m_octetsTranscrits = finPlage;
        const QString horodatage = moi->m_store.horodatage();
        moi->m_store.modifierAppel(appelId, [&](Appel &a) {
            if (a.audioDiffere)
                a.audioDiffere->octetsTranscrits = finPlage;
            a.majLe = horodatage;
        });
        fin(std::nullopt);
    });
}

void SessionAppel::actualiserNotifications(std::optional<qint64> tMs)
{
    if (!m_flux)
        return;
    const qint64 t = tMs.value_or(maintenantMs());
    EntreeFlux e;
    e.config = m_config;
    e.appelId = m_appelId;
    e.finals = m_tr.finals;
    e.interims = m_tr.interims.values();
    e.derniereQuestionMs = m_tr.derniereQuestionMs;
    if (m_passes)
        e.conseilIA = m_passes->conseil();
    e.prochaineEtapeEntendue = m_prochaineEtapeEntendue;
    if (m_aides)
        for (const AideLive &a : m_aides->aides())
            if (a.tache == QLatin1String("recap") && a.statut == AideLive::Statut::Ok && a.resultat)
                e.recaps.append(RecapTermine{a.id, *a.resultat});
    const std::optional<FrameworkVente> f = trouverFramework();
    e.etapes.aFramework = f.has_value();
    e.etapes.etapes = listerEtapes();
    e.etapes.etapesCochees = m_guidage->etapesCochees;
    e.etapes.questionsEtapeCochees = m_guidage->questionsEtapeCochees;
    e.etapes.questionsEtapeRefusees = m_guidage->questionsEtapeRefusees;
    e.etapes.etapeChoisie = m_guidage->etapeChoisie;
    if (m_passes)
        e.etapes.tempsEnCoursZivel = m_passes->tempsEnCoursIA();
    if (m_pontIA)
        if (const std::optional<EtapeFramework> courante = m_pontIA->etapeCourante())
            e.etapes.etapeCouranteId = courante->id;
    if (f)
        e.grille = f->grilleEffective();
    e.qualificationAppel = m_qualificationAppel;
    e.debut = m_debut;
    e.maintenant = m_maintenant();
    if (m_flux->mettreAJourCoaching(m_coaching, m_notifications, e, t))
        Q_EMIT notificationsChange();
}

void SessionAppel::seconde(qint64 g)
{
    if (g != m_generation || !estActif())
        return;
    // Coaching and prompts follow a conversation: not a meeting, nor a call
    // transcribed afterwards.
    if (!niveauxAppel::sauterCoaching(m_config ? std::optional<QString>(m_config->type) : std::nullopt, m_differe)) {
        actualiserNotifications();
        if (m_passes)
            m_passes->planifier(monotoneMs());
    }
    const quint64 jeton = m_jetonMinuteurs;
    m_planificateur.planifier(std::chrono::seconds(1), this, [this, jeton, g] {
        if (jeton == m_jetonMinuteurs)
            seconde(g);
    });
}

qint64 SessionAppel::monotoneMs() const
{
    return m_maintenant().toMSecsSinceEpoch();
}

ContexteGuidage SessionAppel::contexteGuidage() const
{
    ContexteGuidage c;
    c.actif = estActif();
    c.appelId = m_appelId;
    c.config = m_config;
    c.framework = trouverFramework();
    c.etapes = listerEtapes();
    if (m_pontIA)
        if (const std::optional<EtapeFramework> e = m_pontIA->etapeCourante())
            c.etapeCouranteId = e->id;
    c.maintenantMs = maintenantMs();
    c.maintenant = m_maintenant();
    return c;
}

bool SessionAppel::lancerBriefAuto()
{
    return m_briefAuto && m_briefAuto->lancerSiPermis();
}
