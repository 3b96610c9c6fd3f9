#include "OutilsJSON.h"
#include "model/method/BriefQualification.h"
#include "model/method/GrilleQualification.h"
#include "model/method/ItemEntendu.h"
#include "model/method/LevierAcheteur.h"
#include "model/method/QualificationAppel.h"
#include "model/method/QualificationContact.h"
#include "model/method/ResultatSuivi.h"
#include "model/method/SuiviAppel.h"
#include "support/EnvironnementTest.h"

#include <QTest>

#include <functional>

using namespace outilsJSON;

// Tolerant reading and the written form of the qualification, buyer-lever and
// follow-up records. Each row names the record family, the JSON read and the
// JSON the record writes back ("<illisible>" when it does not read).
class TstQualificationJSON : public QObject
{
    Q_OBJECT

    static QByteArray reluSelon(const QByteArray &famille, const QByteArray &json)
    {
        static const QMap<QByteArray, std::function<QByteArray(const QByteArray &)>> lecteurs = {
            {"grille", relu<GrilleQualification>},
            {"item", relu<ItemQualification>},
            {"appel", relu<QualificationAppel>},
            {"contact", relu<QualificationContact>},
            {"entendu", relu<ItemEntendu>},
            {"entendue", relu<QualificationEntendue>},
            {"brief", relu<BriefQualification>},
            {"detecte", relu<ProfilAcheteurDetecte>},
            {"profil", relu<ProfilAcheteurContact>},
            {"suivi", relu<SuiviAppel>},
            {"score", relu<ScoreDetail>},
        };
        return lecteurs.value(famille)(json);
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("famille");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("attendu");
        const auto ligne = [](const char *nom, const char *famille, const char *json, const char *attendu) {
            QTest::newRow(nom) << QByteArray(famille) << QByteArray(json) << QByteArray(attendu);
        };
        // Grids and items.
        ligne("grille-defauts", "grille", "{}", R"({"methode":"perso","nom":"","genre":"faits","items":[]})");
        ligne("grille-items-sans-nom", "grille", R"({"methode":"bant","items":[{"id":"a"},{"nom":"B"},"x"]})",
              R"({"methode":"bant","nom":"","genre":"faits","items":[{"id":"","nom":"B","pourquoi":"","questions":[]}]})");
        ligne("item-complet", "item",
              R"({"id":"b","nom":"Budget","sigle":"B","pourquoi":"P","questions":["Q1","",4],"champ":"budget",)"
              R"("profil":"p","appel":"demo","format":"montant"})",
              R"({"id":"b","nom":"Budget","sigle":"B","pourquoi":"P","questions":["Q1","4"],"champ":"budget",)"
              R"("profil":"p","appel":"demo","format":"montant"})");
        ligne("item-questions-texte", "item", R"({"nom":"N","questions":"Q1\n\nQ2"})",
              R"({"id":"","nom":"N","pourquoi":"","questions":["Q1","Q2"]})");
        // Qualification of calls, contacts and briefs.
        ligne("appel-tms-texte", "appel", R"({"item":"b","tMs":"1234,5"})",
              R"({"item":"b","valeur":"","preuve":"","source":"","tMs":1235})");
        ligne("appel-tms-enorme", "appel", R"({"tMs":1e16})",
              R"({"item":"","valeur":"","preuve":"","source":"","tMs":0})");
        ligne("appel-tms-mot", "appel", R"({"tMs":"tard"})",
              R"({"item":"","valeur":"","preuve":"","source":"","tMs":0})");
        ligne("contact-appel-vide", "contact", R"({"item":"b","valeur":"20 k€","appelId":""})",
              R"({"item":"b","nom":"","valeur":"20 k€","preuve":"","date":"","source":""})");
        ligne("contact-complet", "contact",
              R"({"item":"b","nom":"Budget","valeur":"v","preuve":"p","date":"2026-01-02","appelId":"ap_1","source":"appel"})",
              R"({"item":"b","nom":"Budget","valeur":"v","preuve":"p","date":"2026-01-02","appelId":"ap_1","source":"appel"})");
        ligne("entendu-itemId", "entendu", R"({"itemId":"budget","valeur":"8 € par utilisateur et par mois"})",
              R"({"item":"budget","nom":"","valeur":"8 € par utilisateur et par mois","preuve":""})");
        ligne("entendu-itemId-nombre", "entendu", R"({"itemId":3,"valeur":"v"})",
              R"({"item":"","nom":"","valeur":"v","preuve":""})");
        ligne("entendu-item-prioritaire", "entendu", R"({"item":"a","itemId":"b"})",
              R"({"item":"a","nom":"","valeur":"","preuve":""})");
        ligne("entendue", "entendue", R"({"champ":"budget","valeur":12})",
              R"({"champ":"budget","valeur":"12","extrait":""})");
        ligne("brief-vide", "brief", "{}", R"({"itemId":"","nom":"","connu":"","manque":"","question":""})");
        ligne("brief-illisible", "brief", "null", "<illisible>");
        // Buyer levers.
        ligne("detecte", "detecte", R"({"levier":"argent","preuve":true})",
              R"({"levier":"argent","second":"","preuve":"true"})");
        ligne("profil-omissions", "profil", R"({"levier":"confort","second":"","preuve":"","appelId":""})",
              R"({"levier":"confort","date":"","source":""})");
        ligne("profil-complet", "profil",
              R"({"levier":"confort","second":"argent","preuve":"p","date":"d","appelId":"ap","source":"appel"})",
              R"({"levier":"confort","second":"argent","preuve":"p","date":"d","appelId":"ap","source":"appel"})");
        // Call follow-up and score breakdown.
        ligne("suivi-tours-negatifs", "suivi", R"({"tours":-3})", R"({"tempsAuto":[],"rappel":"","tours":0})");
        ligne("suivi-tours-0.4", "suivi", R"({"tours":0.4})", R"({"tempsAuto":[],"rappel":"","tours":0})");
        ligne("suivi-tours-2.5", "suivi", R"({"tours":2.5})", R"({"tempsAuto":[],"rappel":"","tours":3})");
        ligne("suivi-tours-texte", "suivi", R"({"tours":"2"})", R"({"tempsAuto":[],"rappel":"","tours":2})");
        ligne("suivi-tours-mot", "suivi", R"({"tours":"deux"})", R"({"tempsAuto":[],"rappel":"","tours":0})");
        ligne("suivi-levier-vide", "suivi", R"({"levier":{"levier":"","second":"argent"}})",
              R"({"tempsAuto":[],"rappel":"","tours":0})");
        ligne("suivi-complet", "suivi",
              R"({"tempsAuto":"a\nb","rappel":"R","levier":{"levier":"argent"},"tours":3.6})",
              R"({"tempsAuto":["a","b"],"rappel":"R","levier":{"levier":"argent","second":"","preuve":""},"tours":4})");
        ligne("score-sans-rien", "score", "{}", R"({"competences":0,"part":0})");
        ligne("score-complet", "score", R"({"competences":"70","deroule":60.5,"qualification":null,"framework":3,"part":30})",
              R"({"competences":70,"deroule":61,"framework":3,"part":30})");
    }
    void lecture()
    {
        QFETCH(QByteArray, famille);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, attendu);
        QCOMPARE(reluSelon(famille, json), attendu);
        // What a record writes reads back to the same record.
        if (attendu != "<illisible>")
            QCOMPARE(reluSelon(famille, attendu), attendu);
    }

    void briefAcquis_data()
    {
        QTest::addColumn<QString>("connu");
        QTest::addColumn<QString>("manque");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("acquis");
        QTest::newRow("acquis") << "Oui" << "" << "" << true;
        QTest::newRow("question-restante") << "Oui" << "" << "Qui signe ?" << false;
        QTest::newRow("manque") << "Oui" << "Date" << "" << false;
        QTest::newRow("inconnu") << "" << "" << "" << false;
    }
    void briefAcquis()
    {
        QFETCH(QString, connu);
        QFETCH(QString, manque);
        QFETCH(QString, question);
        QFETCH(bool, acquis);
        QCOMPARE((BriefQualification{QStringLiteral("b"), QStringLiteral("B"), connu, manque, question}.estAcquis()),
                 acquis);
    }

    void resultatSuivi()
    {
        const auto r = lireJSON<ResultatSuivi>(
            R"({"tempsFaits":["a"],"tempsEnCours":"b","qualification":[{"itemId":"budget","valeur":"1"},3],)"
            R"("questionsPosees":["Q1",{"cle":"Q2"},{"autre":"x"},4,""],"rappel":"R",)"
            R"("levier":{"levier":""},"conseil":{"moment":"m","texte":""},"ressource":{"id":"res","raison":"r"},)"
            R"("prochaineQuestion":{"texte":"Et ensuite ?"}})");
        QVERIFY(r);
        QCOMPARE(r->tempsFaits, QStringList{"a"});
        QCOMPARE(r->tempsEnCours, QStringLiteral("b"));
        QCOMPARE(r->qualification.size(), 1);
        QCOMPARE(r->qualification.at(0).item, QStringLiteral("budget"));
        QCOMPARE(r->questionsPosees, (QStringList{"Q1", "Q2", ""}));
        QVERIFY(!r->levier);
        QVERIFY(!r->conseil);
        QVERIFY(r->ressource);
        QCOMPARE(r->ressource->id, QStringLiteral("res"));
        QVERIFY(!r->prochaineQuestion);

        const auto q = lireJSON<ResultatSuivi>(
            R"({"questionsPosees":"Q","prochaineQuestion":{"texte":"T","proposeePosee":true},)"
            R"("conseil":{"texte":"Relancer"}})");
        QVERIFY(q);
        QVERIFY(q->questionsPosees.isEmpty());
        QVERIFY(q->prochaineQuestion);
        QVERIFY(q->prochaineQuestion->proposeePosee);
        QCOMPARE(q->conseil->texte, QStringLiteral("Relancer"));
        QVERIFY(!lireJSON<ResultatSuivi>("[]"));
        QVERIFY(!lireJSON<ProchaineQuestionSuivi>(R"({"texte":"T","proposeePosee":1})"));
    }

    void levierStrict()
    {
        QVERIFY(lireJSON<LevierAcheteur>(
            R"({"id":"argent","nom":"Argent","sigle":"A","resume":"r","signes":"","parler":"p","eviter":"e"})"));
        QVERIFY(!lireJSON<LevierAcheteur>(
            R"({"id":"argent","nom":"Argent","sigle":"A","resume":"r","signes":"","parler":"p"})"));
        QVERIFY(!lireJSON<LevierAcheteur>(
            R"({"id":"argent","nom":"Argent","sigle":1,"resume":"r","signes":"","parler":"p","eviter":"e"})"));
    }
};

QTEST_GUILESS_MAIN(TstQualificationJSON)
#include "tst_qualificationjson.moc"
