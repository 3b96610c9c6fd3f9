#include "ArbreFichiers.h"
#include "BancStore.h"
#include "store/OperationsOffres.h"
#include "support/Identifiants.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace bancStore;
using kvtest::ids;
using operationsEtat::NouvelleOffre;

namespace {

const QString stamp = QStringLiteral("2026-05-10T12:00:00.000Z");

NouvelleOffre nouvelle(const QString &nom, const QString &couleur = QStringLiteral("vert"))
{
    NouvelleOffre n;
    n.nom = nom;
    n.nomCourt = nom;
    n.couleur = couleur;
    n.horodatage = stamp;
    return n;
}

template<typename T>
T avecOffre(const char *json, const std::optional<QString> &offre)
{
    T r = lire<T>(json);
    r.offreId = offre;
    return r;
}

// A live offer A with its records, an archived offer B, the default offer's records.
Etat espace()
{
    Etat e;
    e.offres = {lire<OffreVente>("{\"id\":\"of_a\",\"nom\":\"Audit\",\"ordre\":1,\"registre\":\"tu\"}"),
                lire<OffreVente>("{\"id\":\"of_b\",\"nom\":\"Bilan\",\"ordre\":7,\"archivee\":true}")};
    e.offres[0].entreprise.nom = QStringLiteral("Société A");
    e.offres[0].entreprise.objectionsIgnorees = {QStringLiteral("x")};
    e.offres[0].entreprise.relances = ReglagesRelances::parDefaut();
    e.entreprise.nom = QStringLiteral("Maison");
    e.profilsClients = {avecOffre<ProfilClient>("{\"id\":\"p1\"}", QStringLiteral("of_a")),
                        avecOffre<ProfilClient>("{\"id\":\"p2\"}", QStringLiteral(" of_a ")),
                        avecOffre<ProfilClient>("{\"id\":\"p3\"}", QStringLiteral("of_perdue"))};
    e.objections = {avecOffre<ObjectionLib>("{\"id\":\"o1\"}", QStringLiteral("of_a")),
                    avecOffre<ObjectionLib>("{\"id\":\"o2\"}", std::nullopt)};
    FrameworkVente f;
    f.id = QStringLiteral("f1");
    f.offreId = QStringLiteral("of_a");
    f.creePar = QStringLiteral("u1");
    f.parDefaut = true;
    e.frameworks = {f};
    e.contacts = {avecOffre<Contact>("{\"id\":\"c1\",\"majLe\":\"m\"}", QStringLiteral("of_a")),
                  avecOffre<Contact>("{\"id\":\"c2\",\"majLe\":\"m\"}", std::nullopt)};
    e.appels = {avecOffre<Appel>("{\"id\":\"a1\",\"majLe\":\"m\"}", QStringLiteral("of_a"))};
    e.interactions = {lire<Interaction>("{\"id\":\"i1\",\"contactId\":\"c1\"}")};
    e.zivelMemoireOffres.insert(QStringLiteral("of_a"), {QStringLiteral("ligne")});
    e.argumentairesOffres.insert(QStringLiteral("of_a"), ParcoursArgumentaireSauve());
    return e;
}

} // namespace

