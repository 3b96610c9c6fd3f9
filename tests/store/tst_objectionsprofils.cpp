#include "BancStore.h"
#include "store/ChangementsEcosysteme.h"
#include "support/Identifiants.h"

#include <QTest>

using namespace bancStore;
using kvtest::ids;

namespace {

ObjectionLib objection(const QString &id, const std::optional<QString> &offre, const QString &libelle = QString())
{
    ObjectionLib o;
    o.id = id;
    o.offreId = offre;
    o.libelle = libelle.isEmpty() ? id : libelle;
    o.creeLe = QStringLiteral("2026-01-01T00:00:00.000Z");
    return o;
}

ProfilClient profil(const QString &id, const std::optional<QString> &offre, const QString &nom)
{
    ProfilClient p;
    p.id = id;
    p.offreId = offre;
    p.nom = nom;
    return p;
}

QStringList libelles(const QList<OptionProfil> &l)
{
    QStringList r;
    for (const OptionProfil &o : l)
        r.append(o.id + QLatin1Char('=') + o.libelle);
    return r;
}

// Offers A (live, "Alpha") and B (live, "Beta"), Z archived ("Zeta"); a
// default offer named by its markers "Maison".
void offres(Banc &b)
{
    b.etat([](Etat &e) {
        e.offres = {lire<OffreVente>("{\"id\":\"of_b\",\"nomCourt\":\"Beta\",\"ordre\":2}"),
                    lire<OffreVente>("{\"id\":\"of_a\",\"nomCourt\":\"Alpha\",\"ordre\":1}"),
                    lire<OffreVente>("{\"id\":\"of_z\",\"nomCourt\":\"Zeta\",\"archivee\":true}")};
        e.entreprise.offreParDefaut = ReperesOffre{QStringLiteral("Maison"), QStringLiteral("bleu"), {}, {}};
    });
}

} // namespace

