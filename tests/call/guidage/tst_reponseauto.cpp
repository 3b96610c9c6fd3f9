// The automatic answer to an objection: when it waits, answers or is dropped.

#include "call/guidage/ReponseAuto.h"

#include <QTest>

using namespace reponseAuto;

Q_DECLARE_METATYPE(EntreeReponseAuto)
Q_DECLARE_METATYPE(reponseAuto::Decision)

namespace {

// A pending objection at 10 s whose prospect stopped speaking at 12 s.
EntreeReponseAuto base()
{
    EntreeReponseAuto e;
    e.finParoleProspectMs = 12000;
    e.maintenantMs = 13500;
    return e;
}

} // namespace

class TestReponseAuto : public QObject
{
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<EntreeReponseAuto>("entree");
        QTest::addColumn<Decision>("attendue");
        const auto avec = [](auto changer) {
            EntreeReponseAuto e = base();
            changer(e);
            return e;
        };
        QTest::newRow("silence d'une seconde et demie") << base() << Decision::RepondreMaintenant;
        QTest::newRow("le prospect parle encore") << avec([](auto &e) { e.prospectParle = true; }) << Decision::Attendre;
        QTest::newRow("silence trop court") << avec([](auto &e) { e.maintenantMs = 12999; }) << Decision::Attendre;
        QTest::newRow("plus de 20 s apres") << avec([](auto &e) { e.maintenantMs = 32001; }) << Decision::Abandonner;
        QTest::newRow("mode discret") << avec([](auto &e) { e.modeGuide = false; }) << Decision::Abandonner;
        QTest::newRow("pause") << avec([](auto &e) { e.appelEnCours = false; }) << Decision::Abandonner;
        QTest::newRow("reunion ou differe") << avec([](auto &e) { e.reunionOuDiffere = true; }) << Decision::Abandonner;
        QTest::newRow("appel guide") << avec([](auto &e) { e.appelGuide = true; }) << Decision::Abandonner;
        QTest::newRow("detection coupee") << avec([](auto &e) { e.detectionActive = false; }) << Decision::Abandonner;
        QTest::newRow("deja traitee") << avec([](auto &e) { e.dejaTraitee = true; }) << Decision::Abandonner;
        QTest::newRow("aide deja lancee") << avec([](auto &e) { e.aideObjectionLancee = true; }) << Decision::Abandonner;
        QTest::newRow("aide refusee") << avec([](auto &e) { e.aideRefusee = true; }) << Decision::Abandonner;
        QTest::newRow("hors ligne") << avec([](auto &e) { e.horsLigne = true; }) << Decision::Abandonner;
        QTest::newRow("huitieme") << avec([](auto &e) { e.nombreReponsesAuto = 7; }) << Decision::RepondreMaintenant;
        QTest::newRow("neuvieme") << avec([](auto &e) { e.nombreReponsesAuto = 8; }) << Decision::Abandonner;
        QTest::newRow("44 s apres la precedente") << avec([](auto &e) { e.derniereReponseAutoMs = e.maintenantMs - 44999; })
                                                 << Decision::Abandonner;
        QTest::newRow("45 s apres la precedente") << avec([](auto &e) { e.derniereReponseAutoMs = e.maintenantMs - 45000; })
                                                 << Decision::RepondreMaintenant;
    }
    void decision()
    {
        QFETCH(EntreeReponseAuto, entree);
        QFETCH(Decision, attendue);
        QCOMPARE(decisionReponseAuto(entree), attendue);
    }

    void finDeParoleEtProspectQuiParle()
    {
        const auto seg = [](const char *loc, qint64 d, qint64 f) {
            Segment s;
            s.locuteur = QString::fromLatin1(loc);
            s.debutMs = d;
            s.finMs = f;
            return s;
        };
        const QList<Segment> finals = {seg("prospect", 9000, 15000), seg("prospect", 10000, 12000), seg("vous", 12000, 20000),
                                       seg("prospect", 12500, 13000)};
        QCOMPARE(finParoleProspect(finals, 10000), qint64(13000));
        QCOMPARE(finParoleProspect(finals, 14000), qint64(14000));

        QVERIFY(!prospectParle(std::nullopt));
        QVERIFY(!prospectParle(SegmentLive{"prospect", " \t ", false, 0, 0, std::nullopt}));
        QVERIFY(prospectParle(SegmentLive{"prospect", " mais ", false, 0, 0, std::nullopt}));
        QVERIFY(tachesAideReunion().contains("recap") && !tachesAideReunion().contains("objection"));
    }

    void entreesLuesDeLaSituation()
    {
        SituationReponseAuto s;
        s.modeAide = QStringLiteral("guide");
        s.appelEnCours = true;
        s.detection = QStringLiteral("suggerer");
        s.aides = {{QStringLiteral("objection"), 99000}, {QStringLiteral("questions"), 101000}};
        s.connecte = false;
        s.horsLigne = true; // without an account session, offline does not count
        Segment p;
        p.locuteur = QStringLiteral("prospect");
        p.debutMs = 100500;
        p.finMs = 102000;
        s.finals = {p};
        s.reponsesAutoMs = {1000, 2000};
        EntreeReponseAuto e = preparerReponseAuto(s, 100000, 103500);
        QVERIFY(e.modeGuide && e.appelEnCours && e.detectionActive && !e.reunionOuDiffere);
        QVERIFY(!e.aideObjectionLancee && !e.horsLigne && !e.prospectParle && !e.dejaTraitee);
        QCOMPARE(e.finParoleProspectMs, qint64(102000));
        QCOMPARE(e.derniereReponseAutoMs, std::optional<qint64>(2000));
        QCOMPARE(e.nombreReponsesAuto, qint64(2));
        QCOMPARE(decisionReponseAuto(e), Decision::RepondreMaintenant);

        s.aides.append({QStringLiteral("objection"), 100000});
        s.connecte = true;
        s.differe = true;
        s.detectionsAutoTraitees = {100000};
        e = preparerReponseAuto(s, 100000, 103500);
        QVERIFY(e.aideObjectionLancee && e.horsLigne && e.reunionOuDiffere && e.dejaTraitee);
        QCOMPARE(decisionReponseAuto(e), Decision::Abandonner);
    }
};

QTEST_GUILESS_MAIN(TestReponseAuto)
#include "tst_reponseauto.moc"
