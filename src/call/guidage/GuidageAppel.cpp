#include "call/guidage/GuidageAppel.h"

#include "call/guidage/QuestionsEtape.h"
#include "engine/EntreesCatalogue.h"
#include "engine/OperationsAppel.h"
#include "ground/DecodageSouple.h"
#include "ground/LangueApp.h"
#include "model/Appel.h"
#include "model/method/ContenuBilingue.h"
#include "model/method/ModeleDeroule.h"
#include "store/Store.h"

#include <algorithm>

namespace {

QStringList trie(const QSet<QString> &ensemble)
{
    QStringList l(ensemble.begin(), ensemble.end());
    std::sort(l.begin(), l.end());
    return l;
}

bool anglais()
{
    return LangueApp::courante() == QLatin1String("en");
}

// A brief's plan brought to the current wording of the built-in sentences.
BriefEtape planActuel(BriefEtape plan)
{
    plan.objectif = contenuBilingue::phraseRecrite(plan.objectif);
    for (QString &q : plan.questions)
        q = contenuBilingue::phraseRecrite(q);
    plan.transition = contenuBilingue::phraseRecrite(plan.transition);
    return plan;
}

bool planUtile(const BriefEtape &p)
{
    return !p.objectif.isEmpty() || !p.questions.isEmpty() || !p.transition.isEmpty() || p.questionsALaMain;
}

// The call's timeline gets a phase only when it changes; the last 40 stay.
void ajouterPhase(Appel &appel, const QString &phase, qint64 tMs)
{
    QList<PhaseAppel> phases = appel.phases.value_or(QList<PhaseAppel>());
    if (!phases.isEmpty() && phases.back().phase == phase)
        return;
    phases.append(PhaseAppel{phase, std::max<qint64>(0, tMs)});
    if (phases.size() > 40)
        phases = phases.mid(phases.size() - 40);
    appel.phases = phases;
}

} // namespace

GuidageAppel::GuidageAppel(Store &store, Moteur &moteur, std::function<ContexteGuidage()> contexte)
    : m_store(store)
    , m_moteur(moteur)
    , m_contexte(std::move(contexte))
{
}

void GuidageAppel::reinitialiser()
{
    questionsEtapeCochees.clear();
    questionsEtapeAuto.clear();
    questionsEtapeRefusees.clear();
    criteresCoches.clear();
    etapesCochees.clear();
    tempsAuto.clear();
    tempsRefuses.clear();
    etapeChoisie.reset();
    questionsCochees.clear();
    notes.clear();
    prochaineEtape.reset();
    briefAuto.reset();
    gelsBriefAuto.clear();
    transitionGuide.reset();
    questionProposee.reset();
    m_faitEchangeLu.reset();
}

std::pair<BriefEtape, bool> GuidageAppel::planEtape(const EtapeFramework &e) const
{
    const ContexteGuidage c = m_contexte();
    const bool briefPropre = c.config && c.config->brief;
    if (briefPropre) {
        if (const auto plan = c.config->brief->briefEtape(e.id); plan && planUtile(*plan))
            return {planActuel(*plan), true};
    } else if (briefAuto && gelsBriefAuto.contains(e.id) && gelsBriefAuto.value(e.id) == 0) {
        if (const auto plan = briefAuto->briefEtape(e.id); plan && planUtile(*plan))
            return {planActuel(*plan), true};
    }
    BriefEtape plan;
    plan.etapeId = e.id;
    plan.objectif = e.objectif;
    for (const QString &q : e.questions)
        if (!q.isEmpty())
            plan.questions.append(q);
    plan.transition = e.transition;
    return {plan, false};
}

QStringList GuidageAppel::questionsEtape(const EtapeFramework &e)
{
    const auto [plan, duBrief] = planEtape(e);
    QStringList liste = duBrief && (!plan.questions.isEmpty() || plan.questionsALaMain) ? plan.questions : e.questions;

    if (e.id == QLatin1String("reprise") && !liste.isEmpty()) {
        const std::optional<QString> convenue = faitDernierEchange();
        // Only the built-in opening is replaced; a question the user wrote stays.
        if (convenue
            && (estQuestionRepriseModele(tableDeroules(false), liste.front())
                || estQuestionRepriseModele(tableDeroules(true), liste.front())))
            liste[0] = questionsEtape::texteRappelDernierAppel(*convenue, anglais());
    }

    const ContexteGuidage c = m_contexte();
    const int gel = gelsBriefAuto.value(e.id, 0);
    if (gel > 0 && briefAuto && !(c.config && c.config->brief)) {
        if (const auto auto_ = briefAuto->briefEtape(e.id))
            liste = questionsEtape::fusionnerSansDoublons(liste, planActuel(*auto_).questions, gel);
    }
    return liste;
}

