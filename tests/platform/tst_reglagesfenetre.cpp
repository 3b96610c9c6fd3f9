#include "platform/ReglagesFenetre.h"
#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"

#include <QQuickWindow>
#include <QTest>

class TestReglagesFenetre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void barreDeTitreBornee_data()
    {
        QTest::addColumn<int>("mesure");
        QTest::addColumn<int>("attendu");
        QTest::newRow("négative") << -4 << 0;
        QTest::newRow("ordinaire") << 28 << 28;
        QTest::newRow("limite") << 60 << 60;
        QTest::newRow("trop haute") << 85 << 60;
    }

    void barreDeTitreBornee()
    {
        QFETCH(int, mesure);
        QFETCH(int, attendu);
        QCOMPARE(ReglagesFenetre::limiterBarreTitre(mesure), attendu);
    }

    void fenetreQml()
    {
        // The window a QML file declares with these settings: sizes, title, and
        // a minimum height that leaves room for the title bar measured.
        kvtest::ChargeurQml chargeur;
        QObject *racine = chargeur.chargerTexte(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            import Korvalis.Platform
            ApplicationWindow {
                title: ReglagesFenetre.titre
                width: ReglagesFenetre.largeurParDefaut
                height: ReglagesFenetre.hauteurParDefaut
                minimumWidth: ReglagesFenetre.largeurMinimale
                minimumHeight: ReglagesFenetre.hauteurMinimale
                visible: true
                property int barre: ReglagesFenetre.hauteurBarreTitre
                Component.onCompleted: ReglagesFenetre.suivre(this)
            }
        )");
        QVERIFY2(racine, qPrintable(chargeur.avertissements().join(u'\n')));
        auto *fenetre = qobject_cast<QQuickWindow *>(racine);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QCOMPARE(fenetre->title(), QStringLiteral("Korvalis"));
        QCOMPARE(fenetre->size(), QSize(1280, 820));
        QTRY_COMPARE(racine->property("barre").toInt(), ReglagesFenetre::limiterBarreTitre(fenetre->frameMargins().top()));
        QCOMPARE(fenetre->minimumSize(), QSize(1080, 700 - racine->property("barre").toInt()));
        QVERIFY2(chargeur.avertissements().isEmpty(), qPrintable(chargeur.avertissements().join(u'\n')));
    }

    void premierPlan()
    {
        QWindow fenetre;
        fenetre.resize(200, 100);
        QVERIFY(!ReglagesFenetre::estVisible(&fenetre));
        fenetre.setWindowStates(Qt::WindowMinimized);
        QVERIFY(ReglagesFenetre::estVisible(&fenetre)); // minimised counts as shown
        ReglagesFenetre::amenerAuPremierPlan(&fenetre);
        QVERIFY(fenetre.isVisible());
        QVERIFY(!(fenetre.windowStates() & Qt::WindowMinimized));

        fenetre.hide();
        QVERIFY(!ReglagesFenetre::estVisible(&fenetre));
        ReglagesFenetre::amenerAuPremierPlan(&fenetre);
        QVERIFY(fenetre.isVisible());
        ReglagesFenetre::amenerAuPremierPlan(nullptr); // no window: nothing
    }
};

QTEST_MAIN(TestReglagesFenetre)
#include "tst_reglagesfenetre.moc"
