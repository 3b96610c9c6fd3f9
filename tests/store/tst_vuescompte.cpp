// The store's rights and the workspace labels read the one account record.

#include "ground/DocumentJSON.h"
#include "store/VoisinsStore.h"
#include "store/workspaces/VoisinsEspaces.h"

#include <QTest>

class TestVuesCompte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vues_data();
    void vues();
};

void TestVuesCompte::vues_data()
{
    QTest::addColumn<QByteArray>("monCompte"); // empty: no record
    QTest::addColumn<bool>("responsable");
    QTest::addColumn<bool>("organisation");
    QTest::addColumn<bool>("admin");
    QTest::newRow("sans record") << QByteArray() << false << false << false;
    QTest::newRow("commercial") << QByteArray(R"({"compte":{"id":"u","email":"a@b.fr","role_org":"commercial","organisation_id":"o"}})")
                                << false << true << false;
    QTest::newRow("propriétaire") << QByteArray(R"({"compte":{"id":"u","role_org":"proprietaire","role":"admin"},"organisation":{"nom":"Acme","membres":4}})")
                                  << true << true << true;
    QTest::newRow("seul") << QByteArray(R"({"compte":{"id":"u","nom":"Ana"}})") << false << false << false;
}

void TestVuesCompte::vues()
{
    QFETCH(QByteArray, monCompte);
    QFETCH(bool, responsable);
    QFETCH(bool, organisation);
    QFETCH(bool, admin);
    CompteActuel c;
    c.avecServeur = true;
    c.connecte = true;
    if (!monCompte.isEmpty())
        c.monCompte = lireJSON<MonCompte>(monCompte);
    QCOMPARE(c.responsable(), responsable);
    QCOMPARE(c.administrateur(), admin);
    const CompteStore s = CompteStore::depuis(c);
    QVERIFY(s.client && s.aUneSession && !s.simulationCloud);
    QCOMPARE(s.estResponsable, responsable);
    QCOMPARE(s.aOrganisation, organisation);
    const auto e = CompteEspace::depuis(c);
    QCOMPARE(e.has_value(), !monCompte.isEmpty());
    if (e) {
        QCOMPARE(e->id, c.monCompte->compte.id);
        QCOMPARE(e->roleOrg, c.monCompte->compte.roleOrg);
        QCOMPARE(e->organisation.has_value(), bool(c.monCompte->organisation));
        if (e->organisation)
            QCOMPARE(e->organisation->membres, 4);
    }
}

QTEST_GUILESS_MAIN(TestVuesCompte)
#include "tst_vuescompte.moc"