std::optional<GrilleQualification> GuidageAppel::trouverGrilleQualification() const
{
    const ContexteGuidage c = m_contexte();
    if (!c.config || TypeAppel::estReunion(c.config->type))
        return std::nullopt;
    // A free call follows no method: it has no grid to fill.
    if (c.config->type == QLatin1String("libre"))
        return std::nullopt;
    if (c.framework)
        return c.framework->grilleEffective();
    return GrilleQualification::modele(c.config->methode);
}

void GuidageAppel::ecrireListe(const QString &appelId, const QSet<QString> &ensemble,
                               std::optional<QStringList> Appel::*champ)
{
    const QStringList liste = trie(ensemble);
    m_store.modifierAppel(appelId, [&](Appel &a) { a.*champ = liste; });
}

void GuidageAppel::basculerQuestionEtape(const QString &etapeId, qsizetype index)
{
    const ContexteGuidage c = m_contexte();
    if (!peutModifier(c))
        return;
    const QString cle = questionsEtape::cleQuestion(etapeId, index);
    questionsEtapeAuto.remove(cle);
    if (questionsEtapeCochees.remove(cle)) {
        questionsEtapeRefusees.insert(cle);
    } else {
        questionsEtapeCochees.insert(cle);
        questionsEtapeRefusees.remove(cle);
    }
    ecrireListe(*c.appelId, questionsEtapeCochees, &Appel::questionsEtapeCochees);
}

void GuidageAppel::basculerCritere(const QString &etapeId, qsizetype index)
{
    const ContexteGuidage c = m_contexte();
    if (!peutModifier(c))
        return;
    const QString cle = questionsEtape::cleQuestion(etapeId, index);
    if (!criteresCoches.remove(cle))
        criteresCoches.insert(cle);
    ecrireListe(*c.appelId, criteresCoches, &Appel::criteresCoches);
    // Every criterion ticked ticks the step; unticking one never unticks it.
    for (const EtapeFramework &e : c.etapes) {
        if (e.id != etapeId || e.criteres.isEmpty() || etapesCochees.contains(e.id))
            continue;
        bool tous = true;
        for (qsizetype i = 0; i < e.criteres.size() && tous; ++i)
            tous = criteresCoches.contains(questionsEtape::cleQuestion(e.id, i));
        if (tous)
            basculerEtape(e.id);
        return;
    }
}

void GuidageAppel::basculerEtape(const QString &etapeId)
{
    const ContexteGuidage c = m_contexte();
    if (!peutModifier(c))
        return;
    const std::optional<QString> avant = c.etapeCouranteId;
    tempsAuto.remove(etapeId);
    if (etapesCochees.remove(etapeId)) {
        tempsRefuses.insert(etapeId);
    } else {
        tempsRefuses.remove(etapeId);
        etapesCochees.insert(etapeId);
        if (etapeChoisie == etapeId)
            etapeChoisie.reset();
    }
    ecrireListe(*c.appelId, etapesCochees, &Appel::etapesCochees);
    noterPhase();
    if (suivreChangementEtape)
        suivreChangementEtape(avant);
}

void GuidageAppel::basculerQuestion(const QString &question)
{
    const ContexteGuidage c = m_contexte();
    if (!peutModifier(c))
        return;
    if (!questionsCochees.remove(question))
        questionsCochees.insert(question);
    ecrireListe(*c.appelId, questionsCochees, &Appel::questionsCochees);
}

std::optional<NoteAppel> GuidageAppel::ajouterNote(const QString &texte)
{
    const ContexteGuidage c = m_contexte();
    const QString t = texte.trimmed();
    if (!peutModifier(c) || t.isEmpty())
        return std::nullopt;
    NoteAppel note{Store::nouvelIdentifiant(QStringLiteral("na")), c.maintenantMs, t};
    notes.append(note);
    m_store.fixerNotesAppel(*c.appelId, notes);
    return note;
}

