// The payload of the running call's AI requests: the transcript window and
// its floor, the words still being spoken, the previous helps, the open
// questions of the call flow and the phase, then the rules engine's shaping
// with the cut marked. The real rules script shapes the payload.

#include "SessionEssai.h"
#include "call/aide/PayloadLive.h"
#include "engine/Moteur.h"
#include "store/Store.h"

#include <QTest>

class TestPayloadLive : public QObject
{
    Q_OBJECT

    struct Banc
    {
        SessionEssai session;
        Store store;
        Moteur moteur{SourceScript::ressource(), QStringLiteral("fr")};
        PayloadLive payload{session, store, moteur};

        JSONValeur objet(const QString &tache = QStringLiteral("questions"), const QList<AideLive> &aides = {})
        {
            return payload.assembler(tache, QString(), std::nullopt, aides).objet;
        }
        QList<qint64> debuts(const JSONValeur &o)
        {
            QList<qint64> r;
            const JSONValeur::Tableau t = *o.valeur(QStringLiteral("transcript"))->elements();
            for (const JSONValeur &e : t)
                r.append(*e.valeur(QStringLiteral("debutMs"))->nombre());
            return r;
        }
    };

    static AideLive aide(const QString &tache, qint64 tMs, AideLive::Statut statut, bool avecResultat = true)
    {
        AideLive a;
        a.id = QStringLiteral("ai_%1").arg(tMs);
        a.tache = tache;
        a.tMs = tMs;
        a.statut = statut;
        if (avecResultat)
            a.resultat = JSONValeur::objet({{QStringLiteral("aDire"), QStringLiteral("dire %1").arg(tMs)}});
        return a;
    }

    static EtapeFramework etape(const QString &id, const QStringList &questions)
    {
        EtapeFramework e;
        e.id = id;
        e.nom = id;
        e.questions = questions;
        return e;
    }

private Q_SLOTS:
    void fenetre_data()
    {
        QTest::addColumn<qint64>("reglage");
        QTest::addColumn<qint64>("fenetre");
        QTest::newRow("zéro: par défaut") << qint64(0) << qint64(180);
        QTest::newRow("négatif") << qint64(-4) << qint64(180);
        QTest::newRow("trop court") << qint64(10) << qint64(30);
        QTest::newRow("juste au-dessus du plancher") << qint64(31) << qint64(31);
        QTest::newRow("long") << qint64(240) << qint64(240);
    }
    void fenetre()
    {
        QFETCH(qint64, reglage);
        QFETCH(qint64, fenetre);
        QCOMPARE(PayloadLive::fenetrePour(reglage), fenetre);
    }

    void fenetreDuTranscriptEtPlancher()
    {
        Banc b;
        b.store.modifier([](Etat &e) { e.reglages.souffleur.fenetreContexteSec = 30; });
        // Twenty ten-second segments: three start in the last 30 s, the last six are sent.
        for (int i = 0; i < 20; ++i)
            b.session.finalsV.append(SessionEssai::segment(i % 2 ? QStringLiteral("prospect") : QStringLiteral("vous"),
                                                           QStringLiteral("phrase %1").arg(i), i * 10000,
                                                           i * 10000 + 9000));
        PayloadLive::Assemblage a = b.payload.assembler(QStringLiteral("questions"), QString(), std::nullopt, {});
        QCOMPARE(b.debuts(a.objet), (QList<qint64>{140000, 150000, 160000, 170000, 180000, 190000}));
        QVERIFY(a.transcriptCoupe);
        // The engine's payload says the transcript was cut.
        const JSONValeur p = b.payload.construire(QStringLiteral("questions"), QString(), std::nullopt, {});
        QCOMPARE(p.valeur(QStringLiteral("transcriptCoupe")), std::optional<JSONValeur>(true));

        b.session.finalsV = b.session.finalsV.mid(15);
        a = b.payload.assembler(QStringLiteral("questions"), QString(), std::nullopt, {});
        QCOMPARE(b.debuts(a.objet).size(), 5);
        QVERIFY(!a.transcriptCoupe);
        QVERIFY(!b.payload.construire(QStringLiteral("questions"), QString(), std::nullopt, {})
                     .valeur(QStringLiteral("transcriptCoupe")));

        // A segment starting exactly at the window's limit is inside it.
        b.store.modifier([](Etat &e) { e.reglages.souffleur.fenetreContexteSec = 31; });
        b.session.finalsV.clear();
        for (int i = 0; i < 40; ++i)
            b.session.finalsV.append(SessionEssai::segment(QStringLiteral("vous"), QStringLiteral("mot"), i * 1000,
                                                           i * 1000 + 1000));
        const QList<qint64> vus = b.debuts(b.objet());
        QCOMPARE(vus.size(), 31);
        QCOMPARE(vus.first(), 9000);
        // The account's in-call settings win over the workspace's.
        b.session.reglagesCompteV = ReglagesSouffleur();
        b.session.reglagesCompteV->fenetreContexteSec = 0;
        QCOMPARE(b.debuts(b.objet()).size(), 40);
        QCOMPARE(b.objet().valeur(QStringLiteral("fenetreSec"))->nombre(), 180);
    }

