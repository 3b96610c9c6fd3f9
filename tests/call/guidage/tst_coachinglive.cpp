// The talk-time alerts: monologue, talk share and time without a question.

#include "call/guidage/CoachingLive.h"

#include <QTest>

using namespace coachingLive;
using A = CoachingAlerte::Genre;

namespace {

// A piece of `mots` words spoken from `debut` to `fin` seconds.
Segment parole(const char *locuteur, double debut, double fin, int mots = 10)
{
    Segment s;
    s.locuteur = QString::fromLatin1(locuteur);
    QStringList m;
    for (int i = 0; i < mots; ++i)
        m.append(QStringLiteral("mot"));
    s.texte = m.join(QLatin1Char(' '));
    s.debutMs = qint64(debut * 1000);
    s.finMs = qint64(fin * 1000);
    return s;
}

QList<A> genres(const QList<CoachingAlerte> &alertes)
{
    QList<A> r;
    for (const auto &a : alertes)
        r.append(a.type);
    return r;
}

} // namespace

class TestCoachingLive : public QObject
{
    Q_OBJECT

private slots:
    void monologue()
    {
        const QList<Segment> finals = {parole("vous", 0, 95)};
        auto a = calculerCoaching(finals, {}, 96000, 0, {});
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.front().type, A::Monologue);
        QCOMPARE(a.front().texte, QStringLiteral("Vous parlez depuis 1 min 30"));
        QCOMPARE(a.front().depuisMs, qint64(0));
        // Three seconds after the last word the salesperson is no longer speaking.
        QVERIFY(calculerCoaching(finals, {}, 99000, 0, {}).isEmpty());
    }

    void monologueCoupe_data()
    {
        QTest::addColumn<QList<Segment>>("finals");
        QTest::addColumn<bool>("alerte");
        QTest::newRow("deux mots du prospect") << QList<Segment>{parole("vous", 0, 50), parole("prospect", 50, 51, 2), parole("vous", 51, 100)} << true;
        QTest::newRow("trois mots du prospect") << QList<Segment>{parole("vous", 0, 50), parole("prospect", 50, 51, 3), parole("vous", 51, 100)} << false;
        QTest::newRow("silence de 3,9 s") << QList<Segment>{parole("vous", 0, 50), parole("vous", 53.9, 100)} << true;
        QTest::newRow("silence de 4,5 s") << QList<Segment>{parole("vous", 0, 50), parole("vous", 54.5, 100)} << false;
        QTest::newRow("provisoire en cours") << QList<Segment>{parole("vous", 0, 89)} << true;
    }
    void monologueCoupe()
    {
        QFETCH(QList<Segment>, finals);
        QFETCH(bool, alerte);
        QList<SegmentLive> interims;
        if (QByteArray(QTest::currentDataTag()) == "provisoire en cours")
            interims.append(SegmentLive{QStringLiteral("vous"), QStringLiteral("et puis encore"), false, 89000, 99000, std::nullopt});
        const auto a = calculerCoaching(finals, interims, 100500, 99000, {});
        QCOMPARE(!a.isEmpty() && a.front().type == A::Monologue, alerte);
    }

    void partDeParole()
    {
        // The last three minutes: 80 s for the salesperson, 40 s for the prospect.
        QList<Segment> finals = {parole("prospect", 100, 140), parole("vous", 150, 230)};
        auto a = calculerCoaching(finals, {}, 240000, 200000, {});
        QCOMPARE(genres(a), QList<A>{A::PartParole});
        QCOMPARE(a.front().texte, QStringLiteral("Vous parlez 67 % du temps depuis 3 min"));
        QCOMPARE(a.front().depuisMs, qint64(240000));

        // 56 %: the alert holds with its start; below 61 % it would not start.
        finals = {parole("prospect", 100, 144), parole("vous", 150, 206)};
        QCOMPARE(calculerCoaching(finals, {}, 240000, 200000, {}), QList<CoachingAlerte>{});
        a = calculerCoaching(finals, {}, 240000, 200000, {{A::PartParole, QString(), 123000}});
        QCOMPARE(genres(a), QList<A>{A::PartParole});
        QCOMPARE(a.front().depuisMs, qint64(123000));
        // 55 %: it ends.
        finals = {parole("prospect", 100, 145), parole("vous", 150, 205)};
        QVERIFY(calculerCoaching(finals, {}, 240000, 200000, {{A::PartParole, QString(), 123000}}).isEmpty());
        // Under 45 s of speech in the window, the share says nothing.
        finals = {parole("vous", 200, 244)};
        QVERIFY(calculerCoaching(finals, {}, 300000, 290000, {}).isEmpty());
    }

    void sansQuestion()
    {
        QVERIFY(calculerCoaching({}, {}, 179000, 0, {}).isEmpty());
        auto a = calculerCoaching({}, {}, 250000, 0, {});
        QCOMPARE(a, (QList<CoachingAlerte>{{A::SansQuestion, QStringLiteral("Aucune question depuis 4 min"), 0}}));
        a = calculerCoaching({}, {}, 400000, 219000, {});
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.front().depuisMs, qint64(219000));
        QVERIFY(calculerCoaching({}, {}, 400000, 221000, {}).isEmpty());
        // A monologue and a question alert can stand together.
        a = calculerCoaching({parole("vous", 100, 200)}, {}, 201000, 0, {});
        QCOMPARE(genres(a), (QList<A>{A::Monologue, A::SansQuestion}));
    }

    void duree_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("texte");
        QTest::newRow("negatif") << qint64(-5000) << "0 s";
        QTest::newRow("secondes") << qint64(59999) << "59 s";
        QTest::newRow("minute ronde") << qint64(60000) << "1 min";
        QTest::newRow("dizaines") << qint64(95000) << "1 min 30";
        QTest::newRow("arrondi en dessous") << qint64(129999) << "2 min";
    }
    void duree()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, texte);
        QCOMPARE(formaterDureeCoaching(ms), texte);
    }
};

QTEST_GUILESS_MAIN(TestCoachingLive)
#include "tst_coachinglive.moc"
