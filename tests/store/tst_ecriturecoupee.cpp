// The state file must always read back whole, whatever moment the process is
// killed during a save. A child process writes large states in a loop; the
// test kills it while it writes and reads the file back.

#include "store/EcrivainEtat.h"
#include "support/EnvironnementTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

Etat grandEtat(int generation)
{
    Etat e;
    e.migrationProfils = QString::number(generation);
    QStringList lignes;
    for (int i = 0; i < 40000; ++i)
        lignes.append(QStringLiteral("Ligne de mémoire numéro %1 de la génération %2").arg(i).arg(generation));
    e.zivelMemoire = lignes;
    return e;
}

int ecrireSansFin(const QString &chemin)
{
    for (int generation = 1;; ++generation) {
        const QString erreur = EcrivainEtat::ecrireFichier(grandEtat(generation), chemin);
        if (!erreur.isEmpty())
            return 2;
        std::printf("ecrit %d\n", generation);
        std::fflush(stdout);
    }
}

} // namespace

class TstEcritureCoupee : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void processusTueEnPleineEcriture()
    {
        kvtest::DossierTemporaire dossier;
        const QString chemin = dossier.fichier(QStringLiteral("etat.json"));
        for (int essai = 1; essai <= 4; ++essai) {
            QProcess enfant;
            enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ecrivain"), chemin});
            QVERIFY(enfant.waitForStarted());
            // Let it complete a few writes, then kill it while it writes the next.
            int ecrits = 0;
            while (ecrits < essai) {
                QVERIFY(enfant.waitForReadyRead(60000));
                while (enfant.canReadLine())
                    ecrits += enfant.readLine().startsWith("ecrit") ? 1 : 0;
            }
            enfant.kill();
            enfant.waitForFinished();

            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const std::optional<Etat> relu = Etat::lire(f.readAll());
            QVERIFY2(relu, "the state file does not read back whole");
            const int generation = relu->migrationProfils.toInt();
            QVERIFY(generation >= 1);
            QCOMPARE(*relu, grandEtat(generation));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--ecrivain") == 0) {
        QCoreApplication app(argc, argv);
        return ecrireSansFin(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstEcritureCoupee test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ecriturecoupee.moc"
