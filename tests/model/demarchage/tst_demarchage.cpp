#include "model/demarchage/AppelDemarchage.h"
#include "model/demarchage/DemarchageEntendu.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::champEcrit;
using kvtest::lu;

class TstProspection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void allersRetours()
    {
        ProspectionAppel p{QStringLiteral("sp_abcdefgh"), QStringLiteral("Boulangeries"),
                           QStringLiteral("pc_1"), true, QStringLiteral("non_cree")};
        QVERIFY(kvtest::faitAllerRetour(p));
        QCOMPARE(kvtest::ecrit(p),
                 QByteArray(R"({"sessionId":"sp_abcdefgh","niche":"Boulangeries","profilClientId":"pc_1",)"
                            R"("liste":true,"carte":"non_cree"})"));
        QVERIFY(kvtest::faitAllerRetour(ProspectionAppel()));
        QCOMPARE(kvtest::ecrit(ProspectionEntendue()),
                 QByteArray(R"({"issue":"conversation","prenom":"","nom":"","poste":"",)"
                            R"("entreprise":"","telephone":"","email":""})"));
        ProspectionEntendue e{QStringLiteral("rendez_vous"), "Léa", "Roux", "DAF", "Acme",
                              "0601020304", "lea@acme.fr"};
        QVERIFY(kvtest::faitAllerRetour(e));
    }

    void lectureAppel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QByteArray>("carte");
        QTest::newRow("liste-false") << QByteArray(R"({"liste":false})") << QByteArray("absent")
                                     << QByteArray("absent");
        QTest::newRow("liste-texte") << QByteArray(R"({"liste":"true"})") << QByteArray("absent")
                                     << QByteArray("absent");
        QTest::newRow("liste-vraie") << QByteArray(R"({"liste":true})") << QByteArray("true")
                                     << QByteArray("absent");
        QTest::newRow("carte-inconnue") << QByteArray(R"({"carte":"Maj"})") << QByteArray("absent")
                                        << QByteArray("absent");
        QTest::newRow("carte-vide") << QByteArray(R"({"carte":""})") << QByteArray("absent")
                                    << QByteArray("absent");
        QTest::newRow("carte-maj") << QByteArray(R"({"carte":"maj"})") << QByteArray("absent")
                                   << QByteArray("\"maj\"");
    }
    void lectureAppel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, liste);
        QFETCH(QByteArray, carte);
        const ProspectionAppel p = lu<ProspectionAppel>(json);
        QVERIFY(p.sessionId.isEmpty()); // still a record without its session
        QCOMPARE(champEcrit(p, QStringLiteral("liste")), liste);
        QCOMPARE(champEcrit(p, QStringLiteral("carte")), carte);
    }

    void etatsCarte()
    {
        for (EtatCarte e : {EtatCarte::Ajoute, EtatCarte::NonCree, EtatCarte::Maj, EtatCarte::Inchange})
            QCOMPARE(etatCarteDepuisTexte(texteEtatCarte(e)), e);
        QVERIFY(!etatCarteDepuisTexte(QStringLiteral("ajouté")));
    }

    void lectureEntendue()
    {
        const auto e = lu<ProspectionEntendue>(R"({"issue":"rappel","nom":12,"email":null})");
        QCOMPARE(e.issue, QStringLiteral("rappel")); // kept, matches no outcome
        QCOMPARE(e.nom, QStringLiteral("12"));
        QCOMPARE(lu<ProspectionEntendue>("{}").issue, QStringLiteral("conversation"));
        QVERIFY(!lireJSON<ProspectionEntendue>("[]"));
    }
};

QTEST_GUILESS_MAIN(TstProspection)
#include "tst_demarchage.moc"
