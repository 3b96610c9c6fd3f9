#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "engine/TexteJSON.h"
#include "support/EnvironnementTest.h"
#include "support/Identifiants.h"

#include <QTest>

#include <atomic>
#include <thread>

using kvtest::ids;

namespace {

JSONValeur json(const char *texte)
{
    return *JSONValeur::depuisTexte(QString::fromUtf8(texte));
}

Catalogue catalogue(const char *donnees, const char *langue = "fr")
{
    return Catalogue(json(donnees), QString::fromUtf8(langue));
}

template<typename T>
QStringList libelles(const QList<T> &table)
{
    QStringList liste;
    for (const T &ligne : table)
        liste.append(ligne.label);
    return liste;
}

qsizetype compterFamille(const QList<TypeAppel> &types, const char *famille)
{
    return std::count_if(types.cbegin(), types.cend(), [famille](const TypeAppel &t) {
        return t.famille == QString::fromUtf8(famille);
    });
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- The script's data ----

    void donneesDuScript()
    {
        Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
        const Catalogue c(Catalogue::lireDonnees(moteur), QStringLiteral("fr"));

        QCOMPARE(c.typesAppel().size(), 16);
        QCOMPARE(compterFamille(c.typesAppel(), "client"), 5);
        QCOMPARE(compterFamille(c.typesAppel(), "reunion"), 4);
        QCOMPARE(c.trouverTypeAppel(QStringLiteral("libre"))->label, QStringLiteral("Appel libre"));
        QCOMPARE(c.typeSuggere(QStringLiteral("gagne")), QStringLiteral("point_client"));
        QCOMPARE(c.phasesEtape().size(), 8);
        QVERIFY(!c.phasesEtape().contains(QStringLiteral("libre")));
        // The script's phases are those its call types would give.
        QCOMPARE(c.phasesEtape(), Catalogue(JSONValeur::objet({{QStringLiteral("TYPES_APPEL"),
                                                                 *c.donnees().valeur(QStringLiteral("TYPES_APPEL"))}}),
                                            QStringLiteral("fr"))
                                      .phasesEtape());

        QCOMPARE(c.etapes().size(), 9);
        QCOMPARE(c.trouverEtape(QStringLiteral("sommeil"))->horsPipeline, std::optional<bool>(true));
        double poids = 0;
        for (const Dimension &d : c.dimensions())
            poids += d.poids;
        QCOMPARE(poids, 1.0);
        QVERIFY(c.trouverMethode(QStringLiteral("spin")));
        QCOMPARE(c.trouverMethode(QStringLiteral("spin"))->etapes.size(), 4);
        QVERIFY(c.categoriesObjection().size() > 2);
        QCOMPARE(c.categoriesQuestion().size(), 7);
        QVERIFY(!c.roles().isEmpty());
        QVERIFY(!c.styles().isEmpty());
        QCOMPARE(c.modelesDefaut(), (ModelesDefaut{QStringLiteral("claude-haiku-4-5"),
                                                   QStringLiteral("claude-sonnet-5-5")}));
        QCOMPARE(c.tachesLive(), (QStringList{QStringLiteral("objection"), QStringLiteral("questions"),
                                              QStringLiteral("recap"), QStringLiteral("libre")}));
        QVERIFY(c.langues().size() >= 3);
        QVERIFY(c.typesInteraction().size() >= 4);
        QCOMPARE(c.etapesAnalyse().last(), QStringLiteral("Mise à jour de la fiche"));
        QCOMPARE(c.phasesHistoriques(), (QStringList{QStringLiteral("upsell"), QStringLiteral("retention")}));

        // The audio sources stay ours; the demo's description is the script's.
        QCOMPARE(c.sourcesAudio().size(), 2);
        QCOMPARE(c.sourcesAudio().at(0).id, QStringLiteral("micro+mac"));
        QCOMPARE(c.sourcesAudio().at(1).description,
                 QStringLiteral("Un appel de démonstration joué par Zivel, sans micro."));

        // The script's buyer levers are readable by the method's records.
        const auto leviers = c.donnees().valeur(QStringLiteral("LEVIERS_ACHETEUR"));
        QVERIFY(leviers);
        QCOMPARE(leviers->elements()->size(), 6);
    }

    void donneesDuScriptEnAnglais()
    {
        Moteur moteur(SourceScript::ressource(), QStringLiteral("en"));
        const Catalogue c(Catalogue::lireDonnees(moteur), QStringLiteral("en"));
        QCOMPARE(c.typesAppel().size(), 16);
        QCOMPARE(c.trouverTypeAppel(QStringLiteral("libre"))->label, QStringLiteral("Free call"));
        QCOMPARE(c.trouverEtape(QStringLiteral("gagne"))->label, QStringLiteral("Won"));
        QCOMPARE(c.etapesAnalyse().last(), QStringLiteral("Contact update"));
    }

    void catalogueDuProgramme()
    {
        // First read from another thread: the script still runs on the main
        // thread, which builds the catalog while the reader waits.
        std::atomic<const Catalogue *> luAilleurs = nullptr;
        std::thread lecteur([&luAilleurs] { luAilleurs = &Catalogue::partage(); });
        QTRY_VERIFY(luAilleurs.load() != nullptr);
        lecteur.join();
        QCOMPARE(Moteur::partage().thread(), QCoreApplication::instance()->thread());

        // The shared catalog reads the shared engine's script once.
        const Catalogue &c = Catalogue::partage();
        QCOMPARE(&c, luAilleurs.load());
        QCOMPARE(&c, &Catalogue::partage());
        QCOMPARE(c.typesAppel().size(), 16);
        QCOMPARE(&donneesMoteur(), &c.donnees());
        QVERIFY(TypeAppel::estClient(QStringLiteral("upsell")));
        QVERIFY(TypeAppel::estReunion(QStringLiteral("point_manager")));
        QCOMPARE(Etape::typeSuggere(QStringLiteral("nouveau")), QStringLiteral("prospection"));
        QCOMPARE(Methode::libelle(QStringLiteral("aucune")), QStringLiteral("Aucune"));
    }

    // ---- Built-in rows ----

    void replisQuandLeScriptManque_data()
    {
        QTest::addColumn<QString>("script"); // "<absent>" for a missing file

        QTest::newRow("fichier absent") << "<absent>";
        QTest::newRow("syntaxe cassée") << "var Moteur = { donnees: function () { ";
        QTest::newRow("donnees lève") << "var Moteur = { donnees: function () { throw new Error('x'); } };";
        QTest::newRow("donnees absente") << "var Moteur = {};";
        QTest::newRow("pas du JSON") << "var Moteur = { donnees: function () { return '{'; } };";
        QTest::newRow("un nombre") << "var Moteur = { donnees: function () { return 3; } };";
        QTest::newRow("un texte JSON") << "var Moteur = { donnees: function () { return '\"x\"'; } };";
        QTest::newRow("un tableau") << "var Moteur = { donnees: function () { return '[1]'; } };";
    }
    void replisQuandLeScriptManque()
    {
        QFETCH(QString, script);
        const SourceScript source = script == QLatin1String("<absent>")
            ? SourceScript::fichier(QStringLiteral("/nulle/part/moteur.js"))
            : SourceScript::texte(script);
        Moteur moteur(source, QStringLiteral("fr"));
        // A script error never escapes the catalog.
        const JSONValeur donnees = Catalogue::lireDonnees(moteur);
        const Catalogue c(donnees, QStringLiteral("fr"));

        QCOMPARE(c.typesAppel().size(), 1);
        const TypeAppel &decouverte = c.typesAppel().first();
        QCOMPARE(decouverte.id, QStringLiteral("decouverte"));
        QCOMPARE(decouverte.label, QStringLiteral("Découverte"));
        QCOMPARE(decouverte.objectif,
                 QStringLiteral("Identifier la douleur principale, la chiffrer et savoir qui décide."));
        QCOMPARE(decouverte.icone, QStringLiteral("recherche"));
        QVERIFY(!decouverte.famille);
        QCOMPARE(libelles(c.etapes()),
                 (QStringList{QStringLiteral("Nouveau"), QStringLiteral("Contacté"), QStringLiteral("Découverte"),
                              QStringLiteral("Démo"), QStringLiteral("Proposition"), QStringLiteral("Négociation"),
                              QStringLiteral("Gagné"), QStringLiteral("Perdu"), QStringLiteral("En sommeil")}));
        QCOMPARE(c.etapes().at(2).couleur, QStringLiteral("#3D6BFF"));
        QCOMPARE(c.etapes().last().horsPipeline, std::optional<bool>(true));
        QCOMPARE(c.dimensions().size(), 6);
        QCOMPARE(c.dimensions().at(3).label, QStringLiteral("Écoute"));
        QCOMPARE(libelles(c.methodes()), QStringList{QStringLiteral("Aucune")});
        QCOMPARE(libelles(c.categoriesObjection()), (QStringList{QStringLiteral("Prix"), QStringLiteral("Autre")}));
        QCOMPARE(c.categoriesQuestion().size(), 7);
        QCOMPARE(libelles(c.roles()), QStringList{QStringLiteral("Autre")});
        QCOMPARE(c.styles().first().id, QStringLiteral("consultatif"));
        QCOMPARE(c.modeles().size(), 2);
        QCOMPARE(c.modeles().first().note, QStringLiteral("Le plus rapide, pour le live"));
        QCOMPARE(libelles(c.langues()), (QStringList{QStringLiteral("Français"), QStringLiteral("Anglais"),
                                                     QStringLiteral("Détection auto")}));
        QCOMPARE(c.typesInteraction().size(), 4);
        QCOMPARE(c.typesInteraction().last().icone, QStringLiteral("calendrier"));
        QCOMPARE(c.sourcesAudio().at(1).description, QStringLiteral("Un appel de démonstration, sans micro."));
        QCOMPARE(c.typeSuggereParEtape().size(), 8);
        QCOMPARE(c.etapesAnalyse().size(), 5);
        QCOMPARE(c.modelesDefaut().analyse, QStringLiteral("claude-sonnet-5-5"));
        QCOMPARE(c.tachesLive().size(), 4);
        QCOMPARE(c.phasesEtape(), QStringList{QStringLiteral("decouverte")});
    }

    void replisEnAnglais()
    {
        const Catalogue c(JSONValeur(), QStringLiteral("en"));
        QCOMPARE(c.typesAppel().first().label, QStringLiteral("Discovery"));
        QCOMPARE(c.typesAppel().first().description, QStringLiteral("Understand the context and the pain."));
        QCOMPARE(c.etapes().last().label, QStringLiteral("Dormant"));
        QCOMPARE(c.methodes().first().description, QStringLiteral("No set method."));
        QCOMPARE(c.styles().first().label, QStringLiteral("Consultative"));
        QCOMPARE(c.langues().last().label, QStringLiteral("Auto-detect"));
        QCOMPARE(c.sourcesAudio().at(1).description, QStringLiteral("A demo call, no mic needed."));
        QCOMPARE(c.etapesAnalyse().at(3), QStringLiteral("Zivel analysis"));
    }

    // ---- Reading the tables ----

    void lectureDesTypesAppel_data()
    {
        QTest::addColumn<QByteArray>("donnees");
        QTest::addColumn<QByteArray>("attendu"); // the table written back as JSON

        const QByteArray integre = R"([{"description":"Comprendre le contexte et la douleur.","focus":"","icone":"recherche","id":"decouverte","label":"Découverte","objectif":"Identifier la douleur principale, la chiffrer et savoir qui décide."}])";
        QTest::newRow("objet vide") << QByteArray("{}") << integre;
        QTest::newRow("tableau vide") << QByteArray(R"({"TYPES_APPEL":[]})") << integre;
        QTest::newRow("rien de lisible") << QByteArray(R"({"TYPES_APPEL":["x",3,null,[]]})") << integre;
        QTest::newRow("pas un tableau") << QByteArray(R"({"TYPES_APPEL":{"id":"x"}})") << integre;
        QTest::newRow("une ligne réduite à son id")
            << QByteArray(R"({"TYPES_APPEL":["x",{"id":"seul"}]})")
            << QByteArray(R"([{"description":"","focus":"","icone":"","id":"seul","label":"","objectif":""}])");
        QTest::newRow("nombre et booléen en texte")
            << QByteArray(R"({"TYPES_APPEL":[{"id":12,"label":true,"famille":""}]})")
            << QByteArray(R"([{"description":"","focus":"","icone":"","id":"12","label":"true","objectif":""}])");
        QTest::newRow("doublons gardés")
            << QByteArray(R"({"TYPES_APPEL":[{"id":"a","famille":"client"},{"id":"a"}]})")
            << QByteArray(R"([{"description":"","famille":"client","focus":"","icone":"","id":"a","label":"","objectif":""},{"description":"","focus":"","icone":"","id":"a","label":"","objectif":""}])");
    }
    void lectureDesTypesAppel()
    {
        QFETCH(QByteArray, donnees);
        QFETCH(QByteArray, attendu);
        const Catalogue c = catalogue(donnees.constData());
        QCOMPARE(texteJSON(c.typesAppel()).toUtf8(), attendu);
    }

    void lectureDesLignes()
    {
        const Catalogue c = catalogue(R"({
            "ETAPES": [{"id":"a","horsPipeline":false},{"id":"b","horsPipeline":"true"},
                       {"id":"c","horsPipeline":true,"couleur":7}],
            "DIMENSIONS": [{"id":"x","poids":"0,25"},{"id":"y","poids":"beaucoup"},{"id":"z","poids":" 1.5 "}],
            "METHODES": [{"id":"m","etapes":"  Un  \n\n  Deux ","details":["a",true,3,null,{}]}]
        })");
        QCOMPARE(c.etapes().size(), 3);
        QVERIFY(!c.etapes().at(0).horsPipeline);
        QVERIFY(!c.etapes().at(1).horsPipeline);
        QCOMPARE(c.etapes().at(2).horsPipeline, std::optional<bool>(true));
        QCOMPARE(c.etapes().at(0).couleur, QStringLiteral("#878A94"));
        QCOMPARE(c.etapes().at(0).fond, QStringLiteral("#F0EFEA"));
        QCOMPARE(c.etapes().at(2).couleur, QStringLiteral("7"));

        QCOMPARE(c.dimensions().at(0).poids, 0.25);
        QCOMPARE(c.dimensions().at(1).poids, 0.0);
        QCOMPARE(c.dimensions().at(2).poids, 1.5);

        const Methode &m = c.methodes().first();
        QCOMPARE(m.etapes, (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));
        QCOMPARE(m.details, (QStringList{QStringLiteral("a"), QStringLiteral("true"), QStringLiteral("3")}));

        // A table of the script is never mixed with the built-in rows.
        QCOMPARE(c.etapes().size(), 3);
        QCOMPARE(c.methodes().size(), 1);
    }

