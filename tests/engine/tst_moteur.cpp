#include "engine/Catalogue.h"
#include "engine/DecodageReponse.h"
#include "engine/Moteur.h"
#include "engine/TexteJSON.h"
#include "support/EnvironnementTest.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace {

// A script with one function per behaviour under test.
const QString scriptEssai = QStringLiteral(R"JS(
var Moteur = {
    langueRecue: null,
    etatRecu: null,
    definirLangue: function (code) { this.langueRecue = code; },
    langue: function () { return this.langueRecue; },
    erreurObjet: function () { throw new Error("Données absentes"); },
    erreurTexte: function () { throw "texte levé"; },
    erreurVide: function () { throw new Error(""); },
    erreurMessageNombre: function () { throw { message: 42 }; },
    tableau: function () { return "[1,2]"; },
    pasJSON: function () { return "{pas du json"; },
    trois: function () { return 3; },
    objet: function () { return { a: 1 }; },
    rien: function () { return null; },
    indefini: function () { return undefined; },
    bonjour: function (nom) { return "bonjour " + nom; },
    types: function () {
        return JSON.stringify(Array.prototype.map.call(arguments, function (a) {
            return a === null ? "null" : typeof a;
        }));
    },
    echo: function () { return JSON.stringify(Array.prototype.slice.call(arguments)); },
    recepteur: function () { return this === Moteur; },
    typeAppel: function (forme) {
        if (forme === "objet") return JSON.stringify({ id: "demo", label: "Démo", famille: "vente" });
        if (forme === "tableau") return "[1]";
        if (forme === "nombre") return 4;
        return "{";
    },
    liste: function () { return JSON.stringify([{ id: "a" }, 5, { id: "c" }]); },
    chargerEtat: function (texte) { this.etatRecu = JSON.parse(texte); },
    etat: function () { return JSON.stringify(this.etatRecu); }
};
)JS");

// Runs `f` and returns the ErreurMoteur it throws (fails the test if none).
template<typename F>
std::optional<ErreurMoteur> erreurDe(F &&f)
{
    try {
        f();
    } catch (const ErreurMoteur &e) {
        return e;
    }
    return std::nullopt;
}

// Records what the push asked of the state.
class EtatEspion : public EtatTexteMoteur
{
public:
    using EtatTexteMoteur::EtatTexteMoteur;
    QString texteVuePourOffre(const QString &offreId, bool tous, const QSet<QString> &garder,
                              bool anglais) const override
    {
        offre = offreId;
        this->tous = tous;
        this->garder = garder;
        this->anglais = anglais;
        return EtatTexteMoteur::texteVuePourOffre(offreId, tous, garder, anglais);
    }
    mutable QString offre = QStringLiteral("(non appelé)");
    mutable bool tous = true;
    mutable QSet<QString> garder;
    mutable bool anglais = false;
};

} // namespace

