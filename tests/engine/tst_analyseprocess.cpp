#include "engine/Moteur.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "model/Analyse.h"
#include "support/EnvironnementTest.h"

#include <QTest>

Q_DECLARE_METATYPE(JSONValeur)

// The method part of a finalised analysis, on the shipped rules script: every
// step of the company's process for the call, the exit criteria the model
// names by number, the steps it leaves out uncovered, a hand correction kept,
// and a method score weighted by the process's own weights whatever the
// model said. Then the deal outcome the demo reads from what the prospect says.
class TstAnalyseProcess : public QObject
{
    Q_OBJECT

    Moteur *m_moteur = nullptr;

    static JSONValeur json(const char *texte)
    {
        const std::optional<JSONValeur> v = JSONValeur::depuisTexte(QString::fromUtf8(texte));
        return v.value_or(JSONValeur());
    }

    // Two discovery steps weighing 60 and 40, and a demo step of another call type.
    static JSONValeur process()
    {
        return json(R"({"id":"fw_t","nom":"Cycle test","etapes":[
            {"id":"dec","nom":"Découverte","poids":60,"typesAppel":["decouverte"],
             "criteres":["Douleur chiffrée","Décideur connu","Échéance posée"],"questions":["Combien ça coûte ?","Qui décide ?"]},
            {"id":"clo","nom":"Closing","poids":40,"typesAppel":["decouverte"],"criteres":["Date fixée"]},
            {"id":"dem","nom":"Démo","poids":50,"typesAppel":["demo"],"criteres":["Cas montré"]}]})");
    }

    Analyse finaliser(const JSONValeur &brut, const QString &type)
    {
        return moteur::finaliserAnalyse(*m_moteur, brut, Metriques(), process(), type, std::nullopt, std::nullopt);
    }

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_moteur = &Moteur::partage();
        QVERIFY2(m_moteur->estCharge(), qPrintable(m_moteur->erreurChargement().value_or(QString())));
    }

    void methodeSurLeProcess_data()
    {
        QTest::addColumn<JSONValeur>("brut");
        QTest::addColumn<qint64>("score");
        QTest::addColumn<QString>("remplis");
        QTest::addColumn<QString>("couvertes");

        // The model's overall 99 never stands: 80 × 60 + 0 × 40 over 100.
        QTest::newRow("étape oubliée, note du modèle ignorée")
            << json(R"({"methode":{"score":99,"etapes":[{"id":"dec","statut":"partiel","score":80,"couverte":true,
                       "preuve":"« 20 000 € »","criteresRemplis":[2,9]}]}})")
            << qint64(48) << QStringLiteral("010|0") << QStringLiteral("10");
        QTest::newRow("solide sans détail : tous les critères")
            << json(R"({"methode":{"etapes":[{"id":"dec","statut":"solide","score":90},
                       {"nom":"closing","statut":"partiel","score":50}]}})")
            << qint64(74) << QStringLiteral("111|0") << QStringLiteral("11");
        QTest::newRow("étape inconnue ignorée, rien de couvert")
            << json(R"({"methode":{"etapes":[{"id":"dem","statut":"solide","score":100}]}})")
            << qint64(0) << QStringLiteral("000|0") << QStringLiteral("00");
        QTest::newRow("correction à la main gardée")
            << json(R"({"methode":{"etapes":[{"id":"dec","statut":"solide","score":70,"couverte":false,"corrigee":true,
                       "criteres":[{"texte":"Douleur chiffrée","rempli":true},{"texte":"x","rempli":false}]}]}})")
            << qint64(42) << QStringLiteral("100|0") << QStringLiteral("00");
    }

    void methodeSurLeProcess()
    {
        QFETCH(JSONValeur, brut);
        QFETCH(qint64, score);
        QFETCH(QString, remplis);
        QFETCH(QString, couvertes);

        const Analyse a = finaliser(brut, QStringLiteral("decouverte"));
        QCOMPARE(a.methode.frameworkId, std::optional<QString>(QStringLiteral("fw_t")));
        QStringList ids, criteres;
        QString couverture;
        for (const EtapeMethode &e : a.methode.etapes) {
            ids.append(e.id);
            QString c;
            for (const CritereEtape &x : e.criteres)
                c += x.rempli ? QLatin1Char('1') : QLatin1Char('0');
            criteres.append(c);
            couverture += e.couverte.value_or(false) ? QLatin1Char('1') : QLatin1Char('0');
            QVERIFY(e.score.has_value());
        }
        QCOMPARE(ids, (QStringList{QStringLiteral("dec"), QStringLiteral("clo")}));
        QCOMPARE(criteres.join(QLatin1Char('|')), remplis);
        QCOMPARE(couverture, couvertes);
        QCOMPARE(a.methode.score, std::optional<qint64>(score));
    }

    void appelLibreSansMethode()
    {
        const Analyse a = finaliser(json(R"({"methode":{"nom":"SPIN","score":20,"etapes":[{"nom":"Situation","score":20}]}})"),
                                    QStringLiteral("libre"));
        QCOMPARE(a.methode.nom, QStringLiteral("Appel libre"));
        QVERIFY(a.methode.etapes.isEmpty());
        QVERIFY(!a.methode.frameworkId);
    }

    void issueLueDansLeTranscript_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("issue");
        QTest::newRow("accord") << QStringLiteral("Bon, on signe, envoyez-moi le contrat.") << QStringLiteral("gagne");
        QTest::newRow("accord en anglais") << QStringLiteral("Great, send me the contract.") << QStringLiteral("gagne");
        QTest::newRow("refus") << QStringLiteral("Non merci, on a choisi un autre prestataire.") << QStringLiteral("perdu");
        QTest::newRow("rien de décidé") << QStringLiteral("Je dois en parler à mon associé.") << QStringLiteral("aucune");
        QTest::newRow("signature évoquée sans accord") << QStringLiteral("Qui signe chez vous ?") << QStringLiteral("aucune");
    }

    void issueLueDansLeTranscript()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, issue);
        const JSONValeur payload = JSONValeur::objet({
            {QStringLiteral("appel"), JSONValeur::objet({{QStringLiteral("type"), QStringLiteral("decouverte")}})},
            {QStringLiteral("transcript"),
             JSONValeur::tableau({JSONValeur::objet({{QStringLiteral("locuteur"), QStringLiteral("prospect")},
                                                     {QStringLiteral("texte"), phrase},
                                                     {QStringLiteral("debutMs"), 1000}})})},
        });
        const JSONValeur demo = moteur::reponseTache(*m_moteur, QStringLiteral("analyse"), payload);
        const Analyse a = moteur::finaliserAnalyse(*m_moteur, demo, Metriques(), std::nullopt, QStringLiteral("decouverte"),
                                                   std::nullopt, std::nullopt);
        QVERIFY(a.issue);
        QCOMPARE(a.issue->proposee, issue);
        QCOMPARE(a.issue->preuve.isEmpty(), issue == QLatin1String("aucune"));
    }
};

QTEST_GUILESS_MAIN(TstAnalyseProcess)
#include "tst_analyseprocess.moc"
