#include "BancStore.h"
#include "store/FichiersEspace.h"
#include "store/OperationsEtat.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace bancStore;

namespace {

Appel appel(const char *json)
{
    return lire<Appel>(json);
}

QStringList ids(const QList<Appel> &l)
{
    QStringList r;
    for (const Appel &a : l)
        r.append(a.id);
    return r;
}

void enregistrement(const QString &dossierEspace, const QString &id)
{
    QDir().mkpath(fichiersEspace::dossierEnregistrements(dossierEspace));
    QFile f(fichiersEspace::dossierEnregistrements(dossierEspace) + QLatin1Char('/') + id + QStringLiteral(".mp4"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("mp4");
}

bool enregistrementPresent(const QString &dossierEspace, const QString &id)
{
    return QFile::exists(fichiersEspace::dossierEnregistrements(dossierEspace) + QLatin1Char('/') + id + QStringLiteral(".mp4"));
}

const QDateTime juillet(QDate(2026, 7, 15), QTime(12, 0)); // local time

void appelsAnciens(Banc &b)
{
    b.etat([](Etat &e) {
        e.appels = {appel("{\"id\":\"ap_11h\",\"statut\":\"analyse\",\"debut\":\"2026-04-15T09:00:00Z\"}"),
                    appel("{\"id\":\"ap_13h\",\"statut\":\"analyse\",\"debut\":\"2026-04-15T11:00:00Z\"}"),
                    appel("{\"id\":\"ap_en_cours\",\"statut\":\"en_cours\",\"debut\":\"2026-01-01\"}"),
                    appel("{\"id\":\"ap_cree\",\"debut\":\"\",\"creeLe\":\"2026-02-01T00:00:00.000Z\"}"),
                    appel("{\"id\":\"ap_illisible\",\"debut\":\"hier\",\"creeLe\":\"\"}"),
                    appel("{\"id\":\"ap_jour\",\"debut\":\"2026-04-14\"}")};
        e.interactions = {lire<Interaction>("{\"id\":\"in_1\",\"appelId\":\"ap_11h\"}")};
    });
}

} // namespace

class TstConservation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void selectionDeLaPurge()
    {
        Banc b;
        appelsAnciens(b);
        // TZ=Europe/Paris: 09:00Z is 11:00 local, 11:00Z is 13:00 local.
        QCOMPARE(ids(b.store.appelsAPurger(3, juillet)), (QStringList{"ap_11h", "ap_cree", "ap_jour"}));
    }

    void purgeEcritPuisSupprimeLesEnregistrements()
    {
        Banc b;
        appelsAnciens(b);
        QCOMPARE(b.store.appliquerConservation(std::nullopt, juillet), 0);
        QCOMPARE(b.store.appliquerConservation(0, juillet), 0);
        QVERIFY(!QFile::exists(b.chemin));

        const QString espace = b.dossier.chemin();
        enregistrement(espace, QStringLiteral("ap_11h"));
        enregistrement(espace, QStringLiteral("ap_13h"));
        QCOMPARE(b.store.appliquerConservation(3, juillet), 3);
        QVERIFY(!b.store.modifie());
        QFile f(b.chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Etat ecrit = *Etat::lire(f.readAll());
        QCOMPARE(ids(ecrit.appels), (QStringList{"ap_13h", "ap_en_cours", "ap_illisible"}));
        QCOMPARE(ecrit.interactions.size(), 1); // only the calls go
        QVERIFY(!enregistrementPresent(espace, QStringLiteral("ap_11h")));
        QVERIFY(enregistrementPresent(espace, QStringLiteral("ap_13h")));
    }

    void ecritureEchoueeRienNEstSupprime()
    {
        Banc b;
        appelsAnciens(b);
        const QString espace = b.dossier.chemin();
        enregistrement(espace, QStringLiteral("ap_11h"));
        // A folder where the state file should be: every write fails.
        QVERIFY(QDir().mkpath(b.chemin));
        QCOMPARE(b.store.appliquerConservation(3, juillet), 3);
        QVERIFY(b.store.modifie());
        QVERIFY(b.store.erreurSauvegarde().startsWith(QStringLiteral("Sauvegarde impossible : ")));
        QVERIFY(enregistrementPresent(espace, QStringLiteral("ap_11h")));
        b.store.supprimerAppel(QStringLiteral("ap_13h"));
        QVERIFY(enregistrementPresent(espace, QStringLiteral("ap_11h")));

        // Once a state without those calls is on disk, the recording goes.
        QVERIFY(QDir(b.chemin).removeRecursively());
        b.store.modifier([](Etat &e) { e.migrationProfils = QStringLiteral("x"); });
        b.store.sauvegarder(false);
        b.store.sauvegarderMaintenant();
        QTRY_VERIFY(!enregistrementPresent(espace, QStringLiteral("ap_11h")));
        QVERIFY(b.store.erreurSauvegarde().isEmpty());
    }

    void suppressionDUnAppelEtDeSesDependances()
    {
        Banc b;
        b.etat([](Etat &e) {
            e.appels = {appel("{\"id\":\"ap_c\",\"contactId\":\"ct_c\",\"debut\":\"2026-05-10T00:00:00+02:00\"}"),
                        appel("{\"id\":\"ap_sans\",\"debut\":\"2026-05-10\"}")};
            e.interactions = {lire<Interaction>("{\"id\":\"in_1\",\"appelId\":\"ap_c\"}"),
                              lire<Interaction>("{\"id\":\"in_2\",\"appelId\":\"ap_sans\"}"),
                              lire<Interaction>("{\"id\":\"in_3\"}")};
            e.zivelConversations = {lire<ConversationZivel>("{\"id\":\"cz_1\",\"appelId\":\"ap_sans\"}"),
                                    lire<ConversationZivel>("{\"id\":\"cz_2\"}")};
            e.briefsAgenda = {lire<BriefAgenda>("{\"id\":\"avant\",\"contactId\":\"ct_c\",\"creeLe\":\"2026-05-09T12:00:00Z\"}"),
                              lire<BriefAgenda>("{\"id\":\"meme_jour\",\"contactId\":\"ct_c\",\"creeLe\":\"2026-05-10\"}"),
                              lire<BriefAgenda>("{\"id\":\"sans_date\",\"contactId\":\"ct_c\",\"creeLe\":\"\"}"),
                              lire<BriefAgenda>("{\"id\":\"autre\",\"contactId\":\"ct_d\",\"creeLe\":\"2026-06-01\"}")};
        });
        const QString espace = b.dossier.chemin();
        enregistrement(espace, QStringLiteral("ap_c"));
        b.store.supprimerAppel(QStringLiteral("ap_c"));
        QVERIFY(!enregistrementPresent(espace, QStringLiteral("ap_c")));
        const Etat &e = b.store.etat();
        QCOMPARE(ids(e.appels), QStringList{"ap_sans"});
        QCOMPARE(e.interactions.size(), 2);
        QCOMPARE(e.briefsAgenda.size(), 2);
        QCOMPARE(e.briefsAgenda[0].id, QStringLiteral("avant"));
        QCOMPARE(e.briefsAgenda[1].id, QStringLiteral("autre"));

        // A call without contact removes no brief, but its conversations and entries.
        b.store.supprimerAppel(QStringLiteral("ap_sans"));
        QCOMPARE(b.store.etat().briefsAgenda.size(), 2);
        QCOMPARE(b.store.etat().zivelConversations.size(), 1);
        QCOMPARE(b.store.etat().interactions.size(), 1);
        QVERIFY(QFile::exists(b.chemin)); // written at once

        // Hostile identifiers never reach a file outside the recordings.
        QFile garde(espace + QStringLiteral("/.mp4"));
        QVERIFY(garde.open(QIODevice::WriteOnly));
        garde.close();
        b.store.supprimerAppel(QStringLiteral(".."));
        b.store.supprimerAppel(QStringLiteral(""));
        QVERIFY(QFile::exists(espace + QStringLiteral("/.mp4")));
    }

    void retraitDUnContact()
    {
        Etat e;
        e.contacts = {lire<Contact>("{\"id\":\"ct_1\"}"), lire<Contact>("{\"id\":\"ct_2\"}")};
        e.appels = {appel("{\"id\":\"ap_1\",\"contactId\":\"ct_1\"}")};
        e.interactions = {lire<Interaction>("{\"id\":\"in_1\",\"contactId\":\"ct_1\"}")};
        e.briefsAgenda = {lire<BriefAgenda>("{\"id\":\"b\",\"contactId\":\"ct_1\"}")};
        Etat sansAppels = e;
        operationsEtat::retirerContact(sansAppels, QStringLiteral("ct_1"), {});
        QCOMPARE(sansAppels.contacts.size(), 1);
        QCOMPARE(sansAppels.appels.size(), 1);
        QVERIFY(sansAppels.interactions.isEmpty() && sansAppels.briefsAgenda.isEmpty());
        operationsEtat::retirerContact(e, QStringLiteral("ct_1"), {QStringLiteral("ap_1")});
        QVERIFY(e.appels.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstConservation)
#include "tst_conservation.moc"
