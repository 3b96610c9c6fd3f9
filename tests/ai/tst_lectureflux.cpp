// A read under its watchdog, on a clock the test moves, and the broadcaster
// of partial answers with its 80 ms throttle and its turns.

#include "HorlogeManuelle.h"
#include "ai/DiffuseurPartiel.h"
#include "ai/LectureFlux.h"

#include <QSignalSpy>
#include <QTimer>
#include <QTest>

namespace {
const QByteArray ping = R"(data: {"type":"ping"})";
const QByteArray demarrage = R"(data: {"type":"message_start","message":{"usage":{"input_tokens":3}}})";
QByteArray texte(const QString &t)
{
    return R"(data: {"type":"content_block_delta","delta":{"type":"text_delta","text":")" + t.toUtf8() + "\"}}";
}
const QByteArray fin = R"(data: {"type":"message_stop"})";
} // namespace

class TestLectureFlux : public QObject
{
    Q_OBJECT

    struct Lecture
    {
        HorlogeManuelle horloge;
        std::optional<FinLecture> fin;
        QStringList fragments;
        std::unique_ptr<LectureFlux> lecture;
        Lecture(const DelaisFlux &delais)
        {
            lecture = std::make_unique<LectureFlux>(
                horloge, delais, [this](const QString &f) { fragments << f; },
                [this](const FinLecture &f) { fin = f; });
            lecture->demarrer();
        }
    };

private Q_SLOTS:
    void pingsSeulsPassentLaLimiteDeProgres_data()
    {
        QTest::addColumn<QString>("tache");
        QTest::addColumn<int>("delai");
        QTest::addColumn<qint64>("finAttendueMs");
        QTest::newRow("tâche ordinaire") << "brief" << int(DelaiFlux::SansProgres) << qint64(120000);
        QTest::newRow("tâche en direct") << "objection" << int(DelaiFlux::PremierTexte) << qint64(20000);
    }
    void pingsSeulsPassentLaLimiteDeProgres()
    {
        QFETCH(QString, tache);
        QFETCH(int, delai);
        QFETCH(qint64, finAttendueMs);
        Lecture l(DelaisFlux::pourTache(tache, {}));
        const qint64 debut = l.horloge.maintenantMs();
        // A ping every 5 s keeps bytes coming but makes no progress.
        while (!l.fin) {
            l.horloge.avancer(5000);
            l.lecture->recevoirLigne(QByteArrayView(ping));
        }
        QCOMPARE(int(l.fin->genre), int(FinLecture::Genre::Delai));
        QCOMPARE(int(l.fin->delai), delai);
        // The watchdog ticks every 0.5 s: the limit is seen within one tick.
        QVERIFY(l.horloge.maintenantMs() - debut >= finAttendueMs);
        QVERIFY(l.horloge.maintenantMs() - debut <= finAttendueMs + 5000);
    }

    void silenceEtDureeTotale()
    {
        {
            Lecture l(DelaisFlux::pourTache(QStringLiteral("brief"), {}));
            l.lecture->recevoirLigne(QByteArrayView(texte("x")));
            l.horloge.avancer(44500);
            QVERIFY(!l.fin);
            l.horloge.avancer(500);
            QVERIFY(l.fin);
            QCOMPARE(l.fin->delai, DelaiFlux::SansOctet);
        }
        {
            // Text every 10 s never trips the silences, but the whole read is capped.
            Lecture l(DelaisFlux::pourTache(QStringLiteral("brief"), {}));
            while (!l.fin) {
                l.lecture->recevoirLigne(QByteArrayView(texte("x")));
                l.horloge.avancer(10000);
            }
            QCOMPARE(l.fin->delai, DelaiFlux::Total);
            QCOMPARE(l.fin->flux.texte, QString(24, u'x'));
        }
        {
            // "analyse" has no first-text limit: events without text go on.
            Lecture l(DelaisFlux::pourTache(QStringLiteral("analyse"), {}));
            for (int i = 0; i < 10; ++i) {
                l.lecture->recevoirLigne(QByteArrayView(demarrage));
                l.horloge.avancer(10000);
            }
            QVERIFY(!l.fin);
        }
    }

    void finDeFluxAvantLaLimite()
    {
        Lecture l(DelaisFlux::pourTache(QStringLiteral("objection"), {}));
        l.horloge.avancer(19999);
        l.lecture->recevoirLigne(QByteArrayView(fin));
        l.horloge.avancer(10);
        QVERIFY(l.fin);
        QCOMPARE(l.fin->genre, FinLecture::Genre::Flux);
        QVERIFY(l.fin->flux.termine);
    }

