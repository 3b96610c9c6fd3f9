#include "model/Appel.h"
#include "model/QuestionFavorite.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::champEcrit;
using kvtest::lu;

class TstAppel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void seulementUnId()
    {
        const Appel a = lu<Appel>(R"({"id":"ap_000000000001"})");
        QCOMPARE(a.type, QStringLiteral("decouverte"));
        QCOMPARE(a.methode, QStringLiteral("aucune"));
        QCOMPARE(a.langue, QStringLiteral("fr"));
        QCOMPARE(a.source, QStringLiteral("demo"));
        QCOMPARE(a.statut, QStringLiteral("analyse"));
        QCOMPARE(a.duree, 0.0);
        QVERIFY(a.transcript.isEmpty() && a.aides.isEmpty() && a.detections.isEmpty()
                && a.momentsMarques.isEmpty() && a.notes.isEmpty());
        QVERIFY(!a.estAnalyse());
        // Every optional field is absent: only the always-written keys come out.
        QCOMPARE(kvtest::ecrit(a),
                 QByteArray(R"({"id":"ap_000000000001","type":"decouverte","objectif":"","methode":"aucune",)"
                            R"("langue":"fr","source":"demo","debut":"","duree":0,"statut":"analyse",)"
                            R"("transcript":[],"aides":[],"detections":[],"creeLe":"","majLe":"",)"
                            R"("momentsMarques":[],"notes":[]})"));
        QCOMPARE(Appel().statut, QStringLiteral("en_cours")); // a new call runs
    }

    void allerRetourComplet()
    {
        const QByteArray json = R"({"id":"ap_1","contactId":"c_1","type":"demo","objectif":"o",)"
            R"("methode":"bant","langue":"en","source":"micro+mac","debut":"2026-03-04T09:05:00.000Z",)"
            R"("duree":125.5,"statut":"analyse","transcript":[{"id":"s1","locuteur":"prospect",)"
            R"("texte":"Bonjour","debutMs":0,"finMs":900,"interlocuteur":2}],)"
            R"("aides":[{"id":"h1","tache":"objection","tMs":4000,"demande":"prix",)"
            R"("resultat":{"aDire":"…"},"utile":true,"modele":"m"}],)"
            R"("detections":[{"tMs":-3,"categorie":"prix","extrait":"cher"}],)"
            R"("metriques":{"dureeSec":125.5,"partVous":40,"partProspect":60,"questionsVous":7,)"
            R"("plusLongMonologueSec":30,"motsParMinute":150,"interruptions":1,"nbEchanges":22},)"
            R"("brief":{"pointsCles":["Budget serré"],"ouverture":"Bonjour"},)"
            R"("analyse":{"score":70},"erreur":"e","creeLe":"c","majLe":"m",)"
            R"("momentsMarques":[{"id":"m1","tMs":3,"note":"n"}],"notes":[{"id":"n1","tMs":2,"texte":" t "}],)"
            R"("questionsCochees":[],"prochaineEtape":{"texte":"Envoyer le devis","echeance":"2026-03-10"},)"
            R"("etapesCochees":["e1"],"criteresCoches":["k"],)"
            R"("questionsEtapeCochees":["q"],"phases":[{"phase":"ouverture","tMs":0}],"compteId":"u",)"
            R"("enregistrement":{"fichier":"ap_1.mp4","dureeSec":125.4,"taille":1048576,"video":false},)"
            R"("moteurTranscription":"soniox","modeleAnalyse":"m","echosRetires":3,)"
            R"("qualification":[{"item":"budget","valeur":"10 k€","preuve":"p","source":"ecoute","tMs":5000}],)"
            R"("suivi":{"tempsAuto":["ouverture"],"rappel":"r","levier":{"levier":"argent"},"tours":4},)"
            R"("ponctualite":{"rdvDebut":"r","retardCommercialSec":-60,"prospectAbsent":false,)"
            R"("prospectInconnu":true},"offreId":"of_1","ressourcesRelance":["r1"],"titre":"T",)"
            R"("objectifsAjoutes":["a"],"questionsAjoutees":["b"],"compteRendu":{"titre":"CR","resume":"",)"
            R"("decisions":[],"pointsOuverts":[],"actions":[],"le":"","modele":""},"differe":true,)"
            R"("tempsParole":{"vousSec":1,"autresSec":2},"audioDiffere":{"fichier":"f.differe.pcm",)"
            R"("canaux":2,"langue":"fr","octetsTranscrits":0},"participants":[{"genre":"contact",)"
            R"("refId":"c_1","nom":"Paul"}],"intervenants":{"2":"contact:c_1"},)"
            R"("prospection":{"sessionId":"sp_1","niche":"n","profilClientId":""}})";
        const Appel a = lu<Appel>(json);
        QVERIFY(kvtest::faitAllerRetour(a));
        QCOMPARE(a.detections.first().tMs, -3); // kept as read
        QCOMPARE(a.ponctualite->retardCommercialSec, -60);
        QVERIFY(a.estAnalyse());
        QVERIFY(a.aCompteRendu());
        QVERIFY(a.enregistrement && !a.enregistrement->video);
        QCOMPARE(a.qualification->first().tMs, 5000);
        QCOMPARE(a.suivi->tours, 4);
        QCOMPARE(a.brief->ouverture, QStringLiteral("Bonjour"));
        QCOMPARE(a.prochaineEtape->echeance, QStringLiteral("2026-03-10"));
    }

    void lectureTolerante_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        auto row = [](const char *nom, const char *json, const char *cle, const char *attendu) {
            QTest::newRow(nom) << QByteArray(json) << QString::fromUtf8(cle) << QByteArray(attendu);
        };
        row("contact-vide", R"({"contactId":""})", "contactId", "absent");
        row("contact-nombre", R"({"contactId":7})", "contactId", "\"7\"");
        row("statut-null", R"({"statut":null})", "statut", "\"analyse\"");
        row("duree-texte", R"({"duree":"12,5"})", "duree", "12.5");
        row("cochees-vide", R"({"questionsCochees":[]})", "questionsCochees", "[]");
        row("cochees-texte", R"({"questionsCochees":"a"})", "questionsCochees", "absent");
        row("cochees-melange", R"({"questionsCochees":["a",2,true]})", "questionsCochees", R"(["a","2"])");
        row("etapes-cochees-vide", R"({"etapesCochees":[]})", "etapesCochees", "[]");
        row("criteres-vide", R"({"criteresCoches":[]})", "criteresCoches", "absent");
        row("criteres-texte", "{\"criteresCoches\":\"a\\nb\"}", "criteresCoches", R"(["a","b"])");
        row("criteres-garde-vide", R"({"criteresCoches":["",  "x"]})", "criteresCoches", R"(["","x"])");
        row("echos-zero", R"({"echosRetires":0})", "echosRetires", "absent");
        row("echos-trois", R"({"echosRetires":3})", "echosRetires", "3");
        row("intervenants-nombre", R"({"intervenants":{"1":"contact:c","2":3}})", "intervenants", "absent");
        row("intervenants-vide", R"({"intervenants":{}})", "intervenants", "absent");
        row("ressources-vides", R"({"ressourcesRelance":["",""]})", "ressourcesRelance", "absent");
        row("objectifs-sans-vide", R"({"objectifsAjoutes":["","a"]})", "objectifsAjoutes", R"(["a"])");
        row("phases-vides", R"({"phases":[]})", "phases", "absent");
        row("phase-negative", R"({"phases":[{"phase":"p","tMs":-5}]})", "phases", R"([{"phase":"p","tMs":0}])");
        row("participants-sans-ref", R"({"participants":[{"nom":"x"}]})", "participants", "absent");
        row("audio-sans-fichier", R"({"audioDiffere":{"canaux":1}})", "audioDiffere", "absent");
        row("prospection-sans-session", R"({"prospection":{"niche":"n"}})", "prospection", "absent");
        row("enregistrement-sans-fichier", R"({"enregistrement":{"dureeSec":3}})", "enregistrement", "absent");
        row("qualification-sans-item", R"({"qualification":[{"item":"","valeur":"x"}]})", "qualification",
            "absent");
        row("qualification-vide", R"({"qualification":[]})", "qualification", "absent");
        row("suivi-illisible", R"({"suivi":true})", "suivi", "absent");
        row("differe-texte", R"({"differe":"true"})", "differe", "absent");
        row("analyse-illisible", R"({"analyse":[]})", "analyse", "absent");
        row("compte-rendu-null", R"({"compteRendu":null})", "compteRendu", "absent");
        row("aide-sans-resultat", R"({"aides":[{"id":"h"}]})", "aides",
            R"([{"demande":"","id":"h","resultat":null,"tMs":0,"tache":""}])");
        row("ponctualite-sans-absent", R"({"ponctualite":{}})", "ponctualite", R"({"prospectAbsent":false})");
        row("notes-blanches", "{\"notes\":[{\"id\":\"a\",\"texte\":\" \\n \"},{\"id\":\"b\",\"texte\":\" ok \"},7]}",
            "notes", R"([{"id":"b","tMs":0,"texte":" ok "}])");
    }
    void lectureTolerante()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        const Appel a = lu<Appel>(json);
        QCOMPARE(champEcrit(a, cle), attendu);
        QVERIFY(kvtest::faitAllerRetour(a));
    }

    void segments_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("locuteur");
        QTest::addColumn<qint64>("interlocuteur"); // 0: absent
        QTest::newRow("Vous-majuscule") << QByteArray(R"({"locuteur":"Vous","interlocuteur":2})") << "prospect"
                                        << qint64(2);
        QTest::newRow("sans-locuteur") << QByteArray(R"({})") << "prospect" << qint64(0);
        QTest::newRow("vous-sans-voix") << QByteArray(R"({"locuteur":"vous","interlocuteur":2})") << "vous"
                                        << qint64(0);
        QTest::newRow("voix-zero") << QByteArray(R"({"interlocuteur":0})") << "prospect" << qint64(0);
        QTest::newRow("voix-texte") << QByteArray(R"({"interlocuteur":"3"})") << "prospect" << qint64(3);
    }
    void segments()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, locuteur);
        QFETCH(qint64, interlocuteur);
        const Segment s = lu<Segment>(json);
        QCOMPARE(s.locuteur, locuteur);
        QCOMPARE(s.interlocuteur.value_or(0), interlocuteur);
    }

    void idsFabriques()
    {
        const Segment s1 = lu<Segment>(R"({"debutMs":1200,"texte":"Bonjour"})");
        const Segment s2 = lu<Segment>(R"({"debutMs":1200,"texte":"Bonjour","id":""})");
        QCOMPARE(s1.id, s2.id);
        QVERIFY(s1.id.startsWith(QStringLiteral("s_1200_")));
        const qint64 n = s1.id.mid(7).toLongLong();
        QVERIFY(n >= 0 && n <= 99999);
        QCOMPARE(lu<Segment>(R"({"texte":"x"})").id.left(4), QStringLiteral("s_0_"));

        QCOMPARE(lu<MomentMarque>(R"({"tMs":65000})").id, QStringLiteral("mm_65000"));
        const NoteAppel note = lu<NoteAppel>(R"({"texte":"à rappeler"})");
        QCOMPARE(note.id, QStringLiteral("na_0"));
        QCOMPARE(note.tMs, 0);
        QCOMPARE(lu<NoteAppel>(R"({"tMs":-40})").id, QStringLiteral("na_0"));
    }

    void prochaineEtape()
    {
        QCOMPARE(champEcrit(lu<Appel>(R"({"prochaineEtape":{"texte":"","echeance":"2026-03-04"}})"),
                            QStringLiteral("prochaineEtape")),
                 QByteArray("absent"));
    }

    void estAnalyse_data()
    {
        QTest::addColumn<QString>("statut");
        QTest::addColumn<bool>("avecAnalyse");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("analyse") << "analyse" << true << true;
        QTest::newRow("en-cours") << "en_cours" << true << false;
        QTest::newRow("majuscule") << "Analyse" << true << false;
        QTest::newRow("sans-analyse") << "analyse" << false << false;
    }
    void estAnalyse()
    {
        QFETCH(QString, statut);
        QFETCH(bool, avecAnalyse);
        QFETCH(bool, attendu);
        Appel a;
        a.statut = statut;
        if (avecAnalyse)
            a.analyse = Analyse::vide();
        QCOMPARE(a.estAnalyse(), attendu);
        a.analyse.reset();
        if (avecAnalyse)
            a.compteRendu = CompteRendu();
        QCOMPARE(a.aCompteRendu(), attendu);
    }

    void titreAffiche_data()
    {
        QTest::addColumn<std::optional<QString>>("titre");
        QTest::addColumn<std::optional<QString>>("titreRapport");
        QTest::addColumn<QString>("attendu");
        using T = std::optional<QString>;
        QTest::newRow("rogne") << T("  Revue trimestrielle \n") << T("CR") << "Revue trimestrielle";
        QTest::newRow("blanc-rapport") << T(" \n ") << T("Comité") << "Comité";
        QTest::newRow("rapport-sans-titre") << T() << T("") << "";
        QTest::newRow("rien") << T() << T() << "";
    }
    void titreAffiche()
    {
        QFETCH(std::optional<QString>, titre);
        QFETCH(std::optional<QString>, titreRapport);
        QFETCH(QString, attendu);
        Appel a;
        a.titre = titre;
        if (titreRapport) {
            a.compteRendu = CompteRendu();
            a.compteRendu->titre = *titreRapport;
        }
        QCOMPARE(a.titreAffiche(), attendu);
    }

    void questionFavorite()
    {
        const auto q = lu<QuestionFavorite>(R"({"id":"qf_1","texte":"Qui décide ?","categorie":"","creeLe":"c"})");
        QVERIFY(!q.categorie);
        QCOMPARE(q.majLe, QString());
        QVERIFY(kvtest::faitAllerRetour(q));
        QuestionFavorite avecCategorie = q;
        avecCategorie.categorie = QStringLiteral("decideur");
        QCOMPARE(kvtest::ecrit(avecCategorie),
                 QByteArray(R"({"id":"qf_1","texte":"Qui décide ?","categorie":"decideur","creeLe":"c","majLe":""})"));
    }

    void pasUnObjet()
    {
        QVERIFY(!lireJSON<Appel>("\"ap_1\""));
        QCOMPARE(lu<Appel>(R"({"transcript":[1,{"texte":"a"}],"detections":{"tMs":1}})").transcript.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstAppel)
#include "tst_appel.moc"