void GuidageAppel::supprimerNote(const QString &id)
{
    const ContexteGuidage c = m_contexte();
    if (!c.appelId)
        return;
    if (notes.removeIf([&](const NoteAppel &n) { return n.id == id; }) > 0)
        m_store.fixerNotesAppel(*c.appelId, notes);
}

std::optional<ProchaineAction> GuidageAppel::definirProchaineEtape(const QString &texte,
                                                                 const std::optional<QDateTime> &echeance, bool avecHeure)
{
    const ContexteGuidage c = m_contexte();
    const QString t = texte.trimmed();
    if (t.isEmpty() || !c.appelId)
        return std::nullopt;
    QString due;
    if (!echeance)
        due = moteur::resoudreEcheance(m_moteur, t, c.maintenant).value_or(QString());
    else if (avecHeure)
        due = formateurISO::texte(*echeance);
    else
        due = echeance->toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    const ProchaineAction action{t, due};
    prochaineEtape = action;
    if (c.config && m_store.contact(c.config->contactId))
        m_store.modifierContact(c.config->contactId, [&](Contact &contact) { contact.prochaineAction = action; });
    if (m_store.appel(*c.appelId))
        m_store.fixerProchaineEtapeAppel(*c.appelId, action);
    return action;
}

void GuidageAppel::noterPhase()
{
    const ContexteGuidage c = m_contexte();
    if (!c.appelId || !c.framework || c.etapes.isEmpty())
        return;
    m_store.modifierAppel(*c.appelId, [&](Appel &a) { ajouterPhase(a, c.phaseEtapeCourante, c.maintenantMs); });
}

std::optional<GuideVignette> GuidageAppel::construireGuideVignette(qint64 tMs, bool maintenant, const QDateTime &date,
                                                                   const QList<Segment> &finals)
{
    const ContexteGuidage c = m_contexte();
    if (!c.actif || !c.config || TypeAppel::estReunion(c.config->type) || !c.framework || !c.etapeCouranteId)
        return std::nullopt;
    qsizetype rang = -1;
    for (qsizetype i = 0; i < c.etapes.size(); ++i)
        if (c.etapes.at(i).id == *c.etapeCouranteId)
            rang = i;
    if (rang < 0)
        return std::nullopt;
    const EtapeFramework &etape = c.etapes.at(rang);
    const auto [plan, duBrief] = planEtape(etape);
    const QString objectif = duBrief && !plan.objectif.isEmpty() ? plan.objectif : etape.objectif;
    const bool toutFait = !c.etapes.isEmpty() && !etapesCochees.isEmpty()
        && std::all_of(c.etapes.begin(), c.etapes.end(), [&](const EtapeFramework &e) { return etapesCochees.contains(e.id); });
    const qint64 t = maintenant ? c.maintenantMs : tMs;
    const QString passage = duBrief && !plan.transition.isEmpty() ? plan.transition : etape.transition;
    QString creneau;
    if (toutFait && !prochaineEtape)
        creneau = questionsEtape::proposerCreneau(date);

    std::optional<QString> proposee;
    if (questionProposee && questionProposee->etapeId == etape.id && t - questionProposee->tMs < 180000) {
        const QStringList dits = parolesVousDepuis(questionProposee, finals);
        if (std::none_of(dits.begin(), dits.end(), [&](const QString &d) { return questionDejaPosee(questionProposee->texte, d); }))
            proposee = questionProposee->texte;
    }

    GuideVignette v{etape.id, etape.nom, rang + 1, c.etapes.size(), GuideVignette::Genre::Etape, QString()};
    if (transitionGuide && transitionGuide->etapeId == etape.id && t >= transitionGuide->tMs
        && t - transitionGuide->tMs <= 7999 && !passage.trimmed().isEmpty()) {
        v.genre = GuideVignette::Genre::Transition;
        v.texte = passage.trimmed();
    } else if (toutFait && !creneau.isEmpty()) {
        v.genre = GuideVignette::Genre::Fin;
        v.texte = creneau;
    } else if (proposee) {
        v.genre = GuideVignette::Genre::Question;
        v.texte = *proposee;
    } else {
        EtapeFramework avecQuestions = etape;
        avecQuestions.questions = questionsEtape(etape);
        const auto restantes = questionsEtape::listerQuestionsRestantes(avecQuestions, questionsEtapeCochees);
        if (!restantes.isEmpty()) {
            v.genre = GuideVignette::Genre::Question;
            v.texte = restantes.front().second;
        } else if (!objectif.trimmed().isEmpty()) {
            v.genre = GuideVignette::Genre::Objectif;
            v.texte = objectif.trimmed();
        }
    }
    return v;
}

