#include "app/navigation/Navigation.h"
#include "app/navigation/VuesPages.h"
#include "support/EnvironnementTest.h"

#include <QSignalSpy>
#include <QTest>
#include <QFile>

Q_DECLARE_METATYPE(Ecran)
Q_DECLARE_METATYPE(SectionNav)

namespace {

const QString vide;

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void normaliser_data()
    {
        QTest::addColumn<Ecran>("ecran");
        QTest::addColumn<Ecran>("attendu");
        const QString cycle = QStringLiteral("cycle");
        QTest::newRow("tableau") << Ecran::tableau() << Ecran::aujourdhui();
        QTest::newRow("analyse") << Ecran::analyse("ap_1") << Ecran::ficheAppel("ap_1");
        QTest::newRow("objections") << Ecran::objections() << Ecran::monOffre("objections");
        QTest::newRow("classement") << Ecran::classement() << Ecran::progression("classement");
        QTest::newRow("progresser") << Ecran::progresser() << Ecran::tableauDeBord();
        QTest::newRow("framework") << Ecran::framework() << Ecran::monOffre(cycle, "framework");
        QTest::newRow("qualification") << Ecran::qualification() << Ecran::monOffre(cycle, "qualification");
        QTest::newRow("ressources") << Ecran::ressources() << Ecran::monOffre("ressources");
        QTest::newRow("profils methode") << Ecran::profils("methode") << Ecran::monOffre(cycle, "framework");
        QTest::newRow("profils questions") << Ecran::profils("questions") << Ecran::monOffre(cycle, "framework");
        QTest::newRow("profils objections") << Ecran::profils("objections") << Ecran::monOffre("objections");
        QTest::newRow("profils clients") << Ecran::profils("clients") << Ecran::monOffre("clients");
        QTest::newRow("profils autre") << Ecran::profils("Clients") << Ecran::monOffre("entreprise");
        QTest::newRow("argumentaire") << Ecran::argumentaire("pitch", "x") << Ecran::monOffre(cycle, "argumentaire");
        QTest::newRow("monOffre argumentaire") << Ecran::monOffre("argumentaire", "s", "f")
                                               << Ecran::monOffre(cycle, "argumentaire");
        QTest::newRow("onglet inconnu") << Ecran::monOffre("tarifs", "framework", "f") << Ecran::monOffre("entreprise");
        QTest::newRow("accents comptent") << Ecran::monOffre("écosystème") << Ecran::monOffre("entreprise");
        QTest::newRow("cycle sous-onglet connu") << Ecran::monOffre(cycle, "etapes", "f") << Ecran::monOffre(cycle, "etapes");
        QTest::newRow("cycle sous-onglet inconnu") << Ecran::monOffre(cycle, "rythme", "f")
                                                   << Ecran::monOffre(cycle, "framework");
        QTest::newRow("relances sous-onglet connu") << Ecran::monOffre("relances", "activation", "f")
                                                    << Ecran::monOffre("relances", "activation");
        QTest::newRow("relances sous-onglet inconnu") << Ecran::monOffre("relances", "", "")
                                                      << Ecran::monOffre("relances", "rythme");
        QTest::newRow("autre onglet sans sous-onglet") << Ecran::monOffre("offre", "framework", "focus")
                                                       << Ecran::monOffre("offre");
        QTest::newRow("chiffres") << Ecran::progression("chiffres") << Ecran::tableauDeBord();
        QTest::newRow("progression connue") << Ecran::progression("moments") << Ecran::progression("moments");
        QTest::newRow("progression inconnue") << Ecran::progression("") << Ecran::progression("objectifs");
        QTest::newRow("fiche contact") << Ecran::ficheContact("ct_1") << Ecran::ficheContact("ct_1");
        QTest::newRow("nouvel appel") << Ecran::nouvelAppel("ct_1") << Ecran::nouvelAppel("ct_1");
        QTest::newRow("equipe") << Ecran::equipe("tableau") << Ecran::equipe("tableau");
    }

    void normaliser()
    {
        QFETCH(Ecran, ecran);
        QFETCH(Ecran, attendu);
        QCOMPARE(ecran.normaliser(), attendu);
        QCOMPARE(attendu.normaliser(), attendu);
    }

