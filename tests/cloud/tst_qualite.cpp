// The queue of service reports and rows for the backend: throttling, bounds,
// the file that survives a restart, what stays queued and what is dropped,
// and rows that only ever leave under their own account's session.

#include "BancCloud.h"

#include "cloud/Qualite.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kvtest;

class TestQualite : public QObject
{
    Q_OBJECT

    struct Banc
    {
        BancCloud cloud;
        QTemporaryDir dossier;
        std::unique_ptr<Qualite> qualite;
        Banc() { recommencer(); }
        /// A new run: the throttle is forgotten, the queue is read from its file.
        void recommencer()
        {
            qualite = std::make_unique<Qualite>(Qualite::Voisins{[this] { return cloud.client.get(); },
                                                                 [this] { return dossier.filePath("cloud"); },
                                                                 [this] { return cloud.horloge; }});
        }
        QString fichier() const { return dossier.filePath("cloud/file-qualite.json"); }
        void attendreFlush()
        {
            QSignalSpy spy(qualite.get(), &Qualite::fileVidee);
            qualite->viderFile();
            if (qualite->enCours())
                QVERIFY(spy.wait(10000));
        }
    };

private Q_SLOTS:
    void limitesDuSignalement();
    void signalementHorsConnexionIgnore();
    void detailsTropLongsEtFileBornee();
    void envoiEtFichierSupprime();
    void quiResteEnFile_data();
    void quiResteEnFile();
    void survitAuRedemarrage();
    void jamaisSousUnAutreCompte();
};

void TestQualite::limitesDuSignalement()
{
    Banc b;
    b.cloud.connecter(QStringLiteral("u1"));
    b.cloud.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->couper(); // keep everything queued
        return true;
    };
    QVERIFY(b.qualite->signaler("analyse_echec", "a"));
    b.cloud.horloge = b.cloud.horloge.addSecs(59);
    QVERIFY(!b.qualite->signaler("analyse_echec", "b"));
    b.cloud.horloge = b.cloud.horloge.addSecs(2);
    QVERIFY(b.qualite->signaler("analyse_echec", "c"));
    // 20 per rolling hour, whatever the type.
    for (int i = 0; i < 18; ++i)
        QVERIFY(b.qualite->signaler(QStringLiteral("type%1").arg(i), "x"));
    QVERIFY(!b.qualite->signaler("type_21", "x"));
    b.cloud.horloge = b.cloud.horloge.addSecs(3600);
    QVERIFY(b.qualite->signaler("type_21", "x"));
    QCOMPARE(b.qualite->file().size(), 21);
    const JSONValeur ligne = b.qualite->file().first().ligne;
    QCOMPARE(QString::fromUtf8(ligne.donneesJSON()),
             QStringLiteral(R"({"details":{},"message":"a","source":"app","type":"analyse_echec"})"));
    QCOMPARE(b.qualite->file().first().compte, std::optional(QStringLiteral("u1")));
}

void TestQualite::signalementHorsConnexionIgnore()
{
    Banc b;
    QVERIFY(!b.qualite->signaler("synchro_echec", "x"));
    QVERIFY(b.qualite->file().isEmpty());
    QVERIFY(!QFile::exists(b.fichier()));
}

void TestQualite::detailsTropLongsEtFileBornee()
{
    Banc b;
    b.cloud.connecter(QStringLiteral("u1"));
    b.cloud.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(503, "{}");
        return true;
    };
    QVERIFY(b.qualite->signaler(QString(80, 'T'), QString(3000, 'm'), {{"extrait", QString(25000, 'x')}}));
    const JSONValeur ligne = b.qualite->file().first().ligne;
    QCOMPARE(ligne.valeur("details")->donneesJSON(), QByteArray(R"({"tronque":true})"));
    QCOMPARE(ligne.valeur("type")->texte().size(), 60);
    QCOMPARE(ligne.valeur("message")->texte().size(), 2000);
    for (int i = 0; i < 200; ++i)
        b.qualite->mettreEnFile({"retours_aides", JSONValeur::objet({{"n", i}}), QStringLiteral("compte_id,aide_id"), {}});
    QCOMPARE(b.qualite->file().size(), 200);
    QCOMPARE(b.qualite->file().first().ligne.valeur("n")->nombre(), std::optional<qint64>(0));
    QCOMPARE(b.qualite->file().last().ligne.valeur("n")->nombre(), std::optional<qint64>(199));
}

void TestQualite::envoiEtFichierSupprime()
{
    Banc b;
    b.cloud.connecter(QStringLiteral("u1"));
    b.qualite->mettreEnFile({"retours_aides", JSONValeur::objet({{"aide_id", "a1"}}), QStringLiteral("compte_id,aide_id"), {}});
    QVERIFY(b.qualite->signaler("relais_claude", "coupé"));
    QVERIFY(QFile::exists(b.fichier()));
    QTRY_COMPARE_WITH_TIMEOUT(b.cloud.backend.ecritures.size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!b.qualite->enCours(), 10000);
    QVERIFY(b.qualite->file().isEmpty());
    QVERIFY(!QFile::exists(b.fichier()));
    const RequeteHttp &premiere = b.cloud.backend.serveur.requetes().first();
    QCOMPARE(premiere.chemin, QByteArray("/rest/v1/retours_aides?on_conflict=compte_id,aide_id"));
    QCOMPARE(premiere.entete("prefer"), QByteArray("return=minimal,resolution=merge-duplicates"));
    QCOMPARE(b.cloud.backend.ecritures.last().first, QStringLiteral("erreurs_service"));
}

