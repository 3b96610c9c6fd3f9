// The call's guidance: plans and questions of a step from the brief, the
// automatic brief or the method; ticks written into the call record; notes,
// next step and phase trail; the one-line step guide; the resume fact.

#include "call/guidage/GuidageAppel.h"

#include "engine/Moteur.h"
#include "engine/ReferentielTest.h"
#include "model/method/ModeleDeroule.h"
#include "store/Store.h"

#include <QTest>

namespace {

EtapeFramework etape(const QString &id, const QStringList &questions, const QStringList &criteres = {})
{
    EtapeFramework e;
    e.id = id;
    e.nom = QStringLiteral("Étape ") + id;
    e.objectif = QStringLiteral("Objectif ") + id;
    e.questions = questions;
    e.criteres = criteres;
    e.transition = QStringLiteral("Passons à ") + id;
    return e;
}

BriefEtape plan(const QString &id, const QStringList &questions, bool aLaMain = false)
{
    BriefEtape p;
    p.etapeId = id;
    p.questions = questions;
    p.questionsALaMain = aLaMain;
    return p;
}

Segment dit(const QString &texte, qint64 finMs)
{
    Segment s;
    s.locuteur = QStringLiteral("vous");
    s.texte = texte;
    s.finMs = finMs;
    return s;
}

} // namespace

class TestGuidageAppel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Store> store;
    ContexteGuidage ctx;
    std::unique_ptr<GuidageAppel> guidage;

    Appel stocke() const { return *store->appel(*ctx.appelId); }

