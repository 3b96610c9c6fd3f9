#include "BancStore.h"
#include "store/LegendeAppel.h"

#include <QTest>

using namespace bancStore;

namespace {

Appel appel(const QString &id, const QString &statut = QStringLiteral("analyse"))
{
    Appel a;
    a.id = id;
    a.statut = statut;
    a.debut = QStringLiteral("2026-05-01T10:00:00.000Z");
    a.creeLe = QStringLiteral("c0");
    return a;
}

// A store that records what the follow-up engine and the agenda brief were told.
struct BancAppels
{
    Banc b;
    QStringList relances;
    QStringList briefs;

    BancAppels()
    {
        b.voisins([this](VoisinsStore &v) {
            v.signalerAppelAuxRelances = [this](const Appel &a, QList<Contact> &contacts, const QString &s) {
                relances.append(a.id + QLatin1Char('@') + a.majLe);
                // The engine may change a contact inside the same change.
                for (Contact &c : contacts) {
                    if (a.contactId == c.id)
                        c.majLe = s;
                }
            };
            v.rattacherAppelAuBrief = [this](const Appel &a, Etat &) { briefs.append(a.id); };
        });
        b.etat([](Etat &e) {
            e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\",\"archivee\":true}")};
            e.contacts = {lire<Contact>("{\"id\":\"ct_1\",\"offreId\":\"of_a\"}")};
            e.appels = {appel(QStringLiteral("ap_1")), appel(QStringLiteral("ap_2")), appel(QStringLiteral("ap_1"), "x")};
        });
    }
};

Segment segment(const QString &locuteur, const QString &texte, qint64 debut = 0, const QString &id = QString())
{
    Segment s;
    s.id = id.isEmpty() ? locuteur + QString::number(debut) : id;
    s.locuteur = locuteur;
    s.texte = texte;
    s.debutMs = debut;
    return s;
}

} // namespace