void TestQualite::quiResteEnFile_data()
{
    QTest::addColumn<int>("statut"); // 0: connection cut
    QTest::addColumn<bool>("garde");
    QTest::newRow("réseau") << 0 << true;
    QTest::newRow("503") << 503 << true;
    QTest::newRow("500") << 500 << true;
    QTest::newRow("408") << 408 << true;
    QTest::newRow("429") << 429 << true;
    QTest::newRow("409 refus définitif") << 409 << false;
    QTest::newRow("400 refus définitif") << 400 << false;
}

void TestQualite::quiResteEnFile()
{
    QFETCH(int, statut);
    QFETCH(bool, garde);
    Banc b;
    b.cloud.connecter(QStringLiteral("u1"));
    b.cloud.backend.avant = [&](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!r.chemin.startsWith("/rest/v1/erreurs_service"))
            return false;
        if (statut == 0)
            rep->couper();
        else
            rep->repondre(statut, R"({"code":"23505","message":"duplicate key"})");
        return true;
    };
    b.qualite->mettreEnFile({"erreurs_service", JSONValeur::objet({{"n", 1}}), std::nullopt, {}});
    b.qualite->mettreEnFile({"retours_aides", JSONValeur::objet({{"n", 2}}), std::nullopt, {}});
    b.attendreFlush();
    QTRY_VERIFY_WITH_TIMEOUT(!b.qualite->enCours(), 10000);
    if (garde) {
        // The row stays first, and the flush stopped there.
        QCOMPARE(b.qualite->file().size(), 2);
        QCOMPARE(b.qualite->file().first().table, QStringLiteral("erreurs_service"));
        QVERIFY(b.cloud.backend.ecritures.isEmpty());
        QVERIFY(b.cloud.client->session());
    } else {
        QCOMPARE(b.qualite->file().size(), 0);
        QCOMPARE(b.cloud.backend.ecritures.size(), 1);
    }
}

void TestQualite::survitAuRedemarrage()
{
    Banc b;
    b.cloud.connecter(QStringLiteral("u1"));
    b.cloud.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->couper();
        return true;
    };
    QVERIFY(b.qualite->signaler("transcription_coupee", "x"));
    b.qualite->mettreEnFile({"retours_aides", JSONValeur::objet({{"aide_id", "a"}}), QStringLiteral("compte_id,aide_id"), {}});
    b.attendreFlush();
    QTRY_VERIFY_WITH_TIMEOUT(!b.qualite->enCours(), 10000);
    const QList<Qualite::Envoi> avant = b.qualite->file();
    b.recommencer();
    QCOMPARE(b.qualite->file(), avant);
    b.cloud.backend.avant = nullptr;
    b.attendreFlush();
    QTRY_COMPARE_WITH_TIMEOUT(b.cloud.backend.ecritures.size(), 2, 10000);
    QCOMPARE(b.cloud.backend.ecritures.first().first, QStringLiteral("erreurs_service"));
}

void TestQualite::jamaisSousUnAutreCompte()
{
    Banc b;
    b.cloud.connecter(QStringLiteral("u1"));
    b.cloud.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->couper();
        return true;
    };
    QVERIFY(b.qualite->signaler("analyse_echec", "de u1"));
    b.attendreFlush();
    QTRY_VERIFY_WITH_TIMEOUT(!b.qualite->enCours(), 10000);
    b.cloud.backend.avant = nullptr;
    b.cloud.connecter(QStringLiteral("u2"));
    b.cloud.horloge = b.cloud.horloge.addSecs(61);
    QVERIFY(b.qualite->signaler("analyse_echec", "de u2"));
    QTRY_COMPARE_WITH_TIMEOUT(b.cloud.backend.ecritures.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!b.qualite->enCours(), 10000);
    QVERIFY(b.cloud.backend.ecritures.first().second.contains("de u2"));
    QCOMPARE(b.qualite->file().size(), 1);
    QCOMPARE(b.qualite->file().first().compte, std::optional(QStringLiteral("u1")));
    // u1 signs in again: its row leaves, under its own token.
    const SessionAuth s1 = b.cloud.connecter(QStringLiteral("u1"));
    b.attendreFlush();
    QTRY_COMPARE_WITH_TIMEOUT(b.cloud.backend.ecritures.size(), 2, 10000);
    QVERIFY(b.cloud.backend.ecritures.last().second.contains("de u1"));
    QCOMPARE(b.cloud.backend.serveur.requetes().last().entete("authorization"), "Bearer " + s1.accessToken.toUtf8());
}

QTEST_GUILESS_MAIN(TestQualite)
#include "tst_qualite.moc"
