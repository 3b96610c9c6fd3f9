#include "BancStore.h"
#include "support/EnvironnementTest.h"

#include <QTest>

#include <cmath>

using namespace bancStore;

namespace {

Contact nouveau(const QString &id = QString(), const QString &etape = QStringLiteral("nouveau"))
{
    Contact c;
    c.id = id;
    c.etape = etape;
    return c;
}

// A workspace with a live offer A, an archived offer B, and two stored contacts.
void offresEtContacts(Banc &b)
{
    b.etat([](Etat &e) {
        e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\",\"archivee\":true}")};
        e.contacts = {lire<Contact>("{\"id\":\"ct_1\",\"etape\":\"qualifie\",\"etapeDepuis\":\"2026-01-01\","
                                    "\"majLe\":\"m\",\"offreId\":\"of_a\"}"),
                      lire<Contact>("{\"id\":\"ct_2\",\"etape\":\"nouveau\"}")};
    });
}

} // namespace

class TstContacts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Lookup and the change protocol ----

    void rechercheParIdentifiant()
    {
        Banc b;
        b.etat([](Etat &e) { e.contacts = {nouveau(QString()), nouveau(QStringLiteral("ct_1")), nouveau(QStringLiteral("ct_1"), QStringLiteral("autre"))}; });
        QVERIFY(!b.store.contact(QString()));
        QCOMPARE(b.store.contact(QStringLiteral("ct_1"))->etape, QStringLiteral("nouveau"));
        QVERIFY(!b.store.contact(QStringLiteral("ct_9")));
    }

    void identifiantInconnuRienNeBouge()
    {
        Banc b;
        offresEtContacts(b);
        const Etat avant = b.store.etat();
        bool appele = false;
        b.store.modifierContact(QStringLiteral("ct_9"), [&](Contact &) { appele = true; });
        b.store.changerEtapeContact(QStringLiteral(""), QStringLiteral("gagne"));
        b.store.toucherContact(QStringLiteral("CT_1"));
        QVERIFY(!appele);
        QCOMPARE(b.store.etat(), avant);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QCOMPARE(b.lectures, 0);
    }

    void protocoleGardeIdentifiantEtDates()
    {
        Banc b;
        offresEtContacts(b);
        // Nothing edited: only the stamp moves, and a save is planned.
        const QString s0 = b.prochainTampon();
        b.store.toucherContact(QStringLiteral("ct_1"));
        Contact c = *b.store.contact(QStringLiteral("ct_1"));
        QCOMPARE(c.majLe, s0);
        QCOMPARE(c.etapeDepuis, QStringLiteral("2026-01-01"));
        QCOMPARE(b.sauvegardesPlanifiees(), 1);

        // A change of identifier is undone; clearing etapeDepuis gets it back.
        b.store.modifierContact(QStringLiteral("ct_1"), [](Contact &c) {
            c.id = QStringLiteral("ct_x");
            c.etapeDepuis.reset();
            c.etape = QStringLiteral("qualifie"); // same stage
        });
        c = b.store.etat().contacts[0];
        QCOMPARE(c.id, QStringLiteral("ct_1"));
        QCOMPARE(c.etapeDepuis, QStringLiteral("2026-01-01"));

        // A new stage: etapeDepuis and majLe take the same stamp.
        const QString s2 = b.prochainTampon();
        b.store.modifierContact(QStringLiteral("ct_1"), [](Contact &c) { c.etape = QStringLiteral("proposition"); });
        c = b.store.etat().contacts[0];
        QCOMPARE(c.etapeDepuis, s2);
        QCOMPARE(c.majLe, s2);
    }

    void etapeDepuisSansHistoriqueDemandeeAuxAppels()
    {
        Banc b;
        b.etat([](Etat &e) { e.contacts = {nouveau(QStringLiteral("ct_1"))}; });
        int demandes = 0;
        b.voisins([&](VoisinsStore &v) {
            v.dateEntreeEtape = [&](const Contact &c, const QList<Appel> &) {
                ++demandes;
                return std::optional<QString>(QStringLiteral("depuis-") + c.id);
            };
        });
        b.store.toucherContact(QStringLiteral("ct_1"));
        QCOMPARE(demandes, 1);
        QCOMPARE(b.store.etat().contacts[0].etapeDepuis, QStringLiteral("depuis-ct_1"));
    }

    void sommeilEtRelanceActive()
    {
        Banc b;
        b.etat([](Etat &e) {
            Contact c = nouveau(QStringLiteral("ct_1"), QStringLiteral("proposition"));
            c.relance = lire<SequenceRelance>("{\"statut\":\"active\",\"etapes\":[]}");
            e.contacts = {c};
        });
        QList<JSONValeur> evenements;
        bool echec = false;
        b.voisins([&](VoisinsStore &v) {
            v.relanceEvenement = [&](const SequenceRelance &s, const JSONValeur &e) -> std::optional<SequenceRelance> {
                evenements.append(e);
                if (echec)
                    return std::nullopt;
                SequenceRelance r = s;
                r.statut = QStringLiteral("terminee");
                return r;
            };
        });
        const QString s = b.prochainTampon();
        b.store.changerEtapeContact(QStringLiteral("ct_1"), QStringLiteral("sommeil"));
        Contact c = b.store.etat().contacts[0];
        QCOMPARE(c.etapeAvantSommeil, QStringLiteral("proposition"));
        QCOMPARE(c.sommeilLe, s);
        QVERIFY(evenements.isEmpty());

        echec = true;
        b.store.changerEtapeContact(QStringLiteral("ct_1"), QStringLiteral("perdu"));
        c = b.store.etat().contacts[0];
        QVERIFY(!c.etapeAvantSommeil && !c.sommeilLe);
        QCOMPARE(evenements.size(), 1);
        QCOMPARE(evenements[0].texteJSON(), QStringLiteral("{\"etape\":\"perdu\",\"type\":\"etape\"}"));
        QCOMPARE(c.relance->statut, QStringLiteral("active")); // the engine failed: unchanged

        echec = false;
        b.store.changerEtapeContact(QStringLiteral("ct_1"), QStringLiteral("gagne"));
        QCOMPARE(b.store.etat().contacts[0].relance->statut, QStringLiteral("terminee"));
    }

    // ---- Creation ----

    void creationDUnNouveauContact()
    {
        Banc b;
        offresEtContacts(b);
        QStringList enrichis;
        b.voisins([&](VoisinsStore &v) {
            v.enrichirContacts = [&](const QStringList &ids, bool lot) {
                QVERIFY(!lot);
                enrichis += ids;
            };
        });
        b.etat([](Etat &e) { e.reglages.offreAffichee = QStringLiteral("of_a"); });
        const QString s = b.prochainTampon();
        const Contact c = b.store.creerContact(nouveau());
        QVERIFY(QRegularExpression(QStringLiteral("^ct_[a-z0-9]{12}$")).match(c.id).hasMatch());
        QCOMPARE(c.creeLe, s);
        QCOMPARE(c.majLe, s);
        QCOMPARE(c.etapeDepuis, s);
        QCOMPARE(c.offreId, QStringLiteral("of_a"));
        QCOMPARE(b.store.etat().contacts.last(), c);
        QCOMPARE(enrichis, QStringList{c.id});
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }

    void creationOffreDuContact_data()
    {
        QTest::addColumn<QString>("affichee");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("donnee"); // "-" for none
        QTest::addColumn<bool>("test");
        QTest::addColumn<QString>("attendue"); // "-" for none
        QTest::newRow("étoile donnée") << "of_a" << "" << "*" << false << "-";
        QTest::newRow("offre inconnue donnée") << "of_a" << "" << "of_z" << false << "-";
        QTest::newRow("offre archivée donnée") << "" << "" << " of_b " << false << "of_b";
        QTest::newRow("prospect de test sans offre") << "of_a" << "" << "-" << true << "-";
        QTest::newRow("toutes, config archivée") << "*" << "of_b" << "-" << false << "-";
        QTest::newRow("toutes, config active") << "*" << " of_a" << "-" << false << "of_a";
        QTest::newRow("offre affichée archivée") << "of_b" << "of_a" << "-" << false << "-";
    }

    void creationOffreDuContact()
    {
        QFETCH(QString, affichee);
        QFETCH(QString, config);
        QFETCH(QString, donnee);
        QFETCH(bool, test);
        QFETCH(QString, attendue);
        Banc b;
        offresEtContacts(b);
        b.etat([&](Etat &e) {
            e.reglages.offreAffichee = affichee;
            e.reglages.offreConfig = config;
        });
        Contact c = nouveau();
        if (test)
            c.test = true;
        const Contact stocke = b.store.creerContact(
            c, donnee == QLatin1String("-") ? std::nullopt : std::optional<QString>(donnee));
        QCOMPARE(stocke.offreId, attendue == QLatin1String("-") ? std::nullopt : std::optional<QString>(attendue));
    }

    void creationRemplaceLExistant()
    {
        Banc b;
        offresEtContacts(b);
        int enrichissements = 0;
        b.voisins([&](VoisinsStore &v) { v.enrichirContacts = [&](const QStringList &, bool) { ++enrichissements; }; });
        Contact c = nouveau(QStringLiteral("ct_1"), QStringLiteral("qualifie"));
        c.creeLe = QStringLiteral("ancien");
        const Contact stocke = b.store.creerContact(c);
        QCOMPARE(b.store.etat().contacts.size(), 2);
        QCOMPARE(b.store.etat().contacts[0], stocke);
        QVERIFY(!stocke.offreId); // not touched: the given contact had none
        QCOMPARE(stocke.creeLe, QStringLiteral("ancien"));
        QCOMPARE(stocke.etapeDepuis, QStringLiteral("2026-01-01")); // same stage: the stored date
        QCOMPARE(enrichissements, 0);
    }

    // ---- Insert or replace with history ----

    void enregistrementAvecHistorique()
    {
        Banc b;
        b.etat([](Etat &e) {
            Contact c = nouveau(QStringLiteral("ct_1"));
            c.test = true;
            c.creePar = QStringLiteral("u1");
            e.contacts = {c};
            e.interactions = {lire<Interaction>("{\"id\":\"in_1\",\"contactId\":\"ct_1\",\"creePar\":\"u1\",\"majPar\":\"u2\"}"),
                              lire<Interaction>("{\"id\":\"in_x\",\"contactId\":\"ct_2\"}"),
                              lire<Interaction>("{\"id\":\"in_2\",\"contactId\":\"ct_1\",\"creePar\":\"u3\"}")};
        });
        Contact c = nouveau(QStringLiteral("ct_1"));
        c.test = false;
        c.majLe = QStringLiteral("garde");
        Interaction i1 = lire<Interaction>("{\"id\":\"in_1\",\"titre\":\"modifiée\"}");
        Interaction i3 = lire<Interaction>("{\"id\":\"in_3\",\"contactId\":\"ct_9\"}");
        b.store.enregistrerContact(c, {i1, i3});
        const Etat &e = b.store.etat();
        QCOMPARE(e.contacts[0].test, true);
        QCOMPARE(e.contacts[0].creePar, QStringLiteral("u1"));
        QCOMPARE(e.contacts[0].majLe, QStringLiteral("garde"));
        QCOMPARE(e.interactions.size(), 3);
        QCOMPARE(e.interactions[0].id, QStringLiteral("in_x"));
        QCOMPARE(e.interactions[1].creePar, QStringLiteral("u1"));
        QCOMPARE(e.interactions[1].majPar, QStringLiteral("u2"));
        QCOMPARE(e.interactions[1].titre, QStringLiteral("modifiée"));
        QCOMPARE(e.interactions[2].contactId, QStringLiteral("ct_1"));
        QVERIFY(!e.interactions[2].creePar);

        b.store.enregistrerContact(c, {});
        QCOMPARE(b.store.etat().interactions.size(), 1);
    }

    // ---- Import and its undo ----

    void importEtAnnulation()
    {
        Banc b;
        offresEtContacts(b);
        b.etat([](Etat &e) {
            e.reglages.offreAffichee = QStringLiteral("of_a");
            e.contacts.append(nouveau(QStringLiteral("ct_2"), QStringLiteral("double")));
            e.interactions = {lire<Interaction>("{\"id\":\"in_1\",\"contactId\":\"ct_n\"}")};
        });
        QStringList lot;
        b.voisins([&](VoisinsStore &v) {
            v.enrichirContacts = [&](const QStringList &ids, bool enLot) {
                QVERIFY(enLot);
                lot = ids;
            };
        });
        Contact test = nouveau(QStringLiteral("ct_n"));
        test.test = true;
        Contact maj = nouveau(QStringLiteral("ct_2"), QStringLiteral("proposition"));
        const QList<Contact> ajoutes =
            b.store.importerContacts({test, nouveau()}, {maj, nouveau(QStringLiteral("ct_inconnu"))});
        const Etat &e = b.store.etat();
        QCOMPARE(e.contacts.size(), 5);
        QCOMPARE(ajoutes[0].offreId, QStringLiteral("of_a")); // test prospects too
        QCOMPARE(e.contacts[1].etape, QStringLiteral("nouveau")); // the earlier duplicate is left
        QCOMPARE(e.contacts[2].etape, QStringLiteral("proposition"));
        QCOMPARE(e.contacts.mid(3), ajoutes);
        QCOMPARE(lot, (QStringList{QStringLiteral("ct_n"), ajoutes[1].id}));

        Contact ancien = nouveau(QStringLiteral("ct_2"), QStringLiteral("double"));
        const QString s = b.prochainTampon();
        b.store.annulerImportContacts({QStringLiteral("ct_n"), ajoutes[1].id}, {ancien, nouveau(QStringLiteral("ct_absent"))});
        QCOMPARE(b.store.etat().contacts.size(), 3);
        QCOMPARE(b.store.etat().contacts[2].etape, QStringLiteral("double"));
        QCOMPARE(b.store.etat().contacts[2].majLe, s);
        QVERIFY(b.store.etat().interactions.isEmpty());

        b.reinitialiser();
        b.store.annulerImportContacts({}, {nouveau(QStringLiteral("ct_1"), QStringLiteral("remis"))});
        QCOMPARE(b.store.etat().contacts[0].etape, QStringLiteral("remis"));
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }

    // ---- Named changes ----

    void etapeGagneePuisRetour()
    {
        Banc b;
        offresEtContacts(b);
        const QString s1 = b.prochainTampon();
        b.store.changerEtapeContact(QStringLiteral("ct_1"), QStringLiteral("gagne"));
        Contact c = b.store.etat().contacts[0];
        QCOMPARE(c.probabilite, 100.0);
        QCOMPARE(c.issueLe, s1);
        QCOMPARE(c.etapeAvantIssue, QStringLiteral("qualifie"));
        QCOMPARE(c.etapeDepuis, s1);
        const QString s2 = b.prochainTampon();
        b.store.changerEtapeContact(QStringLiteral("ct_1"), QStringLiteral("negociation"));
        c = b.store.etat().contacts[0];
        QCOMPARE(c.probabilite, 100.0);
        QVERIFY(!c.issueLe && !c.etapeAvantIssue);
        QCOMPARE(c.etapeDepuis, s2);
    }

    void issuesProposeesEtDeclarees()
    {
        Banc b;
        offresEtContacts(b);
        IssueAffaire::Proposition p{QStringLiteral("ap_1"), IssueAffaire::Etat::Perdu, QStringLiteral("  trop cher  "),
                                    QString(), QString()};
        b.store.accepterIssueProposee(QStringLiteral("ct_1"), p);
        Contact c = b.store.etat().contacts[0];
        QCOMPARE(c.etape, QStringLiteral("perdu"));
        QCOMPARE(c.probabilite, 0.0);
        QCOMPARE(c.raisonPerte, QStringLiteral("trop cher"));
        QCOMPARE(c.issueVue, QStringLiteral("ap_1"));
        // Back in the pipeline: the stage before the outcome, reason dropped.
        b.store.appliquerIssueContact(QStringLiteral("ct_1"), IssueAffaire::Etat::EnCours, QString());
        c = b.store.etat().contacts[0];
        QCOMPARE(c.etape, QStringLiteral("qualifie"));
        QVERIFY(!c.raisonPerte);
        b.store.ecarterIssueProposee(QStringLiteral("ct_1"), std::nullopt);
        QVERIFY(!b.store.etat().contacts[0].issueVue);
    }

    void probabiliteDUneAnalyse_data()
    {
        QTest::addColumn<double>("donnee");
        QTest::addColumn<double>("attendue");
        QTest::newRow("au-dessus") << 120.4 << 100.0;
        QTest::newRow("négative") << -3.0 << 0.0;
        QTest::newRow("demi") << 62.5 << 63.0;
        QTest::newRow("pas un nombre") << double(NAN) << 40.0;
        QTest::newRow("infinie") << double(INFINITY) << 40.0;
    }

    void probabiliteDUneAnalyse()
    {
        QFETCH(double, donnee);
        QFETCH(double, attendue);
        Banc b;
        b.etat([](Etat &e) {
            Contact c = nouveau(QStringLiteral("ct_1"));
            c.probabilite = 40;
            e.contacts = {c};
        });
        b.store.modifierContactDepuisAnalyse(QStringLiteral("ct_1"), QStringLiteral("proposition"), donnee);
        QCOMPARE(b.store.etat().contacts[0].probabilite, attendue);
        QCOMPARE(b.store.etat().contacts[0].etape, QStringLiteral("proposition"));
    }

    void champsActionsEtMarques()
    {
        Banc b;
        offresEtContacts(b);
        const QString id = QStringLiteral("ct_1");
        b.store.fixerRaisonPerte(id, QString(250, QLatin1Char('x')));
        QCOMPARE(b.store.contact(id)->raisonPerte->size(), 200);
        b.store.fixerRaisonPerte(id, QString());
        QVERIFY(!b.store.contact(id)->raisonPerte);

        b.store.noterProchaineActionProposee(id, QStringLiteral("Rappeler"), QString());
        QCOMPARE(*b.store.contact(id)->prochaineAction, (ProchaineAction{QStringLiteral("Rappeler"), QString()}));
        b.store.fixerProchaineAction(id, QStringLiteral("Relancer"), QStringLiteral("2026-06-01"));
        b.store.noterProchaineActionProposee(id, QStringLiteral("Démo"), QString());
        QCOMPARE(b.store.contact(id)->prochaineAction->echeance, QStringLiteral("2026-06-01"));
        b.store.retirerProchaineAction(id);
        QVERIFY(!b.store.contact(id)->prochaineAction);

        b.store.noterChampEntendu(id, QStringLiteral("budget"), QStringLiteral("10 k€"));
        const QString s = b.prochainTampon();
        b.store.noterChampEntendu(id, QStringLiteral("douleur"), QStringLiteral("ignorée"));
        QCOMPARE(b.store.contact(id)->champs.budget, QStringLiteral("10 k€"));
        QVERIFY(b.store.contact(id)->champs.douleur.isEmpty());
        QCOMPARE(b.store.contact(id)->majLe, s);
        b.store.fixerChampContact(id, QStringLiteral("douleur"), QStringLiteral("délais"));
        QCOMPARE(b.store.contact(id)->champs.douleur, QStringLiteral("délais"));

        b.store.marquerBetaTesteur(id, true);
        QCOMPARE(b.store.contact(id)->betaTesteur, true);
        b.store.marquerBetaTesteur(id, false);
        QVERIFY(!b.store.contact(id)->betaTesteur.has_value());

        b.store.fixerValeurContact(id, 1200);
        b.store.effacerValeurContact(id);
        QCOMPARE(b.store.contact(id)->valeur, 0.0);

        Contact autre = nouveau(QStringLiteral("ct_autre"), QStringLiteral("demo"));
        b.store.remplacerContact(id, autre);
        QCOMPARE(b.store.etat().contacts[0].id, id);
        QCOMPARE(b.store.etat().contacts[0].etape, QStringLiteral("demo"));

        const QString s2 = b.prochainTampon();
        b.store.enrichirContact(id);
        QCOMPARE(b.store.contact(id)->ficheEntreprise->essaiAuto, s2);
    }

    void reponseDeRelance()
    {
        Banc b;
        b.etat([](Etat &e) {
            Contact avec = nouveau(QStringLiteral("ct_1"));
            avec.relance = lire<SequenceRelance>("{\"statut\":\"active\",\"reponse\":{\"type\":\"interesse\",\"le\":\"x\"}}");
            e.contacts = {avec, nouveau(QStringLiteral("ct_2"))};
        });
        b.store.noterMessageReponseRelance(QStringLiteral("ct_1"), QStringLiteral("Bonjour"), JSONValeur(3.0));
        QCOMPARE(b.store.contact(QStringLiteral("ct_1"))->relance->reponse->objet, QStringLiteral("Calons un créneau"));
        QCOMPARE(b.store.contact(QStringLiteral("ct_1"))->relance->reponse->message, QStringLiteral("Bonjour"));
        b.store.noterMessageReponseRelance(QStringLiteral("ct_1"), QStringLiteral("B"),
                                           JSONValeur::objet({{QStringLiteral("objet"), QStringLiteral("RDV")}}));
        QCOMPARE(b.store.contact(QStringLiteral("ct_1"))->relance->reponse->objet, QStringLiteral("RDV"));
        const QString s = b.prochainTampon();
        b.store.noterMessageReponseRelance(QStringLiteral("ct_2"), QStringLiteral("B"), JSONValeur());
        QVERIFY(!b.store.contact(QStringLiteral("ct_2"))->relance);
        QCOMPARE(b.store.contact(QStringLiteral("ct_2"))->majLe, s);

        // A reply that says "lost": the engine's result, then the outcome.
        b.store.appliquerReponseRelance(QStringLiteral("ct_2"),
                                        JSONValeur::objet({{QStringLiteral("etape"), QStringLiteral("proposition")}}),
                                        true, QStringLiteral("budget"));
        QCOMPARE(b.store.contact(QStringLiteral("ct_2"))->etape, QStringLiteral("perdu"));
        QCOMPARE(b.store.contact(QStringLiteral("ct_2"))->raisonPerte, QStringLiteral("budget"));
    }

    void registreChoisiMoteurEnEchec()
    {
        Banc b; // its engine did not load
        b.etat([](Etat &e) {
            Contact c = nouveau(QStringLiteral("ct_1"));
            c.registre = RegistreContact();
            c.registre->force = QStringLiteral("tu");
            e.contacts = {c};
        });
        // A failing engine never erases the stored register: nothing changes
        // and the caller gets the reason to show.
        const QString erreur = b.store.choisirRegistreContact(QStringLiteral("ct_1"), QStringLiteral("vous"));
        QVERIFY(erreur.startsWith(QStringLiteral("Le registre n'a pas pu être changé : ")));
        QCOMPARE(b.store.contact(QStringLiteral("ct_1"))->registre->force, QStringLiteral("tu"));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void issueDeProspection_data()
    {
        QTest::addColumn<bool>("classement");
        QTest::addColumn<QString>("etape");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("etapeAttendue");
        QTest::addColumn<QString>("actionAttendue");
        QTest::newRow("classé, étape du catalogue") << true << "decouverte" << "Rappeler" << "decouverte" << "Rappeler";
        QTest::newRow("classé, étape inconnue, sans texte") << true << "rappel" << "" << "contacte" << "";
        QTest::newRow("appliqué, étape inconnue") << false << "rappel" << "" << "nouveau" << "Ancienne";
        QTest::newRow("appliqué, autre étape") << false << "perdu" << "Relancer" << "perdu" << "Relancer";
    }
    void issueDeProspection()
    {
        QFETCH(bool, classement);
        QFETCH(QString, etape);
        QFETCH(QString, texte);
        QFETCH(QString, etapeAttendue);
        QFETCH(QString, actionAttendue);
        Banc b;
        b.etat([](Etat &e) {
            e.contacts = {nouveau(QStringLiteral("ct_1"))};
            e.contacts[0].prochaineAction = ProchaineAction{QStringLiteral("Ancienne"), QStringLiteral("2026-01-01")};
        });
        const IssueProspection issue{etape, texte, QStringLiteral("2026-06-01")};
        b.store.noterIssueProspection(QStringLiteral("ct_1"), issue,
                                      classement ? IssueProspection::Changement::Classement
                                                 : IssueProspection::Changement::Application);
        const Contact c = *b.store.contact(QStringLiteral("ct_1"));
        QCOMPARE(c.etape, etapeAttendue);
        QCOMPARE(c.prochaineAction ? c.prochaineAction->texte : QString(), actionAttendue);
        if (etapeAttendue == QLatin1String("perdu"))
            QCOMPARE(c.etapeAvantIssue, QStringLiteral("nouveau"));
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }
};

QTEST_GUILESS_MAIN(TstContacts)
#include "tst_contacts.moc"
