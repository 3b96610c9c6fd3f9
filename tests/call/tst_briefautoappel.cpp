// The brief a call gets by itself: when it is launched at all, waiting for the
// agenda's brief of the same contact and offer rather than asking twice, its
// own generator otherwise, the failure report, the installation's guards,
// the freeze counts of the steps and the latency row.

#include "SessionEssai.h"
#include "call/aide/BriefAutoAppel.h"
#include "call/aide/TelemetrieAppel.h"
#include "store/Store.h"
#include "support/PlanificateurManuel.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {
struct TelemetrieNotee : TelemetrieAppel
{
    bool connecte = true;
    QList<JSONValeur> lignes;
    QStringList signalements;
    JSONValeur::Objet details;
    bool peutEnvoyer() const override { return connecte; }
    void mettreEnFile(const QString &, const JSONValeur &ligne, const QString &) override { lignes.append(ligne); }
    void signaler(const QString &source, const QString &, const JSONValeur::Objet &d) override
    {
        signalements.append(source);
        details = d;
    }
};

EtapeFramework etape(const QString &id, const QStringList &questions)
{
    EtapeFramework e;
    e.id = id;
    e.nom = id;
    e.questions = questions;
    return e;
}

Brief briefPour(const QStringList &etapes)
{
    Brief b;
    b.pointsCles = {QStringLiteral("Rappeler le contexte")};
    for (const QString &id : etapes) {
        BriefEtape e;
        e.etapeId = id;
        e.questions = {QStringLiteral("Question du brief")};
        b.briefEtapes.append(e);
    }
    return b;
}
} // namespace

class TestBriefAutoAppel : public QObject
{
    Q_OBJECT

    struct Banc
    {
        SessionEssai session;
        Store store;
        PlanificateurManuel plan;
        TelemetrieNotee telemetrie;
        qint64 horloge = 1000;
        QList<ParametresBriefAuto> demandes;
        BriefAutoAppel::FinGeneration finGeneration;
        std::optional<PreparationBriefLue> preparation;
        QStringList clesLues;
        std::unique_ptr<BriefAutoAppel> brief;

        Banc()
        {
            Contact c;
            c.id = QStringLiteral("ct_1");
            c.prenom = QStringLiteral("Lina");
            store.modifier([&](Etat &e) {
                e.contacts.append(c);
                Appel a;
                a.id = QStringLiteral("ap_1");
                a.contactId = QStringLiteral("ct_1");
                e.appels.append(a);
            });
            session.descriptionV->contactId = QStringLiteral("ct_1");
            session.descriptionV->offre = QStringLiteral(" offre_a \n");
            FrameworkVente f;
            f.etapes = {etape(QStringLiteral("accroche"), {QStringLiteral("A0"), QStringLiteral("A1"), QStringLiteral("A2")}),
                        etape(QStringLiteral("besoin"), {QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2")}),
                        etape(QStringLiteral("closing"), {QStringLiteral("C0")})};
            session.frameworkV = f;
            brief = std::make_unique<BriefAutoAppel>(BriefAutoAppel::Voisins{
                &session, &store, &plan, &telemetrie,
                [this](const ParametresBriefAuto &p, BriefAutoAppel::FinGeneration fin) {
                    demandes.append(p);
                    finGeneration = std::move(fin);
                },
                [this](const QString &cle) {
                    clesLues.append(cle);
                    return preparation;
                },
                [this] { return horloge; }});
        }
    };

private Q_SLOTS:
    void lancement_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("lance");
        QTest::newRow("permis") << QString() << true;
        QTest::newRow("brief donné au départ") << QStringLiteral("brief") << false;
        QTest::newRow("brief vide au départ") << QStringLiteral("briefVide") << true;
        QTest::newRow("réunion") << QStringLiteral("reunion") << false;
        QTest::newRow("appel libre") << QStringLiteral("libre") << false;
        QTest::newRow("différé") << QStringLiteral("differe") << false;
        QTest::newRow("appel guidé") << QStringLiteral("guide") << false;
        QTest::newRow("démonstration") << QStringLiteral("demo") << false;
        QTest::newRow("démonstration traitée en vrai") << QStringLiteral("demoVraie") << true;
        QTest::newRow("mode discret") << QStringLiteral("discret") << false;
        QTest::newRow("hors ligne") << QStringLiteral("horsLigne") << false;
        QTest::newRow("contact inconnu") << QStringLiteral("sansContact") << false;
        QTest::newRow("sans étapes") << QStringLiteral("sansEtapes") << false;
        QTest::newRow("en pause") << QStringLiteral("pause") << false;
    }
    void lancement()
    {
        QFETCH(QString, cas);
        QFETCH(bool, lance);
        Banc b;
        DescriptionAppelIA &d = *b.session.descriptionV;
        if (cas == QLatin1String("brief"))
            d.brief = briefPour({QStringLiteral("accroche")});
        else if (cas == QLatin1String("briefVide"))
            d.brief = Brief();
        else if (cas == QLatin1String("reunion"))
            d.type = QStringLiteral("reunion");
        else if (cas == QLatin1String("libre"))
            d.type = QStringLiteral("libre");
        else if (cas == QLatin1String("differe"))
            b.session.differeV = true;
        else if (cas == QLatin1String("guide"))
            b.session.appelGuideV = true;
        else if (cas == QLatin1String("demo"))
            d.source = QStringLiteral("demo");
        else if (cas == QLatin1String("demoVraie"))
            d.source = QStringLiteral("entrainement"), b.session.vraiAppel = true;
        else if (cas == QLatin1String("discret"))
            b.store.modifier([](Etat &e) { e.reglages.souffleur.modeAide = QStringLiteral("discret"); });
        else if (cas == QLatin1String("horsLigne"))
            b.session.horsLigneV = true;
        else if (cas == QLatin1String("sansContact"))
            d.contactId = QStringLiteral("ct_absent");
        else if (cas == QLatin1String("sansEtapes"))
            b.session.frameworkV->etapes.clear();
        else if (cas == QLatin1String("pause"))
            b.session.enCoursV = false, b.session.pauseV = true;
        QCOMPARE(b.brief->lancerSiPermis(), lance);
        b.plan.avancer(0ms);
        QCOMPARE(b.demandes.size(), lance ? 1 : 0);
        // Launched once per call.
        QVERIFY(!b.brief->lancerSiPermis());
    }

