#include "BancStore.h"
#include "store/ChangementsEcosysteme.h"

#include <QTest>

using namespace bancStore;

namespace {

Entreprise entreprise(const QString &nom)
{
    Entreprise e;
    e.nom = nom;
    return e;
}

// Offers A (live) and B (archived), each with its own company; the workspace's
// company is "Maison".
void offres(Banc &b)
{
    b.etat([](Etat &e) {
        OffreVente a = lire<OffreVente>("{\"id\":\"of_a\",\"nom\":\"Audit\",\"nomCourt\":\"Audit\",\"majLe\":\"m\"}");
        a.entreprise = entreprise(QStringLiteral("Société A"));
        OffreVente b = lire<OffreVente>("{\"id\":\"of_b\",\"archivee\":true,\"majLe\":\"m\"}");
        b.entreprise = entreprise(QStringLiteral("Société B"));
        e.offres = {a, b};
        e.entreprise = entreprise(QStringLiteral("Maison"));
    });
}

} // namespace

class TstEntreprise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void entrepriseDeLOffreCourante_data()
    {
        QTest::addColumn<QString>("affichee");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("nom");
        QTest::newRow("offre affichée") << "of_a" << "" << "Société A";
        QTest::newRow("toutes, config vivante") << "*" << " of_a " << "Société A";
        QTest::newRow("toutes, config archivée") << "*" << "of_b" << "Maison";
        QTest::newRow("toutes, config inconnue") << "*" << "of_x" << "Maison";
        QTest::newRow("affichée archivée") << "of_b" << "of_b" << "Maison";
    }
    void entrepriseDeLOffreCourante()
    {
        QFETCH(QString, affichee);
        QFETCH(QString, config);
        QFETCH(QString, nom);
        Banc b;
        offres(b);
        b.etat([&](Etat &e) {
            e.reglages.offreAffichee = affichee;
            e.reglages.offreConfig = config;
        });
        QCOMPARE(b.store.entrepriseCourante().nom, nom);
        // Changes without an offer go where reads come from.
        b.store.modifierEntreprise(std::nullopt, [](Entreprise &e) { e.secteur = QStringLiteral("Conseil"); });
        QCOMPARE(b.store.entrepriseCourante().secteur, QStringLiteral("Conseil"));
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }

    void protocoleDuneEntreprise()
    {
        Banc sansOffre;
        sansOffre.etat([](Etat &e) { e.entreprise = entreprise(QStringLiteral("Seule")); });
        sansOffre.store.modifierEntreprise(QStringLiteral("of_x"), [](Entreprise &e) { e.site = QStringLiteral("s"); });
        QCOMPARE(sansOffre.store.etat().entreprise.site, QStringLiteral("s"));

        Banc b;
        offres(b);
        // An archived offer named explicitly is changed and stamped.
        const QString s = b.prochainTampon();
        b.store.modifierEntreprise(QStringLiteral(" of_b "), [](Entreprise &e) { e.site = QStringLiteral("b.fr"); });
        QCOMPARE(b.store.etat().offres[1].entreprise.site, QStringLiteral("b.fr"));
        QCOMPARE(b.store.etat().offres[1].majLe, s);
        // An unknown offer changes the workspace's company, stamped nowhere.
        const Etat avant = b.store.etat();
        b.store.modifierEntreprise(QStringLiteral("of_x"), [](Entreprise &e) { e.site = QStringLiteral("m.fr"); });
        QCOMPARE(b.store.etat().entreprise.site, QStringLiteral("m.fr"));
        QCOMPARE(b.store.etat().offres, avant.offres);
        // A change that changes nothing still plans a save.
        b.store.modifierEntreprise(QStringLiteral("of_a"), [](Entreprise &) {});
        QCOMPARE(b.sauvegardesPlanifiees(), 3);
    }

    void reglagesDeLAssistant_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("prix en nombre") << "entreprise.prix" << "120" << "prix" << "";
        QTest::newRow("prix en texte") << "entreprise.prix" << "\" 120 € \"" << "prix" << "120 €";
        QTest::newRow("différenciant") << "entreprise.differenciant" << "\"  Rapide \\n\"" << "differenciant"
                                       << "Rapide|Rapide";
        QTest::newRow("marché") << "entreprise.positionnement_marche" << "\"PME\"" << "marche" << "PME";
        QTest::newRow("bénéfices") << "entreprise.benefices" << "[\"a\", 2, \"\", true]" << "benefices" << "a|2|oui";
        QTest::newRow("bénéfices pas une liste") << "entreprise.benefices" << "\"a\"" << "benefices" << "";
    }
    void reglagesDeLAssistant()
    {
        QFETCH(QString, cle);
        QFETCH(QString, valeur);
        QFETCH(QString, champ);
        QFETCH(QString, attendu);
        Entreprise e;
        e.offre.prix = QStringLiteral("ancien");
        e.benefices = {QStringLiteral("ancien")};
        QVERIFY(changementsEcosysteme::appliquerReglageAssistant(e, cle, *JSONValeur::depuisTexte(valeur)));
        const QString lu = champ == QLatin1String("prix") ? e.offre.prix
            : champ == QLatin1String("differenciant")     ? e.differenciant + QLatin1Char('|') + e.offre.positionnement.avantage
            : champ == QLatin1String("marche")            ? e.offre.positionnement.marche
                                                          : e.benefices.join(QLatin1Char('|'));
        QCOMPARE(lu, attendu);
        QVERIFY(!changementsEcosysteme::appliquerReglageAssistant(e, QStringLiteral("entreprise.inconnu"), JSONValeur()));
    }

    void membresDuProtocole()
    {
        Entreprise e;
        for (int i = 1; i <= 301; ++i)
            changementsEcosysteme::ignorerObjection(e, QString::number(i));
        QCOMPARE(e.objectionsIgnorees.size(), 300);
        QCOMPARE(e.objectionsIgnorees.first(), QStringLiteral("2"));

        // Removing a model from a company without settings stores the defaults;
        // removing the last model leaves no list at all.
        Entreprise sans;
        changementsEcosysteme::retirerModeleMessage(sans, QStringLiteral("m1"));
        QCOMPARE(sans.relances, ReglagesRelances::parDefaut());
        ModeleMessage m;
        m.id = QStringLiteral("m1");
        changementsEcosysteme::appliquerModelesMessages(sans, {m});
        QCOMPARE(sans.relances->modeles->size(), 1);
        changementsEcosysteme::retirerModeleMessage(sans, QStringLiteral("m1"));
        QVERIFY(!sans.relances->modeles.has_value());

        changementsEcosysteme::appliquerPositionnement(e, QStringLiteral("avantage"), QStringLiteral("Vite"));
        changementsEcosysteme::appliquerPositionnement(e, QStringLiteral("autre"), QStringLiteral("Aider"));
        QCOMPARE(e.differenciant, QStringLiteral("Vite"));
        QCOMPARE(e.offre.positionnement.aimer, QStringLiteral("Aider"));

        changementsEcosysteme::remplirChamp(e, QStringLiteral("preuves"), QStringLiteral(" a \n\n b\r\n"));
        changementsEcosysteme::remplirChamp(e, QStringLiteral("offre.cycleVente"), QStringLiteral("3 mois"));
        QCOMPARE(e.preuves, (QStringList{"a", "b"}));
        QCOMPARE(e.offre.cycleVente, QStringLiteral("3 mois"));
    }

    void ficheEtOnboardingGardentCeQuiEstAEux()
    {
        Entreprise stockee;
        stockee.nom = QStringLiteral("Avant");
        stockee.objectionsIgnorees = {QStringLiteral("x")};
        stockee.offreParDefaut = ReperesOffre{QStringLiteral("Court"), QStringLiteral("vert"), {}, {}};
        stockee.offre.promesse = QStringLiteral("Promesse");
        stockee.offre.positionnement.marche = QStringLiteral("PME");
        Entreprise editee;
        editee.nom = QStringLiteral("Après");
        editee.offre.positionnement.marche = QStringLiteral("ETI");

        Entreprise fiche = stockee;
        changementsEcosysteme::appliquerFiche(fiche, editee);
        QCOMPARE(fiche.nom, QStringLiteral("Après"));
        QCOMPARE(fiche.objectionsIgnorees, stockee.objectionsIgnorees);
        QCOMPARE(fiche.offreParDefaut, stockee.offreParDefaut);
        QVERIFY(fiche.offre.promesse.isEmpty());

        Entreprise onboarding = stockee;
        changementsEcosysteme::fusionnerOnboarding(onboarding, editee);
        QCOMPARE(onboarding.nom, QStringLiteral("Après"));
        QCOMPARE(onboarding.offre.promesse, QStringLiteral("Promesse"));
        QCOMPARE(onboarding.offre.positionnement.marche, QStringLiteral("ETI"));
        QCOMPARE(onboarding.offreParDefaut, stockee.offreParDefaut);
    }

    void parcoursSauve()
    {
        Banc b;
        offres(b);
        ParcoursArgumentaireSauve p;
        p.creeLe = QStringLiteral("c");
        b.store.enregistrerArgumentaire(p, QStringLiteral("of_b"));
        QCOMPARE(b.store.etat().argumentairesOffres.value(QStringLiteral("of_b")), p);
        b.store.enregistrerArgumentaire(std::nullopt, QStringLiteral("of_b"));
        QVERIFY(b.store.etat().argumentairesOffres.isEmpty());
        b.store.enregistrerArgumentaire(p, QStringLiteral("of_inconnue"));
        QCOMPARE(b.store.etat().argumentaire, p);
        b.store.enregistrerArgumentaire(std::nullopt, std::nullopt);
        QVERIFY(!b.store.etat().argumentaire);
        QCOMPARE(b.sauvegardesPlanifiees(), 4);
        QCOMPARE(b.lectures, 0); // nothing stamped
    }

    void nomDOffreQuiSuit()
    {
        Banc b;
        offres(b);
        // A short name the user changed stays.
        b.store.reporterNomOffre(QStringLiteral("of_a"), QStringLiteral("Autre"), QStringLiteral("Neuf"));
        QCOMPARE(b.store.etat().offres[0].nom, QStringLiteral("Audit"));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);

        const QString long130 = QString(130, QLatin1Char('n'));
        const QString s = b.prochainTampon();
        b.store.reporterNomOffre(QStringLiteral("of_a"), QStringLiteral(" Audit "), QStringLiteral(" ") + long130);
        QCOMPARE(b.store.etat().offres[0].nom.size(), 120);
        QCOMPARE(b.store.etat().offres[0].nomCourt.size(), 60);
        QCOMPARE(b.store.etat().offres[0].majLe, s);

        // An empty short name follows with an id.
        b.etat([](Etat &e) { e.offres[1].nomCourt.clear(); });
        b.store.reporterNomOffre(QStringLiteral("of_b"), QStringLiteral("x"), QStringLiteral("Formation"));
        QCOMPARE(b.store.etat().offres[1].nomCourt, QStringLiteral("Formation"));

        // The default offer: markers created in blue, nothing stamped.
        const int lectures = b.lectures;
        b.store.reporterNomOffre(std::nullopt, QString(), QStringLiteral("Maison"));
        QCOMPARE(b.store.etat().entreprise.offreParDefaut,
                 (ReperesOffre{QStringLiteral("Maison"), QStringLiteral("bleu"), {}, {}}));
        QCOMPARE(b.lectures, lectures + 1);

        // An unknown id changes nothing but plans a save.
        b.reinitialiser();
        const Etat avant = b.store.etat();
        b.store.reporterNomOffre(QStringLiteral("of_x"), QString(), QStringLiteral("Neuf"));
        QCOMPARE(b.store.etat(), avant);
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }
};

QTEST_GUILESS_MAIN(TstEntreprise)
#include "tst_entreprise.moc"
