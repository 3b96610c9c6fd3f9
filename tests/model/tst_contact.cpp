#include "model/Contact.h"
#include "model/Interaction.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>
#include <QTimeZone>

using kvtest::champEcrit;
using kvtest::lu;

class TstContact : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void allerRetourComplet()
    {
        const Contact c = lu<Contact>(R"({"id":"ct_abcdefghijkl","prenom":"Léa","nom":"Martin","poste":"DAF",
            "societe":"Exemple SA","email":"lea@exemple.fr","tel":"0601020304","linkedin":"linkedin.com/in/lea",
            "profilClientId":"pc_1","etape":"demo","valeur":12500.5,"probabilite":35,"source":"salon",
            "tags":["a","b"],"notes":"n","prochaineAction":{"texte":"Rappeler","echeance":"2026-10-12"},
            "champs":{"budget":"10k","decideur":"DG","echeance":"T1","douleur":"temps"},
            "creeLe":"2026-01-01T00:00:00.000Z","majLe":"2026-01-02T00:00:00.000Z","test":false,
            "qualification":[{"item":"budget","nom":"Budget","valeur":"10k","preuve":"p","date":"d","appelId":"ap_1","source":"appel"}],
            "raisonPerte":"prix","issueLe":"2026-02-01","issueVue":"ap_1","etapeAvantIssue":"demo",
            "relance":{"statut":"active","etapes":[{"id":"e1","date":"2026-10-12"}]},
            "registre":{"valeur":"tu","confiance":0.85,"le":"2026-10-08T10:00:00Z"},
            "etapeAvantSommeil":"demo","sommeilLe":"2026-03-01",
            "profilAcheteur":{"levier":"securite","second":"gain","preuve":"p","date":"d","source":"main"},"offreId":"of_1",
            "etapeDepuis":"2026-03-04T09:05:00Z","creePar":"u1","majPar":"u2","betaTesteur":true,
            "ficheEntreprise":{"site":"exemple.fr","secteur":"Logiciel"}})");
        QVERIFY(c.prochaineAction && c.relance && c.registre && c.ficheEntreprise && c.etapeDepuis && c.qualification
                && c.profilAcheteur);
        QVERIFY(kvtest::faitAllerRetour(c));
        // The register is written without its absent keys.
        QCOMPARE(champEcrit(c, "registre"), QByteArray(R"({"confiance":0.85,"le":"2026-10-08T10:00:00Z","valeur":"tu"})"));
    }

    void seulementId()
    {
        const Contact c = lu<Contact>(R"({"id":"x"})");
        Contact attendu;
        attendu.id = "x";
        QCOMPARE(c, attendu);
        QCOMPARE(kvtest::ecrit(c),
                 QByteArray(R"({"id":"x","prenom":"","nom":"","poste":"","societe":"","email":"","tel":"",)"
                            R"("linkedin":"","profilClientId":"","etape":"nouveau","valeur":0,"probabilite":0,)"
                            R"("source":"","tags":[],"notes":"","champs":{"budget":"","decideur":"","echeance":"",)"
                            R"("douleur":""},"creeLe":"","majLe":""})"));
        // No identifier is made on reading.
        QCOMPARE(lu<Contact>("{}").id, QString());
        QVERIFY(!lireJSON<Contact>("[]"));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("valeur-virgule") << QByteArray(R"({"valeur":"12,5"})") << "valeur" << QByteArray("12.5");
        QTest::newRow("valeur-milliers") << QByteArray(R"({"valeur":"1 000"})") << "valeur" << QByteArray("0");
        QTest::newRow("valeur-nombre") << QByteArray(R"({"valeur":1234.75})") << "valeur" << QByteArray("1234.75");
        QTest::newRow("etape-null") << QByteArray(R"({"etape":null})") << "etape" << QByteArray(R"("nouveau")");
        QTest::newRow("etape-telle-quelle") << QByteArray(R"({"etape":"Démo"})") << "etape" << QByteArray(R"("Démo")");
        QTest::newRow("tags-lignes") << QByteArray(R"({"tags":"a\n b "})") << "tags" << QByteArray(R"(["a","b"])");
        QTest::newRow("action-vide") << QByteArray(R"({"prochaineAction":{"texte":"","echeance":""}})")
                                     << "prochaineAction" << QByteArray("absent");
        QTest::newRow("action-echeance-seule")
            << QByteArray(R"({"prochaineAction":{"texte":"","echeance":"2026-10-12"}})") << "prochaineAction"
            << QByteArray(R"({"echeance":"2026-10-12","texte":""})");
        QTest::newRow("action-texte") << QByteArray(R"({"prochaineAction":"Rappeler"})") << "prochaineAction"
                                      << QByteArray("absent");
        QTest::newRow("champs-texte") << QByteArray(R"({"champs":"budget"})") << "champs"
                                      << QByteArray(R"({"budget":"","decideur":"","douleur":"","echeance":""})");
        QTest::newRow("test-texte") << QByteArray(R"({"test":"true"})") << "test" << QByteArray("absent");
        QTest::newRow("test-vrai") << QByteArray(R"({"test":true})") << "test" << QByteArray("true");
        QTest::newRow("beta-un") << QByteArray(R"({"betaTesteur":1})") << "betaTesteur" << QByteArray("absent");
        QTest::newRow("perte-vide") << QByteArray(R"({"raisonPerte":""})") << "raisonPerte" << QByteArray("absent");
        QTest::newRow("offre-espaces") << QByteArray(R"({"offreId":" of "})") << "offreId" << QByteArray(R"(" of ")");
        QTest::newRow("relance-proposee") << QByteArray(R"({"relance":{"etapes":[]}})") << "relance"
                                          << QByteArray("absent");
        QTest::newRow("relance-statut-inconnu") << QByteArray(R"({"relance":{"statut":"proposee"}})") << "relance"
                                                << QByteArray("absent");
        QTest::newRow("relance-active")
            << QByteArray(R"({"relance":{"statut":"active"}})") << "relance"
            << QByteArray(R"({"dateAppel":"","etapes":[],"note":"","preparee":"","source":"analyse","statut":"active"})");
        QTest::newRow("registre-invalide") << QByteArray(R"({"registre":{"valeur":"toi","force":"nous"}})")
                                           << "registre" << QByteArray("absent");
        QTest::newRow("registre-sans-valeur") << QByteArray(R"({"registre":{"confiance":0.9,"appelId":"ap"}})")
                                              << "registre" << QByteArray("absent");
        QTest::newRow("registre-confiance-virgule")
            << QByteArray(R"({"registre":{"force":"vous","confiance":"0,85"}})") << "registre"
            << QByteArray(R"({"confiance":0.85,"force":"vous"})");
        QTest::newRow("etape-depuis-mot") << QByteArray(R"({"etapeDepuis":"hier"})") << "etapeDepuis"
                                          << QByteArray("absent");
        QTest::newRow("etape-depuis-jour") << QByteArray(R"({"etapeDepuis":"2026-03-04"})") << "etapeDepuis"
                                           << QByteArray(R"("2026-03-04")");
        QTest::newRow("etape-depuis-fraction") << QByteArray(R"({"etapeDepuis":"2026-03-04T09:05:00.123Z"})")
                                               << "etapeDepuis" << QByteArray(R"("2026-03-04T09:05:00.123Z")");
        QTest::newRow("qualification-sans-valeur")
            << QByteArray(R"({"qualification":[{"item":"budget","valeur":""}]})") << "qualification"
            << QByteArray("absent");
        QTest::newRow("qualification-filtree")
            << QByteArray(R"({"qualification":[{"valeur":"x"},"y",{"item":"b","valeur":"10k"}]})") << "qualification"
            << QByteArray(R"([{"date":"","item":"b","nom":"","preuve":"","source":"","valeur":"10k"}])");
        QTest::newRow("qualification-vide") << QByteArray(R"({"qualification":[]})") << "qualification"
                                            << QByteArray("absent");
        QTest::newRow("profil-levier-vide") << QByteArray(R"({"profilAcheteur":{"levier":"","preuve":"p"}})")
                                            << "profilAcheteur" << QByteArray("absent");
        QTest::newRow("profil-garde") << QByteArray(R"({"profilAcheteur":{"levier":"gain"}})") << "profilAcheteur"
                                      << QByteArray(R"({"date":"","levier":"gain","source":""})");
        QTest::newRow("fiche-texte") << QByteArray(R"({"ficheEntreprise":"x"})") << "ficheEntreprise"
                                     << QByteArray("absent");
    }
    void lecture()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        QCOMPARE(champEcrit(lu<Contact>(json), cle), attendu);
    }

    void nomAffiche_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("societe");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("prenom-nom") << "Léa" << "Martin" << "S" << "e" << "Léa Martin";
        QTest::newRow("prenom-seul") << "Léa" << "" << "S" << "e" << "Léa";
        QTest::newRow("nom-seul") << "" << "Martin" << "S" << "e" << "Martin";
        QTest::newRow("societe") << "" << "" << "S" << "e" << "S";
        QTest::newRow("email") << "" << "" << "" << "e" << "e";
        QTest::newRow("rien") << "" << "" << "" << "" << "Contact sans nom";
        QTest::newRow("espace") << " " << "" << "S" << "" << " ";
    }
    void nomAffiche()
    {
        Contact c;
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, societe);
        QFETCH(QString, email);
        QFETCH(QString, attendu);
        c.prenom = prenom;
        c.nom = nom;
        c.societe = societe;
        c.email = email;
        QCOMPARE(c.nomAffiche(), attendu);
    }

    void nomAfficheAnglais()
    {
        QCOMPARE(Contact().nomAffiche("en"), "Unnamed contact");
        QCOMPARE(Contact().nomAffiche("fr"), "Contact sans nom");
    }

    void probabiliteParDefaut_data()
    {
        QTest::addColumn<QString>("etape");
        QTest::addColumn<double>("attendu");
        QTest::newRow("demo") << "demo" << 35.0;
        QTest::newRow("Demo") << "Demo" << 10.0;
        QTest::newRow("vide") << "" << 10.0;
        QTest::newRow("inconnue") << "relance" << 10.0;
        QTest::newRow("perdu") << "perdu" << 0.0;
        QTest::newRow("sommeil") << "sommeil" << 0.0;
        QTest::newRow("gagne") << "gagne" << 100.0;
        QTest::newRow("negociation") << "negociation" << 70.0;
    }
    void probabiliteParDefaut()
    {
        QFETCH(QString, etape);
        QFETCH(double, attendu);
        Contact c;
        c.etape = etape;
        QCOMPARE(c.probabiliteParDefaut(), attendu);
    }

    void actionEnRetard_data()
    {
        QTest::addColumn<QString>("echeance"); // "-" for no next action
        QTest::addColumn<bool>("attendu");
        QTest::newRow("sans-action") << "-" << false;
        QTest::newRow("jour-passe") << "2026-10-11" << true;
        QTest::newRow("aujourdhui") << "2026-10-12" << false;
        QTest::newRow("aujourdhui-espaces") << " 2026-10-12 " << false;
        QTest::newRow("demain") << "2026-10-13" << false;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("illisible") << "lundi" << false;
        QTest::newRow("minute-passee") << "2026-10-12T07:59:00Z" << true;
        QTest::newRow("minute-a-venir") << "2026-10-12T08:01:00.000Z" << false;
    }
    void actionEnRetard()
    {
        QFETCH(QString, echeance);
        QFETCH(bool, attendu);
        // 10:00 in Paris (the tests' time zone).
        const QDateTime maintenant(QDate(2026, 10, 12), QTime(8, 0), Qt::UTC);
        Contact c;
        if (echeance != "-")
            c.prochaineAction = ProchaineAction{QStringLiteral("Rappeler"), echeance};
        QCOMPARE(c.actionEnRetard(maintenant), attendu);
    }

    void jourSelonFuseauLocal()
    {
        // 23:30 UTC on the 11th is already the 12th in Paris: the 11th is late.
        const QDateTime maintenant(QDate(2026, 10, 11), QTime(23, 30), Qt::UTC);
        Contact c;
        c.prochaineAction = ProchaineAction{QString(), QStringLiteral("2026-10-11")};
        QVERIFY(c.actionEnRetard(maintenant));
    }

    void interaction_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("type-absent") << QByteArray("{}") << "type" << QByteArray(R"("note")");
        QTest::newRow("type-null") << QByteArray(R"({"type":null})") << "type" << QByteArray(R"("note")");
        QTest::newRow("type-vide") << QByteArray(R"({"type":""})") << "type" << QByteArray(R"("")");
        QTest::newRow("appel-vide") << QByteArray(R"({"appelId":""})") << "appelId" << QByteArray("absent");
        QTest::newRow("auteur-nombre") << QByteArray(R"({"creePar":42})") << "creePar" << QByteArray(R"("42")");
        QTest::newRow("id-absent") << QByteArray("{}") << "id" << QByteArray(R"("")");
    }
    void interaction()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        QCOMPARE(champEcrit(lu<Interaction>(json), cle), attendu);
    }

    void interactionAllerRetour()
    {
        const Interaction i{"in_1", "ct_1", "appel", "2026-10-12", "Appel", "Résumé", "ap_1", "c", "m", "u1", "u2"};
        QVERIFY(kvtest::faitAllerRetour(i));
        QCOMPARE(kvtest::ecrit(Interaction()),
                 QByteArray(R"({"id":"","contactId":"","type":"note","date":"","titre":"","resume":"",)"
                            R"("creeLe":"","majLe":""})"));
    }
};

QTEST_GUILESS_MAIN(TstContact)
#include "tst_contact.moc"