class TstAppels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void recherche()
    {
        BancAppels t;
        t.b.etat([](Etat &e) { e.appels.prepend(appel(QString())); });
        QVERIFY(!t.b.store.appel(QString()));
        QCOMPARE(t.b.store.appel(QStringLiteral("ap_1"))->statut, QStringLiteral("analyse"));
        QVERIFY(!t.b.store.appel(QStringLiteral("AP_1")));
    }

    void ajoutDUnAppel()
    {
        BancAppels t;
        Appel nouvel = appel(QString(), QStringLiteral("en_cours"));
        nouvel.creeLe.clear();
        nouvel.contactId = QStringLiteral("ct_1");
        const QString s = t.b.prochainTampon();
        const Appel a = t.b.store.ajouterAppel(nouvel);
        QVERIFY(QRegularExpression(QStringLiteral("^ap_[a-z0-9]{12}$")).match(a.id).hasMatch());
        QCOMPARE(a.creeLe, s);
        QCOMPARE(a.majLe, s);
        QCOMPARE(a.offreId, QStringLiteral("of_a")); // the contact's offer
        QCOMPARE(t.b.store.etat().appels.last(), a);
        QCOMPARE(t.relances, QStringList{a.id + QLatin1Char('@') + s});
        QCOMPARE(t.briefs, QStringList{a.id});
        QCOMPARE(t.b.store.contact(QStringLiteral("ct_1"))->majLe, s);
        QCOMPARE(t.b.sauvegardesPlanifiees(), 1);
    }

    void offreDUnAppelAjoute_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("offre"); // "-" for none given
        QTest::addColumn<QString>("attendue");
        QTest::newRow("toutes") << "" << "*" << "";
        QTest::newRow("inconnue") << "" << "of_x" << "";
        QTest::newRow("archivée") << "" << " of_b " << "of_b";
        QTest::newRow("remplace sans offre") << "ap_2" << "-" << "";
    }
    void offreDUnAppelAjoute()
    {
        QFETCH(QString, id);
        QFETCH(QString, offre);
        QFETCH(QString, attendue);
        BancAppels t;
        t.b.etat([](Etat &e) { e.reglages.offreAffichee = QStringLiteral("of_a"); });
        Appel a = appel(id);
        const Appel r = t.b.store.ajouterAppel(a, offre == QLatin1String("-") ? std::nullopt : std::optional(offre));
        QCOMPARE(r.offreId.value_or(QString()), attendue);
    }

    void remplacementEnPlace()
    {
        BancAppels t;
        Appel a = appel(QStringLiteral("ap_2"), QStringLiteral("en_cours"));
        a.creeLe = QStringLiteral("donnee");
        t.b.store.ajouterAppel(a);
        QCOMPARE(t.b.store.etat().appels[1].creeLe, QStringLiteral("donnee"));
        QCOMPARE(t.b.store.etat().appels[1].statut, QStringLiteral("en_cours"));
        QCOMPARE(t.b.store.etat().appels.size(), 3);
        a.creeLe.clear();
        QCOMPARE(t.b.store.ajouterAppel(a).creeLe, t.b.store.etat().appels[1].majLe);
    }

    void protocole()
    {
        BancAppels t;
        bool appele = false;
        t.b.store.modifierAppel(QStringLiteral("ap_9"), [&](Appel &) { appele = true; });
        t.b.store.marquerEchecAnalyse(QString(), QStringLiteral("x"));
        t.b.store.fixerCriteresCoches(QStringLiteral("ap_9"), {});
        QVERIFY(!appele);
        QVERIFY(t.relances.isEmpty());
        QCOMPARE(t.b.sauvegardesPlanifiees(), 0);
        QCOMPARE(t.b.lectures, 0);

        // The first of two calls with one id; its id cannot be changed; a
        // change that edits nothing still stamps, signals and saves.
        const QString s = t.b.prochainTampon();
        t.b.store.modifierAppel(QStringLiteral("ap_1"), [](Appel &a) { a.id = QStringLiteral("autre"); });
        const Etat &e = t.b.store.etat();
        QCOMPARE(e.appels[0].id, QStringLiteral("ap_1"));
        QCOMPARE(e.appels[0].majLe, s);
        QCOMPARE(e.appels[2].statut, QStringLiteral("x"));
        QVERIFY(e.appels[2].majLe.isEmpty());
        QCOMPARE(t.relances, QStringList{QStringLiteral("ap_1@") + s});
        QCOMPARE(t.briefs, QStringList{"ap_1"});
        QCOMPARE(t.b.sauvegardesPlanifiees(), 1);
    }

    void statutsDAnalyse()
    {
        BancAppels t;
        const QString id = QStringLiteral("ap_2");
        const auto lu = [&] { return *t.b.store.appel(id); };
        t.b.store.marquerEchecAnalyse(id, QString());
        QCOMPARE(lu().statut, QStringLiteral("erreur"));
        QCOMPARE(lu().erreur, QString()); // present, empty

        // Run again: the failure stays; the duration follows the last segment.
        t.b.store.relancerAnalyseAppel(id, 61500);
        QCOMPARE(lu().statut, QStringLiteral("analyse_en_cours"));
        QCOMPARE(lu().duree, 62.0);
        QVERIFY(lu().erreur.has_value());
        t.b.store.relancerAnalyseAppel(id, 1000);
        QCOMPARE(lu().duree, 62.0);

        Analyse analyse;
        analyse.score = 70;
        t.b.store.enregistrerAnalyseAppel(id, Metriques(), analyse, QStringLiteral("modele"));
        QCOMPARE(lu().statut, QStringLiteral("analyse"));
        QVERIFY(!lu().erreur);
        QCOMPARE(lu().analyse->score, 70);
        QCOMPARE(lu().modeleAnalyse, QStringLiteral("modele"));
        t.b.store.marquerAnalyseEnCours(id);
        QCOMPARE(lu().statut, QStringLiteral("analyse_en_cours"));
        QCOMPARE(lu().analyse->score, 70);

        t.b.store.marquerAppelInterrompu(id);
        QCOMPARE(lu().erreur, QStringLiteral("L'appel a été interrompu avant la première phrase (app fermée)."));
        t.b.etat([&](Etat &e) { e.appels[1].duree = 0; });
        t.b.store.reprendreAppelInterrompu(id, 61499);
        QCOMPARE(lu().duree, 61.0);
        QVERIFY(!lu().erreur);

        CompteRendu cr;
        cr.resume = QStringLiteral("Résumé");
        t.b.store.enregistrerCompteRendu(id, cr);
        QCOMPARE(lu().compteRendu, cr);
        QCOMPARE(lu().statut, QStringLiteral("analyse"));
    }

    void entreeDHistoriqueDUnCompteRendu()
    {
        BancAppels t;
        t.b.etat([](Etat &e) {
            e.interactions = {lire<Interaction>("{\"id\":\"in_1\",\"titre\":\"t\",\"creePar\":\"u\",\"date\":\"d\"}")};
        });
        CompteRendu cr;
        cr.resume = QStringLiteral("Décidé");
        t.b.store.noterCompteRenduInteraction(QStringLiteral("in_9"), QStringLiteral("x"), cr);
        QCOMPARE(t.b.sauvegardesPlanifiees(), 0);
        const QString s = t.b.prochainTampon();
        t.b.store.noterCompteRenduInteraction(QStringLiteral("in_1"), QStringLiteral("Réunion"), cr);
        const Interaction &i = t.b.store.etat().interactions[0];
        QCOMPARE(i.titre, QStringLiteral("Réunion"));
        QCOMPARE(i.resume, QStringLiteral("Décidé"));
        QCOMPARE(i.majLe, s);
        QCOMPARE(i.creePar, QStringLiteral("u"));
        QVERIFY(t.relances.isEmpty());
        QCOMPARE(t.b.sauvegardesPlanifiees(), 1);
    }

    // ---- Named changes ----

    void listesCocheesEtTitres()
    {
        BancAppels t;
        const QString id = QStringLiteral("ap_2");
        const auto lu = [&] { return *t.b.store.appel(id); };
        t.b.store.fixerCriteresCoches(id, {});
        t.b.store.fixerQuestionsCochees(id, {});
        QVERIFY(!lu().criteresCoches);
        QCOMPARE(lu().questionsCochees, QStringList());
        t.b.store.renommerAppel(id, QStringLiteral(" "));
        QCOMPARE(lu().titre, QStringLiteral(" "));
        t.b.store.renommerAppel(id, QString());
        QVERIFY(!lu().titre);
        t.b.store.ajouterRessourceRelanceAppel(id, QStringLiteral("r1"));
        t.b.store.ajouterRessourceRelanceAppel(id, QStringLiteral("r1"));
        QCOMPARE(lu().ressourcesRelance, QStringList{"r1"});
        t.b.store.changerContactAppel(id, std::nullopt);
        QVERIFY(!lu().contactId);
        QCOMPARE(t.b.sauvegardesPlanifiees(), 7);
    }

    void audioDiffereEtTranscription()
    {
        BancAppels t;
        const QString id = QStringLiteral("ap_2");
        const auto lu = [&] { return *t.b.store.appel(id); };
        t.b.store.noterOctetsTranscrits(id, 10);
        QVERIFY(!lu().audioDiffere);
        QCOMPARE(lu().majLe, tampon(0));
        t.b.store.enregistrerAudioDiffere(id, QStringLiteral("/tmp/Enregistrements/ap_2.caf"), 1, QStringLiteral("en"));
        QCOMPARE(lu().audioDiffere->fichier, QStringLiteral("ap_2.caf"));
        QCOMPARE(lu().audioDiffere->canaux, 1);
        t.b.store.noterOctetsTranscrits(id, 4096);
        QCOMPARE(lu().audioDiffere->octetsTranscrits, 4096);

        t.b.etat([](Etat &e) { e.appels[1].transcript = {segment("vous", "Bonjour", 0), segment("prospect", "Oui", 3000)}; });
        t.b.store.fusionnerTranscriptionDifferee(
            id, {segment("prospect", "Oui", 3000), segment("prospect", "Entre", 1000, QStringLiteral("n1"))});
        QStringList textes;
        for (const Segment &s : lu().transcript)
            textes.append(s.texte);
        QCOMPARE(textes, (QStringList{"Bonjour", "Entre", "Oui"}));
        QVERIFY(!lu().audioDiffere);
        t.b.store.fusionnerTranscriptionDifferee(id, {});
        QCOMPARE(lu().transcript.size(), 3);
    }

    void changementsDeLAnalyse()
    {
        BancAppels t;
        const QString id = QStringLiteral("ap_2");
        const auto lu = [&] { return *t.b.store.appel(id); };
        // Without an analysis: no field, but the protocol runs.
        t.b.store.marquerEtapeAppliquee(id);
        t.b.store.enregistrerEmailSuivi(id, QStringLiteral("o"), QStringLiteral("c"));
        QVERIFY(!lu().analyse);
        QCOMPARE(t.relances.size(), 2);

        Analyse a;
        a.ficheProposee = true;
        a.methode.etapes = {EtapeMethode(), EtapeMethode()};
        t.b.etat([&](Etat &e) { e.appels[1].analyse = a; });
        t.b.store.marquerEtapeAppliquee(id);
        t.b.store.marquerFicheTraitee(id);
        t.b.store.enregistrerEmailSuivi(id, QStringLiteral("Objet"), QStringLiteral("Corps"));
        EtapeMethode etape;
        etape.nom = QStringLiteral("Découverte");
        t.b.store.modifierEtapeMethodeAnalyse(id, 1, etape);
        t.b.store.modifierEtapeMethodeAnalyse(id, 5, etape);
        const Analyse r = *lu().analyse;
        QCOMPARE(r.crm.etapeAppliquee, true);
        QCOMPARE(r.ficheProposee, false);
        QCOMPARE(r.email.objet, QStringLiteral("Objet"));
        QCOMPARE(r.methode.etapes.size(), 2);
        QCOMPARE(r.methode.etapes[1].nom, QStringLiteral("Découverte"));
    }

    void aidesEtProspection()
    {
        BancAppels t;
        const QString id = QStringLiteral("ap_2");
        const auto lu = [&] { return *t.b.store.appel(id); };
        Aide aide;
        aide.id = QStringLiteral("ai_1");
        t.b.etat([&](Etat &e) { e.appels[1].aides = {aide}; });
        t.b.store.noterAideUtile(id, QStringLiteral("ai_9"), true);
        QVERIFY(!lu().aides[0].utile);
        t.b.store.noterAideUtile(id, QStringLiteral("ai_1"), false);
        QCOMPARE(lu().aides[0].utile, false);

        t.b.store.noterCarteProspection(id, QStringLiteral("maj"));
        t.b.store.rattacherContactProspection(id, QStringLiteral("ct_1"));
        QVERIFY(!lu().prospection);
        QCOMPARE(lu().contactId, QStringLiteral("ct_1"));
        t.b.etat([](Etat &e) { e.appels[1].prospection = ProspectionAppel(); });
        t.b.store.rattacherContactProspection(id, QStringLiteral("ct_1"));
        QCOMPARE(lu().prospection->carte, QStringLiteral("ajoute"));
        t.b.store.marquerCarteMiseAJour(id);
        QCOMPARE(lu().prospection->carte, QStringLiteral("maj"));
    }

    // ---- Caption, exchanges, comment ----

    void legende_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("duree");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("rien de connu") << "" << "inconnu" << 0.0 << "illisible" << "Appel \u00B7 inconnu";
        QTest::newRow("contact, type, durée, date")
            << "ct_1" << "decouverte" << 125.0 << "2026-05-04T08:30:00.000Z"
            << "Appel avec Léa Roy \u00B7 Découverte \u00B7 2 min 05 \u00B7 lundi 4 mai 2026, 10:30";
        QTest::newRow("type vide, jour seul") << "ct_1" << "" << 0.0 << "2026-05-04"
                                              << "Appel avec Léa Roy \u00B7 lundi 4 mai 2026";
        QTest::newRow("contact disparu") << "ct_9" << "" << 45.0 << "" << "Appel \u00B7 45 s";
    }
    void legende()
    {
        QFETCH(QString, contact);
        QFETCH(QString, type);
        QFETCH(double, duree);
        QFETCH(QString, debut);
        QFETCH(QString, attendue);
        Banc b;
        b.voisins([](VoisinsStore &v) { v.langue = [] { return QStringLiteral("fr"); }; });
        b.etat([](Etat &e) { e.contacts = {lire<Contact>("{\"id\":\"ct_1\",\"prenom\":\"Léa\",\"nom\":\"Roy\"}")}; });
        Appel a;
        if (!contact.isEmpty())
            a.contactId = contact;
        a.type = type;
        a.duree = duree;
        a.debut = debut;
        TypeAppel decouverte;
        decouverte.id = QStringLiteral("decouverte");
        decouverte.label = QStringLiteral("Découverte");
        QCOMPARE(nomAppelParDefaut(a, b.store, {decouverte}), attendue);
    }

    void echanges()
    {
        QCOMPARE(compterEchanges({}), 0);
        QCOMPARE(compterEchanges({segment("A", "a"), segment("A", "b"), segment("B", "c"), segment("A", "d")}), 3);
        QCOMPARE(compterEchanges({segment("A", "a"), segment("B", " \n"), segment("A", "d")}), 1);
    }

    void commentaire_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("present");
        QTest::newRow("texte") << "{\"commentaire\":\"Bien\"}" << true;
        QTest::newRow("espaces") << "{\"commentaire\":\"  \"}" << false;
        QTest::newRow("zéro") << "{\"commentaire\":0}" << true;
        QTest::newRow("liste") << "{\"commentaire\":[\"a\"]}" << false;
        QTest::newRow("sans commentaire") << "{\"score\":3}" << false;
        QTest::newRow("pas un objet") << "[1]" << false;
    }
    void commentaire()
    {
        QFETCH(QString, json);
        QFETCH(bool, present);
        QCOMPARE(commentairePresent(JSONValeur::depuisTexte(json)), present);
        QVERIFY(!commentairePresent(std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TstAppels)
#include "tst_appels.moc"
