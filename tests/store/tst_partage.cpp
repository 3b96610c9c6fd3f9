#include "ScriptsEssai.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

QProcessEnvironment environnement(const std::optional<QString> &testMoteur)
{
    QProcessEnvironment e;
    if (testMoteur)
        e.insert(QStringLiteral("KV_TEST_MOTEUR"), *testMoteur);
    return e;
}

VoisinsStore avecMoteur(std::shared_ptr<Moteur> moteur)
{
    VoisinsStore v;
    v.moteur = [moteur]() -> Moteur & { return *moteur; };
    return v;
}

} // namespace

class TstPartage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void modeTestMoteur()
    {
        auto moteur = std::make_shared<Moteur>(SourceScript::texte(scriptsEssai::demo), QStringLiteral("fr"));
        bool dossierDemande = false;
        const std::unique_ptr<Store> s = Store::creerPartage(
            environnement(QStringLiteral("1")), [&] { dossierDemande = true; return QString(); }, avecMoteur(moteur));
        QVERIFY(s->fichier().isEmpty());
        QVERIFY(!dossierDemande);
        QVERIFY(s->etat().reglages.onboarde);
        QCOMPARE(s->etat().contacts.size(), 1);
    }

    void modeTestMoteurSansEtatDemo()
    {
        auto moteur = std::make_shared<Moteur>(SourceScript::texte(scriptsEssai::sansDemo), QStringLiteral("fr"));
        const std::unique_ptr<Store> s =
            Store::creerPartage(environnement(QStringLiteral("1")), [] { return QString(); }, avecMoteur(moteur));
        QVERIFY(s->fichier().isEmpty());
        QCOMPARE(s->etat(), Etat::initial());
    }

    void fichierDeLEspaceActif_data()
    {
        QTest::addColumn<std::optional<QString>>("valeur");
        QTest::newRow("absente") << std::optional<QString>();
        QTest::newRow("true") << std::optional<QString>(QStringLiteral("true"));
        QTest::newRow("1 suivi d'un espace") << std::optional<QString>(QStringLiteral("1 "));
    }
    void fichierDeLEspaceActif()
    {
        QFETCH(std::optional<QString>, valeur);
        kvtest::DossierTemporaire dossier;
        const std::unique_ptr<Store> s =
            Store::creerPartage(environnement(valeur), [&] { return dossier.chemin(); });
        QCOMPARE(s->fichier(), QDir(dossier.chemin()).filePath(QStringLiteral("etat.json")));
        QVERIFY(!QFile::exists(s->fichier())); // nothing written before a change
    }
};

QTEST_GUILESS_MAIN(TstPartage)
#include "tst_partage.moc"
