#include "ground/EmpreinteDJB2.h"
#include "model/ReglagesRelances.h"
#include "support/EnvironnementTest.h"
#include "support/AllerRetourJSON.h"

#include <QTest>

using kvtest::champRelu;

namespace {

QByteArray repete(const char *motif, int fois)
{
    return QByteArray(motif).repeated(fois);
}

// The JSON text `gabarit` with "%1" replaced by `texte`.
QByteArray avec(const char *gabarit, const QByteArray &texte)
{
    return QByteArray(gabarit).replace("%1", texte);
}

// A list of `n` JSON strings "prefixe0", "prefixe1"...
QByteArray listeTextes(const char *prefixe, int n)
{
    QByteArrayList elements;
    for (int i = 0; i < n; ++i)
        elements << '"' + QByteArray(prefixe) + QByteArray::number(i) + '"';
    return '[' + elements.join(',') + ']';
}

QByteArray modeles(int n)
{
    QByteArrayList elements;
    for (int i = 0; i < n; ++i)
        elements << R"({"message":"m)" + QByteArray::number(i) + R"("})";
    return '[' + elements.join(',') + ']';
}

} // namespace

class TstReglagesRelances : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void empreinte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("vide") << "" << "45h";
        QTest::newRow("abc") << "abc" << "3772q3";
        QTest::newRow("utf8") << "é" << "3hqmp";
        QTest::newRow("debordement") << "Une phrase assez longue pour déborder 2^64 plusieurs fois"
                                     << "gvdutn";
    }
    void empreinte()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(empreinteDJB2(texte), attendu);
    }

    void objetVideDonneParDefaut()
    {
        QCOMPARE(ReglagesRelances::depuisJSON(*analyserJSON("{}")), std::optional(ReglagesRelances::parDefaut()));
        QVERIFY(!ReglagesRelances::depuisJSON(*analyserJSON(R"("x")")));
        QCOMPARE(kvtest::ecrit(ReglagesRelances::parDefaut()),
                 QByteArray(R"({"rythme":[1,3,7,14,30,60,90],"parType":{},"nouveautes":[],"ressources":[],"commerciaux":{}})"));
    }

    void allerRetour()
    {
        ReglagesRelances r;
        r.rythme = {2, 5};
        r.parType.insert(QStringLiteral("demo"), {1, 10});
        r.nouveautes.append({QStringLiteral("nv_1"), QStringLiteral("2026-03-01"), QStringLiteral("Nouveau tarif")});
        RessourceRelance lien;
        lien.id = QStringLiteral("rs_1");
        lien.titre = QStringLiteral("Étude de cas");
        lien.lien = QStringLiteral("https://exemple.fr/cas");
        lien.type = QStringLiteral("cas_client");
        lien.groupe = QStringLiteral("etudes_cas");
        lien.etapes = {QStringLiteral("decouverte")};
        lien.automatique = false;
        RessourceRelance fichier;
        fichier.id = QStringLiteral("rs_2");
        fichier.titre = QStringLiteral("Plaquette");
        fichier.fichier = FichierRessource{QStringLiteral("plaquette.pdf"), 52000, QStringLiteral("application/pdf")};
        r.ressources = {lien, fichier};
        r.commerciaux.insert(QStringLiteral("local"), {QStringLiteral("https://rdv.exemple.fr"), true, QStringLiteral("Léa")});
        r.modeles = QList<ModeleMessage>{{QStringLiteral("md_1"), QStringLiteral("email"), QStringLiteral("T"),
                                          QStringLiteral("Objet"), QStringLiteral("Bonjour")}};
        r.ressourcesRetirees = QStringList{QStringLiteral("rs_9")};
        r.canauxJours = QMap<QString, QString>{{QStringLiteral("3"), QStringLiteral("email")}};
        r.ressourcesJours = QMap<QString, QString>{{QStringLiteral("3"), QStringLiteral("auto")}};
        r.ressourcesParType = QMap<QString, QMap<QString, QString>>{
            {QStringLiteral("demo"), {{QStringLiteral("7"), QStringLiteral("aucune")}}}};
        kvtest::verifierAllerRetour(r);
    }

    void lectureReglages_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu");
        const QString rythmeDefaut = QStringLiteral("[1,3,7,14,30,60,90]");

        QTest::newRow("rythme-filtre") << QByteArray(R"({"rythme":[0,400,7,3,3,-1]})") << "rythme" << "[3,7]";
        QTest::newRow("rythme-zero") << QByteArray(R"({"rythme":[0]})") << "rythme" << rythmeDefaut;
        QTest::newRow("rythme-texte") << QByteArray(R"({"rythme":"3"})") << "rythme" << rythmeDefaut;
        QTest::newRow("rythme-mixte") << QByteArray(R"({"rythme":[3,"7"]})") << "rythme" << rythmeDefaut;
        QTest::newRow("rythme-decimal") << QByteArray(R"({"rythme":[3,7.5]})") << "rythme" << rythmeDefaut;
        QTest::newRow("rythme-entier-flottant") << QByteArray(R"({"rythme":[14.0,2]})") << "rythme" << "[2,14]";

        QTest::newRow("partype") << QByteArray(R"({"parType":{"demo":[0,400],"closing":[7,3,3]}})") << "parType"
                                 << R"({"closing":[3,7]})";
        QTest::newRow("partype-illisible") << QByteArray(R"({"parType":{"demo":[1],"closing":"3"}})") << "parType" << "{}";

        QTest::newRow("canaux") << QByteArray(R"({"canauxJours":{"3":"email","0":"email","5":"sms","x":"copier","366":"whatsapp"}})")
                                << "canauxJours" << R"({"3":"email"})";
        QTest::newRow("canaux-invalides") << QByteArray(R"({"canauxJours":{"0":"email","-3":"copier","":"email"}})")
                                          << "canauxJours" << "absent";
        QTest::newRow("canaux-signe-plus") << QByteArray(R"({"canauxJours":{"+4":"copier","365":"whatsapp"}})")
                                           << "canauxJours" << R"({"+4":"copier","365":"whatsapp"})";
        QTest::newRow("canaux-valeur-non-texte") << QByteArray(R"({"canauxJours":{"3":"email","4":5}})")
                                                 << "canauxJours" << "absent";

        QTest::newRow("choix-61") << avec(R"({"ressourcesJours":{"3":"%1"}})", repete("a", 61))
                                  << "ressourcesJours" << "absent";
        QTest::newRow("choix-vide") << QByteArray(R"({"ressourcesJours":{"3":""}})") << "ressourcesJours" << "absent";
        QTest::newRow("choix-60") << avec(R"({"ressourcesJours":{"3":"%1"}})", repete("a", 60))
                                  << "ressourcesJours.3" << '"' + QString(60, u'a') + '"';
        // Sixty accented letters written with combining accents: 120 UTF-16 units, 60 characters.
        QTest::newRow("choix-60-composes") << avec(R"({"ressourcesJours":{"3":"%1"}})", repete("e\xcc\x81", 60))
                                           << "ressourcesJours.3" << '"' + QStringLiteral("e\u0301").repeated(60) + '"';
        QTest::newRow("choix-par-type") << QByteArray(R"({"ressourcesParType":{"demo":{"3":"aucune","0":"x"},"closing":{"400":"auto"}}})")
                                        << "ressourcesParType" << R"({"demo":{"3":"aucune"}})";
        QTest::newRow("choix-par-type-vides") << QByteArray(R"({"ressourcesParType":{"demo":{"3":""}}})")
                                              << "ressourcesParType" << "absent";

        QTest::newRow("ressource-sans-lien-ni-fichier") << QByteArray(R"({"ressources":[{"titre":"T"}]})") << "ressources" << "[]";
        QTest::newRow("ressource-sans-titre") << QByteArray(R"({"ressources":[{"lien":"exemple.fr/a"}]})") << "ressources" << "[]";
        QTest::newRow("ressource-fichier-blanc-avec-lien")
            << QByteArray(R"({"ressources":[{"titre":"T","lien":"exemple.fr/a","fichier":{"nom":" \t "}}]})")
            << "ressources.0.fichier" << "absent";
        QTest::newRow("ressource-fichier-blanc-sans-lien")
            << QByteArray(R"({"ressources":[{"titre":"T","fichier":{"nom":"  "}}]})") << "ressources" << "[]";
        QTest::newRow("ressource-illisible-sautee")
            << QByteArray(R"({"ressources":[3,{"titre":"T","lien":"exemple.fr/a"}]})") << "ressources.0.titre" << R"("T")";

        QTest::newRow("nouveaute-vide") << QByteArray(R"({"nouveautes":[{"texte":""},{"texte":"Promo"}]})")
                                        << "nouveautes.0.texte" << R"("Promo")";
        QTest::newRow("nouveaute-seule-vide") << QByteArray(R"({"nouveautes":[{"texte":""}]})") << "nouveautes" << "[]";

        QTest::newRow("modeles-7") << QByteArray(R"({"modeles":)" + modeles(7) + "}") << "modeles.5.message" << R"("m5")";
        QTest::newRow("modeles-7-sans-7e") << QByteArray(R"({"modeles":)" + modeles(7) + "}") << "modeles.6" << "absent";
        QTest::newRow("modeles-sans-message") << QByteArray(R"({"modeles":[{"titre":"x"}]})") << "modeles" << "absent";
        QTest::newRow("modeles-vides") << QByteArray(R"({"modeles":[]})") << "modeles" << "absent";

        QTest::newRow("retirees-60-garde-les-dernieres")
            << QByteArray(R"({"ressourcesRetirees":)" + listeTextes("r", 60) + "}") << "ressourcesRetirees.0" << R"("r10")";
        QTest::newRow("retirees-vide-ote") << QByteArray(R"({"ressourcesRetirees":["a",""]})") << "ressourcesRetirees" << R"(["a"])";
        QTest::newRow("retirees-toutes-vides") << QByteArray(R"({"ressourcesRetirees":[""]})") << "ressourcesRetirees" << "absent";
        QTest::newRow("retirees-mixte") << QByteArray(R"({"ressourcesRetirees":["a",1]})") << "ressourcesRetirees" << "absent";

        QTest::newRow("commerciaux-un-illisible")
            << QByteArray(R"({"commerciaux":{"local":{"lienRdv":"x"},"u1":"bad"}})") << "commerciaux" << "{}";
        QTest::newRow("signature-blanche")
            << QByteArray(R"({"commerciaux":{"local":{"signature":"   "}}})") << "commerciaux.local"
            << R"({"activationAuto":false,"lienRdv":""})";
        QTest::newRow("signature-longue")
            << QByteArray(R"({"commerciaux":{"local":{"signature":"  )" + repete("s", 130) + R"(  "}}})")
            << "commerciaux.local.signature" << '"' + QString(120, u's') + '"';
        QTest::newRow("lien-rdv-non-rogne")
            << QByteArray(R"({"commerciaux":{"local":{"lienRdv":" x ","activationAuto":"true"}}})") << "commerciaux.local"
            << R"({"activationAuto":true,"lienRdv":" x "})";
    }
    void lectureReglages()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        QCOMPARE(champRelu<ReglagesRelances>(json, chemin), attendu);
    }

    void lectureRessource_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("type-majuscule") << QByteArray(R"({"type":"Video"})") << "type" << R"("autre")";
        QTest::newRow("type-video") << QByteArray(R"({"type":"video"})") << "type" << R"("video")";
        QTest::newRow("type-absent") << QByteArray(R"({})") << "type" << R"("autre")";
        QTest::newRow("groupe-inconnu") << QByteArray(R"({"groupe":"etude"})") << "groupe" << R"("")";
        QTest::newRow("groupe-connu") << QByteArray(R"({"groupe":"etudes_cas"})") << "groupe" << R"("etudes_cas")";
        QTest::newRow("resume-200") << avec(R"({"resume":"%1"})", repete("r", 200)) << "resume"
                                    << '"' + QString(160, u'r') + '"';
        QTest::newRow("etapes-10") << QByteArray(R"({"etapes":["", "a","b","c","d","e","f","g","h","i","j"]})") << "etapes"
                                   << R"(["a","b","c","d","e","f","g","h"])";
        QTest::newRow("objections-lignes") << QByteArray(R"({"objections":"prix\n\ndelai"})") << "objections"
                                           << R"(["prix","delai"])";
        QTest::newRow("fichier-gagne-sur-lien")
            << QByteArray(R"({"lien":"exemple.fr/a","fichier":{"nom":"p.pdf","taille":10}})") << "lien" << R"("")";
        QTest::newRow("taille-negative") << QByteArray(R"({"fichier":{"nom":"p","taille":-5}})") << "fichier.taille" << "0";
        QTest::newRow("taille-texte") << QByteArray(R"({"fichier":{"nom":"p","taille":"abc"}})") << "fichier.taille" << "0";
        QTest::newRow("taille-absente") << QByteArray(R"({"fichier":{"nom":"p"}})") << "fichier.taille" << "0";
        QTest::newRow("taille-1") << QByteArray(R"({"fichier":{"nom":"p","taille":1}})") << "fichier.taille" << "1";
        QTest::newRow("nom-fichier-200") << avec(R"({"fichier":{"nom":"%1"}})", repete("n", 250))
                                         << "fichier.nom" << '"' + QString(200, u'n') + '"';
        QTest::newRow("nom-fichier-tel-quel") << QByteArray(R"({"fichier":{"nom":" p.pdf "}})") << "fichier.nom" << R"(" p.pdf ")";
        QTest::newRow("auto-texte") << QByteArray(R"({"auto":"true"})") << "auto" << "absent";
        QTest::newRow("auto-vrai") << QByteArray(R"({"auto":true})") << "auto" << "true";
        QTest::newRow("id-fichier") << QByteArray(R"({"lien":"exemple.fr/a","fichier":{"nom":"plaquette.pdf","taille":52000}})")
                                    << "id" << R"("rs_o6j07t")";
        QTest::newRow("id-lien") << QByteArray(R"({"lien":"abc"})") << "id" << R"("rs_3772q3")";
        QTest::newRow("id-garde") << QByteArray(R"({"id":"rs_x","lien":"abc"})") << "id" << R"("rs_x")";
    }
    void lectureRessource()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        QCOMPARE(champRelu<RessourceRelance>(json, chemin), attendu);
    }

    void nouveauteSansId()
    {
        // Read on its own, an empty news item keeps its fields; its id comes
        // from the date and text, the same at every reading.
        const QByteArray avecTexte = R"({"date":"2026-03-01","texte":"Nouveau tarif"})";
        QCOMPARE(champRelu<NouveauteOffre>(avecTexte, "id"), QString::fromLatin1("\"nv_fwh76u\""));
        const QByteArray sansTexte = R"({"date":"2026-03-01","texte":""})";
        const QString attendu = QString::fromLatin1(R"({"date":"2026-03-01","id":"nv_%1","texte":""})")
                                    .arg(empreinteDJB2(QStringLiteral("2026-03-01")));
        QCOMPARE(champRelu<NouveauteOffre>(sansTexte, QString()), attendu);
    }

    void groupes()
    {
        QStringList bruts;
        for (const GroupeRessource &g : GroupeRessource::tous()) {
            bruts << g.texteBrut();
            QCOMPARE(GroupeRessource::depuisTexteBrut(g.id()), std::optional(g));
        }
        QCOMPARE(bruts, (QStringList{"etudes_cas", "plaquettes", "videos", "tarifs", "liens", "autres"}));
        QVERIFY(!GroupeRessource::depuisTexteBrut(QStringLiteral("Videos")));
        QCOMPARE(typeRessourceDepuisTexte(QStringLiteral("cas_client")), std::optional(TypeRessource::casClient));
        QVERIFY(!typeRessourceDepuisTexte(QStringLiteral("Video")));
    }

    void choixDeRessource()
    {
        ReglagesRelances r;
        r.definirRessource(QStringLiteral("aucune"), 3, std::nullopt);
        r.definirRessource(QStringLiteral("rs_1"), 7, QStringLiteral("demo"));

        QCOMPARE(r.ressourcesPourType(7, QStringLiteral("demo")), std::optional(QStringLiteral("rs_1")));
        QCOMPARE(r.ressourcesPourType(3, QStringLiteral("demo")), std::nullopt);
        QCOMPARE(r.ressourcesPourType(7, QStringLiteral("closing")), std::nullopt);
        // The type has no entry for day 3: the choice for every type holds.
        QCOMPARE(r.ressourcePourJour(3, QStringLiteral("demo")), std::optional(QStringLiteral("aucune")));
        QCOMPARE(r.ressourcePourJour(7, QStringLiteral("demo")), std::optional(QStringLiteral("rs_1")));
        QCOMPARE(r.ressourcePourJour(7, std::nullopt), std::nullopt);

        r.definirRessource(QStringLiteral("auto"), 7, QStringLiteral("closing"));
        r.definirRessource(std::nullopt, 7, QStringLiteral("demo"));
        QVERIFY(r.ressourcesParType.has_value());
        QVERIFY(!r.ressourcesParType->contains(QStringLiteral("demo")));

        // Removing the last entries leaves the maps absent, never empty.
        r.definirRessource(std::nullopt, 7, QStringLiteral("closing"));
        QVERIFY(!r.ressourcesParType.has_value());
        r.definirRessource(std::nullopt, 3, std::nullopt);
        QVERIFY(!r.ressourcesJours.has_value());
        QCOMPARE(r, ReglagesRelances::parDefaut());
    }
};

QTEST_GUILESS_MAIN(TstReglagesRelances)
#include "tst_reglagesrelances.moc"