    void normaliserDeuxFoisNeChangeRien()
    {
        const QStringList textes{"", "cycle", "relances", "argumentaire", "chiffres", "objections", "clients",
                                 "questions", "classement", "framework", "rythme", "inconnu"};
        for (const QString &a : textes) {
            for (const QString &b : textes) {
                for (const Ecran &e : {Ecran::monOffre(a, b, a), Ecran::profils(a), Ecran::progression(a),
                                       Ecran::argumentaire(a, b)}) {
                    const Ecran une = e.normaliser();
                    QVERIFY2(une.normaliser() == une, qPrintable(e.description()));
                    QVERIFY(une.focus().isEmpty() || une.cas() != Ecran::Cas::MonOffre);
                }
            }
        }
    }

    void section_data()
    {
        QTest::addColumn<Ecran>("ecran");
        QTest::addColumn<SectionNav>("section");
        QTest::newRow("fiche appel") << Ecran::ficheAppel("a") << SectionNav::Appels;
        QTest::newRow("analyse") << Ecran::analyse("a") << SectionNav::Appels;
        QTest::newRow("exemplaire") << Ecran::exemplaire("a") << SectionNav::Appels;
        QTest::newRow("fiche contact") << Ecran::ficheContact("c") << SectionNav::Crm;
        QTest::newRow("agenda") << Ecran::agenda() << SectionNav::Planning;
        QTest::newRow("planning") << Ecran::planning() << SectionNav::Planning;
        QTest::newRow("objections") << Ecran::objections() << SectionNav::MonOffre;
        QTest::newRow("classement") << Ecran::classement() << SectionNav::Progresser;
        QTest::newRow("progresser") << Ecran::progresser() << SectionNav::TableauDeBord;
        QTest::newRow("tableau") << Ecran::tableau() << SectionNav::Aujourdhui;
        QTest::newRow("en appel") << Ecran::enAppel() << SectionNav::Aucune;
        QTest::newRow("nouvel appel") << Ecran::nouvelAppel() << SectionNav::Aucune;
        QTest::newRow("zivel") << Ecran::zivel() << SectionNav::Zivel;
        QTest::newRow("admin") << Ecran::admin() << SectionNav::Admin;
        QTest::newRow("equipe") << Ecran::equipe("x") << SectionNav::Equipe;
        QTest::newRow("reglages") << Ecran::reglages() << SectionNav::Reglages;
        QTest::newRow("relances") << Ecran::relances() << SectionNav::Relances;
    }

    void section()
    {
        QFETCH(Ecran, ecran);
        QFETCH(SectionNav, section);
        QCOMPARE(ecran.section(), section);
    }

    void cleHote()
    {
        // One view for every tab of the ecosystem page and of the progress
        // page, one key for the two planning pages.
        QCOMPARE(Ecran::monOffre("entreprise").cleHote(), Ecran::framework().cleHote());
        QCOMPARE(Ecran::objections().cleHote(), QStringLiteral("monOffre"));
        QCOMPARE(Ecran::classement().cleHote(), Ecran::progression("objectifs").cleHote());
        QCOMPARE(Ecran::agenda().cleHote(), Ecran::planning().cleHote());
        QVERIFY(Ecran::progresser().cleHote() != Ecran::progression("objectifs").cleHote());
        QVERIFY(Ecran::ficheContact("a").cleHote() != Ecran::ficheContact("b").cleHote());
        QCOMPARE(Ecran::analyse("a").cleHote(), Ecran::ficheAppel("a").cleHote());
        QVERIFY(Ecran::nouvelAppel().cleHote() != Ecran::nouvelAppel(QString()).cleHote());
        // A payload cannot forge the key of another page.
        QVERIFY(Ecran::ficheContact("a\", \"b").cleHote() != Ecran::ficheContact("a").cleHote());
        QVERIFY(Ecran::ficheAppel("x").cleHote() != Ecran::exemplaire("x").cleHote());
    }

    void egalite()
    {
        QVERIFY(Ecran::nouvelAppel() != Ecran::nouvelAppel(QString()));
        QVERIFY(Ecran::nouvelAppel("a") == Ecran::nouvelAppel("a"));
        QVERIFY(Ecran::monOffre("cycle", "framework", "x") != Ecran::monOffre("cycle", "framework", "y"));
        QVERIFY(Ecran::ficheAppel("a") != Ecran::analyse("a"));
    }

    void depart()
    {
        Navigation n(nullptr);
        QCOMPARE(n.ecran(), Ecran::aujourdhui());
        QVERIFY(n.historique().isEmpty());
        QVERIFY(!n.peutRevenir());
    }

