#include "OutilsJSON.h"
#include "model/method/FrameworkVente.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace outilsJSON;

// The JSON form of the sales-method records: tolerant reading of each field,
// the keys left out when empty, and round trips.
class TstFrameworkJSON : public QObject
{
    Q_OBJECT

    static FrameworkVente complet()
    {
        ObjectionEtape o;
        o.texte = QStringLiteral("C'est trop cher.");
        o.reponse = QStringLiteral("Par rapport à quoi ?");
        o.objectionId = QStringLiteral("ob_123");
        EtapeFramework e;
        e.id = QStringLiteral("decouverte");
        e.nom = QStringLiteral("Découverte");
        e.criteres = {QStringLiteral("Douleur dite"), QStringLiteral("Décideur identifié")};
        e.poids = 33.5;
        e.objectif = QStringLiteral("Faire dire la douleur.");
        e.questions = {QStringLiteral("Comment faites-vous aujourd'hui ?")};
        e.transition = QStringLiteral("Avant de parler de nous…");
        e.typesAppel = {QStringLiteral("decouverte"), QStringLiteral("prospection")};
        e.objections = {o};
        e.phase = QStringLiteral("decouverte");
        DerouleAppel d;
        d.type = QStringLiteral("demo");
        d.modele = QStringLiteral("spin");
        d.temps = {e};
        d.objectif = QStringLiteral("Montrer");
        d.phraseCle = QStringLiteral("Voici ce que ça change.");
        d.demo = true;
        d.depart = QStringLiteral("bant");
        ItemQualification i;
        i.id = QStringLiteral("budget");
        i.nom = QStringLiteral("Budget");
        i.sigle = QStringLiteral("B");
        i.pourquoi = QStringLiteral("Sans budget, pas de projet.");
        i.questions = {QStringLiteral("Quel budget ?")};
        i.champ = QStringLiteral("budget");
        i.profil = QStringLiteral("pc_1");
        i.appel = QStringLiteral("decouverte");
        i.format = QStringLiteral("montant");
        GrilleQualification g;
        g.methode = QStringLiteral("perso");
        g.nom = QStringLiteral("Ma grille");
        g.genre = QStringLiteral("signaux");
        g.items = {i};
        FrameworkVente f;
        f.id = QStringLiteral("fw_abcdefghijkl");
        f.nom = QStringLiteral("Mon process");
        f.description = QStringLiteral("Deux lignes\net une barre /");
        f.methode = QStringLiteral("perso");
        f.etapes = {e};
        f.actif = false;
        f.parDefaut = true;
        f.creeLe = QStringLiteral("2026-03-04T09:05:00.123Z");
        f.majLe = QStringLiteral("2026-03-05T09:05:00.123Z");
        f.creePar = QStringLiteral("u1");
        f.majPar = QStringLiteral("u2");
        f.qualification = g;
        f.deroules = {d};
        f.partScore = 25;
        f.profilAcheteur = false;
        f.offreId = QStringLiteral("of_1");
        f.appels = QStringList{QStringLiteral("decouverte"), QStringLiteral("demo")};
        return f;
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void allerRetourComplet()
    {
        const FrameworkVente f = complet();
        const std::optional<FrameworkVente> lu = allerRetour(f);
        QVERIFY(lu);
        QCOMPARE(ecrit(*lu), ecrit(f));
        QVERIFY(*lu == f);
    }

    void allerRetourMinimal()
    {
        // A new record written then read back is equal, with no optional key written.
        const FrameworkVente f;
        QCOMPARE(ecrit(f), QByteArray(R"({"id":"","nom":"","description":"","methode":"","etapes":[],)"
                                      R"("actif":true,"parDefaut":false,"creeLe":"","majLe":""})"));
        QVERIFY(*allerRetour(f) == f);
    }

    void lectureFramework_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("attendu");
        const QByteArray base = R"("id":"","nom":"","description":"","methode":"","etapes":[],"actif":true,)"
                                R"("parDefaut":false,"creeLe":"","majLe":"")";
        const auto avec = [&](const char *suite) { return "{" + base + suite + "}"; };
        QTest::newRow("non-objet") << QByteArray("[1]") << QByteArray("<illisible>");
        QTest::newRow("texte") << QByteArray(R"("fw")") << QByteArray("<illisible>");
        QTest::newRow("vide") << QByteArray("{}") << avec("");
        QTest::newRow("part-75") << QByteArray(R"({"partScore":75})") << avec(R"(,"partScore":60)");
        QTest::newRow("part-12.5") << QByteArray(R"({"partScore":12.5})") << avec(R"(,"partScore":13)");
        QTest::newRow("part-negative") << QByteArray(R"({"partScore":-3})") << avec("");
        QTest::newRow("part-texte") << QByteArray(R"({"partScore":"40"})") << avec(R"(,"partScore":40)");
        QTest::newRow("part-enorme") << QByteArray(R"({"partScore":1e300})") << avec(R"(,"partScore":60)");
        QTest::newRow("profil-vrai") << QByteArray(R"({"profilAcheteur":true})") << avec("");
        QTest::newRow("profil-faux") << QByteArray(R"({"profilAcheteur":false})")
                                     << avec(R"(,"profilAcheteur":false)");
        QTest::newRow("profil-texte-faux") << QByteArray(R"({"profilAcheteur":"false"})") << avec("");
        QTest::newRow("actif-zero") << QByteArray(R"({"actif":0,"parDefaut":"true"})")
                                    << QByteArray(R"({"id":"","nom":"","description":"","methode":"","etapes":[],)"
                                                  R"("actif":false,"parDefaut":true,"creeLe":"","majLe":""})");
        QTest::newRow("textes-souples") << QByteArray(R"({"id":42,"nom":true,"methode":null,"etapes":"x"})")
                                        << QByteArray(R"({"id":"42","nom":"true","description":"","methode":"",)"
                                                      R"("etapes":[],"actif":true,"parDefaut":false,"creeLe":"",)"
                                                      R"("majLe":""})");
        QTest::newRow("auteurs-vides") << QByteArray(R"({"creePar":"","majPar":"u","offreId":""})")
                                       << avec(R"(,"majPar":"u")");
        QTest::newRow("grille-sans-item") << QByteArray(R"({"qualification":{"methode":"bant","items":[]}})")
                                          << avec("");
        QTest::newRow("grille-illisible") << QByteArray(R"({"qualification":"bant"})") << avec("");
        QTest::newRow("deroules-filtres")
            << QByteArray(R"({"deroules":[{"type":"","temps":[{"nom":"A"}]},{"type":"demo","temps":[]},)"
                          R"({"type":"demo","temps":[{"nom":"  "}]},7,{"type":"suivi","temps":[{"nom":"B"}]}]})")
            << avec(R"(,"deroules":[{"type":"suivi","modele":"maison","temps":[{"id":"","nom":"B","criteres":[],)"
                    R"("poids":0}]}])");
        QTest::newRow("appels") << QByteArray(R"({"appels":["demo","",3,true,null]})")
                                << avec(R"(,"appels":["demo","3"])");
        QTest::newRow("appels-texte") << QByteArray(R"({"appels":"demo"})") << avec("");
        QTest::newRow("appels-vides") << QByteArray(R"({"appels":[""]})") << avec("");
    }
    void lectureFramework()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, attendu);
        QCOMPARE(relu<FrameworkVente>(json), attendu);
        if (attendu != "<illisible>")
            QCOMPARE(relu<FrameworkVente>(attendu), attendu);
    }

    void lectureEtape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("sans-poids") << QByteArray(R"({"id":"a","nom":"A"})")
                                    << QByteArray(R"({"id":"a","nom":"A","criteres":[],"poids":0})");
        QTest::newRow("poids-250") << QByteArray(R"({"poids":250})")
                                   << QByteArray(R"({"id":"","nom":"","criteres":[],"poids":100})");
        QTest::newRow("poids-negatif") << QByteArray(R"({"poids":-4})")
                                       << QByteArray(R"({"id":"","nom":"","criteres":[],"poids":0})");
        QTest::newRow("poids-virgule") << QByteArray(R"({"poids":" 12,5 "})")
                                       << QByteArray(R"({"id":"","nom":"","criteres":[],"poids":12.5})");
        QTest::newRow("poids-mot") << QByteArray(R"({"poids":"lourd"})")
                                   << QByteArray(R"({"id":"","nom":"","criteres":[],"poids":0})");
        QTest::newRow("listes-en-lignes")
            << QByteArray(R"({"criteres":"Un\n\n  Deux ","questions":["Q",2,false,""],"typesAppel":"demo"})")
            << QByteArray(R"({"id":"","nom":"","criteres":["Un","Deux"],"poids":0,"questions":["Q","2",""],)"
                          R"("typesAppel":["demo"]})");
        QTest::newRow("objections")
            << QByteArray(R"({"objections":[{"texte":"  \n"},{"texte":"Cher","reponse":"","objectionId":""},)"
                          R"("x",{"id":"garde","texte":"Non","reponse":"Oui","objectionId":"ob_1"}]})")
            << QByteArray(R"({"id":"","nom":"","criteres":[],"poids":0,"objections":[{"texte":"Cher"},)"
                          R"({"texte":"Non","reponse":"Oui","objectionId":"ob_1"}]})");
        QTest::newRow("vides-omis") << QByteArray(R"({"objectif":"","transition":"","phase":"","questions":[]})")
                                    << QByteArray(R"({"id":"","nom":"","criteres":[],"poids":0})");
        QTest::newRow("non-objet") << QByteArray("3") << QByteArray("<illisible>");
    }
    void lectureEtape()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, attendu);
        QCOMPARE(relu<EtapeFramework>(json), attendu);
    }

    void lectureDeroule_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("sans-modele") << QByteArray(R"({"type":"demo"})")
                                     << QByteArray(R"({"type":"demo","modele":"maison","temps":[]})");
        QTest::newRow("modele-vide-garde") << QByteArray(R"({"type":"demo","modele":""})")
                                           << QByteArray(R"({"type":"demo","modele":"","temps":[]})");
        QTest::newRow("modele-null") << QByteArray(R"({"modele":null})")
                                     << QByteArray(R"({"type":"","modele":"maison","temps":[]})");
        QTest::newRow("demo-et-textes")
            << QByteArray(R"({"type":"suivi","modele":"simple","demo":1,"objectif":"O","phraseCle":"","depart":"bant",)"
                          R"("temps":[{"nom":" "},{"nom":"Ouvrir","poids":100}]})")
            << QByteArray(R"({"type":"suivi","modele":"simple","temps":[{"id":"","nom":"Ouvrir","criteres":[],)"
                          R"("poids":100}],"objectif":"O","demo":true,"depart":"bant"})");
        QTest::newRow("demo-faux-omis") << QByteArray(R"({"type":"a","modele":"m","demo":false})")
                                        << QByteArray(R"({"type":"a","modele":"m","temps":[]})");
    }
    void lectureDeroule()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, attendu);
        QCOMPARE(relu<DerouleAppel>(json), attendu);
    }

    void derouleNouveauEstSimple()
    {
        // A flow made in code comes from the "simple" template; one read without
        // a template is the user's own.
        QCOMPARE(DerouleAppel().modele, QStringLiteral("simple"));
        QCOMPARE(EtapeFramework().poids, 20.0);
    }

    void objectionsRelues()
    {
        // Each reading makes new session ids, and the readings still compare equal.
        const QByteArray json = R"({"etapes":[{"id":"a","nom":"A","objections":[{"texte":"Cher"}]}]})";
        const auto a = lireJSON<FrameworkVente>(json);
        const auto b = lireJSON<FrameworkVente>(json);
        QVERIFY(a && b);
        const QString idA = a->etapes.at(0).objections.at(0).id;
        QVERIFY(idA != b->etapes.at(0).objections.at(0).id);
        QCOMPARE(idA, idA.toUpper());
        QCOMPARE(idA.size(), 36);
        QVERIFY(*a == *b);
        QCOMPARE(qHash(a->etapes.at(0)), qHash(b->etapes.at(0)));
        QVERIFY(!ecrit(*a).contains("\"id\":\"" + idA.toUtf8()));
    }

    void poidsNonNombre()
    {
        // A weight that is not a number equals nothing; -0 hashes like 0.
        EtapeFramework a;
        a.poids = std::nan("");
        QVERIFY(!(a == a));
        EtapeFramework zero;
        zero.poids = 0;
        EtapeFramework moinsZero;
        moinsZero.poids = -0.0;
        QVERIFY(zero == moinsZero);
        QCOMPARE(qHash(zero), qHash(moinsZero));
    }
};

QTEST_GUILESS_MAIN(TstFrameworkJSON)
#include "tst_frameworkjson.moc"
