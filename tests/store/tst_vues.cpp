#include "BancStore.h"
#include "support/Identifiants.h"

#include <QTest>

using namespace bancStore;
using kvtest::ids;

namespace {

Contact contact(const QString &id, const QString &prenom, const QString &nom, const QString &majLe,
                const std::optional<QString> &offre = std::nullopt)
{
    Contact c;
    c.id = id;
    c.prenom = prenom;
    c.nom = nom;
    c.majLe = majLe;
    c.offreId = offre;
    return c;
}

Appel appel(const QString &id, const std::optional<QString> &contactId, const QString &debut,
            const std::optional<QString> &offre = std::nullopt)
{
    Appel a;
    a.id = id;
    a.contactId = contactId;
    a.debut = debut;
    a.offreId = offre;
    return a;
}

// Offers A (live) and B (archived); a test prospect; a practice call "a_essai".
void espace(Banc &b)
{
    b.voisins([](VoisinsStore &v) { v.appelsEssai = [] { return QSet<QString>{QStringLiteral("a_essai")}; }; });
    b.etat([](Etat &e) {
        e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\",\"archivee\":true}")};
        Contact test = contact("c_test", "Test", "Prospect", "1");
        test.test = true;
        e.contacts = {contact("c1", "Ana", "A", "1", QStringLiteral("of_a")), test,
                      contact("c2", "Bob", "B", "1", QStringLiteral("of_b")), contact("c3", "Cy", "C", "1"),
                      contact("c4", "Di", "D", "1", QStringLiteral("of_perdue"))};
        e.appels = {appel("a1", QStringLiteral("c1"), "2026-01-02", QStringLiteral("of_a")),
                    appel("a_test", QStringLiteral("c_test"), "2026-01-03"), appel("a_sans", std::nullopt, "2026-01-01"),
                    appel("a_essai", QStringLiteral("c1"), "2026-01-04", QStringLiteral("of_a"))};
    });
}

} // namespace