    void parolesEnCoursEtDeferees()
    {
        Banc b;
        b.session.finalsV = {SessionEssai::segment(QStringLiteral("vous"), QStringLiteral("Bonjour"), 0, 1000)};
        b.session.interims.insert(QStringLiteral("vous"), SegmentLive{QStringLiteral("vous"), QStringLiteral("et donc"),
                                                                     false, 9000, 9500, std::nullopt});
        b.session.interims.insert(QStringLiteral("prospect"),
                                  SegmentLive{QStringLiteral("prospect"), QStringLiteral("oui mais"), false, 5000,
                                              6000, qint64(2)});
        JSONValeur o = b.objet();
        const JSONValeur::Tableau t = *o.valeur(QStringLiteral("transcript"))->elements();
        QCOMPARE(t.size(), 3);
        QCOMPARE(t.at(1), JSONValeur::objet({{QStringLiteral("locuteur"), QStringLiteral("prospect")},
                                             {QStringLiteral("texte"), QStringLiteral("oui mais")},
                                             {QStringLiteral("debutMs"), 5000},
                                             {QStringLiteral("interlocuteur"), 2}}));
        QCOMPARE(t.at(2).valeur(QStringLiteral("texte")), std::optional<JSONValeur>(QStringLiteral("et donc")));
        // 9 s between the first and last entries: the window keeps its own size.
        QCOMPARE(o.valeur(QStringLiteral("fenetreSec"))->nombre(), 180);

        // Words with no text are not sent; a deferred call sends its deferred transcript.
        b.session.interims[QStringLiteral("prospect")].texte.clear();
        b.session.differeV = true;
        b.session.differes = {SessionEssai::segment(QStringLiteral("prospect"), QStringLiteral("différé"), 100, 900)};
        o = b.objet();
        QCOMPARE(b.debuts(o), (QList<qint64>{100, 9000}));
        QCOMPARE(o.valeur(QStringLiteral("detection")), std::optional<JSONValeur>(JSONValeur()));
        QCOMPARE(o.valeur(QStringLiteral("contexte")), b.session.contexte);
        QVERIFY(!o.valeur(QStringLiteral("phase"))); // no sales method, no method keys
    }

    void aidesPrecedentes()
    {
        Banc b;
        const QList<AideLive> aides = {aide(QStringLiteral("recap"), 50000, AideLive::Statut::Ok),
                                       aide(QStringLiteral("libre"), 90000, AideLive::Statut::Erreur),
                                       aide(QStringLiteral("questions"), 10000, AideLive::Statut::Ok),
                                       aide(QStringLiteral("objection"), 70000, AideLive::Statut::EnCours),
                                       aide(QStringLiteral("objection"), 40000, AideLive::Statut::Ok),
                                       aide(QStringLiteral("questions"), 60000, AideLive::Statut::Ok, false),
                                       aide(QStringLiteral("libre"), 30000, AideLive::Statut::Ok)};
        QList<qint64> temps;
        const JSONValeur::Tableau envoyees =
            *b.objet(QStringLiteral("questions"), aides).valeur(QStringLiteral("aidesPrecedentes"))->elements();
        for (const JSONValeur &a : envoyees)
            temps.append(*a.valeur(QStringLiteral("tMs"))->nombre());
        QCOMPARE(temps, (QList<qint64>{30000, 40000, 50000}));

        // The engine passes them on to the model so it does not repeat itself.
        const JSONValeur p = b.payload.construire(QStringLiteral("questions"), QString(), std::nullopt, aides);
        QCOMPARE(p.valeur(QStringLiteral("aidesDonnees"))->elements()->size(), 3);

        b.store.modifier([](Etat &e) { e.reglages.souffleur.antiRepetition = false; });
        QCOMPARE(b.objet(QStringLiteral("questions"), aides).valeur(QStringLiteral("aidesPrecedentes")),
                 std::optional<JSONValeur>(JSONValeur(JSONValeur::Tableau())));
    }

