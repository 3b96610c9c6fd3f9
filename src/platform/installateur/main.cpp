// Installs the desktop launcher of the Korvalis program given as argument and
// makes it the handler of korvalis2 links.

#include "platform/InstallationBureau.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage : korvalis-bureau <chemin du programme korvalis>\n");
        return 2;
    }
    const QString executable = QFileInfo(arguments.at(1)).absoluteFilePath();
    const QString dossier = InstallationBureau::dossierParDefaut();
    if (const auto erreur = InstallationBureau::installerLanceur(dossier, executable)) {
        std::fprintf(stderr, "%s\n", qPrintable(erreur->message));
        return 1;
    }
    // Both tools come with desktop-file-utils and xdg-utils; without them the
    // desktop finds the launcher at its next scan.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        QProcess::execute(QStringLiteral("update-desktop-database"), {dossier});
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        QProcess::execute(QStringLiteral("xdg-mime"),
                          {QStringLiteral("default"), InstallationBureau::nomFichier,
                           QStringLiteral("x-scheme-handler/korvalis2")});
    std::printf("Lanceur installé : %s/%s\n", qPrintable(dossier), qPrintable(InstallationBureau::nomFichier));
    return 0;
}
