#include "EtatRealiste.h"
#include "app/navigation/Navigation.h"
#include "app/shell/BarreLaterale.h"
#include "model/CouleurOffre.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "support/EnvironnementTest.h"
#include "ui/Icone.h"

#include <QTest>

Q_DECLARE_METATYPE(Ecran)
Q_DECLARE_METATYPE(SectionNav)

namespace {

struct Banc
{
    Navigation navigation{nullptr};
    LiensServices liens;
    Store store;
    std::unique_ptr<Espaces> espaces;
    QMap<SectionNav, int> pastilles;
    QStringList faits;
    std::unique_ptr<BarreLaterale> barre;

    explicit Banc(const QByteArray &etat = etatRealisteJSON(), Espaces *autresEspaces = nullptr)
    {
        store.remplacerEtat(*Etat::lire(etat));
        BarreLaterale::Services s;
        s.compterPastille = [this](SectionNav section) { return pastilles.value(section); };
        s.libelleRole = [](const QString &id) -> std::optional<QString> {
            if (id == QLatin1String("sdr"))
                return QStringLiteral("Prospecteur");
            return std::nullopt;
        };
        s.informer = [this](const QString &) { faits.append("toast"); };
        s.demanderFocusZivel = [this] { faits.append("focus"); };
        s.choisirOffreAffichee = [this](const QString &id) { faits.append("offre " + id); };
        barre = std::make_unique<BarreLaterale>(navigation, liens, store, autresEspaces, s);
    }
    QStringList titres(const ModeleEntreesBarre &m) const
    {
        QStringList t;
        for (const auto &l : m.lignes())
            t.append(l.entree.titre);
        return t;
    }
    QStringList actives() const
    {
        QStringList t;
        for (const auto *m : {barre->principales(), barre->basses()})
            for (const auto &l : m->lignes())
                if (l.actif)
                    t.append(l.entree.titre);
        return t;
    }
    void compte(bool connecte, bool responsable, bool admin, bool espaces = false)
    {
        LiensServices::Compte c;
        c.avecServeur = true;
        c.connecte = connecte;
        c.responsable = responsable;
        c.administrateur = admin;
        c.proposeEspaces = espaces;
        liens.definirCompte(c);
    }
    void commercial(const QString &prenom, const QString &nom, const QString &role)
    {
        store.modifier([&](Etat &e) {
            e.reglages.commercial.prenom = prenom;
            e.reglages.commercial.nom = nom;
            e.reglages.commercial.role = role;
        });
    }
};

} // namespace