    void methodeDeVente()
    {
        Banc b;
        b.session.descriptionV->type.clear();
        FrameworkVente f;
        f.etapes = {etape(QStringLiteral("accroche"), {QStringLiteral("Q0"), QStringLiteral("  "), QStringLiteral("Q2")}),
                    etape(QStringLiteral("besoin"), {QStringLiteral(" B0 "), QStringLiteral("B1"), QStringLiteral("B2")})};
        b.session.frameworkV = f;
        b.session.cochees = {QStringLiteral("z"), QStringLiteral("accroche")};
        b.session.questionsCochees = {QStringLiteral("besoin#1")};
        b.session.questionsRefusees = {QStringLiteral("accroche#0")};
        QualificationAppel q;
        q.item = QStringLiteral("budget");
        b.session.qualification = {q};

        // No current step: the flow's order, and the phase is the call type.
        QList<QuestionAReperer> ouvertes = b.payload.questionsAReperer();
        QCOMPARE(ouvertes, (QList<QuestionAReperer>{{QStringLiteral("accroche"), 2, QStringLiteral("Q2")},
                                                    {QStringLiteral("besoin"), 0, QStringLiteral("B0")},
                                                    {QStringLiteral("besoin"), 2, QStringLiteral("B2")}}));
        JSONValeur o = b.objet();
        QCOMPARE(o.valeur(QStringLiteral("phase")), std::optional<JSONValeur>(QString()));
        QCOMPARE(o.valeur(QStringLiteral("etapesCochees"))->textes(), (QStringList{QStringLiteral("accroche"), QStringLiteral("z")}));
        QCOMPARE(o.valeur(QStringLiteral("qualificationObtenue"))->textes(), QStringList{QStringLiteral("budget")});
        QCOMPARE(o.valeur(QStringLiteral("questionsAReperer"))->elements()->size(), 3);
        QVERIFY(!b.objet(QStringLiteral("libre")).valeur(QStringLiteral("questionsAReperer")));

        // The current step's questions come first.
        b.session.courante = f.etapes.at(1);
        ouvertes = b.payload.questionsAReperer();
        QCOMPARE(ouvertes.first().etapeId, QStringLiteral("besoin"));
        QCOMPARE(ouvertes.last(), (QuestionAReperer{QStringLiteral("accroche"), 2, QStringLiteral("Q2")}));

        // Nothing left open: no key at all; never more than 24.
        b.session.questionsCochees = {QStringLiteral("besoin#0"), QStringLiteral("besoin#1"), QStringLiteral("besoin#2"),
                                      QStringLiteral("accroche#2")};
        QVERIFY(!b.objet().valeur(QStringLiteral("questionsAReperer")));
        QStringList trente;
        for (int i = 0; i < 30; ++i)
            trente.append(QStringLiteral("q%1").arg(i));
        b.session.questions.insert(QStringLiteral("accroche"), trente);
        QCOMPARE(b.payload.questionsAReperer().size(), PayloadLive::maxQuestions);

        // A method that turns the buyer lever off does not send it.
        b.session.levier = ProfilAcheteurDetecte{QStringLiteral("securite"), QString(), QStringLiteral("peur")};
        QVERIFY(b.objet().valeur(QStringLiteral("levierAppel")));
        b.session.frameworkV->profilAcheteur = false;
        QVERIFY(!b.objet().valeur(QStringLiteral("levierAppel")));
    }
};

QTEST_GUILESS_MAIN(TestPayloadLive)
#include "tst_payloadlive.moc"