    void octetsBrutsErreurEtSourceEnEchec()
    {
        Lecture l(DelaisFlux::pourTache(QStringLiteral("brief"), {}));
        const QByteArray corps = ": ouverture\r\n" + texte(QStringLiteral("Bonjour é")) + "\r\n\r\n"
            + R"(data: {"type":"error","error":{"type":"overloaded_error","message":"plein"}})" + "\n" + texte("jamais") + "\n";
        for (char c : corps)
            l.lecture->recevoirOctets(QByteArrayView(&c, 1));
        QVERIFY(l.fin);
        QCOMPARE(l.fragments, QStringList{QStringLiteral("Bonjour é")});
        QCOMPARE(l.fin->flux.erreur->type, QStringLiteral("overloaded_error"));

        Lecture coupee(DelaisFlux::pourTache(QStringLiteral("brief"), {}));
        coupee.lecture->recevoirOctets(QByteArrayView(texte("moitié")));
        coupee.lecture->echouer(QNetworkReply::RemoteHostClosedError, QString());
        QCOMPARE(coupee.fin->genre, FinLecture::Genre::Echec);
        QCOMPARE(coupee.fin->codeReseau, QNetworkReply::RemoteHostClosedError);

        Lecture annulee(DelaisFlux::pourTache(QStringLiteral("brief"), {}));
        annulee.lecture->annuler();
        annulee.horloge.avancer(600000);
        annulee.lecture->terminer();
        QVERIFY(!annulee.fin);
    }

    void diffuseurLimiteLesAnalyses()
    {
        HorlogeManuelle horloge;
        QList<JSONValeur> recus;
        DiffuseurPartiel d(horloge, [&recus](const JSONValeur &v) { recus << v; });
        // The first fragment of a turn is parsed at once.
        d.ajouter(QStringLiteral(R"({"a":"un)"));
        QTRY_COMPARE(recus.size(), 1);
        QCOMPARE(recus[0], JSONValeur::objet({{QStringLiteral("a"), QStringLiteral("un")}}));
        // Two more within 80 ms wait for the throttle, then one parse of all.
        horloge.avancer(20);
        d.ajouter(QStringLiteral(R"(", "b":)"));
        horloge.avancer(20);
        d.ajouter(QStringLiteral(R"( 2)"));
        QCOMPARE(horloge.prochaine(), std::optional<qint64>(40));
        QTest::qWait(20);
        QCOMPARE(recus.size(), 1);
        horloge.avancer(40);
        QTRY_COMPARE(recus.size(), 2);
        QCOMPARE(recus[1], JSONValeur::objet({{QStringLiteral("a"), QStringLiteral("un")}, {QStringLiteral("b"), 2}}));
        // Text that gives an equal value is not handed over again.
        horloge.avancer(100);
        d.ajouter(QStringLiteral(" "));
        horloge.avancer(100);
        d.ajouter(QStringLiteral("}"));
        QTest::qWait(50);
        QCOMPARE(recus.size(), 2);
    }

    void viderReinitialiserFermer()
    {
        HorlogeManuelle horloge;
        QList<JSONValeur> recus;
        DiffuseurPartiel d(horloge, [&recus](const JSONValeur &v) { recus << v; });
        d.ajouter(QStringLiteral(R"({"a":1)"));
        d.ajouter(QStringLiteral(R"(,"b":2})"));
        // The flush parses the whole text at once; the running parse's result is dropped.
        d.vider();
        QCOMPARE(recus.size(), 1);
        QCOMPARE(recus[0], JSONValeur::objet({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}));
        QTest::qWait(50);
        QCOMPARE(recus.size(), 1);

        // A reset forgets the text and the last value: a new turn starts.
        d.reinitialiser();
        horloge.avancer(100);
        d.ajouter(QStringLiteral(R"({"a":1,"b":2})"));
        QTRY_COMPARE(recus.size(), 2);

        // Closed: fragments and flushes give nothing.
        d.fermer();
        horloge.avancer(100);
        d.ajouter(QStringLiteral(R"(,"c":3)"));
        d.vider();
        horloge.avancer(100);
        QTest::qWait(50);
        QCOMPARE(recus.size(), 2);

        // Without a callback, nothing is kept at all.
        DiffuseurPartiel muet(horloge, {});
        muet.ajouter(QStringLiteral("{}"));
        muet.vider();
        QCOMPARE(horloge.prochaine(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLectureFlux)
#include "tst_lectureflux.moc"
