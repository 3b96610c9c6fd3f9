#include "ReferentielTest.h"
#include "model/method/ContenuBilingue.h"
#include "engine/DemoAppelGuide.h"
#include "engine/Moteur.h"
#include "engine/TexteJSON.h"
#include "engine/VueEtatMoteur.h"
#include "model/Etat.h"
#include "support/EnvironnementTest.h"
#include "support/Identifiants.h"

#include <QTest>

#include <limits>

using namespace referentielTest;

using kvtest::ids;

namespace {

// A script that keeps the text it is pushed and gives it back as it came,
// with a demo state whose shape each test chooses.
QString scriptEcho(const QString &etatDemo)
{
    return QStringLiteral("var Moteur = {\n"
                          "  recu: null,\n"
                          "  demandesDemo: 0,\n"
                          "  definirLangue: function (code) { return code; },\n"
                          "  chargerEtat: function (texte) { JSON.parse(texte); this.recu = texte; },\n"
                          "  etatRecu: function () { return this.recu; },\n"
                          "  etatDemo: function () { this.demandesDemo++; ")
        + etatDemo
        + QStringLiteral(" },\n"
                         "  nombreDemandesDemo: function () { return this.demandesDemo; }\n"
                         "};\n");
}

const QString demoValide = QStringLiteral(
    "return JSON.stringify({ entreprise: { nom: 'Démo SA' },"
    " profilsClients: [{ id: 'pd1' }, { id: 'pd2' }], objections: [{ id: 'obd' }],"
    " contacts: [{ id: 'cd' }] });");

std::optional<QString> opt(const char *t)
{
    return t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt;
}

template<typename T>
T avecOffre(const char *id, const char *offre)
{
    T r;
    r.id = QString::fromUtf8(id);
    r.offreId = opt(offre);
    return r;
}

OffreVente offre(const char *id, const char *nom, const char *entreprise)
{
    OffreVente o;
    o.id = QString::fromUtf8(id);
    o.nomCourt = QString::fromUtf8(nom);
    o.entreprise.nom = QString::fromUtf8(entreprise);
    return o;
}

// Two offers and the default one, with records in each; the collections the
// script never reads are filled.
Etat etatDeTest()
{
    Etat e = *Etat::lire("{\"zivelConversations\":[{\"id\":\"zc1\"}],\"zivelMemoire\":[\"retenir\"],"
                         "\"briefsAgenda\":[{\"id\":\"ba1\"}],"
                         "\"zivelMemoireOffres\":{\"o1\":[\"retenir aussi\"]},"
                         "\"argumentaire\":{\"etape\":\"offre\"},"
                         "\"argumentairesOffres\":{\"o1\":{\"etape\":\"offre\"}},"
                         "\"questionsFavorites\":[{\"id\":\"q1\",\"texte\":\"Et ensuite ?\"}]}");
    e.entreprise.nom = QStringLiteral("Maison");
    e.offres = {offre("o1", "Alpha", "Alpha SA"), offre("o2", "Beta", "Beta SA")};
    e.offres[0].registre = QStringLiteral("vous");
    e.offres[0].langue = QStringLiteral("en");
    e.contacts = {avecOffre<Contact>("c1", "o1"), avecOffre<Contact>("c2", "o2"),
                  avecOffre<Contact>("c3", nullptr), avecOffre<Contact>("c4", "o1 ")};
    for (const char *c : {"c1", "c2", "c3"}) {
        Interaction i;
        i.id = QStringLiteral("i") + QString::fromUtf8(c);
        i.contactId = QString::fromUtf8(c);
        e.interactions.append(i);
    }
    e.appels = {avecOffre<Appel>("a1", "o1"), avecOffre<Appel>("a2", "o2"), avecOffre<Appel>("a3", nullptr)};
    e.profilsClients = {avecOffre<ProfilClient>("p1", "o1"), avecOffre<ProfilClient>("p2", "o2"),
                        avecOffre<ProfilClient>("p3", nullptr)};
    e.objections = {avecOffre<ObjectionLib>("ob1", "o1"), avecOffre<ObjectionLib>("ob3", nullptr)};
    return e;
}

// The last state the script received, as JSON.
JSONValeur recu(Moteur &moteur)
{
    const std::optional<JSONValeur> v = JSONValeur::depuisTexte(moteur.appelerTexte(QStringLiteral("etatRecu")));
    return v.value_or(JSONValeur());
}

Etat recuCommeEtat(Moteur &moteur)
{
    return Etat::lire(moteur.appelerTexte(QStringLiteral("etatRecu")).toUtf8()).value_or(Etat());
}

} // namespace

