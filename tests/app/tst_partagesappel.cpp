// The call session among the application's shared instances: built once with
// the store, closing at once a call a crash left in progress, and followed by
// the shell through its links (phase, time, end before a quit). A signed-in
// account's real call streams with the backend's short-lived credential, and
// the report of its cut reaches the backend's table.

#include "app/LiensServices.h"
#include "app/Partages.h"
#include "call/SessionAppel.h"
#include "call/aide/AidesEnAppel.h"
#include "cloud/Qualite.h"
#include "cloud/compte/Compte.h"
#include "cloud/synchro/Synchro.h"
#include "ground/Preferences.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "support/BackendLocal.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"
#include "support/ServeurPulseLocal.h"
#include "support/ServeurWebSocketLocal.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTest>

class TstPartagesAppel : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire maison;

private Q_SLOTS:
    void initTestCase()
    {
        // The session writes a preference: into the test's own folders.
        kvtest::preparerEnvironnement();
        // No secret service is reachable: the account's session stays in
        // memory and the user's own keyring is never touched.
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + maison.fichier(QStringLiteral("aucun-bus"))).toUtf8());
    }

    void sessionPartageeEtSuivieParLeShell()
    {
        Etat e = kvtest::etatDemo();
        Appel interrompu;
        interrompu.id = QStringLiteral("ap_crash");
        interrompu.statut = QStringLiteral("en_cours");
        interrompu.debut = QStringLiteral("2020-01-01T10:00:00.000Z");
        interrompu.majLe = interrompu.debut;
        Segment s;
        s.id = QStringLiteral("sg1");
        s.texte = QStringLiteral("Bonjour");
        s.finMs = 1200;
        interrompu.transcript = {s};
        e.appels.append(interrompu);

        Partages partages;
        auto store = std::make_unique<Store>();
        store->remplacerEtat(e);
        partages.installerStore(std::move(store));
        SessionAppel &session = partages.sessionAppel();
        QCOMPARE(&partages.sessionAppel(), &session);
        // The call the crash left behind was closed for its analysis.
        QCOMPARE(partages.store().appel(QStringLiteral("ap_crash"))->statut, QStringLiteral("analyse_en_cours"));

        session.avecRaccourcis = false; // no X display to hold shortcuts on
        ConfigAppel c;
        c.source = QStringLiteral("demo");
        session.demarrer(c);
        QCOMPARE(session.etat(), EtatSession::EnCours);
        QCOMPARE(partages.liens().etatAppel(), EtatSession::EnCours);
        // The synchroniser leaves the live call alone until it ends.
        QVERIFY(partages.synchro().disque().pointsAppels.contains(session.appelIdTexte()));
        QVERIFY(partages.liens().dureeEcoulee);
        QTRY_VERIFY(partages.liens().dureeEcoulee() > 0.05);

        bool fini = false;
        partages.liens().terminerAppel([&] { fini = true; });
        QVERIFY(fini);
        QCOMPARE(partages.liens().etatAppel(), EtatSession::Termine);
        QCOMPARE(partages.store().appel(session.appelIdTexte())->statut, QStringLiteral("analyse_en_cours"));
        QVERIFY(!partages.synchro().disque().pointsAppels.contains(session.appelIdTexte()));
    }

    void appelDemoAideEtRecapDeDemonstration()
    {
        // Without an account or a key, the AI answers in demo mode: the
        // demo call's price objection gets its automatic help, the help is
        // kept with the call, and the end-of-call recap is written.
        Partages partages;
        auto store = std::make_unique<Store>();
        store->remplacerEtat(kvtest::etatDemo());
        partages.installerStore(std::move(store));
        SessionAppel &session = partages.sessionAppel();
        session.avecRaccourcis = false;
        session.vitesseDemo = 40;
        ConfigAppel c;
        c.source = QStringLiteral("demo");
        session.demarrer(c);
        QTRY_COMPARE_WITH_TIMEOUT(session.codeTranscription(), QStringLiteral("demo_fini"), 20000);
        QVERIFY(!session.detections().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(session.aides()->aides().cbegin(), session.aides()->aides().cend(),
                                             [](const AideLive &a) {
                                                 return a.tache == QLatin1String("objection") && a.automatique
                                                        && a.statut == AideLive::Statut::Ok;
                                             }),
                                 15000);
        session.terminer();
        const Appel a = *partages.store().appel(session.appelIdTexte());
        QVERIFY(!a.aides.isEmpty());
        QCOMPARE(a.aides.first().tache, QStringLiteral("objection"));
        QVERIFY(session.syntheseFin().has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!session.syntheseFin()->enCours, 15000);
        QVERIFY(session.syntheseFin()->recap.has_value());
        QVERIFY(!session.syntheseFin()->objections.isEmpty());
    }

    void appelReelDuCompteConnecte()
    {
        kvtest::ServeurPulseLocal pulse;
        QVERIFY2(pulse.disponible(), "pulseaudio est nécessaire (scripts/setup.sh)");
        kvtest::ServeurWebSocketLocal stt;
        QVERIFY(pulse.demarrer() && stt.demarrer());
        // The application's capture reaches the test's sound server.
        qputenv("PULSE_SERVER", pulse.adresse().toUtf8());
        kvtest::BackendLocal backend;
        QVERIFY(backend.demarrer());
        backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
        backend.reponsesRpc.insert(QStringLiteral("mon_compte"),
                                   R"({"compte":{"id":"u1","email":"ana@exemple.fr","nom":"Ana Lopez","langue":"fr"}})");
        QList<QJsonObject> demandes;
        backend.fonction = [&demandes](const QString &nom, const QString &compteId,
                                       const QJsonObject &corps) -> std::optional<QPair<int, QByteArray>> {
            if (nom != QLatin1String("transcription-jeton") || compteId != QLatin1String("u1"))
                return std::nullopt;
            demandes.append(corps);
            return QPair<int, QByteArray>(200, R"({"access_token":"jeton-court","session_id":"s-42"})");
        };

        Partages p;
        p.preferences().definir(QStringLiteral("KVSupabaseURL"), backend.url());
        p.preferences().definir(QStringLiteral("KVSupabaseAnonKey"), QStringLiteral("cle-publique"));
        p.preferences().definir(QStringLiteral("KVDeepgramURL"), stt.url(QStringLiteral("/v1/listen")).toString());
        auto store = std::make_unique<Store>();
        store->remplacerEtat(kvtest::etatDemo());
        p.installerStore(std::move(store));
        // Reports an earlier run left queued in the test data folder stay out of this one.
        QFile::remove(QDir(p.espaces().dossierActif()).filePath(QStringLiteral("cloud/") + Qualite::nomFichier));
        std::optional<Resultat<Rien>> connexion;
        p.compte().connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"),
                             [&connexion](Resultat<Rien> r) { connexion.emplace(std::move(r)); });
        QTRY_VERIFY(connexion);
        QVERIFY(connexion->ok());
        QTRY_VERIFY(p.compte().estConnecte());

        SessionAppel &session = p.sessionAppel();
        session.avecRaccourcis = false;
        ConfigAppel c;
        c.source = QStringLiteral("micro+mac");
        c.aidesTempsReel = true;
        session.demarrer(c);
        QTRY_COMPARE_WITH_TIMEOUT(session.etat(), EtatSession::EnCours, 10000);
        QCOMPARE(session.codeTranscription(), QStringLiteral("ouvert"));
        // This call's credential came from the backend, and the stream opened with it.
        QCOMPARE(demandes.size(), 1);
        QCOMPARE(demandes.first().value(QLatin1String("appelId")).toString(), session.appelIdTexte());
        QCOMPARE(demandes.first().value(QLatin1String("canaux")).toInt(), 2);
        QVERIFY(demandes.first().value(QLatin1String("session_id")).isNull());
        QCOMPARE(stt.connexions().size(), 1);
        QCOMPARE(stt.derniere()->autorisation, QByteArray("Bearer jeton-court"));

        // The stream is lost for good: each try asks for the same backend
        // session, and the cut is reported to the backend's table.
        stt.arreterEcoute();
        stt.derniere()->couper();
        QTRY_COMPARE_WITH_TIMEOUT(session.codeTranscription(), QStringLiteral("coupee"), 30000);
        QVERIFY(demandes.size() > 1);
        QCOMPARE(demandes.last().value(QLatin1String("session_id")).toString(), QStringLiteral("s-42"));
        // The engine may report the lost stream too; the session's report names the call.
        const QByteArray appelId = session.appelIdTexte().toUtf8();
        const auto rapportDeLAppel = [&backend, appelId] {
            for (const auto &[table, corps] : backend.ecritures)
                if (table.startsWith(QLatin1String("erreurs_service")) && corps.contains("transcription_coupee")
                    && corps.contains(appelId))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rapportDeLAppel(), 10000);
        session.terminer();
        qunsetenv("PULSE_SERVER");
    }
};

QTEST_MAIN(TstPartagesAppel)
#include "tst_partagesappel.moc"
