// The running application's account: built from the backend address of the
// settings, it decides the gate the root view shows, and the shell's and the
// store's view of the account follow it, against the tests' local backend.

#include "app/LiensServices.h"
#include "app/Partages.h"
#include "app/shell/Racine.h"
#include "cloud/compte/Compte.h"
#include "ground/Preferences.h"
#include "store/Store.h"
#include "support/BackendLocal.h"
#include "support/EnvironnementTest.h"

#include <QJsonDocument>
#include <QTest>

class TestPartagesCompte : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire maison;

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        // No secret service is reachable: the sessions stay in memory and the
        // user's own keyring is never touched.
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + maison.fichier(QStringLiteral("aucun-bus"))).toUtf8());
    }

    void sansAdresseModeLocal()
    {
        Partages p;
        retirerAdresse(p);
        p.installerStore(std::make_unique<Store>());
        p.racine().definirStore(&p.store());
        QVERIFY(p.compte().modeLocal());
        QCOMPARE(p.racine().porte(), QStringLiteral("app"));
        QVERIFY(p.racine().vuePorte().isEmpty());
        QVERIFY(p.liens().modeLocal());
    }

    void porteDuCompte()
    {
        kvtest::BackendLocal backend;
        QVERIFY(backend.demarrer());
        backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
        backend.reponsesRpc.insert(QStringLiteral("mon_compte"),
                                   R"({"compte":{"id":"u1","email":"ana@exemple.fr","nom":"Ana Lopez","langue":"fr"},)"
                                   R"("organisation":{"id":"o1","nom":"Acme","membres":2}})");
        Partages p;
        p.preferences().definir(QStringLiteral("KVSupabaseURL"), backend.url());
        p.preferences().definir(QStringLiteral("KVSupabaseAnonKey"), QStringLiteral("cle-publique"));
        p.installerStore(std::make_unique<Store>());
        p.racine().definirStore(&p.store());
        Compte &compte = p.compte();
        QVERIFY(!compte.modeLocal());
        QCOMPARE(p.racine().porte(), QStringLiteral("connexion"));
        QCOMPARE(p.racine().vuePorte(), QStringLiteral("PorteConnexionVue.qml"));
        QVERIFY(!p.liens().modeLocal());
        QVERIFY(!p.liens().compte().connecte);

        std::optional<Resultat<Rien>> r;
        compte.connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"),
                         [&r](Resultat<Rien> x) { r.emplace(std::move(x)); });
        QTRY_VERIFY(r);
        QVERIFY(r->ok());
        QTRY_COMPARE(p.racine().porte(), QStringLiteral("app"));
        QVERIFY(p.liens().compte().connecte);
        // The salesperson's empty identity came from the account.
        QCOMPARE(p.store().etat().reglages.commercial.prenom, QStringLiteral("Ana"));
        QCOMPARE(p.store().etat().reglages.commercial.email, QStringLiteral("ana@exemple.fr"));

        bool fini = false;
        compte.deconnecter([&fini] { fini = true; });
        QTRY_VERIFY(fini);
        QCOMPARE(p.racine().porte(), QStringLiteral("connexion"));
        QVERIFY(!p.liens().compte().connecte);
        retirerAdresse(p);
    }

private:
    static void retirerAdresse(Partages &p)
    {
        p.preferences().retirer(QStringLiteral("KVSupabaseURL"));
        p.preferences().retirer(QStringLiteral("KVSupabaseAnonKey"));
    }
};

QTEST_MAIN(TestPartagesCompte)
#include "tst_partagescompte.moc"
