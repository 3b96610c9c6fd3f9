#include "platform/IconeBarreMenusQt.h"
#include "platform/ReglesArrierePlan.h"
#include "support/EnvironnementTest.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using ReglesArrierePlan::EntreeMenu;
using Genre = EntreeMenu::Genre;

class TestArrierePlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        QVERIFY(qobject_cast<QApplication *>(QCoreApplication::instance()));
    }

    void entrees_data()
    {
        QTest::addColumn<std::optional<QString>>("prochain");
        QTest::addColumn<QStringList>("titres");
        QTest::newRow("sans rendez-vous")
            << std::optional<QString>()
            << QStringList{"Ouvrir Korvalis", "Nouvel appel", "", "Réglages…", "", "Quitter Korvalis"};
        QTest::newRow("avec rendez-vous")
            << std::optional<QString>(QStringLiteral("Prochain : Démo à 14:30"))
            << QStringList{"Ouvrir Korvalis", "Nouvel appel", "", "Prochain : Démo à 14:30", "", "Réglages…", "",
                           "Quitter Korvalis"};
    }

    void entrees()
    {
        QFETCH(std::optional<QString>, prochain);
        QFETCH(QStringList, titres);
        const QList<EntreeMenu> liste = ReglesArrierePlan::entrees(prochain);
        QStringList obtenus;
        for (const EntreeMenu &e : liste)
            obtenus << e.titre();
        QCOMPARE(obtenus, titres);
    }

    void cles()
    {
        const QList<EntreeMenu> liste = ReglesArrierePlan::entrees(QStringLiteral("Prochain : demain à 09:00, Démo"));
        QStringList obtenues;
        for (const EntreeMenu &e : liste)
            obtenues << e.cle();
        QCOMPARE(obtenues, (QStringList{"ouvrir", "nouvel-appel", "", "rendez-vous", "", "reglages", "", "quitter"}));
    }

    void menuDeLIcone()
    {
        IconeBarreMenusQt icone;
        QVERIFY(icone.menu());
        icone.definirEntrees(ReglesArrierePlan::entrees(QStringLiteral("Prochain : Démo à 14:30")));
        const QList<QAction *> actions = icone.menu()->actions();
        QCOMPARE(actions.size(), 8);
        QVERIFY(actions[2]->isSeparator());
        QCOMPARE(actions[3]->text(), QStringLiteral("Prochain : Démo à 14:30"));
        QCOMPARE(actions[5]->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
        QCOMPARE(actions[7]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

        QSignalSpy choix(&icone, &IconeBarreMenus::entreeChoisie);
        actions[3]->trigger();
        actions[7]->trigger();
        QCOMPARE(choix.count(), 2);
        QCOMPARE(choix[0][0].toString(), QStringLiteral("rendez-vous"));
        QCOMPARE(choix[1][0].toString(), QStringLiteral("quitter"));

        // Rebuilt without the appointment: nothing of the old menu stays.
        icone.definirEntrees(ReglesArrierePlan::entrees(std::nullopt));
        QCOMPARE(icone.menu()->actions().size(), 6);

        QSignalSpy ouverture(&icone, &IconeBarreMenus::menuVaSOuvrir);
        emit icone.menu()->aboutToShow();
        QCOMPARE(ouverture.count(), 1);
    }

    void sansZoneDeNotification()
    {
        // Offscreen there is no status area: the item stays absent.
        IconeBarreMenusQt icone;
        QVERIFY(!icone.installer());
        QVERIFY(!icone.installee());
        QVERIFY(!IconeBarreMenusQt::icone().isNull());
    }
};

QTEST_MAIN(TestArrierePlan)
#include "tst_arriereplan.moc"
