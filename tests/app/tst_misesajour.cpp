#include "store/MinuteurManuel.h"
#include "app/system/MiseAJourRequise.h"
#include "app/system/MisesAJour.h"
#include "platform/CadreMisesAJourFactice.h"
#include "ground/PreferencesMemoire.h"
#include "support/EnvironnementTest.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QProcessEnvironment env(std::initializer_list<std::pair<QString, QString>> variables)
{
    QProcessEnvironment e;
    for (const auto &[nom, valeur] : variables)
        e.insert(nom, valeur);
    return e;
}

struct Banc
{
    CadreMisesAJourFactice cadre;
    LiensServices liens;
    PreferencesMemoire preferences;
    MinuteurManuel *report = nullptr;
    std::unique_ptr<MisesAJour> maj;
    QStringList toasts;

    explicit Banc(QProcessEnvironment e = {})
    {
        MisesAJour::Configuration c;
        c.environnement = e;
        c.cle = QStringLiteral("cle-publique");
        c.flux = QStringLiteral("https://korvalis.io/flux.xml");
        auto m = std::make_unique<MinuteurManuel>();
        report = m.get();
        maj = std::make_unique<MisesAJour>(cadre, liens, preferences, c, std::move(m));
        maj->definirInformer([this](const QString &t) { toasts.append(t); });
    }
};

} // namespace

