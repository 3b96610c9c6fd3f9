// The call session among the application's shared instances: built once with
// the store, closing at once a call a crash left in progress, and followed by
// the shell through its links (phase, time, end before a quit).

#include "app/LiensServices.h"
#include "app/Partages.h"
#include "call/SessionAppel.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TstPartagesAppel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        // The session writes a preference: never into the user's.
        QVERIFY(m_reglages.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_reglages.path());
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
        QVERIFY(partages.liens().dureeEcoulee);
        QTRY_VERIFY(partages.liens().dureeEcoulee() > 0.05);

        bool fini = false;
        partages.liens().terminerAppel([&] { fini = true; });
        QVERIFY(fini);
        QCOMPARE(partages.liens().etatAppel(), EtatSession::Termine);
        QCOMPARE(partages.store().appel(session.appelIdTexte())->statut, QStringLiteral("analyse_en_cours"));
    }

private:
    QTemporaryDir m_reglages;
};

QTEST_MAIN(TstPartagesAppel)
#include "tst_partagesappel.moc"