class TstVues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void horsTest()
    {
        Banc b;
        espace(b);
        QCOMPARE(ids(b.store.contactsHorsTest()), (QStringList{"c1", "c2", "c3", "c4"}));
        QCOMPARE(ids(b.store.appelsHorsTest()), (QStringList{"a1", "a_sans"}));
        QCOMPARE(ids(b.store.appelsDuContact(QStringLiteral("c1"))), (QStringList{"a_essai", "a1"}));
        QVERIFY(b.store.appelsDuContact(QString()).isEmpty());
    }

    void parOffre_data()
    {
        QTest::addColumn<QString>("affichee");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("contactsActifs");
        QTest::addColumn<QStringList>("appelsActifs");
        QTest::addColumn<QStringList>("contactsAffiches");
        QTest::newRow("offre A") << "of_a" << "" << QStringList{"c1"} << QStringList{"a1"} << QStringList{"c1"};
        QTest::newRow("toutes, config A") << "*" << "of_a" << QStringList{"c1", "c2", "c3", "c4"}
                                          << QStringList{"a1", "a_sans"} << QStringList{"c1"};
        QTest::newRow("toutes, config archivée") << "*" << "of_b" << QStringList{"c1", "c2", "c3", "c4"}
                                                 << QStringList{"a1", "a_sans"} << QStringList{"c3", "c4"};
        QTest::newRow("offre archivée affichée") << "of_b" << "" << QStringList{"c3", "c4"} << QStringList{"a_sans"}
                                                 << QStringList{"c3", "c4"};
    }
    void parOffre()
    {
        QFETCH(QString, affichee);
        QFETCH(QString, config);
        QFETCH(QStringList, contactsActifs);
        QFETCH(QStringList, appelsActifs);
        QFETCH(QStringList, contactsAffiches);
        Banc b;
        espace(b);
        b.etat([&](Etat &e) {
            e.reglages.offreAffichee = affichee;
            e.reglages.offreConfig = config;
        });
        QCOMPARE(ids(b.store.contactsOffreActive()), contactsActifs);
        QCOMPARE(ids(b.store.appelsOffreActive()), appelsActifs);
        QCOMPARE(ids(b.store.contactsOffreAffichee()), contactsAffiches);
    }

    void sansOffre()
    {
        Banc b;
        b.etat([](Etat &e) { e.contacts = {contact("c1", "A", "A", "1", QStringLiteral("of_x")), contact("c2", "B", "B", "1")}; });
        QCOMPARE(ids(b.store.contactsOffreActive()), (QStringList{"c1", "c2"}));
        QCOMPARE(ids(b.store.contactsOffreAffichee()), (QStringList{"c1", "c2"}));
    }

    void recherche_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("trouves");
        QTest::newRow("vide : les plus récents") << "  " << QStringList{"c3", "c2", "c1", "c4", "c5"};
        QTest::newRow("prénom sans accent, en capitales") << "HELENE" << QStringList{"c1"};
        QTest::newRow("début du nom") << "dur" << QStringList{"c1"};
        QTest::newRow("société, puis nom contenu, puis ailleurs") << "martin"
                                                                  << QStringList{"c2", "c3", "c4", "c5"};
        QTest::newRow("apostrophe courbe") << "d\u2019arc" << QStringList{"c3"};
        QTest::newRow("quatre chiffres du téléphone") << "4567" << QStringList{"c2"};
        QTest::newRow("trois chiffres ne suffisent pas") << "456" << QStringList{};
        QTest::newRow("plusieurs mots") << "jeanne arc" << QStringList{"c3"};
    }
    void recherche()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, trouves);
        Banc b;
        b.etat([](Etat &e) {
            Contact c1 = contact("c1", "Hélène", "Durand", "2026-01-02");
            Contact c2 = contact("c2", "Paul", "Roux", "2026-01-04");
            c2.societe = QStringLiteral("Martin SA");
            c2.tel = QStringLiteral("01 23 45 67 89");
            Contact c3 = contact("c3", "Jeanne", "d'Arc Martinez", "2026-01-05");
            Contact c4 = contact("c4", "Zoé", "Zed", "2026-01-01");
            c4.email = QStringLiteral("zoe@martin.fr");
            Contact c5 = contact("c5", "Yves", "Y", "2025-12-01");
            c5.poste = QStringLiteral("Chef chez Martin");
            e.contacts = {c1, c2, c3, c4, c5};
        });
        QCOMPARE(ids(b.store.contactsCorrespondants(texte)), trouves);
    }

    void historiqueDUnContact()
    {
        Banc b;
        b.etat([](Etat &e) {
            e.interactions = {lire<Interaction>("{\"id\":\"i1\",\"contactId\":\"c1\",\"date\":\"2026-01-01\"}"),
                              lire<Interaction>("{\"id\":\"i2\",\"contactId\":\"c2\",\"date\":\"2026-01-05\"}"),
                              lire<Interaction>("{\"id\":\"i3\",\"contactId\":\"c1\",\"date\":\"2026-01-03\"}")};
        });
        QCOMPARE(ids(b.store.interactionsDuContact(QStringLiteral("c1"))), (QStringList{"i3", "i1"}));
    }

    void retraitDUneTacheDeReunion()
    {
        Banc b;
        b.etat([](Etat &e) {
            e.tachesReunion = {lire<TacheReunion>("{\"id\":\"t1\",\"texte\":\"premier\"}"),
                               lire<TacheReunion>("{\"id\":\"t2\"}"),
                               lire<TacheReunion>("{\"id\":\"t1\",\"texte\":\"second\"}")};
        });
        QVERIFY(!b.store.retirerTacheReunion(QStringLiteral("t9")));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QCOMPARE(b.store.retirerTacheReunion(QStringLiteral("t1"))->texte, QStringLiteral("premier"));
        QCOMPARE(ids(b.store.etat().tachesReunion), QStringList{"t2"});
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }
};

QTEST_GUILESS_MAIN(TstVues)
#include "tst_vues.moc"
