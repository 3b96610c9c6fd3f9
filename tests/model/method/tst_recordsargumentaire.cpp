#include "model/method/ArgumentaireEquipe.h"
#include "model/method/ModeleMessage.h"
#include "model/method/PitchProfil.h"
#include "ground/EmpreinteDJB2.h"
#include "support/EnvironnementTest.h"
#include "support/AllerRetourJSON.h"

#include <QTest>

using kvtest::champRelu;

class TstRecordsArgumentaire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void allerRetour()
    {
        kvtest::verifierAllerRetour(ModeleMessage{QStringLiteral("md_1"), QStringLiteral("email"),
                                                  QStringLiteral("Relance"), QStringLiteral("Suite"),
                                                  QStringLiteral("Bonjour")});
        kvtest::verifierAllerRetour(ArgumentaireEquipe{QStringLiteral("2026-03-01T09:00:00.000Z"),
                                                       {QStringLiteral("pitch"), QStringLiteral("cycle")}});
        kvtest::verifierAllerRetour(PitchProfil{QStringLiteral("Accroche"), QStringLiteral("Promesse"),
                                                {{QStringLiteral("Gain"), QString()}}});
    }

    void lecture_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("canal-majuscule") << "modele" << QByteArray(R"({"canal":"Email","message":"x"})") << "canal" << R"("linkedin")";
        QTest::newRow("canal-absent") << "modele" << QByteArray(R"({})") << "canal" << R"("linkedin")";
        QTest::newRow("canal-email") << "modele" << QByteArray(R"({"canal":"email"})") << "canal" << R"("email")";
        // The id is made from the channel as normalised, then the body.
        QTest::newRow("id-fabrique") << "modele" << QByteArray(R"({"canal":"sms","message":"Bonjour"})") << "id"
                                     << R"("md_fno0nm")";
        QTest::newRow("id-garde") << "modele" << QByteArray(R"({"id":"md_x","message":"Bonjour"})") << "id" << R"("md_x")";
        QTest::newRow("modele-non-objet") << "modele" << QByteArray(R"(["x"])") << "" << "illisible";

        QTest::newRow("benefice-texte-simple") << "pitch" << QByteArray(R"({"benefices":["Gain de temps"]})") << "benefices"
                                               << R"([{"preuve":"","texte":"Gain de temps"}])";
        QTest::newRow("benefice-vide-ote") << "pitch"
                                           << QByteArray(R"({"benefices":[{"texte":"","preuve":"p"},{"texte":"A"},3]})")
                                           << "benefices" << R"([{"preuve":"","texte":"A"}])";
        QTest::newRow("pitch-illisible") << "pitch" << QByteArray(R"("pitch")") << "" << "illisible";

        QTest::newRow("parties-lignes") << "equipe" << QByteArray(R"({"parties":"pitch\n demo \n"})") << "parties"
                                        << R"(["pitch","demo"])";
        QTest::newRow("le-nombre") << "equipe" << QByteArray(R"({"le":3})") << "le" << R"("3")";
    }
    void lecture()
    {
        QFETCH(QString, genre);
        QFETCH(QByteArray, json);
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        const QString lu = genre == QLatin1String("modele") ? champRelu<ModeleMessage>(json, chemin)
                         : genre == QLatin1String("pitch")  ? champRelu<PitchProfil>(json, chemin)
                                                            : champRelu<ArgumentaireEquipe>(json, chemin);
        QCOMPARE(lu, attendu);
    }

    void idModeleStable()
    {
        const QByteArray json = R"({"message":"Bonjour"})";
        const QString id = champRelu<ModeleMessage>(json, QStringLiteral("id"));
        QCOMPARE(id, QString(QLatin1Char('"') + QStringLiteral("md_") + empreinteDJB2(QStringLiteral("linkedinBonjour")) + QLatin1Char('"')));
        QCOMPARE(champRelu<ModeleMessage>(json, QStringLiteral("id")), id);
        QVERIFY(champRelu<ModeleMessage>(R"({"message":"Bonsoir"})", QStringLiteral("id")) != id);
    }

    void pitchVide_data()
    {
        QTest::addColumn<QString>("accroche");
        QTest::addColumn<QString>("promesse");
        QTest::addColumn<QString>("benefice");
        QTest::addColumn<bool>("vide");
        QTest::newRow("blancs") << "  " << "" << " " << true;
        QTest::newRow("sauts-de-ligne") << "\n\t" << " \n" << "" << true;
        QTest::newRow("accroche") << "Vous perdez du temps" << "" << "" << false;
        QTest::newRow("promesse") << "" << "x" << "" << false;
        QTest::newRow("benefice") << "" << "" << "Gain" << false;
    }
    void pitchVide()
    {
        QFETCH(QString, accroche);
        QFETCH(QString, promesse);
        QFETCH(QString, benefice);
        QFETCH(bool, vide);
        // Proofs are never looked at.
        const PitchProfil p{accroche, promesse, {{benefice, QStringLiteral("Preuve chiffrée")}}};
        QCOMPARE(p.estVide(), vide);
    }
};

QTEST_GUILESS_MAIN(TstRecordsArgumentaire)
#include "tst_recordsargumentaire.moc"
