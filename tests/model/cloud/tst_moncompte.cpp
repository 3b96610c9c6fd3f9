#include "model/cloud/MonCompte.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstMonCompte : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void transcription_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("lisible");
        QTest::addColumn<QByteArray>("ecrit");
        QTest::newRow("deepgram") << QByteArray(R"({"moteur":"deepgram"})") << true
                                  << QByteArray(R"({"moteur":"deepgram"})");
        QTest::newRow("sans-moteur") << QByteArray(R"({"autre":1})") << true << QByteArray("{}");
        QTest::newRow("null") << QByteArray(R"({"moteur":null})") << true << QByteArray("{}");
        QTest::newRow("vide") << QByteArray(R"({"moteur":""})") << true << QByteArray(R"({"moteur":""})");
        QTest::newRow("nombre") << QByteArray(R"({"moteur":3})") << false << QByteArray();
        QTest::newRow("booleen") << QByteArray(R"({"moteur":true})") << false << QByteArray();
        QTest::newRow("tableau") << QByteArray(R"(["soniox"])") << false << QByteArray();
    }
    void transcription()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, lisible);
        QFETCH(QByteArray, ecrit);
        const std::optional<MonCompte::Transcription> t = lireJSON<MonCompte::Transcription>(json);
        QCOMPARE(t.has_value(), lisible);
        if (t) {
            QCOMPARE(kvtest::ecrit(*t), ecrit);
            QVERIFY(kvtest::faitAllerRetour(*t));
        }
    }
};

QTEST_GUILESS_MAIN(TstMonCompte)
#include "tst_moncompte.moc"