    void generateurPropre()
    {
        Banc b;
        QVERIFY(b.brief->lancerSiPermis());
        QVERIFY(b.demandes.isEmpty()); // the start sequence goes on first
        b.plan.avancer(0ms);
        QCOMPARE(b.clesLues, QStringList{QStringLiteral("ct_1|offre_a")});
        QCOMPARE(b.demandes.size(), 1);
        QCOMPARE(b.demandes.first().contactId, QStringLiteral("ct_1"));

        b.session.courante = b.session.frameworkV->etapes.at(0);
        b.session.questionsCochees = {QStringLiteral("accroche#0"), QStringLiteral("accroche#1")};
        b.session.questionsRefusees = {QStringLiteral("besoin#2")};
        b.horloge += 750000;
        b.finGeneration(briefPour({QStringLiteral("accroche"), QStringLiteral("besoin"), QStringLiteral("closing")}), false);
        QVERIFY(b.brief->briefAuto());
        QCOMPARE(b.brief->gels(), (QHash<QString, qint64>{{QStringLiteral("accroche"), 3},
                                                         {QStringLiteral("besoin"), 3},
                                                         {QStringLiteral("closing"), 0}}));
        QCOMPARE(b.store.appel(QStringLiteral("ap_1"))->brief, b.brief->briefAuto());
        QCOMPARE(b.telemetrie.lignes,
                 QList<JSONValeur>{JSONValeur::objet({{QStringLiteral("aide_id"), QStringLiteral("brief-auto-ap_1")},
                                                      {QStringLiteral("tache"), QStringLiteral("brief_auto")},
                                                      {QStringLiteral("appel_id"), QStringLiteral("ap_1")},
                                                      {QStringLiteral("latence_ms"), 600000}})});

        // A second brief is ignored.
        const Brief premier = *b.brief->briefAuto();
        b.brief->appliquer(briefPour({QStringLiteral("closing")}), QStringLiteral("ap_1"), 10, false);
        QCOMPARE(*b.brief->briefAuto(), premier);
    }

    void attenteDeLAgenda()
    {
        Banc b;
        b.preparation = PreparationBriefLue{PreparationBriefLue::Statut::EnCours, std::nullopt};
        QVERIFY(b.brief->lancerSiPermis());
        b.plan.avancer(0ms);
        b.plan.avancer(19500ms);
        b.horloge += 20000;
        b.preparation = PreparationBriefLue{PreparationBriefLue::Statut::Pret, briefPour({QStringLiteral("besoin")})};
        b.plan.avancer(500ms);
        QVERIFY(b.demandes.isEmpty());
        QVERIFY(b.brief->briefAuto());
        QCOMPARE(b.telemetrie.lignes.last().valeur(QStringLiteral("latence_ms")), std::optional<JSONValeur>(20000));

        // Still running after a minute: no brief, no request of our own, no report.
        Banc lent;
        lent.preparation = PreparationBriefLue{PreparationBriefLue::Statut::EnCours, std::nullopt};
        lent.brief->lancerSiPermis();
        lent.plan.avancer(61s);
        QCOMPARE(lent.clesLues.size(), 121);
        QVERIFY(!lent.brief->briefAuto());
        QVERIFY(lent.demandes.isEmpty());
        QVERIFY(lent.telemetrie.signalements.isEmpty());
        QCOMPARE(lent.plan.enAttente(), 0);

        // The agenda's job failed before the call: the call asks its own.
        Banc echoue;
        echoue.preparation = PreparationBriefLue{PreparationBriefLue::Statut::Erreur, std::nullopt};
        echoue.brief->lancerSiPermis();
        echoue.plan.avancer(0ms);
        QCOMPARE(echoue.demandes.size(), 1);
    }

