// The short texts of a call: note dates, objections of the synthesis, key
// sentence, latest words, the deferred call's refusal and the demo's pacing.

#include "call/guidage/TextesAppel.h"

#include <QTest>

using namespace textesAppel;

class TestTextesAppel : public QObject
{
    Q_OBJECT

private slots:
    void dateDesNotes_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("premier du mois") << QDate(2026, 3, 1) << false << "1er mars";
        QTest::newRow("deux") << QDate(2026, 3, 2) << false << "2 mars";
        QTest::newRow("annee passee") << QDate(2025, 3, 15) << false << "15 mars 2025";
        QTest::newRow("anglais") << QDate(2026, 3, 15) << true << "March 15";
        QTest::newRow("anglais annee passee") << QDate(2025, 3, 1) << true << "March 1, 2025";
    }
    void dateDesNotes()
    {
        QFETCH(QDate, date);
        QFETCH(bool, anglais);
        QFETCH(QString, attendu);
        QCOMPARE(libellerDateNote(date, QDate(2026, 12, 18), anglais), attendu);
    }

    void objectionsDedoublonnees()
    {
        const QList<Detection> d = {
            {5000, "prix", QStringLiteral("C\u2019est  TROP cher")},
            {1000, "prix", QStringLiteral("  c'est trop chèr ")},
            {3000, "autre", QStringLiteral("   ")},
            {7000, "delai", QStringLiteral("Pas maintenant")},
        };
        const auto r = dedoublonnerObjections(d);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).tMs, qint64(1000));
        QCOMPARE(r.at(0).extrait, QStringLiteral("  c'est trop chèr ")); // kept unchanged
        QCOMPARE(r.at(1).categorie, QStringLiteral("delai"));
    }

    void phraseCle()
    {
        QCOMPARE(extrairePhraseCle(QStringLiteral("Un deux trois quatre cinq. Un deux trois quatre cinq six. Fin."), 160),
                 QStringLiteral("Un deux trois quatre cinq six."));
        QCOMPARE(extrairePhraseCle(QStringLiteral("Court. Bref."), 160), QStringLiteral("Court."));
        QCOMPARE(extrairePhraseCle(QStringLiteral("  \n "), 160), QString());

        // 20 words of 9 characters and a space: 200 characters in one sentence.
        QString longue;
        for (int i = 0; i < 20; ++i)
            longue += QStringLiteral("abcdefgh%1 ").arg(i % 10);
        longue = longue.trimmed() + QLatin1Char('.');
        const QString r = extrairePhraseCle(longue, 160);
        QVERIFY(r.endsWith(QStringLiteral("\u2026")));
        // The cut at 159 characters falls at a word's end; the text is then
        // cut back to the last space, so fifteen whole words remain.
        QCOMPARE(r, longue.left(149) + QStringLiteral("\u2026"));
        QCOMPARE(extrairePhraseCle(QStringLiteral("Deux mots"), 1), QStringLiteral("\u2026"));
    }

    void derniersMots()
    {
        QStringList soixanteEtUn;
        for (int i = 0; i < 61; ++i)
            soixanteEtUn.append(QString::number(i));
        const QString coupe = garderDerniersMots(soixanteEtUn.join(QStringLiteral("  ")), 60);
        QVERIFY(coupe.startsWith(QStringLiteral("\u20261 2 ")));
        QVERIFY(coupe.endsWith(QStringLiteral(" 60")));
        QCOMPARE(garderDerniersMots(QStringLiteral(" a \n b\tc "), 60), QStringLiteral("a b c"));
    }

    void refusEtChamps()
    {
        QVERIFY(refuserSansTranscription(std::nullopt, 0)->startsWith(QStringLiteral("Rien de transcrit pour l'instant")));
        QCOMPARE(refuserSansTranscription(std::nullopt, 1), std::nullopt);
        QCOMPARE(refuserSansTranscription(QStringLiteral("Non"), 0), std::optional<QString>(QStringLiteral("Non")));
        ChampsContact c;
        c.budget = QStringLiteral("20 000 €");
        QCOMPARE(valeurChamp(c, QStringLiteral("budget")), QStringLiteral("20 000 €"));
        QCOMPARE(valeurChamp(c, QStringLiteral("Budget")), QString());
    }

    void rythmeDeLaDemo_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<double>("ms");
        QTest::newRow("sept lettres") << "bonjour" << 358.0;
        QTest::newRow("virgule") << "alors," << 534.0;
        QTest::newRow("plafond") << "anticonstitutionnellement" << 478.0;
        QTest::newRow("points de suspension") << QStringLiteral("bon\u2026") << 486.0;
    }
    void rythmeDeLaDemo()
    {
        QFETCH(QString, mot);
        QFETCH(double, ms);
        QCOMPARE(delaiMotDemo(mot), ms);
    }
};

QTEST_GUILESS_MAIN(TestTextesAppel)
#include "tst_textesappel.moc"
