// The parse every reader goes through, fed what damaged or generated files
// hold: nesting deep enough to exhaust a stack, valid values RapidJSON
// refuses, bytes after a NUL.

#include "ground/DocumentJSON.h"
#include "model/Etat.h"
#include "ground/JSONValeur.h"
#include "support/EnvironnementTest.h"

#include <QTest>

#include <cstring>

namespace {

QByteArray imbrique(int niveaux)
{
    return QByteArray(niveaux, '[') + QByteArray(niveaux, ']');
}

// A state whose first call holds `niveaux` nested arrays, 4 levels down.
QByteArray etatImbrique(int niveaux)
{
    return "{\"appels\":[{\"id\":\"ap_1\",\"statut\":\"analyse\",\"analyse\":{\"meta\":" + imbrique(niveaux) + "}}]}";
}

} // namespace

class TstDocumentJSON : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void imbricationBornee()
    {
        QVERIFY(analyserJSON(imbrique(profondeurMaxJSON)));
        QVERIFY(!analyserJSON(imbrique(profondeurMaxJSON + 1)));
        // Far past what a stack holds: refused, not a crash, however it comes.
        const QByteArray profond = etatImbrique(50000);
        QVERIFY(!Etat::lire(profond));
        QVERIFY(!Etat::lire(QByteArrayView(profond)));
        QVERIFY(!analyserJSON(QByteArray(1 << 20, '[')));
        QVERIFY(!JSONValeur::depuisDonnees(profond));
        QVERIFY(!reformaterJSON(profond, true));
        QVERIFY(!JSONValeur::depuisReponseModele(QString::fromLatin1(profond)));
        QVERIFY(!JSONValeur::depuisTexteTronque(QString::fromLatin1(QByteArray(1 << 20, '['))));
        // A value read on its own at the limit still reads once placed in the
        // state, and the state written from it reads back.
        const std::optional<Etat> etat = Etat::lire(etatImbrique(profondeurMaxJSON));
        QVERIFY(etat);
        QVERIFY(Etat::lire(*etat->ecrire()));
        QVERIFY(!Etat::lire(etatImbrique(profondeurMaxEtat)));
    }

    void valeursHorsDePortee_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("valeur");
        QTest::newRow("nombre trop grand") << QByteArray("\"nom\":\"Lina\",\"valeur\":1e400") << "Lina" << 0.0;
        QTest::newRow("trop grand négatif") << QByteArray("\"nom\":\"Lina\",\"valeur\":-2e308") << "Lina" << 0.0;
        QTest::newRow("trop de chiffres") << QByteArray("\"nom\":\"Lina\",\"valeur\":1" + QByteArray(400, '0'))
                                          << "Lina" << 0.0;
        QTest::newRow("infini au calcul") << QByteArray("\"nom\":\"Lina\",\"valeur\":10e308") << "Lina" << 0.0;
        QTest::newRow("demi-paire seule") << QByteArray("\"nom\":\"L\\ud800a\",\"valeur\":3") << "L\uFFFDa" << 3.0;
        QTest::newRow("demi-paire basse seule") << QByteArray("\"nom\":\"L\\udc00\\ud800\",\"valeur\":1e999")
                                                << "L\uFFFD\uFFFD" << 0.0;
        // Zero with a large exponent takes RapidJSON's slow conversion path.
        QTest::newRow("zéro à grand exposant") << QByteArray("\"nom\":\"Lina\",\"valeur\":0e66") << "Lina" << 0.0;
        QTest::newRow("zéro décimal à grand exposant") << QByteArray("\"nom\":\"Lina\",\"valeur\":-0.000e300")
                                                       << "Lina" << 0.0;
        QTest::newRow("paire entière") << QByteArray("\"nom\":\"\\ud83d\\ude00\",\"valeur\":2") << "\U0001F600" << 2.0;
    }

    void valeursHorsDePortee()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, nom);
        QFETCH(double, valeur);
        // The odd value costs its own field, never the rest of the file.
        const QByteArray texte = "{\"contacts\":[{\"id\":\"a\"," + json + "},{\"id\":\"b\",\"valeur\":5}]}";
        const std::optional<Etat> etat = Etat::lire(texte);
        QVERIFY(etat);
        QCOMPARE(etat->contacts.size(), 2);
        QCOMPARE(etat->contacts[0].nom, nom);
        QCOMPARE(etat->contacts[0].valeur, valeur);
        QCOMPARE(etat->contacts[1].valeur, 5.0);
        const std::optional<QByteArray> ecrit = etat->ecrire();
        QVERIFY(ecrit);
        QCOMPARE(Etat::lire(*ecrit), etat);
    }

    void reecritureStableSurUTF8Invalide()
    {
        // Read as U+FFFD, "\xff" sorts after U+FFFE once written: a second
        // rewrite must give the same text.
        const QByteArray texte = "{\"\xff\":1,\"\xef\xbf\xbe\":{\"\xff\":2,\"\xef\xbf\xbe\":3}}";
        for (const bool indente : {false, true}) {
            const std::optional<QByteArray> une = reformaterJSON(texte, indente);
            QVERIFY(une);
            QCOMPARE(reformaterJSON(*une, indente), une);
        }
    }

    void texteApresNulRefuse()
    {
        const QByteArray texte = QByteArray("{\"contacts\":[{\"id\":\"a\"}]}") + '\0' + "reste";
        QVERIFY(!analyserJSON(texte));
        QVERIFY(!analyserJSON(QByteArrayView(texte)));
        QVERIFY(!Etat::lire(texte));
        QVERIFY(!JSONValeur::depuisDonnees(texte));
        QVERIFY(!analyserJSON(QByteArray("{}") + '\0'));
        // Escaped, a NUL is text like any other.
        QCOMPARE(JSONValeur::depuisDonnees("[\"a\\u0000b\"]")->element(0)->texte(), QString(QStringLiteral("a") + QChar(0) + "b"));
    }

    void texteSansMargeLuSansDepasser()
    {
        // Storage ending right after the text: the 16-byte scans must not
        // read past it (the sanitizer build checks the reads).
        static const char brut[] = "{\"nom\":\"une chaîne assez longue pour être lue par blocs de seize\",   \"n\":1}";
        QByteArray vue(qsizetype(sizeof(brut) - 1), Qt::Uninitialized);
        std::memcpy(vue.data(), brut, sizeof(brut) - 1);
        const std::optional<JSONValeur> v = JSONValeur::depuisDonnees(vue);
        QVERIFY(v);
        QCOMPARE(v->valeur(QStringLiteral("n"))->nombre(), 1);
        QVERIFY(analyserJSON(vue));
    }
};

QTEST_GUILESS_MAIN(TstDocumentJSON)
#include "tst_documentjson.moc"
