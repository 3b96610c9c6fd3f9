#include "model/call/EnregistrementAppel.h"
#include "model/call/ReglagesEnregistrement.h"
#include "support/EnvironnementTest.h"
#include "support/AllerRetourJSON.h"

#include <QTest>

using kvtest::champRelu;

namespace {

QString texteJSON(const QString &t)
{
    return JSONValeur(t).texteJSON();
}

} // namespace

class TstReglagesEnregistrement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void parDefaut()
    {
        const ReglagesEnregistrement fr = ReglagesEnregistrement::parDefaut();
        QVERIFY(fr.actif);
        QVERIFY(!fr.choisi);
        QVERIFY(fr.mention.startsWith(QStringLiteral("Pour un compte rendu fidèle")));
        QCOMPARE(fr.cible, CibleEnregistrement::ecran());
        QVERIFY(ReglagesEnregistrement::parDefaut(QStringLiteral("en")).mention.startsWith(QStringLiteral("To keep")));
        QCOMPARE(mentionParDefaut(QStringLiteral("EN")), mentionParDefaut(QStringLiteral("fr")));
        kvtest::verifierAllerRetour(fr);

        ReglagesEnregistrement propre;
        propre.actif = false;
        propre.choisi = true;
        propre.mention = QStringLiteral("Je vais enregistrer cet appel.");
        kvtest::verifierAllerRetour(propre, QStringLiteral("en"));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu");
        const QString fr = texteJSON(mentionParDefaut(QStringLiteral("fr")));
        const QString en = texteJSON(mentionParDefaut(QStringLiteral("en")));

        QTest::newRow("actif-sans-choix") << QByteArray(R"({"actif":false})") << "fr" << "actif" << "true";
        QTest::newRow("actif-choisi") << QByteArray(R"({"actif":false,"choisi":true})") << "fr" << "actif" << "false";
        QTest::newRow("actif-choisi-absent") << QByteArray(R"({"choisi":true})") << "fr" << "actif" << "true";
        QTest::newRow("mention-fr-lue-en") << QByteArray("{\"mention\":" + fr.toUtf8() + "}") << "en" << "mention" << en;
        QTest::newRow("mention-en-lue-fr") << QByteArray("{\"mention\":" + en.toUtf8() + "}") << "fr" << "mention" << fr;
        QTest::newRow("mention-blanche") << QByteArray(R"({"mention":" \n\t "})") << "fr" << "mention" << fr;
        QTest::newRow("mention-absente") << QByteArray(R"({})") << "en" << "mention" << en;
        QTest::newRow("mention-propre-rognee") << QByteArray(R"({"mention":"  Appel enregistré.\n"})") << "en" << "mention"
                                               << R"("Appel enregistré.")";
        QTest::newRow("cible-application")
            << QByteArray(R"({"cible":{"type":"fenetre","bundleId":"com.exemple","nomApp":"App","titre":"Réunion"}})")
            << "fr" << "cible" << R"({"bundleId":"","nomApp":"","titre":"","type":"ecran"})";
        QTest::newRow("non-objet") << QByteArray(R"(true)") << "fr" << "" << "illisible";
    }
    void lecture()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, langue);
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        QCOMPARE(champRelu<ReglagesEnregistrement>(json, chemin, langue), attendu);
    }

    void enregistrementAppel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("bornes") << QByteArray(R"({"fichier":"a.mp4","dureeSec":-3,"taille":0})")
                                << R"({"dureeSec":0,"fichier":"a.mp4","taille":0,"video":true})";
        QTest::newRow("virgule") << QByteArray(R"({"dureeSec":"12,5","taille":"2048","video":false})")
                                 << R"({"dureeSec":12.5,"fichier":"","taille":2048,"video":false})";
        QTest::newRow("illisibles") << QByteArray(R"({"dureeSec":"long","taille":-8,"video":"oui"})")
                                    << R"({"dureeSec":0,"fichier":"","taille":0,"video":true})";
    }
    void enregistrementAppel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, attendu);
        QCOMPARE(champRelu<EnregistrementAppel>(json, QString()), attendu);
    }

    void enregistrementAppelEgalite()
    {
        const EnregistrementAppel a{QStringLiteral("c.mp4"), 61.2, 1000, true};
        EnregistrementAppel b = a;
        b.video = false;
        QVERIFY(!(a == b));
        kvtest::verifierAllerRetour(a);
    }
};

QTEST_GUILESS_MAIN(TstReglagesEnregistrement)
#include "tst_reglagesenregistrement.moc"
