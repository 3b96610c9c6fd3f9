// The real main window, offscreen, on the rules script's demo workspace read
// from its file: it starts, shows the shell with its sidebar, follows the
// menus and the sidebar from page to page, and raises no QML warning on the
// way.

#include "app/Lanceur.h"
#include "app/LiensServices.h"
#include "app/navigation/Navigation.h"
#include "app/shell/BarreLaterale.h"
#include "app/shell/Racine.h"
#include "platform/CommandesApp.h"
#include "store/Store.h"
#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"
#include "support/LibellesFrancais.h"
#include "ground/LangueApp.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

/// The titles of the pages the host holds (the old one may still be fading out).
void chercherPages(QQuickItem *item, QStringList &titres)
{
    const QByteArray classe = item->metaObject()->className();
    if (classe.startsWith("PageAVenir") || classe.startsWith("ReglagesVue"))
        titres.append(item->property("titre").toString());
    for (QQuickItem *enfant : item->childItems())
        chercherPages(enfant, titres);
}

QStringList titresPages(QQuickWindow *fenetre)
{
    QStringList titres;
    chercherPages(fenetre->contentItem(), titres);
    return titres;
}

/// The title of the page shown last; empty while none is.
QString dernierePage(QQuickWindow *fenetre)
{
    const QStringList titres = titresPages(fenetre);
    return titres.isEmpty() ? QString() : titres.constLast();
}

/// A page title as the run's language shows it.
QString titre(const char *francais)
{
    return QCoreApplication::translate("Navigation", francais);
}

} // namespace

class TestFenetre : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire m_dossier;

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void demarreEtNavigueSansAvertissement()
    {
        kvtest::ChargeurQml collecte; // gathers every QML warning of the run
        const QString fichier = m_dossier.fichier("etat.json");
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kvtest::etatDemoJSON());
        f.close();

        Lanceur::Options options;
        options.instanceUnique = false;
        options.fichierEtat = fichier;
        Lanceur lanceur(options);
        QSignalSpy premiereImage(&lanceur, &Lanceur::premiereImage);
        QSignalSpy demarre(&lanceur, &Lanceur::demarre);
        QCOMPARE(lanceur.preparer(), std::optional<int>());
        QVERIFY(demarre.wait(10000));
        QCOMPARE(premiereImage.count(), 1);

        Partages &p = lanceur.partages();
        QCOMPARE(p.racine().contenu(), QStringLiteral("coque"));
        QCOMPARE(p.store().fichier(), fichier);
        // The state read is the demo's; start-up then completes the active
        // offer's sales method (its grid), and changes nothing else.
        Etat attendu = kvtest::etatDemo();
        attendu.frameworks = p.store().etat().frameworks;
        QCOMPARE(p.store().etat(), attendu);
        QCOMPARE(p.store().etat().frameworks.size(), kvtest::etatDemo().frameworks.size());
        QVERIFY(p.store().etat().frameworks.first().qualification.has_value());
        QCOMPARE(p.barreLaterale().nomProfil(), kvtest::etatDemo().reglages.commercial.nomComplet());
        auto *fenetre = qobject_cast<QQuickWindow *>(lanceur.qml().rootObjects().value(0));
        QVERIFY(fenetre);
        QCOMPARE(fenetre->title(), QStringLiteral("Korvalis"));
        QTRY_VERIFY(titresPages(fenetre).contains(titre("Aujourd'hui")));

        // The sidebar's entries each show their page.
        const QList<QPair<int, QString>> entrees{{int(SectionNav::Crm), titre("Pipeline")},
                                                 {int(SectionNav::Planning), titre("Planning")},
                                                 {int(SectionNav::MonOffre), titre("Mon écosystème")},
                                                 {int(SectionNav::Reglages), titre("Réglages")}};
        for (const auto &[section, titre] : entrees) {
            p.barreLaterale().choisir(section);
            QTRY_COMPARE(dernierePage(fenetre), titre);
        }
        // The menus and Back.
        p.commandes().commande(CommandesApp::Statistiques)->declencher();
        QTRY_COMPARE(dernierePage(fenetre), titre("Statistiques"));
        p.commandes().commande(CommandesApp::Retour)->declencher();
        QTRY_COMPARE(dernierePage(fenetre), titre("Réglages"));
        // The search: the Pipeline page and a toast.
        p.commandes().commande(CommandesApp::Rechercher)->declencher();
        QTRY_COMPARE(dernierePage(fenetre), titre("Pipeline"));
        // A call brings the return-to-call button.
        p.liens().dureeEcoulee = [] { return 754.0; };
        p.liens().definirEtatAppel(EtatSession::EnCours);
        QCOMPARE(p.barreLaterale().chrono(), QStringLiteral("12:34"));
        p.barreLaterale().actionAppel();
        QTRY_COMPARE(dernierePage(fenetre), titre("Appel en cours"));
        // In English, no French label is left on the shell (the user's own
        // data, from the demo state, stays as written).
        if (LangueApp::courante() == QLatin1String("en")) {
            const Etat &etat = p.store().etat();
            QCOMPARE(dernierePage(fenetre), QStringLiteral("Call in progress"));
            const QStringList francais = kvtest::textesFrancaisVisibles(fenetre->contentItem(), [&](const QString &t) {
                for (const OffreVente &o : etat.offres)
                    if (t.contains(o.nom))
                        return true;
                return t == etat.reglages.commercial.nomComplet() || t == etat.reglages.commercial.role;
            });
            QVERIFY2(francais.isEmpty(), qPrintable(francais.join(u'\n')));
            // The welcome screen of a workspace not yet set up, too.
            p.store().modifier([](Etat &e) { e.reglages.onboarde = false; });
            QTRY_COMPARE(p.racine().contenu(), QStringLiteral("onboarding"));
            QTest::qWait(400);
            const QStringList accueil = kvtest::textesFrancaisVisibles(fenetre->contentItem());
            QVERIFY2(accueil.isEmpty(), qPrintable(accueil.join(u'\n')));
            p.store().modifier([](Etat &e) { e.reglages.onboarde = true; });
            QTRY_COMPARE(p.racine().contenu(), QStringLiteral("coque"));
        }
        // A shared sheet opens over the window and closes.
        p.racine().ouvrirFeuille(Racine::Feuille::MesOffres);
        QCoreApplication::processEvents();
        p.racine().fermerFeuille();

        QCoreApplication::processEvents();
        QVERIFY2(collecte.avertissements().isEmpty(), qPrintable(collecte.avertissements().join('\n')));
    }
};

QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
