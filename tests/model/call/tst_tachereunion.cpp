#include "model/call/ChoixRendezVous.h"
#include "model/call/TacheReunion.h"
#include "ground/DocumentJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstTacheReunion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void fait_data()
    {
        QTest::addColumn<QByteArray>("valeur");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("texte-true") << QByteArray("\"true\"") << true;
        QTest::newRow("un") << QByteArray("1") << true;
        QTest::newRow("autre-texte") << QByteArray("\"oui\"") << false;
        QTest::newRow("absent") << QByteArray("null") << false;
    }
    void fait()
    {
        QFETCH(QByteArray, valeur);
        QFETCH(bool, attendu);
        QCOMPARE(lireJSON<TacheReunion>("{\"fait\":" + valeur + "}")->fait, attendu);
    }

    void allerRetour()
    {
        const QByteArray tache = "{\"id\":\"tr_ap_1_0\",\"appelId\":\"ap_1\",\"texte\":\"Envoyer\",\"echeance\":"
                                 "\"2026-01-02\",\"echeanceDite\":\"demain\",\"fait\":true,\"creeLe\":\"c\"}";
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(*lireJSON<TacheReunion>(tache))), tache);
        const QByteArray choix = "{\"cle\":\"google.e1\",\"type\":\"demo\",\"but\":\"b\",\"debut\":\"d\"}";
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(*lireJSON<ChoixRendezVous>(choix))), choix);
        QCOMPARE(*lireJSON<ChoixRendezVous>(QByteArray("{\"cle\":7}")), (ChoixRendezVous{"7", {}, {}, {}}));
    }
};

QTEST_GUILESS_MAIN(TstTacheReunion)
#include "tst_tachereunion.moc"
