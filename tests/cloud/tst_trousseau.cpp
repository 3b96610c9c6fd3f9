// The session store in the system's secret store: a real Secret Service
// (gnome-keyring) on a private D-Bus session that this test starts, so the
// user's own keyring is never touched; and the same store without any secret
// service, which keeps the session in memory and writes nothing to disk.

#include "cloud/TrousseauSession.h"
#include "support/ServiceSecretsLocal.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

SessionAuth sessionDe(const QString &id)
{
    UtilisateurAuth u;
    u.id = id;
    u.email = id + QStringLiteral("@exemple.fr");
    u.emailConfirme = true;
    u.metadonnees = JSONValeur::objet({{"prenom", "Ana"}});
    u.facteurs = QList<FacteurMFA>{{QStringLiteral("f1"), QStringLiteral("totp"), QStringLiteral("verified"), std::nullopt}};
    return {QStringLiteral("acces-") + id, QStringLiteral("rafraich-") + id,
            QDateTime::fromMSecsSinceEpoch(1770000000123, Qt::UTC), u};
}

/// Every file under a folder holding the given text.
QStringList fichiersContenant(const QString &dossier, const QByteArray &texte)
{
    QStringList trouves;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texte))
            trouves << f.fileName();
    }
    return trouves;
}

} // namespace

class TestTrousseau : public QObject
{
    Q_OBJECT

public:
    kvtest::ServiceSecretsLocal secrets;
    bool pret = false;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sessionsParCompte();
    void verificateursEnAttente();
    void migrationDeLAncienneSession();
    void sansServiceDeSecretsRienSurLeDisque();
};

void TestTrousseau::initTestCase()
{
    // The service is ready once a first write and read go through.
    const QString erreur = secrets.demarrer([] {
        TrousseauSession essai(QStringLiteral("io.korvalis.test.pret"));
        essai.ecrire(QStringLiteral("x"), QByteArray("1"));
        return essai.lire(QStringLiteral("x")).has_value() && essai.secretsDisponibles();
    });
    if (!erreur.isEmpty())
        QFAIL(qPrintable(erreur));
    pret = true;
}

void TestTrousseau::cleanupTestCase() {}

void TestTrousseau::sessionsParCompte()
{
    TrousseauSession t;
    const SessionAuth a = sessionDe(QStringLiteral("compte-a"));
    const SessionAuth b = sessionDe(QStringLiteral("compte-b"));
    t.enregistrerCourante(a);
    t.enregistrerCourante(b);
    QVERIFY(t.secretsDisponibles());
    QCOMPARE(t.courant(), std::optional(QStringLiteral("compte-b")));
    // A second store on the same service (the next run) reads them back.
    TrousseauSession relu;
    QVERIFY(!relu.sessionCourante());
    relu.definirCourant(QStringLiteral("compte-a"));
    QCOMPARE(relu.sessionCourante(), std::optional(a));
    QCOMPARE(relu.session(QStringLiteral("compte-b")), std::optional(b));
    // Removing the current session leaves the other account's.
    relu.enregistrerCourante(std::nullopt);
    QVERIFY(!relu.session(QStringLiteral("compte-a")));
    QCOMPARE(relu.courant(), std::optional(QStringLiteral("compte-a")));
    QCOMPARE(relu.session(QStringLiteral("compte-b")), std::optional(b));
    // An empty id is never stored as current.
    SessionAuth vide = a;
    vide.utilisateur.id.clear();
    relu.enregistrerCourante(vide);
    QCOMPARE(relu.courant(), std::optional(QStringLiteral("compte-a")));
    // A stored item that lacks a required key reads as absent.
    relu.ecrire(QStringLiteral("session.compte-c"), QByteArray(R"({"accessToken":"x","refreshToken":"y","utilisateur":{}})"));
    QVERIFY(!relu.session(QStringLiteral("compte-c")));
    // Nothing of it lies in clear in the test's home.
    QVERIFY(fichiersContenant(secrets.racine(), "rafraich-compte-b").isEmpty());
}

void TestTrousseau::verificateursEnAttente()
{
    TrousseauSession t;
    const PKCEEnAttente e{QStringLiteral("verif-email"), QStringLiteral("signup"), QStringLiteral("a@b.fr"), std::nullopt};
    const PKCEEnAttente g{QStringLiteral("verif-google"), QStringLiteral("google"), QString(),
                          QDateTime::fromMSecsSinceEpoch(1770000000500, Qt::UTC)};
    t.poserPKCE(e);
    t.poserPKCEOAuth(g);
    TrousseauSession relu;
    QCOMPARE(relu.pkceEnAttente(), std::optional(e));
    QCOMPARE(relu.pkceOAuthEnAttente(), std::optional(g));
    relu.poserPKCEOAuth(std::nullopt);
    QVERIFY(!t.pkceOAuthEnAttente());
    QCOMPARE(t.pkceEnAttente(), std::optional(e));
}

void TestTrousseau::migrationDeLAncienneSession()
{
    TrousseauSession t(QStringLiteral("io.korvalis.test.migration"));
    QVERIFY(!t.migrerAncienneSession());
    const SessionAuth a = sessionDe(QStringLiteral("ancien"));
    t.ecrire(QStringLiteral("session"), a.donneesStockees());
    QCOMPARE(t.migrerAncienneSession(), std::optional(QStringLiteral("ancien")));
    QVERIFY(!t.lire(QStringLiteral("session")));
    QCOMPARE(t.session(QStringLiteral("ancien")), std::optional(a));
    // An item already under the account's name is kept as it is.
    const SessionAuth plusRecente = sessionDe(QStringLiteral("ancien"));
    t.ecrire(QStringLiteral("session"), QByteArray(R"({"pas":"une session"})"));
    QVERIFY(!t.migrerAncienneSession());
    QVERIFY(t.lire(QStringLiteral("session"))); // unreadable: left where it was
    QCOMPARE(t.session(QStringLiteral("ancien")), std::optional(plusRecente));
}

void TestTrousseau::sansServiceDeSecretsRienSurLeDisque()
{
    // A bus address where nothing listens: no secret service.
    const QByteArray avant = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + secrets.racine() + QStringLiteral("/aucun-bus"));
    env.insert(QStringLiteral("KV_TROUSSEAU_ENFANT"), QStringLiteral("1"));
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(enfant.waitForFinished(60000));
    const QByteArray sortie = enfant.readAll();
    QVERIFY2(enfant.exitCode() == 0, sortie.constData());
    QCOMPARE(sortie.count("Aucun trousseau de secrets disponible"), 1);
    QVERIFY(!sortie.contains("rafraich-sans-trousseau"));
    QVERIFY(fichiersContenant(secrets.racine(), "rafraich-sans-trousseau").isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", avant);
}

/// The child run of the last test: the store without any secret service.
static int enfantSansTrousseau()
{
    TrousseauSession t;
    const SessionAuth s = sessionDe(QStringLiteral("sans-trousseau"));
    t.enregistrerCourante(s);
    t.poserPKCE(PKCEEnAttente{QStringLiteral("v"), QStringLiteral("signup"), QStringLiteral("a@b.fr"), std::nullopt});
    if (t.secretsDisponibles())
        return 2;
    if (t.sessionCourante() != std::optional(s) || !t.pkceEnAttente())
        return 3;
    TrousseauSession autre;
    if (autre.session(QStringLiteral("sans-trousseau")))
        return 4; // memory only: nothing survives the object
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KV_TROUSSEAU_ENFANT"))
        return enfantSansTrousseau();
    TestTrousseau t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_trousseau.moc"