    void lectureDesTablesSimples()
    {
        const Catalogue c = catalogue(R"({
            "TYPE_SUGGERE_PAR_ETAPE": {"nouveau":"suivi","contacte":3},
            "MODELES_DEFAUT": {"live":"rapide","analyse":4},
            "SOURCES_AUDIO": [{"id":"a"},{"id":"b"},{"id":"demo","description":"Démo du script"},{"id":"c"},{"id":"d"}],
            "ETAPES_ANALYSE": ["Mise à jour du CRM", "", 7, "Analyse Claude Opus 5.5 et Soniox"],
            "TACHES_LIVE": [],
            "PHASES_ETAPE": ["libre"]
        })");
        QCOMPARE(c.typeSuggereParEtape(), (QMap<QString, QString>{{QStringLiteral("nouveau"), QStringLiteral("suivi")}}));
        QCOMPARE(c.typeSuggere(QStringLiteral("gagne")), QStringLiteral("decouverte"));
        QCOMPARE(c.modelesDefaut(), (ModelesDefaut{QStringLiteral("rapide"), QStringLiteral("claude-sonnet-5-5")}));
        QCOMPARE(c.sourcesAudio().size(), 2);
        QCOMPARE(c.sourcesAudio().at(0).label, QStringLiteral("Micro + son du Mac"));
        QCOMPARE(c.sourcesAudio().at(1).label, QStringLiteral("Appel simulé (démo)"));
        QCOMPARE(c.sourcesAudio().at(1).description, QStringLiteral("Démo du script"));
        QCOMPARE(c.etapesAnalyse(), (QStringList{QStringLiteral("Mise à jour de la fiche"), QStringLiteral("7"),
                                                 QStringLiteral("Analyse Zivel et transcription")}));
        QCOMPARE(c.tachesLive().size(), 4);
        QCOMPARE(c.phasesEtape(), QStringList{QStringLiteral("libre")});

