#include "assistant/ElementZivel.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstElementZivel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void attendReponse_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("statut"); // "-" for absent
        QTest::addColumn<bool>("attend");
        const int proposition = int(ElementZivel::Genre::proposition);
        QTest::newRow("proposition-en-attente") << proposition << "attente" << true;
        QTest::newRow("proposition-sans-statut") << proposition << "-" << false;
        QTest::newRow("proposition-appliquee") << proposition << "applique" << false;
        QTest::newRow("proposition-majuscule") << proposition << "Attente" << false;
        QTest::newRow("outil-en-attente") << int(ElementZivel::Genre::outil) << "attente" << false;
        QTest::newRow("reponse-en-attente") << int(ElementZivel::Genre::reponse) << "attente" << false;
    }
    void attendReponse()
    {
        QFETCH(int, genre);
        QFETCH(QString, statut);
        QFETCH(bool, attend);
        ElementZivel e;
        e.genre = ElementZivel::Genre(genre);
        if (statut != QLatin1String("-"))
            e.statut = statut;
        QCOMPARE(e.attendReponse(), attend);
    }
};

QTEST_GUILESS_MAIN(TstElementZivel)
#include "tst_elementzivel.moc"