// The push of a real workspace state through the bridge: what the script
// receives for one offer.
class TstVueEtatMoteur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void init() { m_referentiel = std::make_unique<Installe>(Installe::script(false)); }
    void cleanup() { m_referentiel.reset(); }

    void vueDUneOffre_data()
    {
        QTest::addColumn<QString>("offreId");
        QTest::addColumn<bool>("tous");
        QTest::addColumn<QStringList>("garder");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QStringList>("interactions");
        QTest::addColumn<QStringList>("appels");
        QTest::addColumn<QStringList>("profils");
        QTest::addColumn<QString>("entreprise");
        QTest::addColumn<QString>("derniere");

        QTest::newRow("offre") << " o1 " << false << QStringList{} << QStringList{"c1", "c4"}
                               << QStringList{"ic1"} << QStringList{"a1"} << QStringList{"p1"} << "Alpha SA"
                               << "o1";
        QTest::newRow("fiches gardees") << "o1" << false << QStringList{"c2", "a3"}
                                        << QStringList{"c1", "c2", "c4"} << QStringList{"ic1", "ic2"}
                                        << QStringList{"a1", "a3"} << QStringList{"p1"} << "Alpha SA" << "o1";
        QTest::newRow("tous") << "o2" << true << QStringList{} << QStringList{"c1", "c2", "c3", "c4"}
                              << QStringList{"ic1", "ic2", "ic3"} << QStringList{"a1", "a2", "a3"}
                              << QStringList{"p2"} << "Beta SA" << "o2";
        QTest::newRow("offre inconnue") << "o9" << false << QStringList{} << QStringList{"c3"}
                                        << QStringList{"ic3"} << QStringList{"a3"} << QStringList{"p3"}
                                        << "Maison" << "";
    }
    void vueDUneOffre()
    {
        QFETCH(QString, offreId);
        QFETCH(bool, tous);
        QFETCH(QStringList, garder);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, interactions);
        QFETCH(QStringList, appels);
        QFETCH(QStringList, profils);
        QFETCH(QString, entreprise);
        QFETCH(QString, derniere);

        Moteur moteur(SourceScript::texte(scriptEcho(demoValide)), QStringLiteral("fr"));
        const Etat etat = etatDeTest();
        moteur.chargerEtat(VueEtatMoteur(etat), offreId, tous, QSet<QString>(garder.begin(), garder.end()));

        const Etat vue = recuCommeEtat(moteur);
        QCOMPARE(ids(vue.contacts), contacts);
        QCOMPARE(ids(vue.interactions), interactions);
        QCOMPARE(ids(vue.appels), appels);
        QCOMPARE(ids(vue.profilsClients), profils);
        QCOMPARE(vue.entreprise.nom, entreprise);
        QVERIFY(vue.offres.isEmpty());
        QCOMPARE(moteur.derniereOffreChargee(), derniere);
        // The offer's call language replaces the workspace's.
        QCOMPARE(vue.reglages.langue, QString::fromLatin1(derniere == "o1" ? "en" : "fr"));
    }

    // The collections the script never reads arrive empty; the others as they are.
    void champsInutilisesVides()
    {
        Moteur moteur(SourceScript::texte(scriptEcho(demoValide)), QStringLiteral("fr"));
        const Etat etat = etatDeTest();
        QVERIFY(!etat.zivelConversations.isEmpty() && !etat.briefsAgenda.isEmpty() && etat.argumentaire
                && !etat.argumentairesOffres.isEmpty() && !etat.zivelMemoireOffres.isEmpty());
        moteur.chargerEtat(VueEtatMoteur(etat), QStringLiteral("o1"), false, {});

        const JSONValeur v = recu(moteur);
        for (const char *liste : {"zivelConversations", "zivelMemoire", "briefsAgenda"})
            QCOMPARE(v.valeur(QString::fromUtf8(liste)).value_or(JSONValeur("absent")).donneesJSON(), "[]");
        for (const char *table : {"zivelMemoireOffres", "argumentairesOffres"})
            QCOMPARE(v.valeur(QString::fromUtf8(table)).value_or(JSONValeur("absent")).donneesJSON(), "{}");
        QVERIFY(!v.valeur(QStringLiteral("argumentaire")));
        QCOMPARE(v.valeur(QStringLiteral("questionsFavorites"))->element(0)->valeur("id")->texte(),
                 QStringLiteral("q1"));
    }

    // Methods of the offer reach the script in the interface language, and
    // those without a call flow with the built-in flows; a flow the user set
    // up stays as it is.
    void frameworksTraduitsEtCompletes_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("premiereEtape");
        QTest::newRow("anglais") << "en" << "Discovery";
        QTest::newRow("francais") << "fr" << "Découverte";
    }
    void frameworksTraduitsEtCompletes()
    {
        QFETCH(QString, langue);
        QFETCH(QString, premiereEtape);
        m_referentiel = std::make_unique<Installe>(Installe::script(langue == "en"));

        Etat etat = etatDeTest();
        FrameworkVente sansFlux = FrameworkVente::etapesParDefaut("aucune", false);
        sansFlux.id = QStringLiteral("f_sans");
        sansFlux.offreId = QStringLiteral("o1");
        QVERIFY(sansFlux.deroules.isEmpty());
        FrameworkVente avecFlux = FrameworkVente::parDefautAvec("spin", "meddic");
        avecFlux.id = QStringLiteral("f_avec");
        avecFlux.offreId = QStringLiteral("o1");
        avecFlux.deroules = {avecFlux.deroules.at(0)};
        avecFlux.deroules[0].objectif = QStringLiteral("Mon objectif maison");
        FrameworkVente autre = sansFlux;
        autre.id = QStringLiteral("f_autre");
        autre.offreId = QStringLiteral("o2");
        etat.frameworks = {sansFlux, avecFlux, autre};

        Moteur moteur(SourceScript::texte(scriptEcho(demoValide)), langue);
        moteur.chargerEtat(VueEtatMoteur(etat), QStringLiteral("o1"), false, {});
        const QList<FrameworkVente> recus = recuCommeEtat(moteur).frameworks;

        QCOMPARE(ids(recus), (QStringList{"f_sans", "f_avec"}));
        const FrameworkVente &complete = recus.at(0);
        QCOMPARE(complete.etapes.at(0).nom, premiereEtape);
        QVERIFY(!complete.deroules.isEmpty());
        QVERIFY(complete.qualification);
        for (const DerouleAppel &d : complete.deroules)
            QVERIFY2(!d.temps.isEmpty(), qPrintable(d.type));
        // The flows come in the interface language too.
        QCOMPARE(complete.deroules, contenuBilingue::traduireFramework(complete, langue == "en").deroules);

        const FrameworkVente &garde = recus.at(1);
        QCOMPARE(garde.etapes.at(0).nom, premiereEtape);
        QCOMPARE(garde.deroules.size(), 1);
        QCOMPARE(garde.deroules.at(0).objectif, QStringLiteral("Mon objectif maison"));
    }

    // The script reads the offer being worked on from the settings.
    void descriptionDeLOffre_data()
    {
        QTest::addColumn<QString>("offreId");
        QTest::addColumn<bool>("tous");
        QTest::addColumn<bool>("avecOffres");
        QTest::addColumn<QByteArray>("offre"); // "absent" when the settings have none

        QTest::newRow("une offre") << "o1" << false << true
                                   << QByteArray("{\"autres\":[],\"id\":\"o1\",\"nom\":\"Alpha\","
                                                 "\"noms\":{\"o1\":\"Alpha\"},\"registre\":\"vous\"}");
        QTest::newRow("toutes") << "o2" << true << true
                                << QByteArray("{\"autres\":[\"Maison\",\"Alpha\"],\"id\":\"o2\",\"nom\":\"Beta\","
                                              "\"noms\":{\"\":\"Maison\",\"o1\":\"Alpha\",\"o2\":\"Beta\"}}");
        QTest::newRow("sans offre ni registre") << "" << false << false << QByteArray("absent");
    }
    void descriptionDeLOffre()
    {
        QFETCH(QString, offreId);
        QFETCH(bool, tous);
        QFETCH(bool, avecOffres);
        QFETCH(QByteArray, offre);
        Etat etat = etatDeTest();
        if (!avecOffres) {
            etat.offres.clear();
            for (Contact &c : etat.contacts)
                c.offreId.reset();
        }
        Moteur moteur(SourceScript::texte(scriptEcho(demoValide)), QStringLiteral("fr"));
        moteur.chargerEtat(VueEtatMoteur(etat), offreId, tous, {});

        const std::optional<JSONValeur> reglages = recu(moteur).valeur(QStringLiteral("reglages"));
        QVERIFY(reglages);
        QCOMPARE(reglages->valeur(QStringLiteral("offre")).value_or(JSONValeur("absent")).donneesJSON(),
                 offre == "absent" ? QByteArray("\"absent\"") : offre);
        // The other settings are still there.
        QVERIFY(reglages->valeur(QStringLiteral("methode")));
    }

    // While the guided practice call runs, the script coaches on the demo
    // company; the demo state is asked for once, and only when needed.
    void appelGuide_data()
    {
        QTest::addColumn<bool>("enCours");
        QTest::addColumn<QString>("etatDemo");
        QTest::addColumn<QString>("entreprise");
        QTest::addColumn<QStringList>("profils");
        QTest::addColumn<QStringList>("objections");
        QTest::addColumn<int>("demandes");

        QTest::newRow("appel guide") << true << demoValide << "Démo SA" << QStringList{"pd1", "pd2"}
                                     << QStringList{"obd"} << 1;
        QTest::newRow("hors appel guide") << false << demoValide << "Alpha SA" << QStringList{"p1"}
                                          << QStringList{"ob1"} << 0;
        QTest::newRow("demo en echec") << true << "throw new Error('pas de démo');" << "Alpha SA"
                                       << QStringList{"p1"} << QStringList{"ob1"} << 1;
        QTest::newRow("demo illisible") << true << "return 'pas un état';" << "Alpha SA"
                                        << QStringList{"p1"} << QStringList{"ob1"} << 1;
    }
    void appelGuide()
    {
        QFETCH(bool, enCours);
        QFETCH(QString, etatDemo);
        QFETCH(QString, entreprise);
        QFETCH(QStringList, profils);
        QFETCH(QStringList, objections);
        QFETCH(int, demandes);

        Moteur moteur(SourceScript::texte(scriptEcho(etatDemo)), QStringLiteral("fr"));
        DemoAppelGuide demo(moteur);
        const Etat etat = etatDeTest();
        for (int fois = 0; fois < 2; ++fois) {
            moteur.chargerEtat(VueEtatMoteur(etat, enCours, &demo), QStringLiteral("o1"), false, {});
            const Etat vue = recuCommeEtat(moteur);
            QCOMPARE(vue.entreprise.nom, entreprise);
            QCOMPARE(ids(vue.profilsClients), profils);
            QCOMPARE(ids(vue.objections), objections);
            // Only those three are taken from the demo state.
            QCOMPARE(ids(vue.contacts), (QStringList{"c1", "c4"}));
        }
        QCOMPARE(moteur.appeler(QStringLiteral("nombreDemandesDemo")).toInt(), demandes);
    }

    // A state that has no JSON form is refused before anything is sent;
    // records outside the view are not encoded at all.
    void etatNonEncodable()
    {
        Moteur moteur(SourceScript::texte(scriptEcho(demoValide)), QStringLiteral("fr"));
        Etat etat = etatDeTest();
        moteur.chargerEtat(VueEtatMoteur(etat), QStringLiteral("o2"), false, {});
        etat.contacts[0].valeur = std::numeric_limits<double>::quiet_NaN(); // c1, of offer o1

        moteur.chargerEtat(VueEtatMoteur(etat), QStringLiteral("o2"), false, {});
        QCOMPARE(ids(recuCommeEtat(moteur).contacts), QStringList{"c2"});

        bool refuse = false;
        try {
            moteur.chargerEtat(VueEtatMoteur(etat), QStringLiteral("o1"), false, {});
        } catch (const ErreurEncodageJSON &) {
            refuse = true;
        }
        QVERIFY(refuse);
        QCOMPARE(ids(recuCommeEtat(moteur).contacts), QStringList{"c2"});
        QCOMPARE(moteur.derniereOffreChargee(), QStringLiteral("o2"));
    }

private:
    std::unique_ptr<Installe> m_referentiel;
};

QTEST_GUILESS_MAIN(TstVueEtatMoteur)
#include "tst_vueetatmoteur.moc"