private slots:
    void init()
    {
        store = std::make_unique<Store>();
        store->remplacerEtat(Etat{});
        Contact contact;
        contact.prenom = QStringLiteral("Claire");
        const Contact c = store->creerContact(contact);
        Appel a;
        a.contactId = c.id;
        const Appel enregistre = store->ajouterAppel(a);
        ctx = ContexteGuidage{};
        ctx.actif = true;
        ctx.appelId = enregistre.id;
        ctx.config = ConfigAppel{};
        ctx.config->contactId = c.id;
        ctx.framework = FrameworkVente{};
        ctx.etapes = {etape("a", {"A1", "A2"}, {"c1", "c2"}), etape("b", {"B1", "B2", "B3"}), etape("c", {})};
        ctx.etapeCouranteId = QStringLiteral("a");
        ctx.phaseEtapeCourante = QStringLiteral("ouverture");
        ctx.maintenantMs = 65432;
        ctx.maintenant = QDateTime(QDate(2026, 12, 15), QTime(14, 30));
        guidage = std::make_unique<GuidageAppel>(*store, store->moteur(), [this] { return ctx; });
    }

    void planEtQuestionsDUneEtape()
    {
        const EtapeFramework b = ctx.etapes.at(1);
        // No brief: the method's step.
        QCOMPARE(guidage->planEtape(b).second, false);
        QCOMPARE(guidage->questionsEtape(b), (QStringList{"B1", "B2", "B3"}));

        // An automatic brief with no freeze entry changes nothing; 0 takes its plan.
        Brief automatique;
        automatique.briefEtapes = {plan("b", {"Nouvelle ?", "b2"})};
        guidage->briefAuto = automatique;
        QCOMPARE(guidage->questionsEtape(b), (QStringList{"B1", "B2", "B3"}));
        guidage->gelsBriefAuto.insert("b", 0);
        QCOMPARE(guidage->planEtape(b).second, true);
        QCOMPARE(guidage->questionsEtape(b), (QStringList{"Nouvelle ?", "b2"}));
        // 2 keeps the first two and appends the new ones not already there.
        guidage->gelsBriefAuto.insert("b", 2);
        QCOMPARE(guidage->questionsEtape(b), (QStringList{"B1", "B2", "Nouvelle ?"}));

        // The call's own brief wins, and then the automatic one is never used.
        Brief propre;
        propre.briefEtapes = {plan("b", {}, true)};
        ctx.config->brief = propre;
        QCOMPARE(guidage->planEtape(b).second, true);
        QCOMPARE(guidage->questionsEtape(b), QStringList{});
        QCOMPARE(guidage->questionsEtape(ctx.etapes.at(0)), (QStringList{"A1", "A2"}));
    }

    void cocherQuestionsCriteresEtEtapes()
    {
        int suivis = 0;
        std::optional<QString> avant;
        guidage->suivreChangementEtape = [&](const std::optional<QString> &e) {
            ++suivis;
            avant = e;
        };
        guidage->questionsEtapeAuto.insert("b#1");
        guidage->questionsEtapeCochees.insert("b#1");
        guidage->basculerQuestionEtape("b", 1);
        QVERIFY(!guidage->questionsEtapeCochees.contains("b#1") && !guidage->questionsEtapeAuto.contains("b#1"));
        QVERIFY(guidage->questionsEtapeRefusees.contains("b#1"));
        guidage->basculerQuestionEtape("b", 1);
        guidage->basculerQuestionEtape("a", 0);
        QVERIFY(!guidage->questionsEtapeRefusees.contains("b#1"));
        QCOMPARE(stocke().questionsEtapeCochees, std::optional<QStringList>(QStringList{"a#0", "b#1"}));

        guidage->basculerCritere("a", 0);
        QVERIFY(!guidage->etapesCochees.contains("a"));
        guidage->basculerCritere("a", 1);
        QVERIFY(guidage->etapesCochees.contains("a")); // the last criterion ticks the step
        QCOMPARE(suivis, 1);
        QCOMPARE(avant, std::optional<QString>("a"));
        QCOMPARE(stocke().criteresCoches, std::optional<QStringList>(QStringList{"a#0", "a#1"}));
        guidage->basculerCritere("a", 1);
        QVERIFY(guidage->etapesCochees.contains("a")); // unticking never unticks the step

        guidage->etapeChoisie = QStringLiteral("b");
        guidage->basculerEtape("b");
        QVERIFY(!guidage->etapeChoisie);
        guidage->basculerEtape("a");
        QVERIFY(guidage->tempsRefuses.contains("a"));
        QCOMPARE(stocke().etapesCochees, std::optional<QStringList>(QStringList{"b"}));

        guidage->basculerQuestion("Quel est votre budget ?");
        QCOMPARE(stocke().questionsCochees, std::optional<QStringList>(QStringList{"Quel est votre budget ?"}));
    }

    void riensansAppelOuHorsAppel()
    {
        ctx.actif = false;
        guidage->basculerQuestionEtape("a", 0);
        guidage->basculerEtape("a");
        QVERIFY(guidage->questionsEtapeCochees.isEmpty() && guidage->etapesCochees.isEmpty());
        QCOMPARE(guidage->ajouterNote("Rappeler"), std::nullopt);
        // Deleting a note and the next step still work once the call ended.
        guidage->notes = {NoteAppel{"na_x", 0, "x"}};
        guidage->supprimerNote("na_x");
        QVERIFY(guidage->notes.isEmpty());
        QVERIFY(guidage->definirProchaineEtape("Envoyer le devis", QDateTime(QDate(2026, 12, 20), QTime(9, 0)), false));
        QCOMPARE(stocke().prochaineEtape->echeance, QStringLiteral("2026-12-20"));

        ctx.appelId.reset();
        QCOMPARE(guidage->definirProchaineEtape("Envoyer le devis", std::nullopt, false), std::nullopt);
    }

    void notesEtProchaineEtape()
    {
        QCOMPARE(guidage->ajouterNote("  \n "), std::nullopt);
        const auto note = guidage->ajouterNote("  Budget serré ");
        QVERIFY(note->id.startsWith(QStringLiteral("na_")));
        QCOMPARE(note->tMs, qint64(65432));
        QCOMPARE(note->texte, QStringLiteral("Budget serré"));
        QCOMPARE(stocke().notes.size(), 1);
        guidage->supprimerNote("inconnue");
        QCOMPARE(guidage->notes.size(), 1);

        const auto sansDate = guidage->definirProchaineEtape("  Envoyer une proposition ", std::nullopt, false);
        QCOMPARE(sansDate->texte, QStringLiteral("Envoyer une proposition"));
        QCOMPARE(sansDate->echeance, QString());
        const auto avecHeure = guidage->definirProchaineEtape("Démo", QDateTime(QDate(2026, 12, 20), QTime(9, 30), Qt::UTC), true);
        QCOMPARE(avecHeure->echeance, QStringLiteral("2026-12-20T09:30:00.000Z"));
        QCOMPARE(store->contact(ctx.config->contactId)->prochaineAction, avecHeure);
        QCOMPARE(stocke().prochaineEtape, avecHeure);
    }

    void filDesPhases()
    {
        guidage->noterPhase();
        guidage->noterPhase();
        QCOMPARE(stocke().phases->size(), 1);
        for (int i = 0; i < 45; ++i) {
            ctx.phaseEtapeCourante = QStringLiteral("p%1").arg(i);
            guidage->noterPhase();
        }
        const auto phases = *stocke().phases;
        QCOMPARE(phases.size(), 40);
        QCOMPARE(phases.back().phase, QStringLiteral("p44"));
        ctx.framework.reset();
        ctx.phaseEtapeCourante = QStringLiteral("autre");
        guidage->noterPhase();
        QCOMPARE(stocke().phases->back().phase, QStringLiteral("p44"));
    }

    void ligneDuGuide()
    {
        using G = GuideVignette::Genre;
        ctx.etapeCouranteId = QStringLiteral("b");
        auto v = guidage->construireGuideVignette(10000, false, ctx.maintenant, {});
        QCOMPARE(*v, (GuideVignette{"b", "Étape b", 2, 3, G::Question, "B1"}));

        // A transition shows for eight seconds.
        guidage->transitionGuide = TransitionGuide{"b", 20000};
        QCOMPARE(guidage->construireGuideVignette(27999, false, ctx.maintenant, {})->genre, G::Transition);
        QCOMPARE(guidage->construireGuideVignette(27999, false, ctx.maintenant, {})->texte, QStringLiteral("Passons à b"));
        QCOMPARE(guidage->construireGuideVignette(28000, false, ctx.maintenant, {})->genre, G::Question);

        // The AI's proposal comes first until it is said or is three minutes old.
        guidage->questionProposee = QuestionProposee{"b", QStringLiteral("Quel délai pour la décision finale ?"), 30000};
        QCOMPARE(guidage->construireGuideVignette(40000, false, ctx.maintenant, {})->texte,
                 QStringLiteral("Quel délai pour la décision finale ?"));
        const QList<Segment> paroles = {dit(QStringLiteral("Et le délai pour la décision finale, c'est quand ?"), 35000)};
        QCOMPARE(guidage->construireGuideVignette(40000, false, ctx.maintenant, paroles)->texte, QStringLiteral("B1"));
        QCOMPARE(guidage->construireGuideVignette(210000, false, ctx.maintenant, {})->texte, QStringLiteral("B1"));

        // All questions ticked: the objective, then the bare step.
        guidage->questionsEtapeCochees = {"b#0", "b#1", "b#2"};
        QCOMPARE(guidage->construireGuideVignette(210000, false, ctx.maintenant, {})->genre, G::Objectif);
        ctx.etapes[1].objectif = QStringLiteral("  ");
        v = guidage->construireGuideVignette(210000, false, ctx.maintenant, {});
        QCOMPARE(v->genre, G::Etape);
        QCOMPARE(v->texte, QString());

        // Every step done: the next meeting, until a next step is recorded.
        guidage->questionProposee.reset();
        guidage->etapesCochees = {"a", "b", "c"};
        v = guidage->construireGuideVignette(0, true, ctx.maintenant, {});
        QCOMPARE(v->genre, G::Fin);
        QCOMPARE(v->texte, QStringLiteral("On se cale un point demain à 15 h ?"));
        guidage->prochaineEtape = ProchaineAction{"Démo", ""};
        QCOMPARE(guidage->construireGuideVignette(0, true, ctx.maintenant, {})->genre, G::Etape);

        // No line in a meeting, without a method or without a current step.
        ctx.config->type = QStringLiteral("point_equipe");
        ctx.framework.reset();
        QCOMPARE(guidage->construireGuideVignette(0, true, ctx.maintenant, {}), std::nullopt);
    }

    void questionDitePourDeBon()
    {
        QVERIFY(!GuidageAppel::questionDejaPosee(QStringLiteral("Le budget ?"), QStringLiteral("le budget")));
        QVERIFY(GuidageAppel::questionDejaPosee(QStringLiteral("Quel est votre budget annuel ?"),
                                                QStringLiteral("et votre budget annuel")));
        QVERIFY(!GuidageAppel::questionDejaPosee(QStringLiteral("Quel est votre budget annuel ?"), QStringLiteral("le budget")));
        QCOMPARE(guidage->premiereEtapeNonCochee({}), std::nullopt);
        guidage->etapesCochees = {"a"};
        QCOMPARE(guidage->premiereEtapeNonCochee(ctx.etapes)->id, QStringLiteral("b"));
        guidage->etapesCochees = {"a", "b", "c"};
        QCOMPARE(guidage->premiereEtapeNonCochee(ctx.etapes)->id, QStringLiteral("c"));
    }

    void ceQuiAvaitEteConvenu()
    {
        // Only a call still in progress: no fact.
        Appel enCours;
        enCours.contactId = ctx.config->contactId;
        enCours.debut = QStringLiteral("2026-12-10T10:00:00.000Z");
        enCours.prochaineEtape = ProchaineAction{"Ignoré", ""};
        store->ajouterAppel(enCours);
        QCOMPARE(guidage->faitDernierEchange(), std::nullopt);

        // The answer is kept for the call: a later change of the store is not seen.
        Appel fini = enCours;
        fini.statut = QStringLiteral("analyse");
        fini.prochaineEtape = ProchaineAction{"Démo de l'outil validée !!", ""};
        store->ajouterAppel(fini);
        QCOMPARE(guidage->faitDernierEchange(), std::nullopt);
        guidage->reinitialiser();
        QCOMPARE(guidage->faitDernierEchange(), std::optional<QString>("Démo de l'outil validée !!"));

        TableDeroules table;
        table["simple"]["suivi"] = {etape("reprise", {"Où en êtes-vous depuis notre dernier échange ?"})};
        QVERIFY(GuidageAppel::estQuestionRepriseModele(table, QStringLiteral("Où en êtes-vous depuis notre dernier échange ?")));
        QVERIFY(!GuidageAppel::estQuestionRepriseModele(table, QStringLiteral("Autre")));
        table["simple"]["suivi"] = {etape("reprise", {})};
        QVERIFY(!GuidageAppel::estQuestionRepriseModele(table, QString()));
        QVERIFY(!GuidageAppel::estQuestionRepriseModele({}, QString()));

        // A resume step whose first question is not the built-in one keeps it,
        // even when something was agreed last time.
        referentielTest::Installe installe(referentielTest::Installe::script());
        const EtapeFramework reprise = etape("reprise", {"Ma question à moi", "Et ensuite ?"});
        QCOMPARE(guidage->questionsEtape(reprise), reprise.questions);
    }

    void grille()
    {
        ctx.config->type = QStringLiteral("point_equipe");
        QCOMPARE(guidage->trouverGrilleQualification(), std::nullopt);
        ctx.config->type = QStringLiteral("libre");
        QCOMPARE(guidage->trouverGrilleQualification(), std::nullopt);
        ctx.config->type = QStringLiteral("decouverte");
        QCOMPARE(guidage->trouverGrilleQualification(), std::optional<GrilleQualification>(ctx.framework->grilleEffective()));
        ctx.framework.reset();
        ctx.config->methode = QStringLiteral("bant");
        QCOMPARE(guidage->trouverGrilleQualification(), GrilleQualification::modele(QStringLiteral("bant")));
    }
};

QTEST_GUILESS_MAIN(TestGuidageAppel)
#include "tst_guidageappel.moc"
