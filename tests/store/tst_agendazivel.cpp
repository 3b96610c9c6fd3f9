#include "BancStore.h"
#include "support/Identifiants.h"
#include "store/OperationsEtat.h"

#include <QFile>
#include <QTest>

using namespace bancStore;
using kvtest::ids;

namespace {

BriefAgenda brief(const QString &id, const QString &fournisseur, const QString &evenement, const QString &contact,
                  const std::optional<QString> &offre = std::nullopt)
{
    BriefAgenda b;
    b.id = id;
    b.fournisseur = fournisseur;
    b.evenementId = evenement;
    b.contactId = contact;
    b.offre = offre;
    return b;
}

QStringList lignes(int n, int depuis = 0)
{
    QStringList r;
    for (int i = depuis; i < depuis + n; ++i)
        r.append(QStringLiteral("ligne %1").arg(i));
    return r;
}

} // namespace

class TstAgendaZivel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Briefs ----

    void briefRemplaceCeuxQuIlSupplante()
    {
        Banc b;
        b.etat([](Etat &e) {
            e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}")};
            e.contacts = {lire<Contact>("{\"id\":\"ct_1\",\"offreId\":\"of_a\"}")};
            e.briefsAgenda = {brief("b_evt", "google", "e1", "ct_2"), brief("b_autre_fournisseur", "microsoft", "e1", "ct_2"),
                              brief("b_sans_evt_a", "google", "", "ct_1"), // offer of its contact: of_a
                              brief("b_sans_evt_defaut", "google", "", "ct_1", QStringLiteral("")),
                              brief("b_evt_ct1", "google", "e9", "ct_1")};
        });
        // An event brief: same event at the same provider, and the contact's
        // event-less brief of the same offer (" of_a " counts as of_a).
        b.store.enregistrerBriefAgenda(brief("nouveau", "google", "e1", "ct_1", QStringLiteral(" of_a ")));
        QCOMPARE(ids(b.store.etat().briefsAgenda),
                 (QStringList{"b_autre_fournisseur", "b_sans_evt_defaut", "b_evt_ct1", "nouveau"}));
        // An event-less brief keeps the contact's event briefs.
        b.store.enregistrerBriefAgenda(brief("sans", "google", "", "ct_1", QStringLiteral("")));
        QCOMPARE(ids(b.store.etat().briefsAgenda), (QStringList{"b_autre_fournisseur", "b_evt_ct1", "nouveau", "sans"}));

        b.reinitialiser();
        b.store.enregistrerBriefAgenda(brief("", "google", "", "ct_1"));
        b.store.supprimerBriefAgenda(QStringLiteral("inconnu"));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        b.store.supprimerBriefAgenda(QStringLiteral("sans"));
        QCOMPARE(b.store.etat().briefsAgenda.size(), 3);
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
    }

    void purgeDesBriefs()
    {
        Banc b;
        const QDateTime moment(QDate(2026, 5, 17), QTime(12, 0), Qt::UTC);
        b.etat([](Etat &e) {
            auto daté = [](const char *id, const char *evt, const char *debut, const char *creeLe) {
                BriefAgenda r = brief(QString::fromLatin1(id), QStringLiteral("google"), QString::fromLatin1(evt), QString());
                r.debut = QString::fromLatin1(debut);
                r.creeLe = QString::fromLatin1(creeLe);
                return r;
            };
            e.briefsAgenda = {daté("juste7j", "e", "2026-05-10T12:00:00Z", ""),
                              daté("7jPlus1s", "e", "2026-05-10T11:59:59Z", "2026-05-17T00:00:00Z"),
                              daté("sansEvtVieux", "", "2026-05-16T12:00:00Z", "2026-05-01T00:00:00Z"),
                              daté("illisible", "e", "demain", "2026-05-16T00:00:00Z"),
                              daté("recent", "", "", "2026-05-16T00:00:00.000Z")};
        });
        QCOMPARE(b.store.purgerBriefsAgenda(moment), 3);
        QCOMPARE(ids(b.store.etat().briefsAgenda), (QStringList{"juste7j", "recent"}));
        b.reinitialiser();
        QCOMPARE(b.store.purgerBriefsAgenda(moment), 0);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void choixDeRendezVous()
    {
        Etat e;
        auto choix = [](const char *cle, const char *type, const char *but, const char *debut) {
            return ChoixRendezVous{QString::fromLatin1(cle), QString::fromLatin1(type), QString::fromLatin1(but),
                                   QString::fromLatin1(debut)};
        };
        e.choixRendezVous = {choix("g.1", "decouverte", "", "2026-05-20T10:00:00Z"),
                             choix("g.vieux", "demo", "", "2026-05-01"),
                             choix("g.sansdate", "demo", "", ""),
                             choix("g.2", "demo", "", " 2026-05-21T10:00:00Z ")};
        const QDateTime limite(QDate(2026, 5, 10), QTime(8, 0), Qt::UTC);
        operationsEtat::fusionnerChoixRendezVous(e, choix("g.1", "", "   ", "2026-05-20T10:00:00Z"), limite);
        QCOMPARE(e.choixRendezVous.size(), 2); // cleared, and the old meeting dropped
        QCOMPARE(e.choixRendezVous[0].cle, QStringLiteral("g.sansdate"));
        operationsEtat::fusionnerChoixRendezVous(e, choix("g.3", "", "Signer", "2026-05-22"), limite);
        QCOMPARE(e.choixRendezVous.last().but, QStringLiteral("Signer"));

        Banc b;
        b.etat([&](Etat &x) { x.choixRendezVous = e.choixRendezVous; });
        QCOMPARE(b.store.choixRendezVous(QStringLiteral("g.3"))->but, QStringLiteral("Signer"));
        QVERIFY(!b.store.choixRendezVous(QString()));
        QVERIFY(!b.store.choixRendezVous(std::nullopt));
    }

    // ---- Assistant ----

    void memoireParOffre()
    {
        Banc b;
        b.etat([](Etat &e) { e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}")}; });
        QStringList donnees = lignes(35);
        donnees[3] = QStringLiteral("   ");
        donnees[10] = QString();
        b.store.enregistrerMemoireZivel(donnees, QStringLiteral("of_a"));
        QStringList attendu = lignes(35);
        attendu.removeAt(10);
        attendu.removeAt(3);
        attendu = attendu.mid(3);
        QCOMPARE(b.store.memoireZivel(QStringLiteral(" of_a ")), attendu);
        QVERIFY(b.store.memoireZivel().isEmpty());
        QCOMPARE(b.sauvegardesPlanifiees(), 1);
        b.store.enregistrerMemoireZivel(attendu, QStringLiteral("of_a"));
        QCOMPARE(b.sauvegardesPlanifiees(), 1); // same memory: no save

        b.store.enregistrerMemoireZivel({}, QStringLiteral("of_a"));
        QVERIFY(!b.store.etat().zivelMemoireOffres.contains(QStringLiteral("of_a")));
        b.store.enregistrerMemoireZivel({QStringLiteral("w")});
        QVERIFY(b.store.memoireZivel(QStringLiteral("of_a")).isEmpty()); // not the workspace's
        b.store.enregistrerMemoireZivel({QStringLiteral("z")}, QStringLiteral("of_inconnue"));
        QCOMPARE(b.store.etat().zivelMemoire, QStringList{QStringLiteral("z")});
    }

    void conversations()
    {
        Banc b;
        const QString s0 = b.prochainTampon();
        const ConversationZivel c = b.store.enregistrerConversationZivel(ConversationZivel());
        QVERIFY(c.id.startsWith(QStringLiteral("cz_")));
        QCOMPARE(c.id.size(), 15);
        QCOMPARE(c.creeLe, s0);
        for (int i = 0; i < 49; ++i)
            b.store.enregistrerConversationZivel(ConversationZivel());
        // Saving an existing one keeps its place and creation, renews majLe.
        const QString s = b.prochainTampon();
        ConversationZivel relue = b.store.enregistrerConversationZivel(c);
        QCOMPARE(b.store.etat().zivelConversations[0].id, c.id);
        QCOMPARE(relue.creeLe, s0);
        QCOMPARE(relue.majLe, s);
        // A 51st drops the oldest majLe, and the list is then newest first.
        const QString plusAncienne = b.store.etat().zivelConversations[1].id;
        const ConversationZivel derniere = b.store.enregistrerConversationZivel(ConversationZivel());
        QCOMPARE(b.store.etat().zivelConversations.size(), 50);
        QVERIFY(!b.store.conversationZivel(plusAncienne));
        QCOMPARE(b.store.etat().zivelConversations[0].id, derniere.id);

        b.store.renommerConversationZivel(c.id, QStringLiteral("  ") + QString(100, QLatin1Char('t')));
        QCOMPARE(b.store.conversationZivel(c.id)->titre, QString(80, QLatin1Char('t')));
        QCOMPARE(b.store.conversationZivel(c.id)->majLe, s); // the rename does not stamp
        b.reinitialiser();
        b.store.renommerConversationZivel(c.id, QStringLiteral("  \n"));
        b.store.renommerConversationZivel(QStringLiteral("cz_inconnue"), QStringLiteral("x"));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    // ---- Objectives, history entries, tasks, start configuration ----

    void insertionOuMiseAJour()
    {
        Banc b;
        const QString s0 = b.prochainTampon();
        Interaction i = b.store.ajouterInteraction(Interaction());
        QVERIFY(QRegularExpression(QStringLiteral("^in_[a-z0-9]{12}$")).match(i.id).hasMatch());
        QCOMPARE(i.creeLe, s0);
        QCOMPARE(i.majLe, s0);
        b.store.ajouterInteraction(Interaction());
        i.titre = QStringLiteral("revu");
        const QString s1 = b.prochainTampon();
        b.store.ajouterInteraction(i);
        QCOMPARE(b.store.etat().interactions.size(), 2);
        QCOMPARE(b.store.etat().interactions[0].titre, QStringLiteral("revu"));
        QCOMPARE(b.store.etat().interactions[0].creeLe, s0);
        QCOMPARE(b.store.etat().interactions[0].majLe, s1);

        ObjectifLocal o = b.store.ajouterObjectif(ObjectifLocal());
        QVERIFY(o.id.startsWith(QStringLiteral("ob_")));
        o.cible = 9;
        b.store.ajouterObjectif(o);
        QCOMPARE(b.store.etat().objectifs.size(), 1);
        QCOMPARE(b.store.etat().objectifs[0].cible, 9.0);
    }

    void tachesDeReunion()
    {
        Banc b;
        TacheReunion t1{QStringLiteral("tr_1"), QStringLiteral("ap_1"), QStringLiteral("Envoyer")};
        b.etat([&](Etat &e) { e.tachesReunion = {t1}; });
        TacheReunion autreT1 = t1;
        autreT1.texte = QStringLiteral("changée");
        b.store.ajouterTachesReunion({autreT1, TacheReunion{}});
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QCOMPARE(b.store.etat().tachesReunion[0].texte, QStringLiteral("Envoyer"));
        TacheReunion t2{QStringLiteral("tr_2"), QString(), QStringLiteral("B")};
        TacheReunion t3{QStringLiteral("tr_3"), QString(), QStringLiteral("C")};
        b.store.ajouterTachesReunion({t3, autreT1, t2});
        QCOMPARE(b.store.etat().tachesReunion, (QList<TacheReunion>{t1, t3, t2}));
    }

    void configurationDepartEcriteAussitot()
    {
        Banc b;
        ConfigurationDepart c;
        c.methode = QStringLiteral("bant");
        b.store.enregistrerConfigurationDepart(c);
        QVERIFY(!b.store.modifie());
        QCOMPARE(Etat::lire([&] { QFile f(b.chemin); f.open(QIODevice::ReadOnly); return f.readAll(); }())->configurationDepart, c);
        QFile::remove(b.chemin);
        b.store.enregistrerConfigurationDepart(c); // the same: nothing written
        QVERIFY(!QFile::exists(b.chemin));
        c.revoir = !c.revoir;
        b.store.enregistrerConfigurationDepart(c);
        QVERIFY(QFile::exists(b.chemin));
        b.store.enregistrerConfigurationDepart(std::nullopt);
        QVERIFY(!b.store.etat().configurationDepart);
        QVERIFY(!b.store.modifie());
    }
};

QTEST_GUILESS_MAIN(TstAgendaZivel)
#include "tst_agendazivel.moc"