        const Catalogue seul = catalogue(R"({"TYPE_SUGGERE_PAR_ETAPE":{"nouveau":1},"MODELES_DEFAUT":{"live":3}})");
        QCOMPARE(seul.typeSuggereParEtape().size(), 8);
        QCOMPARE(seul.typeSuggere(QStringLiteral("nouveau")), QStringLiteral("prospection"));
        QCOMPARE(seul.modelesDefaut().live, QStringLiteral("claude-haiku-4-5"));
    }

    // ---- Lookups ----

    void recherchesSurLesReplis()
    {
        const Catalogue c(JSONValeur(), QStringLiteral("fr"));
        const QStringList seul = {QStringLiteral("decouverte")};
        QCOMPARE(ids(c.typesPourMethode()), seul);
        QCOMPARE(ids(c.typesFramework()), seul);
        QCOMPARE(ids(c.typesAgenda()), seul);
        QCOMPARE(ids(c.typesDeFamille(GenreAppel::Vente)), seul);
        QVERIFY(c.typesDeFamille(GenreAppel::Client).isEmpty());
        QVERIFY(c.typesDeFamille(GenreAppel::Reunion).isEmpty());
        QVERIFY(!c.estClient(QStringLiteral("decouverte")));

        for (const std::optional<QString> &id : {std::optional<QString>(), std::optional<QString>(QString()),
                                                 std::optional<QString>(QStringLiteral("inconnu"))}) {
            QVERIFY(!c.trouverTypeAppel(id));
            QVERIFY(!c.trouverEtape(id));
            QVERIFY(!c.trouverMethode(id));
        }
        QCOMPARE(c.libelleMethode(QString()), QString());
        QCOMPARE(c.libelleMethode(std::nullopt), QString());
        QCOMPARE(c.libelleMethode(QStringLiteral("aucune")), QStringLiteral("Aucune"));
        QCOMPARE(c.libelleMethode(QStringLiteral("fw-42")), QStringLiteral("Framework"));

        QCOMPARE(c.typeSuggere(QStringLiteral("nouveau")), QStringLiteral("prospection"));
        QCOMPARE(c.typeSuggere(QStringLiteral("gagne")), QStringLiteral("point_client"));
        QCOMPARE(c.typeSuggere(QStringLiteral("sommeil")), QStringLiteral("decouverte"));
        QCOMPARE(c.typeSuggere(std::nullopt), QStringLiteral("decouverte"));
    }

    void listesDeTypes()
    {
        // The family of an id is read on its first row.
        const Catalogue c = catalogue(R"({"TYPES_APPEL":[
            {"id":"prospection","famille":"vente"},
            {"id":"libre","famille":"vente"},
            {"id":"upsell","famille":"client"},
            {"id":"point_client","famille":"client"},
            {"id":"reunion","famille":"reunion"},
            {"id":"sansfamille"},
            {"id":"bizarre","famille":"autre"},
            {"id":"point_client","famille":"reunion"},
            {"id":"prospection","famille":"reunion"}
        ]})");
        QCOMPARE(ids(c.typesPourMethode()),
                 (QStringList{"prospection", "upsell", "point_client", "sansfamille", "bizarre", "point_client",
                              "prospection"}));
        QCOMPARE(ids(c.typesFramework()),
                 (QStringList{"prospection", "upsell", "sansfamille", "bizarre", "prospection"}));
        QCOMPARE(ids(c.typesAgenda()),
                 (QStringList{"prospection", "libre", "upsell", "point_client", "sansfamille", "bizarre"}));
        QCOMPARE(ids(c.typesDeFamille(GenreAppel::Client)), (QStringList{"upsell", "point_client"}));
        QCOMPARE(ids(c.typesDeFamille(GenreAppel::Reunion)), (QStringList{"reunion", "point_client", "prospection"}));
        QCOMPARE(ids(c.typesDeFamille(GenreAppel::Vente)), (QStringList{"prospection", "libre", "sansfamille", "bizarre"}));
        QVERIFY(c.estClient(QStringLiteral("point_client")));
        QVERIFY(!c.estReunion(QStringLiteral("point_client")));
        QVERIFY(c.estReunion(QStringLiteral("reunion")));
        QVERIFY(!c.estReunion(std::nullopt));
        // Derived phases: no "libre", no meeting, no onboarding-like customer calls.
        QCOMPARE(c.phasesEtape(), (QStringList{"prospection", "upsell", "sansfamille", "bizarre", "prospection"}));
    }

    void phasesHistoriques()
    {
        const char *types = R"("TYPES_APPEL":[{"id":"upsell","famille":"client"},{"id":"demo","famille":"vente"}])";
        const Catalogue sansCle = catalogue(QByteArray("{").append(types).append("}").constData());
        QVERIFY(!sansCle.horsPhasesHistoriques(QStringLiteral("upsell")));
        QVERIFY(!sansCle.horsPhasesHistoriques(QStringLiteral("demo")));
        QVERIFY(!sansCle.horsPhasesHistoriques(std::nullopt));
        QCOMPARE(ids(sansCle.typesFramework()), (QStringList{"upsell", "demo"}));

        const Catalogue vide =
            catalogue(QByteArray("{").append(types).append(R"(,"PHASES_HISTORIQUES":[]})").constData());
        QVERIFY(vide.horsPhasesHistoriques(QStringLiteral("upsell")));
        QVERIFY(!vide.horsPhasesHistoriques(QStringLiteral("demo")));
        QCOMPARE(ids(vide.typesFramework()), QStringList{"demo"});

        const Catalogue pasUnTableau =
            catalogue(QByteArray("{").append(types).append(R"(,"PHASES_HISTORIQUES":"upsell"})").constData());
        QVERIFY(pasUnTableau.phasesHistoriques().isEmpty());
    }

    void horsPipeline()
    {
        const Catalogue c = catalogue(R"({"ETAPES":[{"id":"nouveau"},{"id":"archive","horsPipeline":true}]})");
        QVERIFY(c.estHorsPipeline(QStringLiteral("gagne")));
        QVERIFY(c.estHorsPipeline(QStringLiteral("perdu")));
        QVERIFY(c.estHorsPipeline(QStringLiteral("sommeil")));
        QVERIFY(c.estHorsPipeline(QStringLiteral("archive")));
        QVERIFY(!c.estHorsPipeline(QStringLiteral("nouveau")));
        QVERIFY(!c.estHorsPipeline(QStringLiteral("demo")));
    }

    void affichage()
    {
        QCOMPARE(symboleIcone(QStringLiteral("micro-off")), QStringLiteral("mic.slash"));
        QCOMPARE(symboleIcone(QStringLiteral("recherche")), QStringLiteral("magnifyingglass"));
        QCOMPARE(symboleIcone(QStringLiteral("Micro")), QStringLiteral("circle"));
        QCOMPARE(symboleIcone(QString()), QStringLiteral("circle"));
        QCOMPARE(libelleCategorieQualification(QStringLiteral("decideur")), QStringLiteral("Décideur"));
        QCOMPARE(libelleCategorieQualification(QStringLiteral("echeance")), QStringLiteral("Échéance"));
        QCOMPARE(libelleCategorieQualification(QStringLiteral("autorite")), QStringLiteral("autorite"));
    }

    void lignesEcritesEtRelues()
    {
        // A row written then read back is the same row.
        const Etape e{QStringLiteral("x"), QStringLiteral("X/Y"), QStringLiteral("#000000"),
                      QStringLiteral("#FFFFFF"), true};
        QCOMPARE(lireJSON<Etape>(texteJSON(e).toUtf8()), std::optional<Etape>(e));
        const Etape sansMarque{QStringLiteral("y"), {}, QStringLiteral("#1"), QStringLiteral("#2"), std::nullopt};
        QVERIFY(!texteJSON(sansMarque).contains(QStringLiteral("horsPipeline")));
        const Modele m{QStringLiteral("m"), QStringLiteral("M"), QStringLiteral("note")};
        QCOMPARE(texteJSON(m), QStringLiteral(R"({"id":"m","label":"M","note":"note"})"));
        QCOMPARE(lireJSON<Modele>(texteJSON(m).toUtf8()), std::optional<Modele>(m));
        QVERIFY(qHash(m) != qHash(Modele{QStringLiteral("m"), QStringLiteral("M"), QStringLiteral("autre")}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
