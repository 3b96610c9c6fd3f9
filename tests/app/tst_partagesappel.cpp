// The call session among the application's shared instances: built once with
// the store, closing at once a call a crash left in progress, and followed by
// the shell through its links (phase, time, end before a quit).

#include "app/LiensServices.h"
#include "app/Partages.h"
#include "call/SessionAppel.h"
#include "cloud/synchro/Synchro.h"
#include "call/aide/AidesEnAppel.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"

#include <QTest>

class TstPartagesAppel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The session writes a preference: into the test's own folders.
        kvtest::preparerEnvironnement();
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
};

QTEST_MAIN(TstPartagesAppel)
#include "tst_partagesappel.moc"