class TestMisesAJour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void raisonCoupure_data()
    {
        QTest::addColumn<QProcessEnvironment>("environnement");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("flux");
        QTest::addColumn<QString>("raison");
        const QString cle = "AbCd";
        const QString flux = "https://korvalis.io/flux.xml";
        QTest::newRow("rien ne coupe") << env({}) << false << cle << flux << QString();
        QTest::newRow("session de test") << env({{"KV_TEST_SESSION", ""}}) << false << cle << flux
                                         << "mode outillé (KV_TEST_SESSION)";
        QTest::newRow("ordre de la liste") << env({{"KV_TEST_ANGLAIS", "1"}, {"KV_CAPTURES", "1"}}) << false << cle
                                           << flux << "mode outillé (KV_CAPTURES)";
        QTest::newRow("KV_PERF ne coupe pas") << env({{"KV_PERF", "1"}}) << false << cle << flux << QString();
        QTest::newRow("debug") << env({}) << true << cle << flux << "build Debug (KV_MISES_A_JOUR=1 pour essayer)";
        QTest::newRow("debug autorisé") << env({{"KV_MISES_A_JOUR", "1"}}) << true << cle << flux << QString();
        QTest::newRow("debug mal autorisé") << env({{"KV_MISES_A_JOUR", "true"}}) << true << cle << flux
                                            << "build Debug (KV_MISES_A_JOUR=1 pour essayer)";
        QTest::newRow("clé non développée") << env({}) << false << "$(CLE_EDDSA)" << flux
                                            << "clé publique EdDSA absente (KV_MISES_A_JOUR_CLE)";
        QTest::newRow("clé et flux absents") << env({}) << false << " \n" << QString()
                                             << "clé publique EdDSA absente (KV_MISES_A_JOUR_CLE)";
        QTest::newRow("flux sans schéma") << env({}) << false << cle << "korvalis.io/flux.xml"
                                          << "adresse du flux absente (KV_MISES_A_JOUR_FLUX)";
    }

    void raisonCoupure()
    {
        QFETCH(QProcessEnvironment, environnement);
        QFETCH(bool, debug);
        QFETCH(QString, cle);
        QFETCH(QString, flux);
        QFETCH(QString, raison);
        const std::optional<QString> obtenue = MisesAJour::raisonCoupure(
            environnement, debug, cle, flux.isNull() ? std::nullopt : std::optional<QString>(flux));
        QCOMPARE(obtenue.value_or(QString()), raison);
    }

    void libelleVersion()
    {
        QCOMPARE(MisesAJour::libelleVersion(QVariantMap{{"CFBundleShortVersionString", "1.4.2"},
                                                        {"CFBundleVersion", "318"}}),
                 QStringLiteral("Version 1.4.2 (build 318)"));
        QCOMPARE(MisesAJour::libelleVersion(QVariantMap{{"CFBundleVersion", 318}}),
                 QStringLiteral("Version ? (build ?)"));
        QCOMPARE(MisesAJour::libelleVersion(std::nullopt), QStringLiteral("Version ? (build ?)"));
    }

    void coupeeEnModeOutille()
    {
        Banc b(env({{"KV_TEST_SESSION", "1"}}));
        b.maj->demarrer();
        QVERIFY(!b.maj->actif());
        QCOMPARE(b.maj->raisonTexte(), QStringLiteral("mode outillé (KV_TEST_SESSION)"));
        QCOMPARE(b.cadre.demarrages, 0);
        b.maj->verifierMaintenant();
        QCOMPARE(b.toasts, QStringList{"Les mises à jour automatiques ne sont pas actives sur cette version."});
        QCOMPARE(b.cadre.verificationsUtilisateur, 0);
    }

    void refusDuCadre()
    {
        Banc b;
        b.cadre.echecDemarrage = ErreurPlateforme{"pas de paquet"};
        b.maj->demarrer();
        QVERIFY(!b.maj->actif());
        QCOMPARE(b.maj->raisonTexte(), QStringLiteral("factice refuse de démarrer : pas de paquet"));
        b.maj->verifierMaintenant();
        QCOMPARE(b.toasts.size(), 1);
    }

    void demarreUneFois()
    {
        Banc b;
        b.cadre.date = QDateTime(QDate(2026, 11, 30), QTime(8, 0));
        b.maj->demarrer();
        b.maj->demarrer();
        QCOMPARE(b.cadre.demarrages, 1);
        QVERIFY(b.maj->actif());
        QCOMPARE(b.maj->derniereVerification(), b.cadre.date);
        b.maj->verifierMaintenant();
        QCOMPARE(b.cadre.verificationsUtilisateur, 1);
    }

    void verificationsPendantUnAppel()
    {
        Banc b;
        b.maj->demarrer();
        b.liens.definirEtatAppel(EtatSession::EnCours);
        QVERIFY(!b.cadre.verifier(true)); // scheduled: refused
        QVERIFY(b.cadre.verifier(false)); // asked by the user: runs
        b.liens.definirEtatAppel(EtatSession::Inactif);
        QVERIFY(b.cadre.verifier(true));
    }

    void versionPreteHorsAppelPuisPendant()
    {
        Banc b;
        b.maj->demarrer();
        b.cadre.annoncer("2.1");
        QCOMPARE(b.maj->versionPreteTexte(), QStringLiteral("2.1"));
        b.maj->verifierMaintenant();
        QCOMPARE(b.maj->alerteVersion(), QStringLiteral("2.1"));
        b.maj->plusTard();
        QVERIFY(b.maj->alerteVersion().isEmpty());
        QCOMPARE(b.cadre.installations, 0);

        b.liens.definirEtatAppel(EtatSession::Pause);
        b.maj->verifierMaintenant();
        QCOMPARE(b.toasts, QStringList{"La version 2.1 est prête. Elle s'installera à la fermeture de l'app, "
                                       "après votre appel."});
        QCOMPARE(b.cadre.verificationsUtilisateur, 0);

        b.liens.definirEtatAppel(EtatSession::Inactif);
        b.maj->verifierMaintenant();
        b.maj->redemarrerMaintenant();
        QCOMPARE(b.cadre.installations, 1);
    }

    void installationReporteeApresLAppel()
    {
        Banc b;
        b.maj->demarrer();
        b.liens.definirEtatAppel(EtatSession::EnCours);
        // The relaunch the framework wants during the call is kept.
        int relances = 0;
        QVERIFY(b.cadre.reporterRelance([&] { ++relances; }));
        b.liens.definirEtatAppel(EtatSession::Termine);
        QVERIFY(b.report->actif());
        QCOMPARE(b.report->dernierDelai, 5000);
        // A new call within the 5 seconds postpones it again.
        b.liens.definirEtatAppel(EtatSession::Connexion);
        QVERIFY(!b.report->actif());
        b.liens.definirEtatAppel(EtatSession::Termine);
        b.report->declencher();
        QCOMPARE(relances, 1);
        QCOMPARE(b.maj->report().nombreEnAttente(), 0);
        // Outside a call the framework relaunches by itself.
        QVERIFY(!b.cadre.reporterRelance([] {}));
    }

    void installationSeule()
    {
        Banc b;
        QDateTime maintenant(QDate(2026, 12, 1), QTime(10, 0));
        b.maj->definirHorloge([&] { return maintenant; });
        b.maj->demarrer();
        const QDateTime depuis = maintenant.addSecs(-1800);
        b.maj->installerSiSeule(depuis); // nothing ready
        b.cadre.annoncer("3.0");
        b.maj->installerSiSeule(std::nullopt);
        b.maj->installerSiSeule(maintenant.addSecs(-1799));
        b.liens.definirEtatAppel(EtatSession::EnCours);
        b.maj->installerSiSeule(depuis);
        QCOMPARE(b.cadre.installations, 0);
        b.liens.definirEtatAppel(EtatSession::Inactif);
        b.maj->installerSiSeule(depuis);
        QCOMPARE(b.cadre.installations, 1);
        QVERIFY(b.preferences.booleen(MisesAJour::cleRelanceDiscrete));
        b.maj->installerSiSeule(depuis);
        QCOMPARE(b.cadre.installations, 1);
    }

    void comparerVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("resultat");
        QTest::newRow("1.9 < 1.10") << "1.9" << "1.10" << -1;
        QTest::newRow("1.10 > 1.9") << "1.10" << "1.9" << 1;
        QTest::newRow("1.2 = 1.2.0") << "1.2" << "1.2.0" << 0;
        QTest::newRow("1.2 < 1.2.1") << "1.2" << "1.2.1" << -1;
        QTest::newRow("beta") << "2.0-beta" << "2.0" << 0;
        QTest::newRow("points vides") << "1..2" << "1.2" << 0;
        QTest::newRow("illisible") << "x.3" << "0.3" << 0;
        QTest::newRow("trop grand") << "99999999999999999999.1" << "0.1" << 0;
    }

    void comparerVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, resultat);
        QCOMPARE(VersionRequise::comparer(a, b), resultat);
    }

    void depuisEtatServeur()
    {
        auto etat = [](const JSONValeur &mac) {
            return JSONValeur::objet({{"versionsMin", JSONValeur::objet({{"mac", mac}})}});
        };
        const std::optional<VersionRequise> r = VersionRequise::depuisEtatServeur(etat("1.10"), "1.9");
        QVERIFY(r);
        QCOMPARE(r->minimum, QStringLiteral("1.10"));
        QCOMPARE(r->actuelle, QStringLiteral("1.9"));
        QCOMPARE(r->lien, VersionRequise::pageTelechargement());
        QCOMPARE(r->message, QStringLiteral("Mettez à jour Korvalis pour continuer."));
        QVERIFY(!VersionRequise::depuisEtatServeur(etat("1.9"), "1.10"));
        QVERIFY(!VersionRequise::depuisEtatServeur(etat(""), "0"));
        QVERIFY(!VersionRequise::depuisEtatServeur(etat(2), "0"));
        QVERIFY(!VersionRequise::depuisEtatServeur(JSONValeur::objet({{"versionsMin", JSONValeur::objet({})}}), "0"));
        QVERIFY(!VersionRequise::depuisEtatServeur(JSONValeur("etat"), "0"));
    }

    void depuisErreurServeur()
    {
        const JSONValeur details = JSONValeur::objet(
            {{"error", JSONValeur::objet({{"version_min", "2.0"}, {"lien", "https://exemple.fr/dl"}})}});
        std::optional<VersionRequise> r =
            VersionRequise::depuisErreurServeur("mise_a_jour_requise", "Trop ancien", details, "1.4");
        QVERIFY(r);
        QCOMPARE(*r, (VersionRequise{"2.0", "1.4", "https://exemple.fr/dl", "Trop ancien"}));
        r = VersionRequise::depuisErreurServeur("mise_a_jour_requise", "m", JSONValeur::objet({{"error", "x"}}), "1.4");
        QCOMPARE(*r, (VersionRequise{"", "1.4", VersionRequise::pageTelechargement(), "m"}));
        r = VersionRequise::depuisErreurServeur("mise_a_jour_requise", "m", std::nullopt, "1.4");
        QCOMPARE(r->minimum, QString());
        QVERIFY(!VersionRequise::depuisErreurServeur("session_expiree", "m", details, "1.4"));
    }

    void bandeau()
    {
        MiseAJourRequise m(nullptr);
        QSignalSpy requise(&m, &MiseAJourRequise::requiseChange);
        int verifications = 0;
        QList<QUrl> ouverts;
        m.definirActions([&] { ++verifications; }, [&](const QUrl &u) { ouverts.append(u); });
        QVERIFY(!m.bandeauVisible());
        const VersionRequise v{"2.0", "1.4", "https://korvalis.io/telecharger/", "m"};
        m.evaluer(v);
        QVERIFY(m.bandeauVisible());
        QCOMPARE(m.corps(), QStringLiteral("Cette version (1.4) n'est plus prise en charge. Installez la 2.0 ou plus "
                                           "récente pour continuer vos appels."));
        m.replier();
        QVERIFY(!m.bandeauVisible());
        m.evaluer(v); // the same again: unfolds without publishing anew
        QVERIFY(m.bandeauVisible());
        QCOMPARE(requise.count(), 1);
        m.mettreAJour();
        m.telecharger();
        QCOMPARE(verifications, 1);
        QCOMPARE(ouverts, QList<QUrl>{QUrl("https://korvalis.io/telecharger/")});

        m.evaluer(VersionRequise{"", "1.4", "pas une adresse", "m"});
        QCOMPARE(requise.count(), 2);
        QVERIFY(m.corps().contains(QStringLiteral("Installez la dernière version")));
        m.telecharger();
        QCOMPARE(ouverts.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMisesAJour)
#include "tst_misesajour.moc"