class TstOffres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Adding an offer ----

    void premiereOffre()
    {
        Etat e;
        e.entreprise.nom = QStringLiteral("Maison");
        const OffreVente o = operationsEtat::ajouterOffre(e, nouvelle(QStringLiteral("  Formation  ")), QStringLiteral("fr"));
        QVERIFY(o.id.startsWith(QStringLiteral("of_")));
        QCOMPARE(o.nom, QStringLiteral("Formation"));
        QCOMPARE(o.couleur, QStringLiteral("vert"));
        QCOMPARE(o.ordre, 1);
        QCOMPARE(o.creeLe, stamp);
        QVERIFY(!o.langue && !o.registre);
        QCOMPARE(e.offres, QList<OffreVente>{o});
        QCOMPARE(e.entreprise.offreParDefaut, (ReperesOffre{QStringLiteral("Maison"), QStringLiteral("bleu"), {}, {}}));
    }

    void reglesDUneNouvelleOffre_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("couleur");
        QTest::addColumn<QString>("nomAttendu");
        QTest::addColumn<int>("longueurCourt");
        QTest::addColumn<QString>("couleurAttendue");
        QTest::newRow("couleur inconnue") << "Offre" << "orange" << "Offre" << 5 << "violet";
        QTest::newRow("couleur vide") << "Offre" << "" << "Offre" << 5 << "violet";
        QTest::newRow("130 caractères") << QString(130, QLatin1Char('n')) << "rose" << QString(120, QLatin1Char('n'))
                                         << 60 << "rose";
        QTest::newRow("que des espaces") << "   " << "bleu" << "Offre 1" << 0 << "bleu";
    }
    void reglesDUneNouvelleOffre()
    {
        QFETCH(QString, nom);
        QFETCH(QString, couleur);
        QFETCH(QString, nomAttendu);
        QFETCH(int, longueurCourt);
        QFETCH(QString, couleurAttendue);
        Etat e;
        e.offres = {lire<OffreVente>("{\"id\":\"of_1\",\"ordre\":1}"), lire<OffreVente>("{\"id\":\"of_2\",\"ordre\":2}"),
                    lire<OffreVente>("{\"id\":\"of_7\",\"ordre\":7,\"archivee\":true}")};
        const OffreVente o = operationsEtat::ajouterOffre(e, nouvelle(nom, couleur), QStringLiteral("fr"));
        QCOMPARE(o.nom, nomAttendu);
        QCOMPARE(o.nomCourt.size(), longueurCourt);
        QCOMPARE(o.couleur, couleurAttendue);
        QCOMPARE(o.ordre, 8);
    }

    void offrePersonnelle()
    {
        Etat e;
        NouvelleOffre n = nouvelle(QStringLiteral("Perso"));
        n.proprietaireId = QStringLiteral("u1");
        n.proprietaireNom = QStringLiteral("  Léa   Martin ");
        const OffreVente o = operationsEtat::ajouterOffre(e, n);
        QCOMPARE(o.proprietaireNom, QStringLiteral("Léa"));
        QVERIFY(!e.entreprise.offreParDefaut); // the markers stay untouched
        n.proprietaireNom.reset();
        QVERIFY(!operationsEtat::ajouterOffre(e, n).proprietaireNom);
    }

    void copieDUneOffre()
    {
        Etat e = espace();
        const Etat avant = e;
        NouvelleOffre n = nouvelle(QStringLiteral("Copie"));
        n.copieDe = QStringLiteral(" of_a ");
        const OffreVente o = operationsEtat::ajouterOffre(e, n);
        QCOMPARE(o.entreprise.nom, QStringLiteral("Société A"));
        QVERIFY(o.entreprise.objectionsIgnorees.isEmpty());
        QCOMPARE(o.entreprise.relances, ReglagesRelances::parDefaut());
        QCOMPARE(o.registre, QStringLiteral("tu"));
        // Two profiles, one objection, one method copied; the sources untouched.
        QCOMPARE(e.profilsClients.mid(0, 3), avant.profilsClients);
        QCOMPARE(e.profilsClients.size(), 5);
        for (const ProfilClient &p : e.profilsClients.mid(3)) {
            QVERIFY(p.id.startsWith(QStringLiteral("pc_")));
            QCOMPARE(p.offreId, o.id);
            QCOMPARE(p.creeLe, stamp);
        }
        QVERIFY(e.objections.last().id.startsWith(QStringLiteral("ob_")));
        QCOMPARE(e.objections.size(), 3);
        const FrameworkVente &f = e.frameworks.last();
        QVERIFY(f.id.startsWith(QStringLiteral("fw_")));
        QVERIFY(!f.creePar);
        QVERIFY(f.parDefaut);
        QCOMPARE(e.contacts, avant.contacts);

        // A source that no longer exists copies the default offer.
        Etat e2 = espace();
        n.copieDe = QStringLiteral("of_disparue");
        const OffreVente o2 = operationsEtat::ajouterOffre(e2, n);
        QCOMPARE(o2.entreprise.nom, QStringLiteral("Maison"));
        QCOMPARE(e2.profilsClients.size(), 4); // p3, whose offer is gone
        QCOMPARE(e2.objections.size(), 3);     // o2, without offer
        QCOMPARE(e2.frameworks.size(), 1);
    }

    // ---- Counting and deleting ----

    void comptesParIdentifiantSimple()
    {
        const Etat e = espace();
        QCOMPARE(operationsEtat::comptesOffre(e, QStringLiteral(" of_a")), (operationsEtat::ComptesOffre{1, 1, 2, 1}));
        QCOMPARE(operationsEtat::comptesOffre(e, QStringLiteral("of_perdue")).profils, 1);
    }

    void suppressionDUneOffre()
    {
        Banc b;
        b.etat([](Etat &e) {
            e = espace();
            e.reglages.offreAffichee = QStringLiteral("of_a");
            e.reglages.offreConfig = QStringLiteral("of_a");
        });
        // Resources of the offer, and of another one that stays.
        const QString ressources = QDir(b.dossier.chemin()).filePath(QStringLiteral("Ressources"));
        QVERIFY(QDir().mkpath(ressources + QStringLiteral("/of_a")));
        QVERIFY(QDir().mkpath(ressources + QStringLiteral("/of_b")));
        const QString s = b.prochainTampon();
        b.store.supprimerOffre(QStringLiteral(" of_a "));
        const Etat &e = b.store.etat();
        QCOMPARE(ids(e.offres), QStringList{"of_b"});
        QCOMPARE(ids(e.profilsClients), QStringList{"p3"});
        QCOMPARE(ids(e.objections), QStringList{"o2"});
        QVERIFY(e.frameworks.isEmpty());
        QVERIFY(e.zivelMemoireOffres.isEmpty() && e.argumentairesOffres.isEmpty());
        QVERIFY(!e.contacts[0].offreId);
        QCOMPARE(e.contacts[0].majLe, s);
        QCOMPARE(e.contacts[1].majLe, QStringLiteral("m"));
        QVERIFY(!e.appels[0].offreId);
        QCOMPARE(e.interactions.size(), 1);
        QVERIFY(e.reglages.offreAffichee.isEmpty() && e.reglages.offreConfig.isEmpty());
        // Written at once, then the offer's resources removed.
        QCOMPARE(Etat::lire(kvtest::lireFichier(b.chemin)).value(), e);
        QVERIFY(!QFileInfo::exists(ressources + QStringLiteral("/of_a")));
        QVERIFY(QFileInfo::exists(ressources + QStringLiteral("/of_b")));
    }

    void suppressionDeLaDerniereOffreVivante()
    {
        Etat e = espace();
        e.reglages.offreAffichee = QStringLiteral("*");
        operationsEtat::retirerOffre(e, QStringLiteral("of_a"), stamp);
        QVERIFY(e.reglages.offreAffichee.isEmpty());
    }

    void suppressionSansIdentifiant()
    {
        Banc b;
        b.etat([](Etat &e) { e = espace(); });
        const Etat avant = b.store.etat();
        b.store.supprimerOffre(QStringLiteral("  "));
        QCOMPARE(b.store.etat(), avant);
        QVERIFY(!QFileInfo::exists(b.chemin));
        QCOMPARE(b.lectures, 0);
    }

    void echecDEcritureGardeLesRessources()
    {
        Banc b;
        b.etat([](Etat &e) { e = espace(); });
        const QString ressources = QDir(b.dossier.chemin()).filePath(QStringLiteral("Ressources/of_a"));
        QVERIFY(QDir().mkpath(ressources));
        // The state file's place is taken by a folder: the write fails.
        QVERIFY(QDir().mkpath(b.chemin));
        b.store.supprimerOffre(QStringLiteral("of_a"));
        QVERIFY(!b.store.erreurSauvegarde().isEmpty());
        QVERIFY(QFileInfo::exists(ressources));
    }

    // ---- Renaming ----

    void renommerUneOffre()
    {
        Banc b;
        b.etat([](Etat &e) {
            e = espace();
            e.offres[0].nomCourt = QStringLiteral("Audit");
            e.offres[0].entreprise.offre.nom = QStringLiteral("Audit");
        });
        b.store.renommerOffre(QStringLiteral("of_a"), QStringLiteral(" Audit "));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);

        const QString s = b.prochainTampon();
        b.store.renommerOffre(QStringLiteral("of_a"), QStringLiteral(" Audit complet "));
        const OffreVente &o = b.store.etat().offres[0];
        QCOMPARE(o.nom, QStringLiteral("Audit complet"));
        QCOMPARE(o.nomCourt, QStringLiteral("Audit complet"));
        QVERIFY(o.majLe > s); // stamped again by the company protocol
        QCOMPARE(o.majLe, tampon(b.lectures - 1));
        QCOMPARE(o.entreprise.offre.nom, QStringLiteral("Audit complet"));

        // The user's own wording of the company's offer name stays.
        b.etat([](Etat &e) { e.offres[0].entreprise.offre.nom = QStringLiteral("Mon audit"); });
        b.store.renommerOffre(QStringLiteral("of_a"), QStringLiteral("Diagnostic"));
        QCOMPARE(b.store.etat().offres[0].entreprise.offre.nom, QStringLiteral("Mon audit"));
    }

    void renommerLOffreParDefaut()
    {
        Banc b;
        b.etat([](Etat &e) { e = espace(); });
        const QList<OffreVente> offres = b.store.etat().offres;
        b.store.renommerOffre(QString(), QStringLiteral("Conseil"));
        QCOMPARE(b.store.etat().entreprise.offreParDefaut,
                 (ReperesOffre{QStringLiteral("Conseil"), QStringLiteral("bleu"), {}, {}}));
        QCOMPARE(b.store.etat().entreprise.offre.nom, QStringLiteral("Conseil"));
        QCOMPARE(b.store.etat().offres, offres);

        // An unknown offer renames nothing, not even the workspace's company.
        const Etat avant = b.store.etat();
        b.store.renommerOffre(QStringLiteral("of_x"), QStringLiteral("Autre"));
        QCOMPARE(b.store.etat(), avant);
    }

    // ---- Displayed offer, register, colour, profiles by offer ----

    void choixDeLOffreAffichee()
    {
        Banc b;
        b.etat([](Etat &e) {
            e = espace();
            e.reglages.offreAffichee = QStringLiteral("of_a");
            e.reglages.offreConfig = QStringLiteral("of_a");
        });
        b.store.choisirOffreAffichee(QStringLiteral("of_a"));
        b.store.choisirOffreAffichee(QStringLiteral("of_b"));     // archived
        b.store.choisirOffreAffichee(QStringLiteral("of_perdue")); // unknown
        QCOMPARE(b.sauvegardesPlanifiees(), 0);

        b.store.choisirOffreAffichee(QStringLiteral(" * "));
        QCOMPARE(b.store.etat().reglages.offreAffichee, QStringLiteral("*"));
        QCOMPARE(b.store.etat().reglages.offreConfig, QStringLiteral("of_a"));
        QVERIFY(b.store.offreAChoisir());
        b.store.choisirOffreAffichee(QStringLiteral("of_a"));
        QCOMPARE(b.store.etat().reglages.offreAffichee, QStringLiteral("of_a"));
        b.store.choisirOffreAffichee(QString());
        QCOMPARE(b.store.etat().reglages.offreConfig, QString());
        QCOMPARE(b.sauvegardesPlanifiees(), 3);

        // Every offer archived: nothing to choose, and no colour.
        b.etat([](Etat &e) {
            e.offres[0].archivee = true;
            e.reglages.offreAffichee = QStringLiteral("*");
        });
        QVERIFY(!b.store.offreAChoisir());
        QVERIFY(!b.store.couleurOffre(QStringLiteral("of_a")));
    }

    void couleurs()
    {
        Banc b;
        b.etat([](Etat &e) {
            e = espace();
            e.offres[0].couleur = QStringLiteral("fuchsia");
            e.offres[1].couleur = QStringLiteral("rose");
        });
        QCOMPARE(b.store.couleurOffre(QStringLiteral("of_a"))->brut(), QStringLiteral("bleu"));
        QCOMPARE(b.store.couleurOffre(QStringLiteral("of_b"))->brut(), QStringLiteral("rose"));
        QCOMPARE(b.store.couleurOffre(QStringLiteral("of_x"))->brut(), QStringLiteral("bleu"));
        QVERIFY(!b.store.couleurOffre(QStringLiteral("of_b"), false));
    }

    void registreDeLOffreCourante()
    {
        Banc b;
        b.etat([](Etat &e) {
            e = espace();
            e.reglages.offreAffichee = QStringLiteral("of_a");
        });
        b.store.definirRegistreOffreCourante(QStringLiteral("tu"));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        b.store.definirRegistreOffreCourante(QStringLiteral("madame"));
        QVERIFY(!b.store.registreOffreCourante());
        QCOMPARE(b.sauvegardesPlanifiees(), 1);

        // The default offer without markers: markers appear, blank and blue.
        b.etat([](Etat &e) { e.reglages.offreAffichee = QString(); });
        b.store.definirRegistreOffreCourante(QStringLiteral("vous"));
        QCOMPARE(b.store.etat().entreprise.offreParDefaut,
                 (ReperesOffre{QString(), QStringLiteral("bleu"), {}, QStringLiteral("vous")}));
    }

    void profilsRangesParOffre()
    {
        Banc b;
        b.etat([](Etat &e) {
            e = espace();
            e.profilsClients.append(avecOffre<ProfilClient>("{\"id\":\"p4\"}", QStringLiteral("of_b")));
            e.reglages.offreAffichee = QStringLiteral("*");
        });
        const auto paires = b.store.profilsParOffre();
        QCOMPARE(paires.size(), 2);
        QCOMPARE(ids(paires[0].second), QStringList{"p3"});
        QCOMPARE(ids(paires[1].second), (QStringList{"p1", "p2"}));
        QCOMPARE(ids(b.store.profilsToutesOffres()), (QStringList{"p3", "p1", "p2"}));
        b.store.choisirOffreAffichee(QStringLiteral("of_a"));
        QCOMPARE(ids(b.store.profilsToutesOffres()), (QStringList{"p1", "p2"}));
    }

    void rattacherUnProfil()
    {
        Banc b;
        b.etat([](Etat &e) { e = espace(); });
        b.store.rattacherProfilOffre(QStringLiteral("p1"), QStringLiteral(" of_a"));
        b.store.rattacherProfilOffre(QStringLiteral("p1"), QStringLiteral("of_b"));
        b.store.rattacherProfilOffre(QStringLiteral("p1"), QStringLiteral("*"));
        b.store.rattacherProfilOffre(QStringLiteral("p9"), QString());
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QCOMPARE(b.lectures, 0);
        b.store.rattacherProfilOffre(QStringLiteral("p1"), QString());
        QVERIFY(!b.store.profilClient(QStringLiteral("p1"))->offreId);
        b.store.rattacherProfilOffre(QStringLiteral("p3"), QStringLiteral(" of_a "));
        QCOMPARE(b.store.profilClient(QStringLiteral("p3"))->offreId, QStringLiteral("of_a"));
        QCOMPARE(b.sauvegardesPlanifiees(), 2);
    }
};

QTEST_GUILESS_MAIN(TstOffres)
#include "tst_offres.moc"
