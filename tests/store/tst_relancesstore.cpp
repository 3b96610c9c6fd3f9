// The store's own follow-up hooks and register choice, with the shipped rules
// script: a won deal stops a running sequence, a later call stops it or
// wakes a dormant contact, and the register chosen on a sheet is the
// engine's answer.

#include "BancStore.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace bancStore;

namespace {

// A store whose engine runs the shipped script.
struct BancMoteur : Banc
{
    std::unique_ptr<Moteur> reel = std::make_unique<Moteur>(SourceScript::ressource(), QStringLiteral("fr"));

    BancMoteur()
    {
        voisins([this](VoisinsStore &v) { v.moteur = [this]() -> Moteur & { return *reel; }; });
        etat([](Etat &e) {
            e.contacts = {lire<Contact>(
                "{\"id\":\"ct_1\",\"prenom\":\"Ondine\",\"etape\":\"proposition\",\"relance\":{\"etapes\":["
                "{\"id\":\"r1\",\"date\":\"2026-10-10\",\"jour\":1,\"canal\":\"email\",\"message\":\"Merci.\"},"
                "{\"id\":\"r2\",\"date\":\"2026-10-16\",\"jour\":7,\"canal\":\"email\",\"message\":\"Et alors ?\"}],"
                "\"dateAppel\":\"2026-10-09\",\"appelId\":\"ap_1\",\"statut\":\"active\","
                "\"activeLe\":\"2026-10-09T15:00:00.000Z\"}}")};
        });
    }
    Contact ondine() const { return *store.contact(QStringLiteral("ct_1")); }
};

Appel appel(const QString &id, const QString &debut)
{
    Appel a;
    a.id = id;
    a.contactId = QStringLiteral("ct_1");
    a.debut = debut;
    return a;
}

} // namespace

class TstRelancesStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void issueDeLAffaire_data()
    {
        QTest::addColumn<QString>("etape");
        QTest::addColumn<QString>("raison"); // empty: still running
        QTest::newRow("gagné") << "gagne" << "gagne";
        QTest::newRow("perdu") << "perdu" << "perdu";
        QTest::newRow("autre étape") << "negociation" << "";
    }

    void issueDeLAffaire()
    {
        QFETCH(QString, etape);
        QFETCH(QString, raison);
        BancMoteur b;
        b.store.changerEtapeContact(QStringLiteral("ct_1"), etape);
        const SequenceRelance s = *b.ondine().relance;
        QCOMPARE(s.statut, raison.isEmpty() ? QStringLiteral("active") : QStringLiteral("arretee"));
        QCOMPARE(s.raisonArret.value_or(QString()), raison);
    }

    void appelsDuContact()
    {
        BancMoteur b;
        b.store.ajouterAppel(appel(QStringLiteral("ap_1"), QStringLiteral("2026-10-12T09:00:00.000Z")));
        b.store.ajouterAppel(appel(QStringLiteral("ap_0"), QStringLiteral("2026-10-01T09:00:00.000Z")));
        QCOMPARE(b.ondine().relance->statut, QStringLiteral("active"));
        b.store.ajouterAppel(appel(QStringLiteral("ap_2"), QStringLiteral("2026-10-12T09:00:00.000Z")));
        QCOMPARE(b.ondine().relance->raisonArret, QStringLiteral("nouvel_appel"));
    }

    void reveilDUnContactEnSommeil()
    {
        BancMoteur b;
        b.store.changerEtapeContact(QStringLiteral("ct_1"), QStringLiteral("sommeil"));
        QCOMPARE(b.ondine().etapeAvantSommeil, QStringLiteral("proposition"));
        // A call from before the dormancy wakes nobody.
        b.store.ajouterAppel(appel(QStringLiteral("ap_v"), QStringLiteral("2020-01-01T09:00:00.000Z")));
        QCOMPARE(b.ondine().etape, QStringLiteral("sommeil"));
        b.store.ajouterAppel(appel(QStringLiteral("ap_3"), QStringLiteral("2030-01-01T09:00:00.000Z")));
        QCOMPARE(b.ondine().etape, QStringLiteral("proposition"));
    }

    void registreChoisi()
    {
        BancMoteur b;
        b.store.choisirRegistreContact(QStringLiteral("ct_1"), QStringLiteral("tu"));
        RegistreContact tu;
        tu.force = QStringLiteral("tu");
        QCOMPARE(b.ondine().registre, tu);
        b.store.modifierContact(QStringLiteral("ct_1"), [](Contact &c) {
            c.registre->valeur = QStringLiteral("vous");
            c.registre->appelId = QStringLiteral("ap_1");
        });
        b.store.choisirRegistreContact(QStringLiteral("ct_1"), QStringLiteral("auto"));
        QVERIFY(!b.ondine().registre->force);
        QCOMPARE(b.ondine().registre->valeur, QStringLiteral("vous"));
        b.store.modifierContact(QStringLiteral("ct_1"), [](Contact &c) { c.registre.reset(); });
        b.store.choisirRegistreContact(QStringLiteral("ct_1"), QStringLiteral("auto"));
        QVERIFY(!b.ondine().registre);
    }
};

QTEST_GUILESS_MAIN(TstRelancesStore)
#include "tst_relancesstore.moc"