class TestMoteur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Loading ----

    void chargement_data()
    {
        QTest::addColumn<QString>("script"); // "<absent>" for a missing file
        QTest::addColumn<bool>("charge");
        QTest::addColumn<QString>("erreur"); // "*" for any non-empty text

        QTest::newRow("fichier absent") << "<absent>" << false
                                        << "Le fichier moteur.js est introuvable dans l'app.";
        QTest::newRow("sans global") << "var autre = {};" << false
                                     << "Le global Moteur est absent de moteur.js.";
        QTest::newRow("global null") << "var Moteur = null;" << false
                                     << "Le global Moteur est absent de moteur.js.";
        QTest::newRow("syntaxe cassée") << "var Moteur = { f: function( };" << false << "*";
        QTest::newRow("lève avant le global") << "throw new Error('Init ratée'); var Moteur = {};"
                                              << false << "Init ratée";
        // The object exists anyway: calls work and the text is never shown.
        QTest::newRow("lève après le global") << "var Moteur = { f: function () { return 'ok'; } };"
                                                 " throw new Error('tard');"
                                              << true << "tard";
    }
    void chargement()
    {
        QFETCH(QString, script);
        QFETCH(bool, charge);
        QFETCH(QString, erreur);

        const SourceScript source = script == QLatin1String("<absent>")
            ? SourceScript::fichier(QStringLiteral("/nulle/part/moteur.js"))
            : SourceScript::texte(script);
        Moteur moteur(source, QStringLiteral("fr"));
        QCOMPARE(moteur.estCharge(), charge);
        QVERIFY(moteur.erreurChargement().has_value());
        if (erreur == QLatin1String("*"))
            QVERIFY(!moteur.erreurChargement()->isEmpty());
        else
            QCOMPARE(*moteur.erreurChargement(), erreur);

        const std::optional<ErreurMoteur> e = erreurDe([&] { moteur.appeler(QStringLiteral("f")); });
        if (charge) {
            QVERIFY(!e);
            return;
        }
        // A failed load is final: every call gives the same loading error.
        QVERIFY(e);
        QCOMPARE(e->genre(), ErreurMoteur::Genre::Chargement);
        QCOMPARE(e->detail(), *moteur.erreurChargement());
        QCOMPARE(e->description(),
                 QStringLiteral("Le moteur n'a pas pu démarrer. ") + *moteur.erreurChargement());
        QCOMPARE(erreurDe([&] { moteur.appelerJSON(QStringLiteral("donnees")); }), e);
    }

    void chargementFichierNonUtf8()
    {
        kvtest::DossierTemporaire dossier;
        QFile f(dossier.fichier(QStringLiteral("moteur.js")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("var Moteur = { t: '\xff\xfe' };");
        f.close();
        Moteur moteur(SourceScript::fichier(f.fileName()), QStringLiteral("fr"));
        QVERIFY(!moteur.estCharge());
        QCOMPARE(*moteur.erreurChargement(), QStringLiteral("Le fichier moteur.js est introuvable dans l'app."));
    }

    void scriptDuProgramme()
    {
        // The script shipped as a resource loads and takes the language.
        for (const QString &langue : {QStringLiteral("fr"), QStringLiteral("en")}) {
            Moteur moteur(SourceScript::ressource(), langue);
            QVERIFY2(moteur.estCharge(), qPrintable(moteur.erreurChargement().value_or(QString())));
            QVERIFY(!moteur.erreurChargement());
            QCOMPARE(moteur.appelerTexte(QStringLiteral("definirLangue"), {langue}), langue);
            const JSONValeur donnees = moteur.appelerJSON(QStringLiteral("donnees"));
            QCOMPARE(donnees.genre(), JSONValeur::Genre::Objet);
            // The shipped script joins its parts: the sales-method tables are there too.
            QCOMPARE(donnees.valeur(QStringLiteral("TYPES_APPEL"))->elements()->size(), 16);
            QVERIFY(donnees.valeur(QStringLiteral("MODELES_DEROULE"))->textes().isEmpty());
            QCOMPARE(donnees.valeur(QStringLiteral("MODELES_DEROULE"))->element(0)->valeur(QStringLiteral("id"))->texte(),
                     QStringLiteral("simple"));
            QVERIFY(donnees.valeur(QStringLiteral("GRILLES_QUALIFICATION")));
            // The buyer levers are defined once, in both languages.
            const auto levier = donnees.valeur(QStringLiteral("LEVIERS_ACHETEUR"))->element(0);
            QCOMPARE(levier->valeur(QStringLiteral("nom"))->texte(),
                     langue == QLatin1String("en") ? QStringLiteral("Security") : QStringLiteral("Sécurité"));
            QCOMPARE(levier->valeur(QStringLiteral("parler"))->texte(),
                     langue == QLatin1String("en") ? QStringLiteral("References, guarantees, clear and reversible steps.")
                                                   : QStringLiteral("Références, garanties, étapes claires et réversibles."));

            // The state push keeps only a JSON object.
            moteur.chargerEtat(EtatTexteMoteur(QStringLiteral(R"({"contacts":[]})")), QString(), false, {});
            const auto e = erreurDe([&] {
                moteur.chargerEtat(EtatTexteMoteur(QStringLiteral("[]")), QString(), false, {});
            });
            QVERIFY(e);
            QCOMPARE(e->genre(), ErreurMoteur::Genre::Js);
            QCOMPARE(e->detail(), QStringLiteral("L'état reçu n'est pas un objet JSON."));
        }
        QVERIFY(Moteur::partage().estCharge());
        QCOMPARE(&Moteur::partage(), &Moteur::partage());
    }

    void langueDonneeAuChargement()
    {
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("en"));
        QCOMPARE(moteur.appelerTexte(QStringLiteral("langue")), QStringLiteral("en"));
        QCOMPARE(moteur.langue(), QStringLiteral("en"));
    }

    // ---- Calls ----

    void erreursDeScript_data()
    {
        QTest::addColumn<QString>("fonction");
        QTest::addColumn<QString>("detail"); // "*" for the engine's own wording

        QTest::newRow("Error avec message") << "erreurObjet" << "Données absentes";
        QTest::newRow("texte levé") << "erreurTexte" << "texte levé";
        QTest::newRow("Error sans message") << "erreurVide" << "Error";
        QTest::newRow("message non textuel") << "erreurMessageNombre" << "42";
        QTest::newRow("fonction absente") << "absente" << "*";
    }
    void erreursDeScript()
    {
        QFETCH(QString, fonction);
        QFETCH(QString, detail);
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));

        const auto e = erreurDe([&] { moteur.appelerJSON(fonction); });
        QVERIFY(e);
        QCOMPARE(e->genre(), ErreurMoteur::Genre::Js);
        if (detail == QLatin1String("*"))
            QVERIFY(!e->detail().isEmpty());
        else
            QCOMPARE(e->detail(), detail);
        QCOMPARE(e->texte(), e->detail());

        // The failure leaves nothing behind for the next call.
        QCOMPARE(moteur.appelerTexte(QStringLiteral("bonjour"), {QStringLiteral("Léa")}),
                 QStringLiteral("bonjour Léa"));
    }

    void reponsesJSON_data()
    {
        QTest::addColumn<QString>("fonction");
        QTest::addColumn<QByteArray>("attendu"); // JSON of the value, or "" for an error
        QTest::addColumn<QString>("erreur");

        QTest::newRow("tableau") << "tableau" << QByteArray("[1,2]") << QString();
        QTest::newRow("null") << "rien" << QByteArray("null") << QString();
        QTest::newRow("undefined") << "indefini" << QByteArray("null") << QString();
        QTest::newRow("nombre") << "trois" << QByteArray()
                                << "Moteur.trois n'a pas rendu de texte JSON.";
        QTest::newRow("objet du script") << "objet" << QByteArray()
                                         << "Moteur.objet n'a pas rendu de texte JSON.";
        QTest::newRow("texte non JSON") << "pasJSON" << QByteArray() << "Moteur.pasJSON : ";
    }
    void reponsesJSON()
    {
        QFETCH(QString, fonction);
        QFETCH(QByteArray, attendu);
        QFETCH(QString, erreur);
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));

        JSONValeur valeur;
        const auto e = erreurDe([&] { valeur = moteur.appelerJSON(fonction); });
        if (erreur.isEmpty()) {
            QVERIFY(!e);
            QCOMPARE(valeur.donneesJSON(), attendu);
            return;
        }
        QVERIFY(e);
        QCOMPARE(e->genre(), ErreurMoteur::Genre::Decodage);
        QVERIFY2(e->detail().startsWith(erreur), qPrintable(e->detail()));
        QVERIFY(e->detail().size() > erreur.size() || erreur.endsWith(QLatin1Char('.')));
        QCOMPARE(e->description(), QStringLiteral("Réponse du moteur illisible. ") + e->detail());
    }

    void reponsesTexteEtBrutes()
    {
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        const auto e = erreurDe([&] { moteur.appelerTexte(QStringLiteral("trois")); });
        QVERIFY(e);
        QCOMPARE(*e, ErreurMoteur::decodage(QStringLiteral("Moteur.trois n'a pas rendu de texte JSON.")));

        // An undefined answer is an answer, not a failure.
        QVERIFY(moteur.appeler(QStringLiteral("indefini")).isUndefined());
        QCOMPARE(entierReponse(moteur.appeler(QStringLiteral("trois")), -1), 3);
        QCOMPARE(entierReponse(moteur.appeler(QStringLiteral("tableau")), -1), -1);
        // The script sees its object as the receiver of the call.
        QCOMPARE(moteur.appeler(QStringLiteral("recepteur")).toBool(), true);
    }

    // ---- Arguments ----

    void argumentsDeQuatreSortes()
    {
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        const ArgumentsMoteur arguments = {
            QStringLiteral("texte"), 2.5, 7, true, nullptr, std::optional<QString>(),
            std::optional<QString>(QStringLiteral("là")),
            ArgumentMoteur::json(JSONValeur::objet({{QStringLiteral("b"), 1}, {QStringLiteral("a"), QStringLiteral("x/y")}}))};
        QCOMPARE(moteur.appelerTexte(QStringLiteral("types"), arguments),
                 QStringLiteral(R"(["string","number","number","boolean","null","null","string","string"])"));
        QCOMPARE(moteur.appelerTexte(QStringLiteral("echo"), arguments),
                 QStringLiteral("[\"texte\",2.5,7,true,null,null,\"là\",\"{\\\"a\\\":\\\"x/y\\\",\\\"b\\\":1}\"]"));

        // A JSON null, and a value with no JSON form, both travel as "null".
        const ArgumentsMoteur nuls = {
            ArgumentMoteur::json(JSONValeur()),
            ArgumentMoteur::json(JSONValeur::tableau({std::numeric_limits<double>::quiet_NaN()}))};
        QCOMPARE(moteur.appelerTexte(QStringLiteral("echo"), nuls), QStringLiteral(R"(["null","null"])"));
    }

    void appelsGeneriques()
    {
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        QCOMPARE(moteur.appelerAvecJSON(JSONValeur::tableau({1}), QStringLiteral("rien")), JSONValeur());
        const JSONValeur valeur = JSONValeur::tableau({1, QStringLiteral("a")});
        QCOMPARE(moteur.appelerAvecJSON(valeur, QStringLiteral("echo")),
                 JSONValeur::tableau({QStringLiteral(R"([1,"a"])")}));
        QCOMPARE(moteur.appelerAvecTexte(QStringLiteral("echo"), QStringLiteral("tâche"), JSONValeur()),
                 JSONValeur::tableau({QStringLiteral("tâche"), QStringLiteral("null")}));
    }

    void texteJSONDesEnregistrements()
    {
        // Keys sorted at every level, slashes as they are.
        const QList<Methode> methodes = {
            {QStringLiteral("spin"), QStringLiteral("S/P"), QString(), {QStringLiteral("a/b")}, {}}};
        QCOMPARE(texteJSON(methodes),
                 QStringLiteral(R"([{"description":"","details":[],"etapes":["a/b"],"id":"spin","label":"S/P"}])"));
        const TypeAppel type{QStringLiteral("x"), {}, {}, {}, {}, {}, QStringLiteral("client")};
        QCOMPARE(texteJSON(type),
                 QStringLiteral(R"({"description":"","famille":"client","focus":"","icone":"","id":"x","label":"","objectif":""})"));

        // A record that cannot be encoded throws, and is never sent.
        Dimension infinie{QStringLiteral("d"), {}, {}, std::numeric_limits<double>::infinity()};
        QVERIFY_THROWS_EXCEPTION(ErreurEncodageJSON, texteJSON(infinie));
    }

    // ---- Typed decoding ----

    void decodageEnregistrements()
    {
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        const TypeAppel t = moteur.appelerEnregistrement<TypeAppel>(QStringLiteral("typeAppel"),
                                                                     {QStringLiteral("objet")});
        QCOMPARE(t.id, QStringLiteral("demo"));
        QCOMPARE(t.famille, std::optional<QString>(QStringLiteral("vente")));

        const struct
        {
            const char *forme;
            const char *debut;
        } erreurs[] = {{"nombre", "Moteur.typeAppel n'a pas rendu de texte JSON."},
                       {"tableau", "Moteur.typeAppel : "},
                       {"casse", "Moteur.typeAppel : "}};
        for (const auto &cas : erreurs) {
            const auto e = erreurDe([&] {
                moteur.appelerEnregistrement<TypeAppel>(QStringLiteral("typeAppel"),
                                                        {QString::fromUtf8(cas.forme)});
            });
            QVERIFY2(e, cas.forme);
            QCOMPARE(e->genre(), ErreurMoteur::Genre::Decodage);
            QVERIFY2(e->detail().startsWith(QString::fromUtf8(cas.debut)), qPrintable(e->detail()));
        }

        // A list answer keeps the elements that read, in order.
        const QList<TypeAppel> liste =
            decoderListeReponse<TypeAppel>(moteur.appelerJSON(QStringLiteral("liste")));
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.at(0).id, QStringLiteral("a"));
        QCOMPARE(liste.at(1).id, QStringLiteral("c"));
        QVERIFY(decoderListeReponse<TypeAppel>(JSONValeur::objet({{QStringLiteral("id"), 1}})).isEmpty());
    }

    // ---- Corrected clock ----

    void horlogeCorrigee_data()
    {
        QTest::addColumn<double>("decalage");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("sans décalage") << 0.0 << "2026-10-09T15:00:00.000Z";
        QTest::newRow("en avance") << 2.5 << "2026-10-09T15:00:02.500Z";
        QTest::newRow("en retard") << -90.0 << "2026-10-09T14:58:30.000Z";
        QTest::newRow("moins d'une seconde") << 0.8 << "2026-10-09T15:00:00.000Z";
    }
    void horlogeCorrigee()
    {
        QFETCH(double, decalage);
        QFETCH(QString, attendu);
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        moteur.definirHorloge([] { return QDateTime(QDate(2026, 10, 9), QTime(17, 0), QTimeZone("Europe/Paris")); });
        moteur.definirDecalageHorloge(decalage);
        QCOMPARE(moteur.maintenant(), attendu);
    }

    // ---- State push ----

    void pousseeEtat_data()
    {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<bool>("avecContexte");
        QTest::addColumn<QByteArray>("recu");

        const QString etat = QStringLiteral(R"({"contacts":[{"id":"c1"}],"reglages":{"langue":"fr"}})");
        QTest::newRow("sans description d'offre") << etat << false
                                                  << QByteArray(R"({"contacts":[{"id":"c1"}],"reglages":{"langue":"fr"}})");
        QTest::newRow("description dans les réglages") << etat << true
                                                       << QByteArray(R"({"contacts":[{"id":"c1"}],"reglages":{"langue":"fr","offre":{"id":"o1","nom":"Offre 1"}}})");
        QTest::newRow("réglages qui ne sont pas un objet")
            << QStringLiteral(R"({"reglages":"?"})") << true
            << QByteArray(R"({"reglages":{"offre":{"id":"o1","nom":"Offre 1"}}})");
        QTest::newRow("pas de réglages") << QStringLiteral(R"({"contacts":[]})") << true
                                         << QByteArray(R"({"contacts":[]})");
    }
    void pousseeEtat()
    {
        QFETCH(QString, etat);
        QFETCH(bool, avecContexte);
        QFETCH(QByteArray, recu);
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("en"));
        std::optional<JSONValeur> contexte;
        if (avecContexte)
            contexte = JSONValeur::objet({{QStringLiteral("id"), QStringLiteral("o1")},
                                          {QStringLiteral("nom"), QStringLiteral("Offre 1")}});
        EtatEspion espion(etat, {QStringLiteral("o1")}, contexte);

        moteur.chargerEtat(espion, QStringLiteral(" o1 "), true, {QStringLiteral("c9")});
        QCOMPARE(moteur.appelerJSON(QStringLiteral("etat")).donneesJSON(), recu);
        QCOMPARE(espion.offre, QStringLiteral(" o1 "));
        QVERIFY(espion.tous);
        QCOMPARE(espion.garder, QSet<QString>{QStringLiteral("c9")});
        QVERIFY(espion.anglais);
        QCOMPARE(moteur.derniereOffreChargee(), QStringLiteral("o1"));
    }

    void pousseeEtatPourAppel()
    {
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        EtatEspion espion(QStringLiteral("{}"), {QStringLiteral("o1")});

        moteur.chargerEtat(espion, QStringLiteral("o1"), false, {});
        QCOMPARE(moteur.derniereOffreChargee(), QStringLiteral("o1"));

        // No call: the default offer, nothing kept.
        moteur.chargerEtatPourAppel(espion, std::nullopt);
        QCOMPARE(espion.offre, QString());
        QVERIFY(!espion.tous);
        QVERIFY(espion.garder.isEmpty());
        QCOMPARE(moteur.derniereOffreChargee(), QString());

        moteur.chargerEtatPourAppel(espion, AppelPourMoteur{QStringLiteral("a1"), QStringLiteral("c1"),
                                                            QStringLiteral("o1")});
        QCOMPARE(espion.offre, QStringLiteral("o1"));
        QCOMPARE(espion.garder, (QSet<QString>{QStringLiteral("a1"), QStringLiteral("c1")}));

        // An offer nobody has names the default offer.
        moteur.chargerEtatPourAppel(espion, AppelPourMoteur{QStringLiteral("a2"), std::nullopt,
                                                            QStringLiteral("inconnue")});
        QCOMPARE(espion.offre, QString());
        QCOMPARE(espion.garder, QSet<QString>{QStringLiteral("a2")});
        QCOMPARE(moteur.derniereOffreChargee(), QString());
    }

    void pousseeEtatEnEchec()
    {
        // The script's refusal reaches the caller; a push to an unloaded engine too.
        Moteur moteur(SourceScript::texte(scriptEssai), QStringLiteral("fr"));
        const auto e = erreurDe([&] {
            moteur.chargerEtat(EtatTexteMoteur(QStringLiteral("{pas du json")), QString(), false, {});
        });
        QVERIFY(e);
        QCOMPARE(e->genre(), ErreurMoteur::Genre::Js);

        Moteur absent(SourceScript::fichier(QStringLiteral("/nulle/part.js")), QStringLiteral("fr"));
        const auto e2 = erreurDe([&] {
            absent.chargerEtat(EtatTexteMoteur(QStringLiteral("{}")), QString(), false, {});
        });
        QVERIFY(e2);
        QCOMPARE(e2->genre(), ErreurMoteur::Genre::Chargement);
    }
};

QTEST_GUILESS_MAIN(TestMoteur)
#include "tst_moteur.moc"