QStringList GuidageAppel::parolesVousDepuis(const std::optional<QuestionProposee> &proposee, const QList<Segment> &finals)
{
    QStringList r;
    if (!proposee)
        return r;
    for (qsizetype i = std::max<qsizetype>(0, finals.size() - 40); i < finals.size(); ++i) {
        const Segment &s = finals.at(i);
        if (s.locuteur == QLatin1String("vous") && s.finMs >= proposee->tMs)
            r.append(s.texte);
    }
    return r;
}

bool GuidageAppel::questionDejaPosee(const QString &proposee, const QString &dit)
{
    QStringList significatifs;
    for (const QString &m : questionsEtape::normaliserQuestion(proposee).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (m.size() > 3)
            significatifs.append(m);
    if (significatifs.size() < 2)
        return false;
    const QStringList motsDits = questionsEtape::normaliserQuestion(dit).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QSet<QString> ensemble(motsDits.begin(), motsDits.end());
    const auto trouves = std::count_if(significatifs.begin(), significatifs.end(),
                                       [&](const QString &m) { return ensemble.contains(m); });
    return double(trouves) >= 0.6 * double(significatifs.size());
}

std::optional<EtapeFramework> GuidageAppel::premiereEtapeNonCochee(const QList<EtapeFramework> &etapes) const
{
    if (etapes.isEmpty())
        return std::nullopt;
    for (const EtapeFramework &e : etapes)
        if (!etapesCochees.contains(e.id))
            return e;
    return etapes.back();
}

std::optional<QString> GuidageAppel::faitDernierEchange()
{
    const ContexteGuidage c = m_contexte();
    if (!c.config || c.config->contactId.isEmpty())
        return std::nullopt;
    if (m_faitEchangeLu && m_faitEchangeLu->first == c.appelId)
        return m_faitEchangeLu->second;
    std::optional<Appel> dernier;
    for (const Appel &a : m_store.appelsDuContact(c.config->contactId)) {
        if ((c.appelId && a.id == *c.appelId) || a.statut == QLatin1String("en_cours"))
            continue;
        if (!dernier || a.debut > dernier->debut)
            dernier = a;
    }
    const std::optional<QString> fait = dernier ? questionsEtape::prochaineEtapeConvenue(*dernier) : std::nullopt;
    m_faitEchangeLu = std::make_pair(c.appelId, fait);
    return fait;
}

bool GuidageAppel::estQuestionRepriseModele(const TableDeroules &table, const QString &texte)
{
    const auto methode = table.constFind(QStringLiteral("simple"));
    if (methode == table.constEnd())
        return false;
    const auto type = methode->constFind(QStringLiteral("suivi"));
    if (type == methode->constEnd())
        return false;
    for (const EtapeFramework &e : *type)
        if (e.id == QLatin1String("reprise"))
            return !e.questions.isEmpty() && e.questions.front() == texte;
    return false;
}

TableDeroules GuidageAppel::tableDeroules(bool versAnglais)
{
    // Read each time: the built-in flows come with the rules engine's
    // reference data, which may load after the first call.
    TableDeroules t;
    const auto m = ModeleDeroule::modele(QStringLiteral("simple"));
    if (!m)
        return t;
    QMap<QString, QList<EtapeFramework>> types;
    for (auto ty = m->types.begin(); ty != m->types.end(); ++ty) {
        DerouleAppel d;
        d.type = ty.key();
        d.temps = ty.value();
        types.insert(ty.key(), versAnglais ? contenuBilingue::traduireDeroule(d, true).temps : d.temps);
    }
    t.insert(m->id, types);
    return t;
}
