// The level meters of a call: simulated levels, smoothing, the mixed channel,
// the talk time's publication and the coaching tick's skipped calls.

#include "call/guidage/NiveauxAppel.h"

#include <QTest>

using namespace niveauxAppel;

class TestNiveauxAppel : public QObject
{
    Q_OBJECT

    const QDateTime t0 = QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);

private slots:
    void niveauxSimulesEtLisses()
    {
        QCOMPARE(niveauSimule(std::nullopt, t0, 0.5), 0.0f);
        QCOMPARE(niveauSimule(t0.addMSecs(-449), t0, 0.0), 0.32f);
        QCOMPARE(niveauSimule(t0.addMSecs(-100), t0, 0.999), float(0.999 * 0.5 + 0.32));
        QCOMPARE(niveauSimule(t0.addMSecs(-450), t0, 0.5), 0.0f);
        // A silent speaker's meter halves at each tick.
        float n = 0.8f;
        QList<float> suite;
        for (int i = 0; i < 3; ++i)
            suite.append(n = lisserNiveau(n, 0));
        QCOMPARE(suite, (QList<float>{0.4f, 0.2f, 0.1f}));
        QCOMPARE(lisserNiveau(0.1f, 0.0005f), 0.05f);
    }

    void canalMixte()
    {
        // The prospect spoke 1.0 s ago, the salesperson 3 s ago.
        const auto vous = t0.addMSecs(-3000);
        QCOMPARE(repartirMono(0.7f, vous, t0.addMSecs(-1000), t0), (std::pair{0.0f, 0.7f}));
        QCOMPARE(repartirMono(0.7f, vous, t0.addMSecs(-1600), t0), (std::pair{0.7f, 0.0f}));
        QCOMPARE(repartirMono(0.7f, t0, t0.addMSecs(-100), t0), (std::pair{0.7f, 0.0f}));
        QCOMPARE(repartirMono(0.7f, std::nullopt, std::nullopt, t0), (std::pair{0.7f, 0.0f}));
    }

    void publicationEtCoaching()
    {
        QVERIFY(publierTempsParole(0.1, 0));
        QVERIFY(!publierTempsParole(0, 0));
        QVERIFY(!publierTempsParole(10.4, 10));
        QVERIFY(publierTempsParole(10.5, 10));
        // A type the catalog does not know counts as a sale.
        QCOMPARE(sauterCoaching(QStringLiteral("inconnu"), false), false);
        QCOMPARE(sauterCoaching(QStringLiteral("inconnu"), true), true);
        QCOMPARE(sauterCoaching(std::nullopt, true), true);
        QCOMPARE(sauterCoaching(QStringLiteral("point_equipe"), false), true);
        QCOMPARE(sauterCoaching(QStringLiteral("decouverte"), false), false);
    }
};

QTEST_GUILESS_MAIN(TestNiveauxAppel)
#include "tst_niveauxappel.moc"
