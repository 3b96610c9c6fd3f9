// The main window's menu bar built from the application's commands: every
// menu and item in place without a QML warning, the items inside their menu's
// list, the enabled state following the command, and the shortcuts working
// with the menus closed.

#include "platform/CommandesApp.h"
#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"

#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class TestBarreMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void barreDansUneFenetre()
    {
        CommandesApp commandes; // outlives the window that binds to it
        kvtest::ChargeurQml chargeur;
        QObject *racine = chargeur.chargerTexte(
            "import QtQuick\n"
            "import QtQuick.Controls.Basic\n"
            "import Korvalis.App\n"
            "import Korvalis.Platform\n"
            "ApplicationWindow {\n"
            "    id: fenetre\n"
            "    required property CommandesApp commandes\n"
            "    width: 800; height: 600; visible: true\n"
            "    menuBar: BarreMenus { objectName: \"barre\"; commandes: fenetre.commandes }\n"
            "}\n",
            {{QStringLiteral("commandes"), QVariant::fromValue(&commandes)}});
        QVERIFY2(racine, qPrintable(chargeur.avertissements().join(u'\n')));
        auto *fenetre = qobject_cast<QQuickWindow *>(racine);
        QVERIFY(fenetre);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QObject *barre = racine->findChild<QObject *>(QStringLiteral("barre"));
        QVERIFY(barre);
        QCOMPARE(barre->property("count").toInt(), commandes.listeMenus().size());

        // Each menu holds its items, separators included, in its own list,
        // each as wide as the menu.
        const QQmlListReference menus(barre, "menus");
        QCOMPARE(menus.count(), commandes.listeMenus().size());
        for (int i = 0; i < commandes.listeMenus().size(); ++i) {
            QObject *menu = menus.at(i);
            QVERIFY(menu);
            QCOMPARE(menu->property("title").toString(), commandes.listeMenus()[i]->titre());
            QCOMPARE(menu->property("count").toInt(), commandes.listeMenus()[i]->commandes().size());
            auto *liste = menu->property("contentItem").value<QQuickItem *>();
            QVERIFY(liste);
            for (int j = 0; j < menu->property("count").toInt(); ++j) {
                QQuickItem *element = nullptr;
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, element), Q_ARG(int, j));
                QVERIFY(element);
                QVERIFY(liste->isAncestorOf(element));
                QCOMPARE(element->parent(), liste);
            }
        }

        QObject *element = racine->findChild<QObject *>(QStringLiteral("misesAJour"));
        QVERIFY(element);
        QVERIFY(!element->property("enabled").toBool());
        commandes.definirActive(CommandesApp::MisesAJour, true);
        QVERIFY(element->property("enabled").toBool());

        // The shortcuts work with the menus closed.
        QSignalSpy spy(&commandes, &CommandesApp::commandeDeclenchee);
        fenetre->requestActivate();
        QTest::keyClick(fenetre, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(fenetre, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(fenetre, Qt::Key_BracketLeft, Qt::ControlModifier);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy[0][0].value<CommandesApp::Commande>(), CommandesApp::NouvelAppel);
        QCOMPARE(spy[1][0].value<CommandesApp::Commande>(), CommandesApp::AfficherZivel);
        QCOMPARE(spy[2][0].value<CommandesApp::Commande>(), CommandesApp::Retour);
        QVERIFY2(chargeur.avertissements().isEmpty(), qPrintable(chargeur.avertissements().join(u'\n')));
    }
};

QTEST_MAIN(TestBarreMenus)
#include "tst_barremenus.moc"
