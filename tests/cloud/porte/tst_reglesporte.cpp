// The small rules of the gate's forms: the address check, the two trims, the
// full name and the password length as the user counts it.

#include "cloud/porte/ReglesPorte.h"

#include <QTest>

using namespace reglesporte;

class TstReglesPorte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adresse_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("valide");
        QTest::newRow("ordinaire") << "ana@exemple.fr" << true;
        QTest::newRow("un caractère partout") << "a@b.c" << true;
        QTest::newRow("sans point après l'arobase") << "ana@exemple" << false;
        QTest::newRow("point avant l'arobase seulement") << "a.b@exemple" << false;
        QTest::newRow("deux arobases") << "ana@ex@emple.fr" << false;
        QTest::newRow("arobase au début") << "@exemple.fr" << false;
        QTest::newRow("espace dedans") << "ana @exemple.fr" << false;
        QTest::newRow("espace insécable dedans") << QString::fromUtf8("ana\u00a0x@exemple.fr") << false;
        QTest::newRow("rien après le point") << "ana@exemple." << false;
        QTest::newRow("vide") << "" << false;
    }
    void adresse()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, valide);
        QCOMPARE(emailValide(adresse), valide);
    }

    void couperEspaces_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("espaces et tabulations") << " \tAcme\t " << "Acme";
        QTest::newRow("que des espaces") << "   " << "";
        QTest::newRow("un saut de ligne reste") << "\n" << "\n";
        QTest::newRow("saut de ligne entouré d'espaces") << " \nA " << "\nA";
        QTest::newRow("espace insécable") << QString::fromUtf8("\u00a0Léa\u00a0") << QString::fromUtf8("Léa");
        QTest::newRow("espaces intérieurs gardés") << " Le  Bon " << "Le  Bon";
    }
    void couperEspaces()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(reglesporte::couperEspaces(texte), attendu);
    }

    void nomComplet_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("les deux") << " Léa " << "Roux " << "Léa Roux";
        QTest::newRow("sans nom") << "Léa" << "  " << "Léa";
        QTest::newRow("sans prénom") << "" << "Roux" << "Roux";
        QTest::newRow("aucun") << " " << "" << "";
    }
    void nomComplet()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QCOMPARE(reglesporte::nomComplet(prenom, nom), attendu);
    }

    void motDePasse_data()
    {
        QTest::addColumn<QString>("motDePasse");
        QTest::addColumn<bool>("tropCourt");
        QTest::newRow("7 caractères") << "abcdefg" << true;
        QTest::newRow("8 caractères") << "abcdefgh" << false;
        // Seven letters, one with a combining accent: 8 UTF-16 units but 7 characters.
        QTest::newRow("accent décomposé") << QString::fromUtf8("abcdefe\u0301") << true;
        QTest::newRow("8 avec accents décomposés") << QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301abcd") << false;
    }
    void motDePasse()
    {
        QFETCH(QString, motDePasse);
        QFETCH(bool, tropCourt);
        QCOMPARE(motDePasseTropCourt(motDePasse), tropCourt);
    }
};

QTEST_GUILESS_MAIN(TstReglesPorte)
#include "tst_reglesporte.moc"
