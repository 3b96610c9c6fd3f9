#include "support/EnvironnementTest.h"
#include "ui/Theme.h"
#include "ui/composants/CarteRendezVousModele.h"

#include <QTest>

// The rules of the meeting card: brief state, attendee caption, running and
// over, video links.
class TstRendezVous : public QObject
{
    Q_OBJECT

    static QList<InviteRendezVous> invites(int n)
    {
        QList<InviteRendezVous> l;
        for (int i = 0; i < n; ++i)
            l.append({QString(), QStringLiteral("i%1@acme.fr").arg(i)});
        return l;
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void etatsDuBrief_data()
    {
        QTest::addColumn<bool>("enGeneration");
        QTest::addColumn<bool>("enregistre");
        QTest::addColumn<bool>("erreur");
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<bool>("proposer");
        QTest::addColumn<bool>("contact");
        QTest::addColumn<int>("etat");
        QTest::newRow("en génération malgré un brief") << true << true << false << false << false << true << int(EtatBriefRendezVous::EnPreparation);
        QTest::newRow("erreur sans brief") << false << false << true << false << true << true << int(EtatBriefRendezVous::Erreur);
        QTest::newRow("erreur masquée par un brief") << false << true << true << false << false << true << int(EtatBriefRendezVous::Pret);
        QTest::newRow("à préparer") << false << false << false << false << true << true << int(EtatBriefRendezVous::APreparer);
        QTest::newRow("sans contact") << false << false << false << false << true << false << int(EtatBriefRendezVous::Aucun);
        QTest::newRow("non proposé") << false << false << false << false << false << true << int(EtatBriefRendezVous::Aucun);
        QTest::newRow("à refaire") << false << true << false << true << false << true << int(EtatBriefRendezVous::ARefaire);
    }
    void etatsDuBrief()
    {
        QFETCH(bool, enGeneration);
        QFETCH(bool, enregistre);
        QFETCH(bool, erreur);
        QFETCH(bool, modifie);
        QFETCH(bool, proposer);
        QFETCH(bool, contact);
        QFETCH(int, etat);
        SituationBrief s;
        s.enGeneration = enGeneration;
        s.enregistre = enregistre;
        if (erreur)
            s.erreur = QStringLiteral("Le calendrier ne répond pas.");
        s.modifieDepuis = modifie;
        QCOMPARE(int(CarteRendezVous::etatBrief(s, proposer, contact)), etat);
        s.modifieDepuis = false;
        s.depasse = modifie;
        QCOMPARE(int(CarteRendezVous::etatBrief(s, proposer, contact)), etat);
    }

    void legendes()
    {
        RendezVousCarte e;
        e.interne = true;
        e.invitesExterieurs = invites(3);
        QCOMPARE(CarteRendezVous::legendeInvites(e, std::nullopt), QStringLiteral("Réunion interne"));
        e.interne = false;
        e.invite = InviteRendezVous{QString(), QStringLiteral("paul@acme.fr")};
        e.invitesExterieurs = invites(1);
        QCOMPARE(CarteRendezVous::legendeInvites(e, std::nullopt), QStringLiteral("Contact inconnu · paul@acme.fr"));

        Contact c;
        c.id = QStringLiteral("c1");
        c.prenom = QStringLiteral("Léa");
        c.nom = QStringLiteral("Roux");
        c.societe = QStringLiteral("Acme");
        e.invitesExterieurs = invites(4);
        QCOMPARE(CarteRendezVous::legendeInvites(e, c), QStringLiteral("Léa Roux · Acme et 3 autres invités"));
        e.invitesExterieurs = invites(1);
        QCOMPARE(CarteRendezVous::legendeInvites(e, c), QStringLiteral("Léa Roux · Acme"));
        // Matched by domain: the guest who was invited, with the company.
        e.parDomaine = true;
        e.contactId = c.id;
        e.invite = InviteRendezVous{QStringLiteral("Paul Martin"), QStringLiteral("paul@acme.fr")};
        QCOMPARE(CarteRendezVous::legendeInvites(e, c), QStringLiteral("Paul Martin · Acme"));
    }

    void enCoursEtTermine()
    {
        RendezVousCarte e;
        e.debut = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        const QDateTime a1059(QDate(2026, 3, 2), QTime(10, 59));
        const QDateTime a1100(QDate(2026, 3, 2), QTime(11, 0));
        QVERIFY(CarteRendezVous::enCours(e, a1059));
        QVERIFY(!CarteRendezVous::termine(e, a1059));
        QVERIFY(!CarteRendezVous::enCours(e, a1100));
        QVERIFY(CarteRendezVous::termine(e, a1100));
        e.fin = QDateTime(QDate(2026, 3, 2), QTime(10, 30));
        QVERIFY(CarteRendezVous::termine(e, a1059));
    }

    void carte()
    {
        CarteRendezVousModele m;
        m.setProperty("maintenant", QDateTime(QDate(2026, 3, 2), QTime(10, 59)));
        m.setEvenement({{"titre", ""},
                        {"debut", QDateTime(QDate(2026, 3, 2), QTime(10, 0))},
                        {"lienVisio", "https://visio.exemple.fr/a"},
                        {"contactId", "c1"}});
        QCOMPARE(m.titre(), QStringLiteral("Rendez-vous sans titre"));
        QVERIFY(m.enCours());
        QCOMPARE(m.jour(), QString()); // today
        QCOMPARE(m.debut(), QStringLiteral("10:00"));
        QCOMPARE(m.fin(), QString());
        QVERIFY(m.avecVisio());
        // No contact: the grey bar and a grey caption; an offer's colour wins.
        QCOMPARE(m.accent(), QColor(0xD9, 0xDE, 0xE7));
        m.setProperty("couleurOffre", QColor("#0E9F6E"));
        QCOMPARE(m.accent(), QColor("#0E9F6E"));
        m.setProperty("couleurOffre", QColor());
        m.setContactVariant(QVariantMap{{"id", "c1"}, {"prenom", "Léa"}, {"etape", "gagne"}});
        QCOMPARE(m.accent(), Theme::teinteGagne().vif());
        QCOMPARE(m.legende(), QStringLiteral("Léa"));
        // At 11:00 it is over: no join button.
        m.setProperty("maintenant", QDateTime(QDate(2026, 3, 2), QTime(11, 0)));
        QVERIFY(m.termine());
        QVERIFY(!m.avecVisio());
        // Tomorrow, all day: the day above "Journée", no end.
        m.setEvenement({{"debut", QDateTime(QDate(2026, 3, 3), QTime(0, 0))},
                        {"fin", QDateTime(QDate(2026, 3, 4), QTime(0, 0))},
                        {"journeeEntiere", true}});
        QVERIFY(!m.jour().isEmpty());
        QCOMPARE(m.debut(), QStringLiteral("Journée"));
        QCOMPARE(m.fin(), QString());
    }

    void liensEtSource()
    {
        QVERIFY(CarteRendezVous::lienWeb("https://meet.exemple.com/abc-defg"));
        QVERIFY(CarteRendezVous::lienWeb("http://visio.exemple.fr/salle"));
        QVERIFY(!CarteRendezVous::lienWeb("javascript:alert(1)"));
        QVERIFY(!CarteRendezVous::lienWeb("tel:+33123456789"));
        QVERIFY(!CarteRendezVous::lienWeb(""));
        RendezVousCarte e;
        e.fournisseur = QStringLiteral("microsoft");
        QCOMPARE(CarteRendezVous::aideSource(e), QStringLiteral("Rendez-vous de Outlook"));
        e.agenda = QStringLiteral("Équipe");
        QCOMPARE(CarteRendezVous::aideSource(e), QStringLiteral("Rendez-vous de Équipe"));
    }
};

QTEST_GUILESS_MAIN(TstRendezVous)
#include "tst_rendezvous.moc"