class TstObjectionsProfils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Objections ----

    void objectionsParOffre()
    {
        Banc sansOffre;
        sansOffre.etat([](Etat &e) { e.objections = {objection("o1", QStringLiteral("of_x")), objection("o2", {})}; });
        QCOMPARE(ids(sansOffre.store.objectionsDeLOffre(QStringLiteral("of_y"))), (QStringList{"o1", "o2"}));

        Banc b;
        offres(b);
        b.etat([](Etat &e) {
            e.objections = {objection("o1", QStringLiteral("of_a")), objection("o2", {}),
                            objection("o3", QStringLiteral("of_supprimee")), objection("o4", QStringLiteral("of_z"))};
            e.reglages.offreAffichee = QStringLiteral("*");
            e.reglages.offreConfig = QStringLiteral("of_a");
        });
        QCOMPARE(ids(b.store.objectionsDeLOffre(std::nullopt)), (QStringList{"o2", "o3"}));
        QCOMPARE(ids(b.store.objectionsDeLOffre(QStringLiteral(" of_z "))), QStringList{"o4"});
        QCOMPARE(ids(b.store.objectionsOffreCourante()), QStringList{"o1"});
    }

    void enregistrerUneObjection()
    {
        Banc b;
        offres(b);
        b.etat([](Etat &e) {
            e.objections = {objection("o1", QStringLiteral("of_b"))};
            e.reglages.offreAffichee = QStringLiteral("*");
            e.reglages.offreConfig = QStringLiteral("of_a");
        });
        // New, all offers displayed: the offer being configured.
        const QString s = b.prochainTampon();
        ObjectionLib n = b.store.enregistrerObjection(objection(QString(), {}, QStringLiteral("Trop cher")));
        QVERIFY(n.id.startsWith(QStringLiteral("ob_")));
        QCOMPARE(n.creeLe, QStringLiteral("2026-01-01T00:00:00.000Z"));
        QCOMPARE(n.majLe, s);
        QCOMPARE(n.offreId, QStringLiteral("of_a"));
        QCOMPARE(b.store.etat().objections.last(), n);
        QCOMPARE(b.sauvegardesPlanifiees(), 1);

        // The offer being configured is archived: no offer.
        b.etat([](Etat &e) { e.reglages.offreConfig = QStringLiteral("of_z"); });
        QVERIFY(!b.store.enregistrerObjection(objection(QString(), {})).offreId);

        // A stored objection passed without offer lands in the default offer, in place.
        ObjectionLib existante = objection("o1", {});
        existante.creeLe.clear();
        const ObjectionLib r = b.store.enregistrerObjection(existante);
        QVERIFY(!r.offreId);
        QCOMPARE(r.creeLe, r.majLe);
        QCOMPARE(b.store.etat().objections.first().id, QStringLiteral("o1"));
        QVERIFY(!b.store.etat().objections.first().offreId);
    }

    void remplacerLaBibliothequeDUneOffre()
    {
        Banc b;
        offres(b);
        b.etat([](Etat &e) {
            e.objections = {objection("o1", QStringLiteral("of_a")), objection("o2", {}),
                            objection("o3", QStringLiteral("of_supprimee")), objection("o4", QStringLiteral("of_a"))};
        });
        // Aimed at the default offer: replaces o2 and o3; the new ones have no offer,
        // even one that came with another offer.
        ObjectionLib gardee = b.store.etat().objections[1];
        ObjectionLib venueDAilleurs = objection(QString(), QStringLiteral("of_a"), QStringLiteral("Pas le temps"));
        venueDAilleurs.creeLe.clear();
        b.store.enregistrerObjectionsDeLOffre({gardee, venueDAilleurs}, QString());
        const QList<ObjectionLib> &l = b.store.etat().objections;
        QCOMPARE(ids(l).mid(0, 3), (QStringList{"o1", "o4", "o2"}));
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[2].creeLe, QStringLiteral("2026-01-01T00:00:00.000Z"));
        QVERIFY(l[3].id.startsWith(QStringLiteral("ob_")));
        QVERIFY(!l[3].offreId);
        QCOMPARE(l[3].creeLe, l[3].majLe);
        QVERIFY(l[2].majLe != l[3].majLe); // one stamp per objection

        // An empty list empties the target offer only.
        b.store.enregistrerObjectionsDeLOffre({}, QStringLiteral("of_a"));
        QCOMPARE(ids(b.store.etat().objections).size(), 2);
        QVERIFY(b.store.objectionsDeLOffre(QStringLiteral("of_a")).isEmpty());
    }

    void changementDUneObjection()
    {
        Banc b;
        b.etat([](Etat &e) { e.objections = {objection("o1", {})}; });
        b.store.modifierObjection(QStringLiteral("o9"), [](ObjectionLib &o) { o.reponse = QStringLiteral("x"); });
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QCOMPARE(b.lectures, 0);

        const QString s = b.prochainTampon();
        b.store.modifierObjection(QStringLiteral("o1"), [](ObjectionLib &o) {
            o.id = QStringLiteral("autre");
            o.offreId = QStringLiteral("ignore");
            changementsEcosysteme::adopterReponse(o, QStringLiteral("Nouvelle"));
        });
        const ObjectionLib &o = b.store.etat().objections[0];
        QCOMPARE(o.id, QStringLiteral("o1"));
        QCOMPARE(o.majLe, s);
        QCOMPARE(o.reponse, QStringLiteral("Nouvelle"));
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }

    void adopterUneReponse_data()
    {
        QTest::addColumn<QString>("ancienne");
        QTest::addColumn<QStringList>("autres");
        QTest::addColumn<QString>("nouvelle");
        QTest::addColumn<QStringList>("attendues");
        QTest::newRow("en tete") << " Ancienne " << QStringList{"a"} << "Neuve" << QStringList{"Ancienne", "a"};
        QTest::newRow("accents et capitales") << "Réponse" << QStringList{"a"} << "REPONSE" << QStringList{"a"};
        QTest::newRow("deja parmi les autres") << "Autre réponse" << QStringList{"autre  reponse"} << "Neuve"
                                               << QStringList{"autre  reponse"};
        QTest::newRow("vide") << "  " << QStringList{"a"} << "Neuve" << QStringList{"a"};
        QTest::newRow("trois au plus") << "Vieille" << QStringList{"a", "b", "c"} << "Neuve"
                                       << QStringList{"Vieille", "a", "b"};
    }
    void adopterUneReponse()
    {
        QFETCH(QString, ancienne);
        QFETCH(QStringList, autres);
        QFETCH(QString, nouvelle);
        QFETCH(QStringList, attendues);
        ObjectionLib o;
        o.reponse = ancienne;
        o.autresReponses = autres;
        changementsEcosysteme::adopterReponse(o, nouvelle);
        QCOMPARE(o.reponse, nouvelle);
        QCOMPARE(o.autresReponses, attendues);
    }

    // ---- Customer profiles ----

    void profilsEtLibelles()
    {
        Banc b;
        offres(b);
        b.etat([](Etat &e) {
            e.profilsClients = {profil("p1", QStringLiteral("of_b"), "Directeur"), profil("p2", {}, ""),
                                profil("p3", QStringLiteral("of_z"), "Archivé"),
                                profil("p4", QStringLiteral("of_a"), "  "), profil("p5", QStringLiteral("of_perdue"), "DG")};
        });
        QVERIFY(!b.store.profilClient(QString()));
        QCOMPARE(b.store.profilClient(QStringLiteral("p4"))->nom, QStringLiteral("  "));
        // The default offer first, then the offers in picker order, the archived one last.
        QCOMPARE(libelles(b.store.libellesProfilsClients()),
                 (QStringList{"p2=Profil sans nom \u00B7 Maison", "p5=DG \u00B7 Maison", "p4=   \u00B7 Alpha",
                              "p1=Directeur \u00B7 Beta", "p3=Archivé \u00B7 Zeta"}));
        QCOMPARE(libelles(b.store.libellesProfilsClients(QStringLiteral("of_b"))), QStringList{"p1=Directeur"});

        // One group only: bare names.
        b.etat([](Etat &e) { e.profilsClients.remove(1, 4); });
        QCOMPARE(libelles(b.store.libellesProfilsClients()), QStringList{"p1=Directeur"});
    }

    void optionsDuSelecteur()
    {
        Banc b;
        offres(b);
        b.etat([](Etat &e) {
            e.profilsClients = {profil("p1", QStringLiteral("of_a"), "Acheteur"), profil("p2", QStringLiteral("of_b"), "DSI")};
        });
        const QString a = QStringLiteral("of_a");
        QCOMPARE(libelles(b.store.optionsProfilsClients(a, QStringLiteral("p1"), QStringLiteral("Aucun profil"))),
                 (QStringList{"=Aucun profil", "p1=Acheteur"}));
        QCOMPARE(libelles(b.store.optionsProfilsClients(a, QStringLiteral("p2"), QStringLiteral("Aucun profil"))),
                 (QStringList{"=Aucun profil", "p1=Acheteur", "p2=DSI \u00B7 Beta"}));
        QCOMPARE(libelles(b.store.optionsProfilsClients(a, QStringLiteral("p9"), QStringLiteral("Aucun profil"))),
                 (QStringList{"=Aucun profil", "p1=Acheteur", "p9=Profil supprimé"}));
    }

    void enregistrerEtModifierUnProfil()
    {
        Banc b;
        offres(b);
        b.etat([](Etat &e) {
            e.reglages.offreAffichee = QStringLiteral("of_b");
            e.profilsClients = {profil("p1", QStringLiteral("of_a"), "Acheteur")};
            e.profilsClients[0].creeLe = QStringLiteral("c0");
        });
        const ProfilClient n = b.store.enregistrerProfilClient(profil(QString(), {}, "Nouveau"));
        QVERIFY(n.id.startsWith(QStringLiteral("pc_")));
        QCOMPARE(n.offreId, QStringLiteral("of_b"));
        QCOMPARE(n.creeLe, n.majLe);

        // The sheet's save keeps the stored creation date.
        ProfilClient edite = *b.store.profilClient(QStringLiteral("p1"));
        edite.nom = QStringLiteral("Acheteuse");
        edite.creeLe = QStringLiteral("falsifiee");
        const QString s = b.prochainTampon();
        b.store.modifierProfilClient(QStringLiteral("p1"), [&](ProfilClient &p) {
            const QString cree = p.creeLe;
            p = edite;
            p.creeLe = cree;
        });
        const ProfilClient p = *b.store.profilClient(QStringLiteral("p1"));
        QCOMPARE(p.nom, QStringLiteral("Acheteuse"));
        QCOMPARE(p.creeLe, QStringLiteral("c0"));
        QCOMPARE(p.majLe, s);

        b.reinitialiser();
        b.store.modifierProfilClient(QStringLiteral("p9"), [](ProfilClient &p) { p.nom = QStringLiteral("x"); });
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void pitchRestaure_data()
    {
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("pitch");
        QTest::newRow("avant lisible") << "{\"avant\":{\"accroche\":\"Bonjour\"}}" << true;
        QTest::newRow("sans avant") << "{\"apres\":{\"accroche\":\"Bonjour\"}}" << false;
        QTest::newRow("pas un objet") << "[1]" << false;
        QTest::newRow("avant illisible") << "{\"avant\":3}" << false;
    }
    void pitchRestaure()
    {
        QFETCH(QString, details);
        QFETCH(bool, pitch);
        ProfilClient p;
        p.pitch = PitchProfil{QStringLiteral("Ancien"), QString(), {}};
        changementsEcosysteme::restaurerPitch(p, *JSONValeur::depuisTexte(details));
        QCOMPARE(p.pitch.has_value(), pitch);
        if (pitch)
            QCOMPARE(p.pitch->accroche, QStringLiteral("Bonjour"));
    }

    void questionsFavoritesRemplacees()
    {
        Banc b;
        QuestionFavorite gardee;
        gardee.id = QStringLiteral("qf_1");
        gardee.texte = QStringLiteral("Qui décide ?");
        gardee.creeLe = QStringLiteral("c0");
        QuestionFavorite nouvelle;
        nouvelle.texte = QStringLiteral("Quel budget ?");
        b.etat([&](Etat &e) { e.questionsFavorites = {gardee, gardee}; });
        const QString s = b.prochainTampon();
        b.store.remplacerQuestionsFavorites({gardee, nouvelle});
        const QList<QuestionFavorite> &l = b.store.etat().questionsFavorites;
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].creeLe, QStringLiteral("c0"));
        QCOMPARE(l[0].majLe, s);
        QVERIFY(l[1].id.startsWith(QStringLiteral("qf_")));
        QCOMPARE(l[1].creeLe, l[1].majLe);
        b.store.remplacerQuestionsFavorites({});
        QVERIFY(b.store.etat().questionsFavorites.isEmpty());
        QCOMPARE(b.sauvegardesPlanifiees(), 2);
    }

    void migrationMarquee()
    {
        Banc b;
        const QString s = b.prochainTampon();
        b.store.marquerMigrationProfils();
        QCOMPARE(b.store.etat().migrationProfils, s);
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }
};

QTEST_GUILESS_MAIN(TstObjectionsProfils)
#include "tst_objectionsprofils.moc"
