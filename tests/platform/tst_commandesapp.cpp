#include "platform/CommandesApp.h"
#include "support/EnvironnementTest.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// "label|shortcut" of each item of a menu, "-" for a separator.
QStringList contenu(const MenuApp *menu)
{
    QStringList lignes;
    for (const CommandeApp *c : menu->commandes())
        lignes << (c->separateur() ? QStringLiteral("-") : c->texte() + u'|' + c->raccourci());
    return lignes;
}

} // namespace

class TestCommandesApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void menusDansLOrdre()
    {
        CommandesApp commandes;
        const QList<MenuApp *> menus = commandes.listeMenus();
        QStringList titres;
        for (const MenuApp *m : menus)
            titres << m->titre();
        QCOMPARE(titres, (QStringList{"Korvalis", "Fichier", "Appel", "Aller", "Aide"}));
        QCOMPARE(contenu(menus[0]), (QStringList{"Rechercher les mises à jour…|", "-", "Réglages…|Ctrl+,", "-",
                                                 "Quitter Korvalis|Ctrl+Q"}));
        QCOMPARE(contenu(menus[1]), (QStringList{"Nouvel appel|Ctrl+N"}));
        QCOMPARE(contenu(menus[2]), (QStringList{"Afficher Zivel|Ctrl+Alt+S", "Revenir à l'appel|"}));
        QCOMPARE(contenu(menus[3]),
                 (QStringList{"Aujourd'hui|Ctrl+1", "Planning|Ctrl+2", "Pipeline|Ctrl+3", "Appels|Ctrl+4",
                              "Relances|Ctrl+5", "Progresser|Ctrl+6", "Statistiques|Ctrl+7",
                              "Mon écosystème|Ctrl+8", "Zivel|Ctrl+J", "-", "Rechercher, agir…|Ctrl+K", "-",
                              "Retour|Ctrl+["}));
        QCOMPARE(contenu(menus[4]), (QStringList{"Prise en main|", "Revoir la vidéo de démo|"}));

        // Every shortcut parses as a key sequence and no two commands share one.
        QSet<QString> vus;
        for (const MenuApp *m : menus) {
            for (const CommandeApp *c : m->commandes()) {
                if (c->raccourci().isEmpty())
                    continue;
                QVERIFY2(!QKeySequence(c->raccourci(), QKeySequence::PortableText).isEmpty(), qPrintable(c->raccourci()));
                QVERIFY2(!vus.contains(c->raccourci()), qPrintable(c->raccourci()));
                vus.insert(c->raccourci());
            }
        }
    }

    void declenchement()
    {
        CommandesApp commandes;
        QSignalSpy spy(&commandes, &CommandesApp::commandeDeclenchee);

        // Updates are off until the controller says they run.
        CommandeApp *misesAJour = commandes.commande(CommandesApp::MisesAJour);
        QVERIFY(!misesAJour->actif());
        misesAJour->declencher();
        QCOMPARE(spy.count(), 0);
        commandes.definirActive(CommandesApp::MisesAJour, true);
        misesAJour->declencher();
        commandes.commande(CommandesApp::Retour)->declencher();
        commandes.listeMenus()[3]->commandes()[9]->declencher(); // a separator
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy[0][0].value<CommandesApp::Commande>(), CommandesApp::MisesAJour);
        QCOMPARE(spy[1][0].value<CommandesApp::Commande>(), CommandesApp::Retour);
        QCOMPARE(commandes.commande(CommandesApp::Aucune), nullptr);
    }
};

QTEST_MAIN(TestCommandesApp)
#include "tst_commandesapp.moc"
