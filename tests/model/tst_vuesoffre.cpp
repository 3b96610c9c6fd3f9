#include "model/Etat.h"
#include "support/EnvironnementTest.h"
#include "support/Identifiants.h"

#include <QTest>

using kvtest::ids;

namespace {

std::optional<QString> opt(const char *t)
{
    return t ? std::optional<QString>(QString::fromUtf8(t)) : std::nullopt;
}

Contact contact(const char *id, const char *offreId, const char *email = "", const char *etape = "nouveau",
                bool test = false)
{
    Contact c;
    c.id = QString::fromUtf8(id);
    c.offreId = opt(offreId);
    c.email = QString::fromUtf8(email);
    c.etape = QString::fromUtf8(etape);
    if (test)
        c.test = true;
    return c;
}

// One active offer "of_a" (own language and form of address), one archived
// offer "of_z", and records in each of them, in the default offer and in a
// deleted offer ("nulle", which counts as the default one).
Etat etatMultiOffre()
{
    Etat e = Etat::initial();
    e.entreprise.nom = QStringLiteral("Lumen");
    e.reglages.langue = QStringLiteral("fr");
    e.reglages.methode = QStringLiteral("f1");
    OffreVente a;
    a.id = QStringLiteral("of_a");
    a.nomCourt = QStringLiteral("A");
    a.langue = QStringLiteral("en");
    a.registre = QStringLiteral("vous");
    a.entreprise.nom = QStringLiteral("Alpha");
    OffreVente z;
    z.id = QStringLiteral("of_z");
    z.nom = QStringLiteral("Zed");
    z.archivee = true;
    e.offres = {a, z};
    e.contacts = {contact("k1", nullptr, " Zoe@Mail.fr "), contact("k2", "of_a", "zoe@mail.fr"),
                  contact("k3", "nulle", "ZOE@mail.fr\n"), contact("k4", "of_a"),
                  contact("k5", "of_a", "t@x", "nouveau", true), contact("k6", "of_a", "", "gagne"),
                  contact("k7", " of_z ", "", "perdu")};
    for (const char *c : {"k1", "k2", "k7"}) {
        Interaction i;
        i.id = QStringLiteral("i_") + QString::fromUtf8(c);
        i.contactId = QString::fromUtf8(c);
        e.interactions.append(i);
    }
    for (auto [id, offre] : {std::pair{"a1", "of_a"}, {"a2", nullptr}, {"a3", "of_z"}}) {
        Appel ap;
        ap.id = QString::fromUtf8(id);
        ap.offreId = opt(offre);
        e.appels.append(ap);
    }
    ProfilClient p1, p2;
    p1.id = QStringLiteral("p1");
    p1.offreId = QStringLiteral("of_a");
    p2.id = QStringLiteral("p2");
    e.profilsClients = {p1, p2};
    ObjectionLib o1, o2;
    o1.id = QStringLiteral("o1");
    o2.id = QStringLiteral("o2");
    o2.offreId = QStringLiteral(" of_a");
    e.objections = {o1, o2};
    FrameworkVente f1, f2;
    f1.id = QStringLiteral("f1");
    f1.offreId = QStringLiteral("of_a");
    f2.id = QStringLiteral("f2");
    e.frameworks = {f1, f2};
    return e;
}

Contact contactDe(const Etat &e, const QString &id)
{
    for (const Contact &c : e.contacts) {
        if (c.id == id)
            return c;
    }
    qFatal("no contact %s", qPrintable(id));
}

} // namespace

