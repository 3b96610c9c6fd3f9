// The self-test runner: its lines, early stops and summary, the demo
// transcript it builds, and the lost-path comparison of the JSON round trip.

#include "app/autotest/AutoTestMoteur.h"
#include "app/autotest/SupportAutoTest.h"

#include <QTemporaryFile>
#include <QTest>

namespace {

// Everything the runner printed, line by line.
struct Sortie
{
    QTemporaryFile fichier;
    std::FILE *flux = nullptr;

    Sortie()
    {
        QVERIFY(fichier.open());
        flux = std::fopen(fichier.fileName().toLocal8Bit().constData(), "w+");
    }
    ~Sortie() { std::fclose(flux); }

    QStringList lignes()
    {
        std::fflush(flux);
        QFile lu(fichier.fileName());
        if (!lu.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(lu.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// A script whose demo state holds the given calls.
Moteur moteurDemo(const QString &appels)
{
    return Moteur(SourceScript::texte(QStringLiteral(
                      "var Moteur = { etatDemo: function () { return JSON.stringify({reglages: {onboarde: true}, "
                      "appels: %1}); }, echoue: function () { throw new Error(\"cassé\"); } };")
                                          .arg(appels)),
                  QStringLiteral("fr"));
}

TourDemo tour(const QString &locuteur, const QString &texte, qint64 pause)
{
    TourDemo t;
    t.locuteur = locuteur;
    t.texte = texte;
    t.pauseMs = pause;
    return t;
}

} // namespace

class TestAutoTestMoteur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptNonCharge()
    {
        Moteur moteur(SourceScript::fichier(QStringLiteral(":/absent/moteur.js")), QStringLiteral("fr"));
        RegistreAutoTest registre;
        bool appele = false;
        registre.ajouter(1, QStringLiteral("donnees"), [&appele](ValeursAutoTest &) {
            appele = true;
            return QString();
        });
        Sortie sortie;
        QVERIFY(!lancerAutoTestMoteur(moteur, registre, sortie.flux));
        QVERIFY(!appele);
        QCOMPARE(sortie.lignes(),
                 (QStringList{QStringLiteral("Korvalis · auto-test du moteur"),
                              QStringLiteral("✗ chargement · Le fichier moteur.js est introuvable dans l'app.")}));
    }

    // Checks run in number order whatever the registration order; a failed
    // condition, a script error and a success each print their line; the
    // summary names the failures in run order.
    void lignesEtResume()
    {
        Moteur moteur = moteurDemo(QStringLiteral("[{id: \"ap1\"}]"));
        RegistreAutoTest registre;
        registre.ajouter(26, QStringLiteral("tardif"), [](ValeursAutoTest &v) { return v.appelDemo.id; });
        registre.ajouter(2, QStringLiteral("etatDemo"), [](ValeursAutoTest &v) {
            v.etat = v.moteur.appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
            return QStringLiteral("lu");
        });
        registre.ajouter(3, QStringLiteral("condition"), [](ValeursAutoTest &) {
            exiger(false, QStringLiteral("raison"));
            return QString();
        });
        registre.ajouter(9, QStringLiteral("script"), [](ValeursAutoTest &v) {
            v.moteur.appeler(QStringLiteral("echoue"));
            return QString();
        });
        Sortie sortie;
        QVERIFY(!lancerAutoTestMoteur(moteur, registre, sortie.flux));
        QCOMPARE(sortie.lignes(),
                 (QStringList{QStringLiteral("Korvalis · auto-test du moteur"), QStringLiteral("✓ etatDemo · lu"),
                              QStringLiteral("✗ condition · Réponse du moteur illisible. raison"),
                              QStringLiteral("✗ script · cassé"), QStringLiteral("✓ tardif · ap1"),
                              QStringLiteral("ÉCHEC · 2 sur 4 : condition, script")}));
    }

    void aucunAppelDeDemo()
    {
        Moteur moteur = moteurDemo(QStringLiteral("[]"));
        RegistreAutoTest registre;
        registre.ajouter(2, QStringLiteral("etatDemo"), [](ValeursAutoTest &v) {
            v.etat = v.moteur.appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
            return QStringLiteral("lu");
        });
        bool tardif = false;
        registre.ajouter(25, QStringLiteral("tardif"), [&tardif](ValeursAutoTest &) {
            tardif = true;
            return QString();
        });
        Sortie sortie;
        QVERIFY(!lancerAutoTestMoteur(moteur, registre, sortie.flux));
        QVERIFY(!tardif);
        QCOMPARE(sortie.lignes().constLast(), QStringLiteral("✗ aucun appel de démo"));
    }

    void toutReussi()
    {
        Moteur moteur = moteurDemo(QStringLiteral("[{id: \"a\"}, {id: \"b\"}]"));
        RegistreAutoTest registre;
        registre.ajouter(2, QStringLiteral("etatDemo"), [](ValeursAutoTest &v) {
            v.etat = v.moteur.appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
            return QStringLiteral("lu");
        });
        registre.ajouter(25, QStringLiteral("dernier appel"), [](ValeursAutoTest &v) { return v.appelDemo.id; });
        Sortie sortie;
        QVERIFY(lancerAutoTestMoteur(moteur, registre, sortie.flux));
        QCOMPARE(sortie.lignes().mid(2), (QStringList{QStringLiteral("✓ dernier appel · b"),
                                                       QStringLiteral("OK · 2 vérifications")}));
    }

    void transcriptDemo()
    {
        ScenarioDemo scenario;
        scenario.tours.append(tour(QStringLiteral("vous"), QStringLiteral("Un  deux"), 100));
        scenario.tours.append(tour(QStringLiteral("prospect"), QStringLiteral("a b c d e"), 200));
        scenario.tours.append(tour(QStringLiteral("Prospect"), QString(), 300));
        for (int i = 0; i < 17; ++i)
            scenario.tours.append(tour(QStringLiteral("prospect"), QStringLiteral("au-delà %1").arg(i), 1));

        const TranscriptDemo t = construireTranscriptDemo(scenario);
        QCOMPARE(t.segments.size(), 12);
        QCOMPARE(t.segments.at(0).id, QStringLiteral("t0"));
        QCOMPARE(t.segments.at(0).finMs, 1500);     // two words, the minimum
        QCOMPARE(t.segments.at(1).debutMs, 1600);   // after the pause
        QCOMPARE(t.segments.at(1).finMs, 1600 + 1900); // five words
        QCOMPARE(t.segments.at(2).finMs - t.segments.at(2).debutMs, 1500); // empty text
        // Twelve turns and their pauses: 1500+100, 1900+200, 1500+300, then 9 × (1500+1).
        QCOMPARE(t.dureeMs, 1600 + 2100 + 1800 + 9 * 1501);
        QCOMPARE(t.phraseProspect, QStringLiteral("au-delà 8"));

        ScenarioDemo sansProspect;
        sansProspect.tours.append(tour(QStringLiteral("Prospect"), QStringLiteral("Bonjour"), 0));
        QCOMPARE(construireTranscriptDemo(sansProspect).phraseProspect, QStringLiteral("C'est trop cher pour nous."));
        QCOMPARE(construireTranscriptDemo(ScenarioDemo()).dureeMs, 0);
    }

    void clesPerdues_data()
    {
        QTest::addColumn<QString>("brut");
        QTest::addColumn<QString>("relu");
        QTest::addColumn<QStringList>("perdus");
        QTest::newRow("identiques") << R"({"a":[1,"x",true,null]})" << R"({"a":[1,"x",true,null]})" << QStringList();
        QTest::newRow("clé en trop") << R"({"reglages":{"inconnue":1}})" << R"({"reglages":{}})"
                                     << QStringList{QStringLiteral("etat.reglages.inconnue")};
        QTest::newRow("null abandonné") << R"({"a":null})" << R"({})" << QStringList();
        QTest::newRow("nombre proche") << R"({"n":2})" << R"({"n":2.0005})" << QStringList();
        QTest::newRow("nombre différent") << R"({"n":2})" << R"({"n":2.01})" << QStringList{QStringLiteral("etat.n=2.0")};
        QTest::newRow("liste plus courte") << R"({"appels":[1,2,3]})" << R"({"appels":[1,2]})"
                                           << QStringList{QStringLiteral("etat.appels[3≠2]")};
        QTest::newRow("élément changé") << R"({"l":["a","b"]})" << R"({"l":["a","c"]})"
                                        << QStringList{QStringLiteral("etat.l[1]")};
        QTest::newRow("genre changé") << R"({"o":{"x":1}})" << R"({"o":[1]})" << QStringList{QStringLiteral("etat.o")};
    }

    void clesPerdues()
    {
        QFETCH(QString, brut);
        QFETCH(QString, relu);
        QFETCH(QStringList, perdus);
        QStringList trouves;
        comparerJSON(*JSONValeur::depuisTexte(brut), *JSONValeur::depuisTexte(relu), QStringLiteral("etat"), trouves);
        QCOMPARE(trouves, perdus);
    }

    void segmentsDeLignesJSON()
    {
        const QList<Segment> s = segmentsDepuisJSON(
            {JSONValeur::objet({{QStringLiteral("locuteur"), QStringLiteral("A")}, {QStringLiteral("texte"), QStringLiteral("B")}}),
             JSONValeur(7), JSONValeur::objet({{QStringLiteral("texte"), true}}),
             JSONValeur::objet({{QStringLiteral("texte"), 12.5}, {QStringLiteral("locuteur"), JSONValeur::tableau({1})}})});
        QCOMPARE(s.size(), 4);
        QCOMPARE(s.at(0).locuteur, QStringLiteral("A"));
        QCOMPARE(s.at(1).id, QStringLiteral("q1"));
        QCOMPARE(s.at(1).texte, QString());
        QCOMPARE(s.at(1).debutMs, 8000);
        QCOMPARE(s.at(1).finMs, 14000);
        QCOMPARE(s.at(2).texte, QStringLiteral("oui"));
        QCOMPARE(s.at(3).texte, QStringLiteral("12.5"));
        QCOMPARE(s.at(3).locuteur, QString());

        qint64 compteur = 0;
        QCOMPARE(transcriptDepuisTours({TourDemo(), TourDemo(), TourDemo()}, compteur).at(2)
                     .valeur(QStringLiteral("debutMs"))->nombre(), 16000);
        QCOMPARE(compteur, 24000);
    }

    void predicats()
    {
        BriefEtape deuxVides;
        deuxVides.objectif = QStringLiteral("o");
        deuxVides.transition = QStringLiteral("t");
        deuxVides.questions = {QString(), QString()};
        BriefEtape trois = deuxVides;
        trois.questions.append(QString());
        QVERIFY(briefsEtapesComplets({deuxVides}));
        QVERIFY(!briefsEtapesComplets({deuxVides, trois}));
        QVERIFY(etapesSansCouverture({}));
        QVERIFY(!etapesSansCouverture({EtapeMethode()})); // `couverte` absent
        SequenceRelance sequence;
        sequence.dateAppel = QStringLiteral("2026-10-05");
        EtapeRelance memeJour;
        memeJour.date = sequence.dateAppel;
        memeJour.message = QStringLiteral("m");
        QVERIFY(!etapesApresAppel({memeJour}, sequence));
        QVERIFY(!unTexteContient({}, QStringLiteral("a")));
        QVERIFY(!unTexteContient({QStringLiteral("abc")}, QString()));
        QCOMPARE(indexAppel({Appel(), Appel()}, QString()), std::optional<qsizetype>(0));
        QVERIFY_THROWS_EXCEPTION(ErreurMoteur, appelerResultatQuestions(JSONValeur()));
        QVERIFY(appelerResultatQuestions(JSONValeur(JSONValeur::Objet{})).questions.isEmpty());
    }

    void sourceDesTests()
    {
        QProcessEnvironment env;
        QVERIFY(!sourceScriptAutoTest(env));
        env.insert(QStringLiteral("KV_TEST_MOTEUR_SCRIPT"), QStringLiteral("absent"));
        QVERIFY(!sourceScriptAutoTest(env)); // only with the self-test itself
        env.insert(QStringLiteral("KV_TEST_MOTEUR"), QStringLiteral("1"));
        QVERIFY(sourceScriptAutoTest(env));
        env.insert(QStringLiteral("KV_TEST_MOTEUR_SCRIPT"), QStringLiteral("/tmp/autre.js"));
        QVERIFY(!sourceScriptAutoTest(env)); // never a script of someone else's choosing
    }
};

QTEST_GUILESS_MAIN(TestAutoTestMoteur)
#include "tst_autotestmoteur.moc"
