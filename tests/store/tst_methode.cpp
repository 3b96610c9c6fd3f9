#include "BancStore.h"
#include "support/Identifiants.h"

#include <QTest>

using namespace bancStore;
using kvtest::ids;

namespace {

FrameworkVente methode(const QString &id, const std::optional<QString> &offre, bool parDefaut = false, bool actif = true)
{
    FrameworkVente f;
    f.id = id;
    f.nom = QStringLiteral("Méthode ") + id;
    f.offreId = offre;
    f.parDefaut = parDefaut;
    f.actif = actif;
    EtapeFramework e;
    e.id = QStringLiteral("e1");
    e.nom = QStringLiteral("Découverte");
    f.etapes = {e};
    return f;
}

// Offers A (live) and B (archived); methods of A, B, a deleted offer and none.
void espace(Banc &b)
{
    b.etat([](Etat &e) {
        e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\",\"archivee\":true}")};
        e.frameworks = {methode(QStringLiteral("fa"), QStringLiteral("of_a"), true),
                        methode(QStringLiteral("fb"), QStringLiteral("of_b"), true),
                        methode(QStringLiteral("fz"), QStringLiteral("of_supprimee")),
                        methode(QStringLiteral("f0"), std::nullopt, true)};
    });
}

} // namespace

class TstMethode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void methodesParOffre()
    {
        Banc b;
        espace(b);
        QCOMPARE(ids(b.store.frameworksDeLOffre(std::nullopt)), (QStringList{"fz", "f0"}));
        QCOMPARE(ids(b.store.frameworksDeLOffre(QStringLiteral("of_inconnue"))), (QStringList{"fz", "f0"}));
        QCOMPARE(ids(b.store.frameworksDeLOffre(QStringLiteral(" of_b "))), QStringList{"fb"});
        QCOMPARE(b.store.frameworkActifDeLOffre(QStringLiteral("of_a"))->id, QStringLiteral("fa"));
        b.etat([](Etat &e) {
            e.reglages.offreAffichee = QStringLiteral("*");
            e.reglages.offreConfig = QStringLiteral("of_a");
        });
        QCOMPARE(b.store.frameworkActif()->id, QStringLiteral("fa"));
        QVERIFY(!b.store.framework(QString()));
        QVERIFY(!b.store.framework(QStringLiteral(" fa")));

        Banc sansOffre;
        sansOffre.etat([](Etat &e) { e.frameworks = {methode(QStringLiteral("f1"), QStringLiteral("of_x"))}; });
        QCOMPARE(sansOffre.store.frameworksDeLOffre(QStringLiteral("autre")).size(), 1);
    }

    void methodeEnVigueur()
    {
        Banc b;
        b.etat([](Etat &e) { e.frameworks = {methode(QStringLiteral("f1"), std::nullopt, false)}; });
        QVERIFY(!b.store.frameworkEnVigueur());
        b.voisins([](VoisinsStore &v) { v.choisirFramework = [](const Store &, const QString &) { return QStringLiteral("f1"); }; });
        const std::optional<FrameworkVente> f = b.store.frameworkEnVigueur();
        QVERIFY(f);
        QVERIFY(!f->deroules.isEmpty()); // completed, not stored
        QVERIFY(b.store.etat().frameworks[0].deroules.isEmpty());
    }

    void enregistrementEtDefautParOffre()
    {
        Banc b;
        espace(b);
        // Inactive is never default.
        FrameworkVente inactif = methode(QString(), std::nullopt, true, false);
        b.etat([](Etat &e) { e.reglages.offreAffichee = QStringLiteral("of_a"); });
        const QString s = b.prochainTampon();
        const FrameworkVente n = b.store.enregistrerFramework(inactif);
        QVERIFY(n.id.startsWith(QStringLiteral("fw_")));
        QVERIFY(!n.parDefaut);
        QCOMPARE(n.creeLe, s);
        QCOMPARE(n.offreId, QStringLiteral("of_a")); // the current offer

        // A stored method passed without offer keeps its stored offer.
        FrameworkVente fa = methode(QStringLiteral("fa"), std::nullopt, true);
        QCOMPARE(b.store.enregistrerFramework(fa).offreId, QStringLiteral("of_a"));

        // A new default of A clears A's other default, stamped; B's stays.
        const QString s2 = b.prochainTampon();
        const FrameworkVente nouveauDefaut = b.store.enregistrerFramework(methode(QString(), QStringLiteral("of_a"), true));
        const Etat &e = b.store.etat();
        QVERIFY(!e.frameworks[0].parDefaut);
        QVERIFY(e.frameworks[0].majLe > s2);
        QVERIFY(e.frameworks[1].parDefaut);
        QVERIFY(e.frameworks[3].parDefaut);
        QCOMPARE(b.store.frameworkActif()->id, nouveauDefaut.id);

        b.etat([](Etat &e) { e.reglages.offreAffichee = QString(); });
        QVERIFY(!b.store.enregistrerFramework(methode(QString(), std::nullopt)).offreId);
    }

    void choixDuDefaut()
    {
        Banc b;
        espace(b);
        b.etat([](Etat &e) {
            e.reglages.offreAffichee = QStringLiteral("of_a");
            e.frameworks.append(methode(QStringLiteral("fa2"), QStringLiteral("of_a"), false, false));
        });
        const QString majFb = b.store.etat().frameworks[1].majLe;
        b.store.choisirFrameworkParDefaut(QStringLiteral("fa2")); // inactive: no default left
        QVERIFY(!b.store.frameworkActif());
        QCOMPARE(b.store.etat().frameworks[1].majLe, majFb);
        QVERIFY(b.store.etat().frameworks[1].parDefaut);
        b.store.choisirFrameworkParDefaut(QStringLiteral("fa"));
        QCOMPARE(b.store.frameworkActif()->id, QStringLiteral("fa"));
        b.store.choisirFrameworkParDefaut(std::nullopt);
        QVERIFY(!b.store.frameworkActif());
        QCOMPARE(b.sauvegardesPlanifiees(), 3);
    }

    void suggestionsIgnorees()
    {
        Banc b;
        for (int i = 0; i < 301; ++i)
            b.store.ignorerFramework(QStringLiteral("e1|q%1").arg(i));
        QCOMPARE(b.store.etat().frameworkIgnorees.size(), 300);
        QCOMPARE(b.store.etat().frameworkIgnorees.first(), QStringLiteral("e1|q1"));
        b.reinitialiser();
        b.store.ignorerFramework(QStringLiteral("e1|q300"));
        b.store.ignorerFramework(QString());
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void questionAjoutee_data()
    {
        QTest::addColumn<QString>("framework");
        QTest::addColumn<QString>("etape");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("deja");
        QTest::addColumn<QString>("refus");
        QTest::newRow("vide") << "fa" << "e1" << "   " << 0 << "La question est vide.";
        QTest::newRow("méthode inconnue") << "fx" << "e1" << "Q ?" << 0 << "Cette étape n'existe plus dans le Framework.";
        QTest::newRow("étape inconnue") << "fa" << "e9" << "Q ?" << 0 << "Cette étape n'existe plus dans le Framework.";
        QTest::newRow("doublon") << "fa" << "e1" << "  QUEL  est   votre BUDGET ? " << 8
                                 << "Cette question est déjà dans l'étape « Découverte ».";
        QTest::newRow("pleine") << "fa" << "e1" << "Autre ?" << 8
                                << "L'étape « Découverte » a déjà 8 questions : retirez-en une d'abord.";
        QTest::newRow("septième puis huitième") << "fa" << "e1" << "Autre ?" << 7 << "";
    }

    void questionAjoutee()
    {
        QFETCH(QString, framework);
        QFETCH(QString, etape);
        QFETCH(QString, question);
        QFETCH(int, deja);
        QFETCH(QString, refus);
        Banc b;
        espace(b);
        b.etat([&](Etat &e) {
            QStringList &q = e.frameworks[0].etapes[0].questions;
            if (deja > 0)
                q.append(QStringLiteral("Quel est votre budget ?"));
            for (int i = 1; i < deja; ++i)
                q.append(QStringLiteral("Question %1 ?").arg(i));
        });
        const Etat avant = b.store.etat();
        try {
            const FrameworkVente f = b.store.ajouterQuestionEtape(framework, etape, question);
            QVERIFY2(refus.isEmpty(), "accepted a question it should refuse");
            QCOMPARE(f.etapes[0].questions.size(), deja + 1);
            QCOMPARE(f.etapes[0].questions.last(), question.trimmed());
        } catch (const ErreurStore &e) {
            QCOMPARE(e.message(), refus);
            QCOMPARE(b.store.etat(), avant);
            QCOMPARE(b.sauvegardesPlanifiees(), 0);
        }
    }

    void questionLongueCoupee()
    {
        Banc b;
        espace(b);
        const FrameworkVente f = b.store.ajouterQuestionEtape(QStringLiteral("fa"), QStringLiteral("e1"), QString(600, QLatin1Char('q')));
        QCOMPARE(f.etapes[0].questions.last().size(), 500);
    }

    void parcoursDeLOffre()
    {
        Banc b;
        espace(b);
        ParcoursArgumentaireSauve defaut;
        defaut.creeLe = QStringLiteral("defaut");
        ParcoursArgumentaireSauve deA;
        deA.creeLe = QStringLiteral("a");
        b.etat([&](Etat &e) {
            e.argumentaire = defaut;
            e.argumentairesOffres.insert(QStringLiteral("of_a"), deA);
            e.argumentairesOffres.insert(QStringLiteral("of_supprimee"), deA);
        });
        QCOMPARE(b.store.argumentaireDeLOffre(QStringLiteral("of_a"))->creeLe, QStringLiteral("a"));
        QCOMPARE(b.store.argumentaireDeLOffre(QStringLiteral("of_supprimee"))->creeLe, QStringLiteral("defaut"));
        QVERIFY(!b.store.argumentaireDeLOffre(QStringLiteral("of_b")));
    }
};

QTEST_GUILESS_MAIN(TstMethode)
#include "tst_methode.moc"