class TestBarreLaterale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void entreesSelonLeCompte()
    {
        Banc b;
        const QStringList principales{"Aujourd'hui", "Planning",     "Pipeline",      "Appels",
                                      "Relances",    "Progression", "Statistiques", "Mon écosystème"};
        QCOMPARE(b.titres(*b.barre->principales()), principales);
        QCOMPARE(b.titres(*b.barre->basses()), QStringList{"Réglages"});
        b.compte(false, true, true); // signed out: neither
        QCOMPARE(b.titres(*b.barre->principales()), principales);
        b.compte(true, false, false);
        QCOMPARE(b.titres(*b.barre->principales()), principales);
        b.compte(true, true, true);
        QCOMPARE(b.titres(*b.barre->principales()), principales + QStringList{"Équipe"});
        QCOMPARE(b.titres(*b.barre->basses()), (QStringList{"Réglages", "Admin"}));
    }

    void entreeActive_data()
    {
        QTest::addColumn<Ecran>("page");
        QTest::addColumn<QStringList>("actives");
        QTest::newRow("aujourd'hui") << Ecran::aujourdhui() << QStringList{"Aujourd'hui"};
        QTest::newRow("fiche contact") << Ecran::ficheContact("c") << QStringList{"Pipeline"};
        QTest::newRow("agenda") << Ecran::agenda() << QStringList{"Planning"};
        QTest::newRow("appel en cours") << Ecran::enAppel() << QStringList{};
        QTest::newRow("nouvel appel") << Ecran::nouvelAppel() << QStringList{};
        QTest::newRow("framework") << Ecran::framework() << QStringList{"Mon écosystème"};
        QTest::newRow("progresser") << Ecran::progresser() << QStringList{"Statistiques"};
        QTest::newRow("réglages") << Ecran::reglages() << QStringList{"Réglages"};
    }

    void entreeActive()
    {
        QFETCH(Ecran, page);
        QFETCH(QStringList, actives);
        Banc b;
        b.navigation.aller(page);
        QCOMPARE(b.actives(), actives);
    }

    void choisirUneEntree()
    {
        Banc b;
        b.navigation.aller(Ecran::ficheContact("c"));
        b.barre->choisir(int(SectionNav::Crm));
        QCOMPARE(b.navigation.ecran(), Ecran::crm());
        const int avant = int(b.navigation.historique().size());
        b.barre->choisir(int(SectionNav::Crm));
        QCOMPARE(b.navigation.historique().size(), avant);
        b.barre->choisir(int(SectionNav::Progresser));
        QCOMPARE(b.navigation.ecran(), Ecran::progression("objectifs"));
        b.barre->choisir(int(SectionNav::MonOffre));
        QCOMPARE(b.navigation.ecran(), Ecran::monOffre("entreprise", "", ""));
        b.barre->choisir(int(SectionNav::Equipe)); // not listed: nothing
        QCOMPARE(b.navigation.ecran(), Ecran::monOffre("entreprise", "", ""));
        b.barre->allerAujourdhui();
        QCOMPARE(b.navigation.ecran(), Ecran::aujourdhui());
    }

    void aides_data()
    {
        QTest::addColumn<SectionNav>("section");
        QTest::addColumn<int>("pastille");
        QTest::addColumn<QString>("aide");
        QTest::newRow("relances à envoyer") << SectionNav::Relances << 3 << "3 relances à envoyer aujourd'hui";
        QTest::newRow("relances sans") << SectionNav::Relances << 0
                                       << "Vos relances : ce qui part aujourd'hui et ce qui suit (Ctrl+5)";
        QTest::newRow("équipe") << SectionNav::Equipe << 2 << "2 appels de l'équipe à regarder";
        QTest::newRow("équipe sans") << SectionNav::Equipe << 0
                                     << "Le pilotage de votre équipe : activité, qualité, pipeline, résultats";
        QTest::newRow("appels commentés") << SectionNav::Appels << 4 << "Votre manager a commenté 4 appels";
        QTest::newRow("pipeline") << SectionNav::Crm << 0 << "Vos contacts par étape (Ctrl+3)";
        QTest::newRow("aujourd'hui avec pastille") << SectionNav::Aujourdhui << 5
                                                   << "Votre journée : rendez-vous, relances et retards (Ctrl+1)";
        QTest::newRow("réglages") << SectionNav::Reglages << 0 << "Réglages (Ctrl+,)";
    }

    void aides()
    {
        QFETCH(SectionNav, section);
        QFETCH(int, pastille);
        QFETCH(QString, aide);
        for (const EntreeBarre &e : EntreeBarre::principales(true) + EntreeBarre::basses(true)) {
            if (e.section == section) {
                QCOMPARE(e.aideAffichee(pastille), aide);
                return;
            }
        }
        QFAIL("section absente");
    }

    void chaqueEntreeASonSymbole()
    {
        // A symbol missing from the icon set would draw the placeholder ring.
        for (const EntreeBarre &e : EntreeBarre::principales(true) + EntreeBarre::basses(true))
            QVERIFY2(Icone::connue(e.symbole), qPrintable(e.titre + " : " + e.symbole));
    }

    void pastilles()
    {
        Banc b;
        b.pastilles[SectionNav::Relances] = 3;
        b.pastilles[SectionNav::Crm] = -2;
        b.barre->rafraichir();
        for (const auto &l : b.barre->principales()->lignes()) {
            const int attendu = l.entree.section == SectionNav::Relances ? 3 : 0;
            QCOMPARE(l.pastille, attendu);
        }
        const QModelIndex relances = b.barre->principales()->index(4);
        QCOMPARE(relances.data(ModeleEntreesBarre::RoleAide).toString(),
                 QStringLiteral("3 relances à envoyer aujourd'hui"));
    }

    void boutonAppel()
    {
        Banc b;
        QVERIFY(!b.barre->appelActif());
        QCOMPARE(b.barre->aideAppel(), QStringLiteral("Préparer un nouvel appel (Ctrl+N)"));
        b.barre->actionAppel();
        QCOMPARE(b.navigation.ecran(), Ecran::nouvelAppel());

        b.liens.dureeEcoulee = [] { return 3725.0; };
        b.liens.definirEtatAppel(EtatSession::Connexion);
        QCOMPARE(b.barre->texteAppel(), QStringLiteral("Connexion…"));
        b.liens.definirEtatAppel(EtatSession::EnCours);
        QCOMPARE(b.barre->texteAppel(), QStringLiteral("Appel en cours"));
        QCOMPARE(b.barre->chrono(), QStringLiteral("1:02:05"));
        b.liens.definirEtatAppel(EtatSession::Pause);
        QCOMPARE(b.barre->texteAppel(), QStringLiteral("Appel en pause"));
        QVERIFY(b.barre->appelEnPause());
        QCOMPARE(b.barre->aideAppel(), QStringLiteral("Revenir à l'appel"));
        b.barre->actionAppel();
        QCOMPARE(b.navigation.ecran(), Ecran::enAppel());
        b.liens.definirEtatAppel(EtatSession::Termine);
        QVERIFY(!b.barre->appelActif());
    }

    void rechercheEtZivel()
    {
        Banc b;
        b.barre->rechercher();
        QCOMPARE(b.navigation.ecran(), Ecran::crm());
        QVERIFY(!b.barre->zivelActif());
        b.barre->ouvrirZivel();
        b.barre->ouvrirZivel();
        QVERIFY(b.barre->zivelActif());
        QCOMPARE(b.navigation.historique().size(), 2);
        QCOMPARE(b.faits, (QStringList{"toast", "focus", "focus"}));
    }

    void profil_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("nomProfil");
        QTest::addColumn<QString>("roleProfil");
        QTest::addColumn<QString>("initiales");
        QTest::newRow("sans nom") << "" << "" << "sdr" << "Votre profil" << "Profil à compléter" << "";
        QTest::newRow("sans rôle") << "Claire" << "Fontaine" << "" << "Claire Fontaine" << "Commercial" << "CF";
        QTest::newRow("rôle du catalogue") << "Claire" << "" << "sdr" << "Claire" << "Prospecteur" << "CL";
        QTest::newRow("rôle inconnu") << "" << "Fontaine" << "chasseur" << "Fontaine" << "chasseur" << "FO";
    }

    void profil()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, role);
        QFETCH(QString, nomProfil);
        QFETCH(QString, roleProfil);
        QFETCH(QString, initiales);
        Banc b;
        b.commercial(prenom, nom, role);
        QCOMPARE(b.barre->nomProfil(), nomProfil);
        QCOMPARE(b.barre->roleProfil(), roleProfil);
        QCOMPARE(b.barre->initiales(), initiales);
    }

    void boutonProfil()
    {
        Banc b;
        QVERIFY(!b.barre->multi());
        QCOMPARE(b.barre->aideProfil(), QStringLiteral("Votre profil et vos réglages"));
        b.barre->actionProfil();
        QCOMPARE(b.navigation.ecran(), Ecran::reglages());
        QVERIFY(!b.barre->menuEspacesOuvert());

        b.compte(true, false, false, true);
        QCOMPARE(b.barre->aideProfil(), QStringLiteral("Vos espaces, votre profil et vos réglages"));
        b.barre->actionProfil();
        QVERIFY(b.barre->menuEspacesOuvert());
        b.barre->actionProfil();
        QVERIFY(!b.barre->menuEspacesOuvert());
    }

    void espaceActifAffiche()
    {
        kvtest::DossierTemporaire dossier;
        Espaces::Contexte contexte;
        contexte.racine = dossier.chemin();
        contexte.environnementTest = true;
        Espaces espaces(contexte);
        Banc b(etatRealisteJSON(), &espaces);
        b.compte(true, false, false, true);
        espaces.activer("u_1");
        QCOMPARE(b.barre->espaceProfil(), QString()); // one workspace only
        espaces.activer("u_2");
        CompteEspace compte;
        compte.id = "u_2";
        compte.organisation = CompteEspace::Organisation{"Atelier Nova", 4};
        espaces.mettreAJour(compte);
        QCOMPARE(b.barre->espaceProfil(), QStringLiteral("Atelier Nova"));
        b.compte(true, false, false, false);
        QCOMPARE(b.barre->espaceProfil(), QString());
    }

    void selecteurOffre()
    {
        Banc b;
        QVERIFY(b.barre->offreVisible());
        // A displayed offer that names nothing reads as the default offer.
        QVERIFY(!b.barre->offreToutes());
        b.store.modifier([](Etat &e) { e.reglages.offreAffichee = "of_paie"; });
        QCOMPARE(b.barre->offreLibelle(), QStringLiteral("Paie Express"));
        QCOMPARE(b.barre->offreCouleur(), QColor(CouleurOffre(CouleurOffre::Vert).teinte()));
        const auto lignes = b.barre->offres()->lignes();
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(lignes.at(0).identifiant, QStringLiteral("*"));
        QVERIFY(!lignes.at(0).coche);
        QVERIFY(lignes.at(2).coche);

        b.store.modifier([](Etat &e) { e.reglages.offreAffichee = "*"; });
        QVERIFY(b.barre->offreToutes());
        QCOMPARE(b.barre->offreLibelle(), QStringLiteral("Toutes les offres"));
        QVERIFY(b.barre->offres()->lignes().at(0).coche);

        b.barre->choisirOffre("of_planning");
        QCOMPARE(b.faits, QStringList{"offre of_planning"});
    }

    void sansOffreLeSelecteurDisparait()
    {
        Banc b(QByteArray("{\"version\":2,\"reglages\":{\"onboarde\":true}}"));
        QVERIFY(!b.barre->offreVisible());
    }
};

QTEST_GUILESS_MAIN(TestBarreLaterale)
#include "tst_barrelaterale.moc"