    void allerEtRevenir()
    {
        Navigation n(nullptr);
        QSignalSpy changements(&n, &Navigation::ecranChange);
        n.aller(Ecran::aujourdhui());
        QCOMPARE(changements.count(), 0);
        QVERIFY(n.historique().isEmpty());

        n.aller(Ecran::monOffre("entreprise"));
        n.aller(Ecran::monOffre("cycle", "framework"));
        QCOMPARE(n.historique(), (QList<Ecran>{Ecran::aujourdhui(), Ecran::monOffre("entreprise")}));
        QCOMPARE(n.cleHote(), QStringLiteral("monOffre"));
        QCOMPARE(n.onglet(), QStringLiteral("cycle"));
        QCOMPARE(n.sousOnglet(), QStringLiteral("framework"));

        n.revenir();
        QCOMPARE(n.ecran(), Ecran::monOffre("entreprise"));
        n.revenir();
        QCOMPARE(n.ecran(), Ecran::aujourdhui());
        n.revenir();
        QCOMPARE(n.ecran(), Ecran::aujourdhui());
        n.revenir();
        QCOMPARE(n.ecran(), Ecran::aujourdhui());
        QVERIFY(n.historique().isEmpty());
    }

    void revenirNeTestePasLEgalite()
    {
        Navigation n(nullptr);
        n.aller(Ecran::crm());
        n.aller(Ecran::ficheContact("c"));
        n.definirHistorique({Ecran::ficheContact("c"), Ecran::crm()});
        n.definirEcran(Ecran::crm());
        n.revenir();
        QCOMPARE(n.ecran(), Ecran::crm());
        QCOMPARE(n.historique(), QList<Ecran>{Ecran::ficheContact("c")});
    }

    void historiquePlafonne()
    {
        Navigation n(nullptr);
        for (int i = 0; i < 60; ++i)
            n.aller(Ecran::ficheContact(QString::number(i)));
        QCOMPARE(n.historique().size(), Navigation::tailleHistorique);
        QCOMPARE(n.historique().first(), Ecran::ficheContact("9"));
        QCOMPARE(n.historique().last(), Ecran::ficheContact("58"));
        // A direct assignment is not capped.
        QList<Ecran> long_;
        for (int i = 0; i < 70; ++i)
            long_.append(Ecran::ficheAppel(QString::number(i)));
        n.definirHistorique(long_);
        QCOMPARE(n.historique().size(), 70);
    }

    void analyseRelanceLAnalyseEnAttente()
    {
        Navigation n(nullptr);
        QStringList relancees;
        n.definirRelanceAnalyse([&](const QString &id) { relancees.append(id); });
        n.aller(Ecran::analyse("ap_1"));
        QCOMPARE(n.ecran(), Ecran::ficheAppel("ap_1"));
        QCOMPARE(n.historique(), QList<Ecran>{Ecran::aujourdhui()});
        // Asked again while the sheet is shown: restarted, nothing pushed.
        n.aller(Ecran::analyse("ap_1"));
        QCOMPARE(relancees, (QStringList{"ap_1", "ap_1"}));
        QCOMPARE(n.historique().size(), 1);
        QCOMPARE(n.page(), QStringLiteral("ficheAppel"));
        QCOMPARE(n.identifiant(), QStringLiteral("ap_1"));
    }

    void chaquePageAUneVueLivree()
    {
        // Every page resolves to a QML file compiled into the program, and the
        // current page's view follows the navigation.
        for (Ecran::Cas cas : Ecran::tousLesCas()) {
            const QUrl vue = VuesPages::vue(cas);
            QCOMPARE(vue.scheme(), QStringLiteral("qrc"));
            QVERIFY2(QFile::exists(QLatin1Char(':') + vue.path()), qPrintable(vue.toString()));
        }
        Navigation navigation(nullptr);
        QSignalSpy change(&navigation, &Navigation::ecranChange);
        navigation.aller(Ecran::crm());
        QCOMPARE(change.count(), 1);
        QCOMPARE(navigation.vuePage(), VuesPages::vue(Ecran::Cas::Crm));
    }

    void recherche()
    {
        Navigation n(nullptr);
        QStringList toasts;
        auto informer = [&](const QString &m) { toasts.append(m); };
        ouvrirRecherche(n, informer);
        QCOMPARE(n.ecran(), Ecran::crm());
        QCOMPARE(n.historique().size(), 1);
        ouvrirRecherche(n, informer);
        QCOMPARE(n.historique().size(), 1);
        QCOMPARE(toasts.size(), 2);
        QVERIFY(toasts.first().startsWith(QStringLiteral("La palette ")));
        QVERIFY(toasts.first().endsWith(QStringLiteral(" arrive bientôt. En attendant, cherchez vos contacts ici.")));
    }
};

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
