#include "model/Reglages.h"
#include "support/EnvironnementTest.h"
#include "support/AllerRetourJSON.h"

#include <QTest>

using kvtest::champRelu;

class TstReglages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVideDonneLesReglagesParDefautEnFrancais()
    {
        // The calls' language of an empty object is "fr" whatever the
        // interface language; everything else is the new-workspace value.
        Reglages attendu = Reglages::parDefaut(QStringLiteral("en"));
        QCOMPARE(attendu.langue, QStringLiteral("en"));
        attendu.langue = QStringLiteral("fr");
        const auto doc = analyserJSON("{}");
        QCOMPARE(Reglages::depuisJSON(*doc, QStringLiteral("en")), std::optional(attendu));
        QCOMPARE(Reglages::depuisJSON(*doc), std::optional(Reglages::parDefaut()));
        QVERIFY(!Reglages::depuisJSON(*analyserJSON("[]")));
    }

    void allerRetour()
    {
        kvtest::verifierAllerRetour(Reglages::parDefaut(QStringLiteral("en")), QStringLiteral("en"));

        // Every field away from its default, with the explicit choices that
        // let the normalised fields keep what is written.
        Reglages r;
        r.onboarde = true;
        r.commercial = {QStringLiteral("Léa"), QStringLiteral("Morel"), QStringLiteral("AE"),
                        QStringLiteral("lea@exemple.fr"), QString()};
        r.langue = QStringLiteral("multi");
        r.methode = QStringLiteral("fw_1");
        r.modeles = {QStringLiteral("m1"), QStringLiteral("m2")};
        r.souffleur.fenetreContexteSec = -4;
        r.souffleur.antiRepetition = false;
        r.souffleur.detection = QStringLiteral("off");
        r.souffleur.tailleTexte = QStringLiteral("petit");
        r.souffleur.opacite = 0.75;
        r.souffleur.modeUneLigne = true;
        r.souffleur.theme = QStringLiteral("clair");
        r.souffleur.masquerPendantPartage = true;
        r.souffleur.masquerPendantPartageChoisi = true;
        r.souffleur.notifications.questionOubliee = false;
        r.souffleur.modeAide = QStringLiteral("discret");
        r.discret = false;
        r.discretChoisi = true;
        r.relais = QStringLiteral("https://relais.exemple.fr/ws");
        r.zivel = {false, QStringLiteral("autre-modele")};
        r.conservationMois = 12;
        r.enregistrement.actif = false;
        r.enregistrement.choisi = true;
        r.enregistrement.mention = QStringLiteral("Cet appel est enregistré.");
        r.transcription = {QStringLiteral("deepgram"), true};
        r.offreAffichee = QStringLiteral("*");
        r.offreConfig = QStringLiteral("of_2");
        r.email = {QStringLiteral("outlook_web"), QStringLiteral("lea@gmail.com")};
        r.prospectsAgenda = false;
        r.demarrageVisio = false;
        r.aidesTempsReelReunion = true;
        r.aidesTempsReelVente = false;
        r.enrichirProspects = false;
        kvtest::verifierAllerRetour(r);
    }

    void absentNonEcrit()
    {
        const QByteArray json = kvtest::ecrit(Reglages::parDefaut());
        QVERIFY(!json.contains("conservationMois"));
        QVERIFY(json.contains(R"("relais":"")"));
    }

    void lectureSouple_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu");

        QTest::newRow("audio-autre-source") << QByteArray(R"({"audio":{"source":"micro"}})")
                                            << "audio.source" << R"("micro+mac")";
        QTest::newRow("audio-illisible") << QByteArray(R"({"audio":3})") << "audio.source"
                                         << R"("micro+mac")";
        QTest::newRow("animations-jamais-lues")
            << QByteArray(R"({"souffleur":{"animations":true}})") << "souffleur.animations" << "false";

        QTest::newRow("discret-sans-choix") << QByteArray(R"({"discret":false})") << "discret" << "true";
        QTest::newRow("discret-choix-faux")
            << QByteArray(R"({"discret":false,"discretChoisi":false})") << "discret" << "true";
        QTest::newRow("discret-choisi")
            << QByteArray(R"({"discret":false,"discretChoisi":true})") << "discret" << "false";
        QTest::newRow("discret-choisi-illisible")
            << QByteArray(R"({"discret":"non","discretChoisi":true})") << "discret" << "true";
        QTest::newRow("masquer-sans-choix")
            << QByteArray(R"({"souffleur":{"masquerPendantPartage":true}})")
            << "souffleur.masquerPendantPartage" << "false";
        QTest::newRow("masquer-choisi")
            << QByteArray(R"({"souffleur":{"masquerPendantPartage":true,"masquerPendantPartageChoisi":true}})")
            << "souffleur.masquerPendantPartage" << "true";

        QTest::newRow("conservation-6") << QByteArray(R"({"conservationMois":6})") << "conservationMois" << "6";
        QTest::newRow("conservation-texte") << QByteArray(R"({"conservationMois":"6"})") << "conservationMois" << "6";
        QTest::newRow("conservation-arrondie") << QByteArray(R"({"conservationMois":2.5})") << "conservationMois" << "3";
        QTest::newRow("conservation-4") << QByteArray(R"({"conservationMois":4})") << "conservationMois" << "absent";
        QTest::newRow("conservation-0") << QByteArray(R"({"conservationMois":0})") << "conservationMois" << "absent";
        QTest::newRow("conservation-24") << QByteArray(R"({"conservationMois":24})") << "conservationMois" << "absent";
        QTest::newRow("conservation-texte-libre") << QByteArray(R"({"conservationMois":"six"})") << "conservationMois" << "absent";

        QTest::newRow("opacite-basse") << QByteArray(R"({"souffleur":{"opacite":0.3}})") << "souffleur.opacite" << "0.6";
        QTest::newRow("opacite-haute") << QByteArray(R"({"souffleur":{"opacite":1.5}})") << "souffleur.opacite" << "1";
        QTest::newRow("opacite-virgule") << QByteArray(R"({"souffleur":{"opacite":"0,8"}})") << "souffleur.opacite" << "0.8";
        QTest::newRow("opacite-absente") << QByteArray(R"({"souffleur":{}})") << "souffleur.opacite" << "0.96";

        QTest::newRow("taille-majuscule") << QByteArray(R"({"souffleur":{"tailleTexte":"Grand"}})") << "souffleur.tailleTexte" << R"("moyen")";
        QTest::newRow("taille-grand") << QByteArray(R"({"souffleur":{"tailleTexte":"grand"}})") << "souffleur.tailleTexte" << R"("grand")";
        QTest::newRow("theme-clair") << QByteArray(R"({"souffleur":{"theme":"clair"}})") << "souffleur.theme" << R"("clair")";
        QTest::newRow("theme-inconnu") << QByteArray(R"({"souffleur":{"theme":"bleu"}})") << "souffleur.theme" << R"("sombre")";
        QTest::newRow("detection-off") << QByteArray(R"({"souffleur":{"detection":"off"}})") << "souffleur.detection" << R"("off")";
        QTest::newRow("detection-autre") << QByteArray(R"({"souffleur":{"detection":"Off"}})") << "souffleur.detection" << R"("suggerer")";
        QTest::newRow("aide-discret") << QByteArray(R"({"souffleur":{"modeAide":"discret"}})") << "souffleur.modeAide" << R"("discret")";
        QTest::newRow("aide-autre") << QByteArray(R"({"souffleur":{"modeAide":"discret "}})") << "souffleur.modeAide" << R"("guide")";
        QTest::newRow("fenetre-zero") << QByteArray(R"({"souffleur":{"fenetreContexteSec":0}})") << "souffleur.fenetreContexteSec" << "0";
        QTest::newRow("fenetre-negative") << QByteArray(R"({"souffleur":{"fenetreContexteSec":-30}})") << "souffleur.fenetreContexteSec" << "-30";
        QTest::newRow("fenetre-illisible") << QByteArray(R"({"souffleur":{"fenetreContexteSec":"longue"}})") << "souffleur.fenetreContexteSec" << "180";
        QTest::newRow("souffleur-illisible") << QByteArray(R"({"souffleur":[1]})") << "souffleur.tailleTexte" << R"("moyen")";

        QTest::newRow("notifications-absentes") << QByteArray(R"({"souffleur":{}})") << "souffleur.notifications"
            << R"({"conseilsIA":true,"prochaineEtape":true,"qualification":true,"questionOubliee":true,"ressources":true,"tempsParole":true})";
        QTest::newRow("notifications-illisibles") << QByteArray(R"({"souffleur":{"notifications":"non"}})") << "souffleur.notifications.tempsParole" << "true";
        QTest::newRow("notifications-partielles")
            << QByteArray(R"({"souffleur":{"notifications":{"conseilsIA":false,"ressources":"false","qualification":"non"}}})")
            << "souffleur.notifications"
            << R"({"conseilsIA":false,"prochaineEtape":true,"qualification":true,"questionOubliee":true,"ressources":false,"tempsParole":true})";

        QTest::newRow("modele-live-vide") << QByteArray(R"({"modeles":{"live":""}})") << "modeles"
                                          << R"({"analyse":"claude-sonnet-5-5","live":"claude-haiku-4-5"})";
        QTest::newRow("modele-live-espaces") << QByteArray(R"({"modeles":{"live":"  "}})") << "modeles.live" << R"("  ")";

        QTest::newRow("transcription-deepgram")
            << QByteArray(R"({"transcription":{"moteur":"deepgram","sonioxEurope":1}})") << "transcription"
            << R"({"moteur":"deepgram","sonioxEurope":true})";
        QTest::newRow("transcription-majuscule")
            << QByteArray(R"({"transcription":{"moteur":"Deepgram"}})") << "transcription.moteur" << R"("soniox")";

        QTest::newRow("commercial-texte") << QByteArray(R"({"commercial":"Léa"})") << "commercial"
                                          << R"({"email":"","nom":"","prenom":"","role":"","style":"consultatif"})";
        QTest::newRow("commercial-style-vide") << QByteArray(R"({"commercial":{"style":""}})") << "commercial.style" << R"("")";
        QTest::newRow("commercial-nombre") << QByteArray(R"({"commercial":{"prenom":42}})") << "commercial.prenom" << R"("42")";

        QTest::newRow("onboarde-texte") << QByteArray(R"({"onboarde":"true"})") << "onboarde" << "true";
        QTest::newRow("onboarde-zero") << QByteArray(R"({"onboarde":0})") << "onboarde" << "false";
        QTest::newRow("agenda-illisible") << QByteArray(R"({"prospectsAgenda":"oui"})") << "prospectsAgenda" << "true";

        QTest::newRow("zivel-vide") << QByteArray(R"({"zivel":{}})") << "zivel" << R"({"memoire":true,"modele":"claude-sonnet-5-5"})";
        QTest::newRow("zivel-zero-vide") << QByteArray(R"({"zivel":{"memoire":0,"modele":""}})") << "zivel"
                                         << R"({"memoire":false,"modele":"claude-sonnet-5-5"})";
        QTest::newRow("zivel-texte-false") << QByteArray(R"({"zivel":{"memoire":"false"}})") << "zivel.memoire" << "false";

        QTest::newRow("email-non-valide") << QByteArray(R"({"email":{"client":"Thunderbird"}})") << "email.client" << R"("Thunderbird")";
        QTest::newRow("enregistrement-illisible") << QByteArray(R"({"enregistrement":true})") << "enregistrement.actif" << "true";

        // One unreadable sub-record never touches its neighbours.
        QTest::newRow("isolation") << QByteArray(R"({"commercial":"x","modeles":7,"langue":"en","methode":"spin"})")
                                   << "methode" << R"("spin")";
        QTest::newRow("methode-defaut") << QByteArray(R"({"methode":null})") << "methode" << R"("aucune")";
    }
    void lectureSouple()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        QCOMPARE(champRelu<Reglages>(json, chemin), attendu);
    }

    void nomComplet_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("les-deux") << "Léa" << "Morel" << "Léa Morel";
        QTest::newRow("prenom-seul") << "Léa" << "" << "Léa";
        QTest::newRow("nom-seul") << "" << "Morel" << "Morel";
        QTest::newRow("prenom-espace") << " " << "Morel" << "  Morel";
        QTest::newRow("vides") << "" << "" << "";
    }
    void nomComplet()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        Commercial c;
        c.prenom = prenom;
        c.nom = nom;
        QCOMPARE(c.nomComplet(), attendu);
    }
};

QTEST_GUILESS_MAIN(TstReglages)
#include "tst_reglages.moc"
