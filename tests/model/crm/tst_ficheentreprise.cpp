#include "model/crm/FicheEntreprise.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::champEcrit;
using kvtest::lu;

class TstFicheEntreprise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVide()
    {
        const FicheEntreprise f = lu<FicheEntreprise>("{}");
        QCOMPARE(f, FicheEntreprise());
        QCOMPARE(kvtest::ecrit(f),
                 QByteArray(R"({"site":"","secteur":"","taille":"","activite":"","contexte":"","actualites":[],)"
                            R"("parIA":[],"source":"","lueLe":"","propositions":{},"ignorees":{}})"));
        QVERIFY(!lireJSON<FicheEntreprise>("[]"));
    }

    void allerRetourComplet()
    {
        FicheEntreprise f;
        f.site = "exemple.fr";
        f.secteur = "Logiciel";
        f.taille = "50 personnes";
        f.activite = "Reporting";
        f.contexte = "Croissance";
        f.actualites = {{"Agence à Lyon", "septembre 2026"}};
        f.parIA = {"secteur", "actualites"};
        f.source = "https://exemple.fr/";
        f.lueLe = "2026-10-01T10:00:00.000Z";
        f.propositions = {{"taille", "60 personnes"}};
        f.ignorees = {{"site", "autre.fr"}};
        f.essaiAuto = "2026-10-01T09:00:00.000Z";
        f.signaux = {{"recrutement", "Recrute 5 consultants", "2026-09", "https://exemple.fr/carrieres", ""},
                     {"levee", "Lève 2 M€", "2026-06-01", "https://presse.fr/a", "Budget frais"}};
        f.chiffres = {"5 M€", "50", "2015", {"A. Dupont"}};
        f.clients = {"Client A"};
        f.concurrents = {"Concurrent B"};
        f.outils = {"Tableur"};
        f.sources = {{"Accueil", "https://exemple.fr/"}};
        f.rechercheLe = "2026-10-02T10:00:00.000Z";
        QVERIFY(kvtest::faitAllerRetour(f));
        // An empty reason is left out and reads back empty.
        QCOMPARE(champEcrit(f.signaux.at(0), "pourquoi"), QByteArray("absent"));
    }

    void sectionScanEcriteEnBloc()
    {
        FicheEntreprise f;
        f.rechercheLe = "2026-10-02T10:00:00.000Z";
        QCOMPARE(champEcrit(f, "signaux"), QByteArray("[]"));
        QCOMPARE(champEcrit(f, "chiffres"), QByteArray(R"({"chiffreAffaires":"","creation":"","dirigeants":[],"effectif":""})"));
        QCOMPARE(champEcrit(f, "sources"), QByteArray("[]"));
        f = FicheEntreprise();
        f.chiffres.dirigeants = {"A. Dupont"};
        QCOMPARE(champEcrit(f, "rechercheLe"), QByteArray(R"("")"));
        QVERIFY(kvtest::faitAllerRetour(f));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("essai-vide") << QByteArray(R"({"essaiAuto":""})") << "essaiAuto" << QByteArray("absent");
        QTest::newRow("essai-garde") << QByteArray(R"({"essaiAuto":"2026-10-01T09:00:00.000Z"})") << "essaiAuto"
                                     << QByteArray(R"("2026-10-01T09:00:00.000Z")");
        QTest::newRow("propositions")
            << QByteArray(R"({"propositions":{"secteur":"","site":"x.fr","taille":"60","autre":"y","activite":3}})")
            << "propositions" << QByteArray(R"({"taille":"60"})");
        QTest::newRow("ignorees") << QByteArray(R"({"ignorees":{"site":"x.fr","taille":"","z":true}})") << "ignorees"
                                  << QByteArray(R"({"site":"x.fr"})");
        QTest::newRow("propositions-tableau") << QByteArray(R"({"propositions":["taille"]})") << "propositions"
                                              << QByteArray("{}");
        QTest::newRow("actualites")
            << QByteArray(R"({"actualites":[{"texte":"","date":"x"},"brut",{"texte":"Agence"}]})") << "actualites"
            << QByteArray(R"([{"date":"","texte":"Agence"}])");
        QTest::newRow("secteur-nombre") << QByteArray(R"({"secteur":42})") << "secteur" << QByteArray(R"("42")");
        QTest::newRow("secteur-booleen") << QByteArray(R"({"secteur":false})") << "secteur" << QByteArray(R"("false")");
        QTest::newRow("secteur-null") << QByteArray(R"({"secteur":null})") << "secteur" << QByteArray(R"("")");
        QTest::newRow("parIA-garde-tel-quel") << QByteArray(R"({"parIA":["secteur","",true,{},"secteur"]})") << "parIA"
                                              << QByteArray(R"(["secteur","","true","secteur"])");
        QTest::newRow("parIA-texte") << QByteArray(R"({"parIA":"secteur"})") << "parIA" << QByteArray("[]");
        QTest::newRow("clients-sans-vides") << QByteArray(R"({"clients":["A","",7,null]})") << "clients"
                                            << QByteArray(R"(["A","7"])");
        QTest::newRow("signaux-sans-texte")
            << QByteArray(R"({"signaux":[{"texte":"","source":"s"},{"texte":"Recrute","type":"Recrutement"}]})")
            << "signaux" << QByteArray(R"([{"date":"","source":"","texte":"Recrute","type":"Recrutement"}])");
        QTest::newRow("sources-sans-url") << QByteArray(R"({"sources":[{"titre":"a"},{"titre":"b","url":"u"}]})")
                                          << "sources" << QByteArray(R"([{"titre":"b","url":"u"}])");
        QTest::newRow("chiffres-illisibles") << QByteArray(R"({"chiffres":"5 M€","rechercheLe":"r"})") << "chiffres"
                                             << QByteArray(R"({"chiffreAffaires":"","creation":"","dirigeants":[],"effectif":""})");
        QTest::newRow("dirigeants-sans-vides")
            << QByteArray(R"({"chiffres":{"dirigeants":["","A"],"effectif":50}})") << "chiffres"
            << QByteArray(R"({"chiffreAffaires":"","creation":"","dirigeants":["A"],"effectif":"50"})");
    }
    void lecture()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        QCOMPARE(champEcrit(lu<FicheEntreprise>(json), cle), attendu);
    }
};

QTEST_GUILESS_MAIN(TstFicheEntreprise)
#include "tst_ficheentreprise.moc"
