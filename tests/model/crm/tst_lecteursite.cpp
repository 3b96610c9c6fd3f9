// Typed site addresses made into web addresses, and the test-mode reading of
// a company site; the register records read back from JSON.

#include "model/crm/LecteurSite.h"
#include "model/crm/RegistreDetecte.h"
#include "ground/DocumentJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstLecteurSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void adresses_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("attendu"); // empty: refused
        QTest::newRow("domaine nu") << "  ordival.fr " << "https://ordival.fr";
        QTest::newRow("http gardé") << "HTTP://ordival.fr/a" << "http://ordival.fr/a";
        QTest::newRow("chemin") << "www.ordival.fr/equipe" << "https://www.ordival.fr/equipe";
        QTest::newRow("espace") << "ordival .fr" << "";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("sans point") << "ordival" << "";
        QTest::newRow("point final") << "ordival.fr." << "";
        QTest::newRow("autre schéma") << "ftp://ordival.fr" << "";
    }

    void adresses()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, attendu);
        const std::optional<QUrl> url = LecteurSite::normaliserAdresse(saisie);
        QCOMPARE(url ? url->toString() : QString(), attendu);
    }

    void pagesDemo()
    {
        const LecteurSite::PagesLues lues = LecteurSite::pagesDemo(QStringLiteral("sobrelia.example"));
        QCOMPARE(lues.pages, (QStringList{"https://sobrelia.example/", "https://sobrelia.example/actualites",
                                          "https://sobrelia.example/carrieres"}));
        QVERIFY(lues.texte.startsWith(QStringLiteral("Site : https://sobrelia.example/\n\nPAGE : https://sobrelia.example/\n")));
        QVERIFY(lues.texte.contains(QStringLiteral("50 collaborateurs")));
        QVERIFY(!lues.texte.contains(QStringLiteral("200 salariés")));
        for (const QString &p : lues.pages)
            QVERIFY(lues.texte.contains(QStringLiteral("PAGE : ") + p + QLatin1Char('\n')));
        QVERIFY_THROWS_EXCEPTION(LecteurSite::Erreur, LecteurSite::pagesDemo(QStringLiteral("pas un site")));
    }

    void registresLus()
    {
        const std::optional<RegistreDetecte> d = lireJSON<RegistreDetecte>(QByteArray(R"({"confiance":"0,7"})"));
        QVERIFY(d);
        QCOMPARE(d->registre, QStringLiteral("inconnu"));
        QVERIFY(d->raison.isEmpty() && !d->sansObjet && !d->depuisMs);
        const std::optional<RegistreEffectif> e = lireJSON<RegistreEffectif>(QByteArray(R"({"source":"appel","valeur":"tu"})"));
        QCOMPARE(e->choix, QStringLiteral("auto"));
        QCOMPARE(RegistreEffectif::parDefaut().valeur, QStringLiteral("vous"));
        QCOMPARE(RegistreEffectif::parDefaut().libelle, QStringLiteral("Vouvoiement"));
    }
};

QTEST_GUILESS_MAIN(TstLecteurSite)
#include "tst_lecteursite.moc"
