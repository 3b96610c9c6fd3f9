#include "ground/NombreLignesNonVides.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstNombreLignesNonVides : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void compte_data()
    {
        QTest::addColumn<QList<QStringList>>("lignes");
        QTest::addColumn<qsizetype>("attendu");
        QTest::newRow("melange") << QList<QStringList>{{"", ""}, {}, {" "}, {"", "x"}} << qsizetype(2);
        QTest::newRow("vide") << QList<QStringList>{} << qsizetype(0);
        QTest::newRow("toutes-vides") << QList<QStringList>{{""}, {}, {"", "", ""}} << qsizetype(0);
        QTest::newRow("pleines") << QList<QStringList>{{"a", "b"}, {"c"}} << qsizetype(2);
    }
    void compte()
    {
        QFETCH(QList<QStringList>, lignes);
        QFETCH(qsizetype, attendu);
        QCOMPARE(nombreLignesNonVides(lignes), attendu);
    }
};

QTEST_GUILESS_MAIN(TstNombreLignesNonVides)
#include "tst_nombrelignesnonvides.moc"
