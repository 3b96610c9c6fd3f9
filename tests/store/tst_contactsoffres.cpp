#include "BancStore.h"
#include "store/OperationsOffres.h"

#include <QTest>

using namespace bancStore;

namespace {

Contact fiche(const QString &id, const QString &email, const std::optional<QString> &offre)
{
    Contact c;
    c.id = id;
    c.prenom = QStringLiteral("Léa");
    c.email = email;
    c.offreId = offre;
    c.majLe = QStringLiteral("m");
    return c;
}

// Offers A (live) and B (archived); a profile of each and one of the default offer.
void espace(Banc &b)
{
    b.etat([](Etat &e) {
        e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\",\"archivee\":true}")};
        e.profilsClients = {lire<ProfilClient>("{\"id\":\"pa\",\"offreId\":\"of_a\"}"),
                            lire<ProfilClient>("{\"id\":\"pb\",\"offreId\":\"of_b\"}")};
        e.contacts = {fiche("c1", "Lea@Exemple.fr", QStringLiteral("of_a")),
                      fiche("c2", " lea@exemple.fr ", std::nullopt), fiche("c3", QString(), QStringLiteral("of_a"))};
    });
}

} // namespace

class TstContactsOffres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void deplacerUnContact_data()
    {
        QTest::addColumn<QString>("profil");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("offre");
        QTest::addColumn<QString>("profilApres");
        QTest::newRow("profil de l'ancienne offre") << "pa" << "of_b" << "of_b" << "";
        QTest::newRow("profil de l'offre visée") << "pb" << "of_b" << "of_b" << "pb";
        QTest::newRow("profil inconnu") << "p_perdu" << "of_b" << "of_b" << "p_perdu";
        QTest::newRow("offre inconnue : défaut") << "pa" << "of_x" << "" << "";
    }
    void deplacerUnContact()
    {
        QFETCH(QString, profil);
        QFETCH(QString, cible);
        QFETCH(QString, offre);
        QFETCH(QString, profilApres);
        Banc b;
        espace(b);
        b.etat([&](Etat &e) { e.contacts[0].profilClientId = profil; });
        const QString s = b.prochainTampon();
        b.store.deplacerContactVersOffre(QStringLiteral("c1"), cible);
        const Contact c = *b.store.contact(QStringLiteral("c1"));
        QCOMPARE(c.offreId.value_or(QString()), offre);
        QCOMPARE(c.profilClientId, profilApres);
        QCOMPARE(c.majLe, s);
    }

    void deplacerDansSaPropreOffre()
    {
        Banc b;
        espace(b);
        b.store.deplacerContactVersOffre(QStringLiteral("c1"), QStringLiteral(" of_a "));
        b.store.deplacerContactVersOffre(QStringLiteral("c_inconnu"), QStringLiteral("of_b"));
        QCOMPARE(b.store.contact(QStringLiteral("c1"))->majLe, QStringLiteral("m"));
        QCOMPARE(b.sauvegardesPlanifiees(), 2); // planned all the same
    }

    void suivreDansUneAutreOffre()
    {
        Banc b;
        espace(b);
        QStringList enrichis;
        b.voisins([&](VoisinsStore &v) { v.enrichirContacts = [&](const QStringList &ids, bool) { enrichis += ids; }; });
        // The sheet of the same e-mail, in other letter case, is found.
        QCOMPARE(b.store.suivreContactDansOffre(QStringLiteral("c1"), QString())->id, QStringLiteral("c2"));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QVERIFY(!b.store.suivreContactDansOffre(QStringLiteral("c9"), QString()));

        // Its own offer, or no e-mail: a new sheet.
        const std::optional<Contact> n = b.store.suivreContactDansOffre(QStringLiteral("c1"), QStringLiteral("of_a"));
        QVERIFY(n && n->id.startsWith(QStringLiteral("ct_")));
        QCOMPARE(n->offreId, QStringLiteral("of_a"));
        QCOMPARE(b.store.etat().contacts.last(), *n);
        QCOMPARE(enrichis, QStringList{n->id});
        const std::optional<Contact> sansEmail = b.store.suivreContactDansOffre(QStringLiteral("c3"), QStringLiteral("of_b"));
        QCOMPARE(sansEmail->offreId, QStringLiteral("of_b"));
        QCOMPARE(b.store.etat().contacts.size(), 5);
    }

    void copiePourUneAutreOffre()
    {
        Contact s = lire<Contact>(
            "{\"id\":\"c1\",\"prenom\":\"Léa\",\"nom\":\"Roy\",\"societe\":\"Roy SA\",\"tel\":\"06\",\"etape\":\"gagne\","
            "\"valeur\":5000,\"probabilite\":100,\"source\":\"salon\",\"tags\":[\"vip\"],\"notes\":\"n\","
            "\"profilClientId\":\"pa\",\"champs\":{\"budget\":\"10k\"},\"raisonPerte\":\"x\",\"issueLe\":\"d\","
            "\"relance\":{\"statut\":\"active\"},\"qualification\":[{\"cle\":\"budget\",\"valeur\":\"10k\"}],"
            "\"ficheEntreprise\":{\"contexte\":\"IA\",\"parIA\":[\"contexte\",\"secteur\",\"contexte\"],"
            "\"propositions\":{\"contexte\":\"a\",\"taille\":\"b\"},\"secteur\":\"BTP\","
            "\"signaux\":[{\"type\":\"levee\",\"texte\":\"t\",\"pourquoi\":\"car\"}]}}");
        const Contact c = operationsEtat::copiePourOffre(s, QStringLiteral(" * "), QStringLiteral("maintenant"));
        QCOMPARE(c.id, QString());
        QCOMPARE(c.nom, QStringLiteral("Roy"));
        QCOMPARE(c.tags, QStringList{"vip"});
        QCOMPARE(c.etape, QStringLiteral("nouveau"));
        QCOMPARE(c.valeur, 0.0);
        QCOMPARE(c.probabilite, 0.0);
        QVERIFY(c.profilClientId.isEmpty());
        QCOMPARE(c.champs, ChampsContact());
        QVERIFY(!c.relance && !c.qualification && !c.raisonPerte && !c.issueLe && !c.offreId);
        const FicheEntreprise &f = *c.ficheEntreprise;
        QVERIFY(f.contexte.isEmpty());
        QCOMPARE(f.parIA, QStringList{"secteur"});
        QCOMPARE(f.propositions.keys(), QStringList{"taille"});
        QCOMPARE(f.signaux[0].texte, QStringLiteral("t"));
        QVERIFY(f.signaux[0].pourquoi.isEmpty());
        QCOMPARE(f.secteur, QStringLiteral("BTP"));
        QCOMPARE(f.essaiAuto, QStringLiteral("maintenant"));
    }
};

QTEST_GUILESS_MAIN(TstContactsOffres)
#include "tst_contactsoffres.moc"
