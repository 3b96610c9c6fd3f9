// Start-up of the real application, offscreen, on a generated workspace of
// 5,000 contacts and 2,000 calls with their transcripts: the time from the
// program's entry to the first frame of the main window, to the end of the
// start-up sequence (the state is read by then), and to the first frame of
// the shell showing that state; and the longest time the window's event loop
// stood still between its first frame and the shell's (a frozen loading
// screen). Each measurement runs in a fresh process; the program prints every
// run and the medians.

#include "EtatGenere.h"
#include "app/Lanceur.h"
#include "app/KorvalisApp.h"
#include "app/shell/Racine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int nombreMesures = 5;

/// One start-up in this process: prints "premiere-image demarrage coque" in
/// milliseconds from the entry of main, then the longest freeze in milliseconds.
int mesurer(int argc, char *argv[], QElapsedTimer &depuisEntree)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalis"));
    QApplication::setOrganizationDomain(QStringLiteral("korvalis.io"));

    qint64 premiereImage = -1;
    qint64 demarrage = -1;
    qint64 coque = -1;
    // A timer of 5 ms that should fire every 5 ms: any longer gap is time the
    // event loop could not run.
    constexpr int pasVeille = 5;
    qint64 gel = 0;
    QElapsedTimer depuisVeille;
    QTimer veille;
    veille.setInterval(pasVeille);
    QObject::connect(&veille, &QTimer::timeout, [&] { gel = std::max(gel, depuisVeille.restart() - pasVeille); });
    Lanceur::Options options;
    options.instanceUnique = false;
    Lanceur lanceur(options);
    QObject::connect(&lanceur, &Lanceur::premiereImage, [&] {
        premiereImage = depuisEntree.elapsed();
        depuisVeille.start();
        veille.start();
    });
    QObject::connect(&lanceur, &Lanceur::demarre, [&] {
        demarrage = depuisEntree.elapsed();
        // The shell is built in this turn; its first frame is the next one.
        QQuickWindow *fenetre = lanceur.partages().application().fenetre();
        QObject::connect(
            fenetre, &QQuickWindow::frameSwapped, &application,
            [&] {
                coque = depuisEntree.elapsed();
                gel = std::max(gel, depuisVeille.elapsed() - pasVeille);
                veille.stop();
                QTimer::singleShot(0, &application, &QCoreApplication::quit);
            },
            Qt::SingleShotConnection);
        fenetre->requestUpdate();
    });
    if (const std::optional<int> sortie = lanceur.preparer())
        return *sortie;
    QTimer::singleShot(60'000, &application, [] { QCoreApplication::exit(2); });
    const int code = application.exec();
    if (lanceur.partages().racine().contenu() != QLatin1String("coque"))
        return 3;
    std::printf("%lld %lld %lld %lld\n", premiereImage, demarrage, coque, gel);
    return code;
}

double mediane(QList<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs.at(valeurs.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer depuisEntree;
    depuisEntree.start();
    if (argc > 1 && QByteArray(argv[1]) == "--une-mesure")
        return mesurer(argc, argv, depuisEntree);

    QCoreApplication outil(argc, argv);
    QTemporaryDir dossier;
    const QString donnees = dossier.filePath(QStringLiteral("donnees"));
    QDir().mkpath(donnees + QStringLiteral("/Korvalis"));
    QFile etat(donnees + QStringLiteral("/Korvalis/etat.json"));
    const QByteArray json = genererEtatJSON(5000, 2000, 60);
    if (!etat.open(QIODevice::WriteOnly) || etat.write(json) != json.size())
        return 1;
    etat.close();
    std::printf("État généré : 5 000 contacts, 2 000 appels, %.1f Mo\n", double(json.size()) / 1e6);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), donnees);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("config")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QList<double> images, demarrages, coques, gels;
    for (int i = 0; i < nombreMesures; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--une-mesure")});
        if (!p.waitForFinished(120'000) || p.exitCode() != 0) {
            std::fprintf(stderr, "Mesure %d en échec (code %d) : %s\n", i + 1, p.exitCode(),
                         p.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> champs = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        if (champs.size() != 4)
            return 1;
        images.append(champs.at(0).toDouble());
        demarrages.append(champs.at(1).toDouble());
        coques.append(champs.at(2).toDouble());
        gels.append(champs.at(3).toDouble());
        std::printf("Mesure %d : première image %s ms, démarrage fini %s ms, coque affichée %s ms, "
                    "plus long gel %s ms\n",
                    i + 1, champs.at(0).constData(), champs.at(1).constData(), champs.at(2).constData(),
                    champs.at(3).constData());
    }
    std::printf("Médianes : première image %.0f ms, démarrage fini %.0f ms, coque affichée %.0f ms, "
                "plus long gel %.0f ms\n",
                mediane(images), mediane(demarrages), mediane(coques), mediane(gels));
    return 0;
}
