#include "engine/EmphaseMotsCles.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TestEmphaseMotsCles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void decoupage_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("motsCles");
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("emphase");
        QTest::addColumn<QString>("apres");

        // Key words found anywhere, whatever their capitals and accents.
        QTest::newRow("mots-clés au milieu")
            << "Comprendre le budget réel du client" << "  BUDGET reel\n" << false
            << "Comprendre le " << "budget réel" << " du client";
        QTest::newRow("mots-clés dans une question")
            << "Quel délai pour décider ?" << "delai" << true << "Quel " << "délai" << " pour décider ?";
        QTest::newRow("accent écrit à part")
            << QString::fromUtf8("Valider l'e\u0301che\u0301ance ensemble") << "échéance" << false
            << "Valider l'" << QString::fromUtf8("e\u0301che\u0301ance") << " ensemble";
        // Four key words are not searched: the first words stand out instead.
        QTest::newRow("quatre mots-clés")
            << "Chiffrer chaque problème client rapidement" << "chaque problème client rapidement" << false
            << "" << "Chiffrer chaque problème" << " client rapidement";
        QTest::newRow("question sans mots-clés trouvés")
            << "Quel est votre budget ?" << "délai" << true << "Quel est votre budget ?" << "" << "";
        QTest::newRow("question sans mots-clés")
            << "Qui signe chez vous ?" << "" << true << "Qui signe chez vous ?" << "" << "";

        // The first words, up to three.
        QTest::newRow("trois premiers mots")
            << "Chiffrer chaque problème client rapidement" << "" << false
            << "" << "Chiffrer chaque problème" << " client rapidement";
        QTest::newRow("pronom") << "Vous validez le budget ensemble" << "" << false
                                << "Vous validez le budget ensemble" << "" << "";
        QTest::newRow("pronom en minuscules") << "il faut relancer vendredi" << "" << false
                                              << "il faut relancer vendredi" << "" << "";
        QTest::newRow("mot de liaison en deuxième")
            << "Budget avec le client" << "" << false << "" << "Budget" << " avec le client";
        QTest::newRow("deux-points") << "Objectif: signer vite demain" << "" << false
                                     << "" << "Objectif:" << " signer vite demain";
        QTest::newRow("article en dernier") << "Envoyer vite un devis signé" << "" << false
                                            << "" << "Envoyer vite" << " un devis signé";
        QTest::newRow("article ponctué") << "Signer le: contrat demain" << "" << false
                                         << "" << "Signer" << " le: contrat demain";
        QTest::newRow("phrase entière") << "Trois mots simples" << "" << false
                                        << "Trois mots simples" << "" << "";
        QTest::newRow("vide") << "" << "" << false << "" << "" << "";
        QTest::newRow("espace en tête") << " Relancer le client demain" << "" << false
                                        << " Relancer le client demain" << "" << "";
        QTest::newRow("deux espaces") << "Budget  validé par le client" << "" << false
                                      << "" << "Budget" << "  validé par le client";
    }
    void decoupage()
    {
        QFETCH(QString, texte);
        QFETCH(QString, motsCles);
        QFETCH(bool, question);
        QFETCH(QString, avant);
        QFETCH(QString, emphase);
        QFETCH(QString, apres);

        const DecoupageMotsCles d = decouperMotsCles(texte, motsCles, question);
        QCOMPARE(d.avant, avant);
        QCOMPARE(d.emphase, emphase);
        QCOMPARE(d.apres, apres);
        QCOMPARE(d.avant + d.emphase + d.apres, texte);
    }
};

QTEST_GUILESS_MAIN(TestEmphaseMotsCles)
#include "tst_emphasemotscles.moc"