    void echecsEtAppelsSuivants()
    {
        Banc b;
        b.brief->lancerSiPermis();
        b.plan.avancer(0ms);
        b.finGeneration(std::nullopt, false);
        QCOMPARE(b.telemetrie.signalements, QStringList{QStringLiteral("brief_auto_echec")});
        QCOMPARE(b.telemetrie.details.value(QStringLiteral("appel_id")), JSONValeur(QStringLiteral("ap_1")));

        Banc annule;
        annule.brief->lancerSiPermis();
        annule.plan.avancer(0ms);
        annule.finGeneration(std::nullopt, true);
        QVERIFY(annule.telemetrie.signalements.isEmpty());

        // The call ended, or the next one started, before the brief came.
        Banc tard;
        tard.brief->lancerSiPermis();
        tard.plan.avancer(0ms);
        tard.session.generationV = 2;
        tard.finGeneration(briefPour({QStringLiteral("besoin")}), false);
        QVERIFY(!tard.brief->briefAuto());
        tard.session.generationV = 1;
        tard.brief->reinitialiser();
        tard.finGeneration(briefPour({QStringLiteral("besoin")}), false);
        QVERIFY(!tard.brief->briefAuto());
        QVERIFY(!tard.brief->lance());
    }

    void gardesDeLInstallation()
    {
        const Brief bon = briefPour({QStringLiteral("besoin")});
        Banc b;
        b.brief->appliquer(bon, QStringLiteral("ap_2"), 0, false);
        QVERIFY(!b.brief->briefAuto());
        b.brief->appliquer(Brief(), QStringLiteral("ap_1"), 0, false);
        QVERIFY(!b.brief->briefAuto());
        Brief sansEtapes = bon;
        sansEtapes.briefEtapes.clear();
        b.brief->appliquer(sansEtapes, QStringLiteral("ap_1"), 0, false);
        QVERIFY(!b.brief->briefAuto());
        b.session.descriptionV->brief = Brief();
        b.brief->appliquer(bon, QStringLiteral("ap_1"), 0, false);
        QVERIFY(!b.brief->briefAuto());
        b.session.descriptionV->brief.reset();
        b.brief->appliquer(bon, QStringLiteral("ap_1"), -40, true);
        QVERIFY(b.brief->briefAuto());
        QVERIFY(!b.telemetrie.lignes.last().valeur(QStringLiteral("latence_ms")));

        Banc negatif;
        negatif.brief->appliquer(bon, QStringLiteral("ap_1"), -40, false);
        QCOMPARE(negatif.telemetrie.lignes.last().valeur(QStringLiteral("latence_ms")), std::optional<JSONValeur>(0));
        Banc deconnecte;
        deconnecte.telemetrie.connecte = false;
        deconnecte.brief->appliquer(bon, QStringLiteral("ap_1"), 0, false);
        QVERIFY(deconnecte.brief->briefAuto());
        QVERIFY(deconnecte.telemetrie.lignes.isEmpty());
    }

    void questionsGelees_data()
    {
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("vues");
        QTest::addColumn<bool>("courante");
        QTest::addColumn<qint64>("gel");
        const QStringList trois = {QStringLiteral("Q0"), QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3")};
        QTest::newRow("courante, deux posées") << trois << QStringList{QStringLiteral("e#0"), QStringLiteral("e#1")} << true << qint64(3);
        QTest::newRow("plus loin, la troisième cochée") << trois << QStringList{QStringLiteral("e#2")} << false << qint64(3);
        QTest::newRow("plus loin, rien") << trois << QStringList() << false << qint64(0);
        QTest::newRow("courante, rien: celle à l'écran reste") << trois << QStringList() << true << qint64(1);
        QTest::newRow("courante, une blanche sautée")
            << QStringList{QStringLiteral(" "), QStringLiteral("Q1")} << QStringList() << true << qint64(2);
        QTest::newRow("autre étape ignorée") << trois << QStringList{QStringLiteral("f#3")} << false << qint64(0);
    }
    void questionsGelees()
    {
        QFETCH(QStringList, questions);
        QFETCH(QStringList, vues);
        QFETCH(bool, courante);
        QFETCH(qint64, gel);
        QCOMPARE(BriefAutoAppel::compterQuestionsGelees(questions, QStringLiteral("e"),
                                                        QSet<QString>(vues.begin(), vues.end()), courante),
                 gel);
    }
};

QTEST_GUILESS_MAIN(TestBriefAutoAppel)
#include "tst_briefautoappel.moc"