class TstVuesOffre : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void fichesAutresOffres_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("defaut") << "k1" << QStringList{"k2"};
        QTest::newRow("offre") << "k2" << QStringList{"k1", "k3"};
        QTest::newRow("offre-supprimee-meme-que-defaut") << "k3" << QStringList{"k2"};
        QTest::newRow("sans-email") << "k4" << QStringList{};
    }
    void fichesAutresOffres()
    {
        QFETCH(QString, contact);
        QFETCH(QStringList, attendu);
        const Etat e = etatMultiOffre();
        QCOMPARE(ids(e.fichesAutresOffres(contactDe(e, contact))), attendu);
    }

    void nombreContactsOuverts_data()
    {
        QTest::addColumn<QString>("offre");
        QTest::addColumn<qsizetype>("attendu");
        QTest::newRow("offre") << " of_a " << qsizetype(2); // k5 is a test prospect, k6 is won
        QTest::newRow("defaut") << "" << qsizetype(2);
        QTest::newRow("inconnue") << "nulle" << qsizetype(0);
        QTest::newRow("archivee-perdu") << "of_z" << qsizetype(0);
    }
    void nombreContactsOuverts()
    {
        QFETCH(QString, offre);
        QFETCH(qsizetype, attendu);
        QCOMPARE(etatMultiOffre().nombreContactsOuverts(offre), attendu);
    }

    void filtrerRecherche_data()
    {
        QTest::addColumn<QString>("affichee");
        QTest::addColumn<bool>("offreActive");
        QTest::addColumn<QStringList>("resultats");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("gardes");
        QTest::addColumn<QString>("indice"); // "contact@offre", or "-"
        QTest::newRow("toutes") << "*" << true << QStringList{"k1", "k2"} << "zoe" << QStringList{"k1", "k2"}
                                << "-";
        QTest::newRow("sans-offre-active") << "of_a" << false << QStringList{"k1", "k2"} << "zoe"
                                           << QStringList{"k1", "k2"} << "-";
        QTest::newRow("garde-l-offre") << "of_a" << true << QStringList{"k1", "k2", "k5"} << "zoe"
                                       << QStringList{"k2", "k5"} << "-";
        QTest::newRow("indice-defaut") << "of_a" << true << QStringList{"k3", "k1"} << "zoe" << QStringList{}
                                       << "k3@";
        QTest::newRow("texte-blanc") << "of_a" << true << QStringList{"k3", "k1"} << " \n" << QStringList{} << "-";
        QTest::newRow("indice-saute-test") << "" << true << QStringList{"k5", "k2"} << "x" << QStringList{}
                                           << "k2@of_a";
        QTest::newRow("seulement-test") << "" << true << QStringList{"k5"} << "x" << QStringList{} << "-";
        QTest::newRow("aucun-resultat") << "" << true << QStringList{} << "x" << QStringList{} << "-";
    }
    void filtrerRecherche()
    {
        QFETCH(QString, affichee);
        QFETCH(bool, offreActive);
        QFETCH(QStringList, resultats);
        QFETCH(QString, texte);
        QFETCH(QStringList, gardes);
        QFETCH(QString, indice);
        Etat e = etatMultiOffre();
        e.reglages.offreAffichee = affichee;
        if (!offreActive)
            e.offres[0].archivee = true;
        QList<Contact> r;
        for (const QString &id : resultats)
            r.append(contactDe(e, id));
        const RechercheParOffre filtree = e.filtrerRecherche(r, texte);
        QCOMPARE(ids(filtree.contacts), gardes);
        const QString lu =
            filtree.indice ? filtree.indice->contact.id + '@' + filtree.indice->offre.id : QStringLiteral("-");
        QCOMPARE(lu, indice);
        if (filtree.indice)
            QCOMPARE(filtree.indice->offre, e.resumeOffre(filtree.indice->offre.id));
    }

    void pourUneOffre()
    {
        const Etat e = etatMultiOffre();
        const Etat vue = e.pourOffre(" of_a", false);
        QCOMPARE(vue.entreprise.nom, QStringLiteral("Alpha"));
        QCOMPARE(ids(vue.profilsClients), QStringList{"p1"});
        QCOMPARE(ids(vue.objections), QStringList{"o2"});
        QCOMPARE(ids(vue.frameworks), QStringList{"f1"});
        QCOMPARE(ids(vue.contacts), (QStringList{"k2", "k4", "k5", "k6"}));
        QCOMPARE(ids(vue.interactions), QStringList{"i_k2"});
        QCOMPARE(ids(vue.appels), QStringList{"a1"});
        QVERIFY(vue.offres.isEmpty());
        QCOMPARE(vue.reglages.langue, QStringLiteral("en"));
        QCOMPARE(vue.reglages.methode, QStringLiteral("f1"));
        // Everything else travels unchanged.
        Etat reste = vue;
        reste.entreprise = e.entreprise;
        reste.profilsClients = e.profilsClients;
        reste.objections = e.objections;
        reste.frameworks = e.frameworks;
        reste.contacts = e.contacts;
        reste.interactions = e.interactions;
        reste.appels = e.appels;
        reste.offres = e.offres;
        reste.reglages = e.reglages;
        QCOMPARE(reste, e);
    }

    void pourLOffreParDefaut()
    {
        const Etat e = etatMultiOffre();
        const Etat vue = e.pourOffre("nulle", false, {"k7", "a3"});
        QCOMPARE(vue.entreprise.nom, QStringLiteral("Lumen"));
        QCOMPARE(ids(vue.profilsClients), QStringList{"p2"});
        QCOMPARE(ids(vue.contacts), (QStringList{"k1", "k3", "k7"}));
        QCOMPARE(ids(vue.interactions), (QStringList{"i_k1", "i_k7"}));
        QCOMPARE(ids(vue.appels), (QStringList{"a2", "a3"}));
        QCOMPARE(vue.reglages.langue, QStringLiteral("fr"));
        QCOMPARE(vue.reglages.methode, QStringLiteral("aucune")); // f1 belongs to of_a
        QCOMPARE(vue, e.pourOffre("", false, {"k7", "a3"}));

        const Etat toutes = e.pourOffre("", true);
        QCOMPARE(toutes.contacts, e.contacts);
        QCOMPARE(toutes.interactions, e.interactions);
        QCOMPARE(toutes.appels, e.appels);
        QVERIFY(toutes.offres.isEmpty());

        Etat catalogue = e;
        catalogue.reglages.methode = QStringLiteral("spin"); // no framework has this id
        QCOMPARE(catalogue.pourOffre("", false).reglages.methode, QStringLiteral("spin"));
    }

    void sansOffreEtatInchange()
    {
        Etat e = Etat::initial();
        e.reglages.langue = QStringLiteral("fr");
        e.entreprise.offreParDefaut = ReperesOffre{"", "bleu", "en", {}};
        e.contacts = {contact("k1", nullptr)};
        QCOMPARE(e.pourOffre("", false), e);
        e.contacts.append(contact("k2", "nulle"));
        const Etat vue = e.pourOffre("", false);
        QCOMPARE(vue.reglages.langue, QStringLiteral("en"));
        QCOMPARE(ids(vue.contacts), (QStringList{"k1", "k2"}));
    }

    void contexteMoteur_data()
    {
        QTest::addColumn<bool>("offreActive");
        QTest::addColumn<QString>("registreDefaut"); // "-" for no markers
        QTest::addColumn<QString>("offre");
        QTest::addColumn<bool>("avecAutres");
        QTest::addColumn<QString>("attendu"); // "-" for none
        QTest::newRow("sans-offre-sans-registre") << false << "-" << "" << true << "-";
        QTest::newRow("sans-offre-registre") << false << "tu" << "" << true << R"({"registre":"tu"})";
        QTest::newRow("sans-offre-offre-archivee") << false << "tu" << "of_z" << true << "-";
        QTest::newRow("offre-avec-autres")
            << true << "-" << " of_a" << true
            << R"({"autres":["Lumen"],"id":"of_a","nom":"A","noms":{"":"Lumen","of_a":"A","of_z":"Zed"},"registre":"vous"})";
        QTest::newRow("offre-seule") << true << "-" << "of_a" << false
                                     << R"({"autres":[],"id":"of_a","nom":"A","noms":{"of_a":"A"},"registre":"vous"})";
        QTest::newRow("defaut-avec-autres")
            << true << "tu" << "nulle" << true
            << R"({"autres":["A"],"id":"","nom":"Lumen","noms":{"":"Lumen","of_a":"A","of_z":"Zed"},"registre":"tu"})";
        QTest::newRow("archivee-seule") << true << "-" << "of_z" << false
                                        << R"({"autres":[],"id":"of_z","nom":"Zed","noms":{"of_z":"Zed"}})";
    }
    void contexteMoteur()
    {
        QFETCH(bool, offreActive);
        QFETCH(QString, registreDefaut);
        QFETCH(QString, offre);
        QFETCH(bool, avecAutres);
        QFETCH(QString, attendu);
        Etat e = etatMultiOffre();
        if (!offreActive)
            e.offres[0].archivee = true;
        if (registreDefaut != "-")
            e.entreprise.offreParDefaut = ReperesOffre{"", "bleu", {}, registreDefaut};
        const std::optional<JSONValeur> contexte = e.contexteOffreMoteur(offre, avecAutres);
        QCOMPARE(contexte ? contexte->texteJSON() : QStringLiteral("-"), attendu);
    }
};

QTEST_GUILESS_MAIN(TstVuesOffre)
#include "tst_vuesoffre.moc"
