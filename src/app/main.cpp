#include "app/Lanceur.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // QApplication, not QGuiApplication: the status-area item's menu is a widget.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalis"));
    QApplication::setOrganizationDomain(QStringLiteral("korvalis.io"));
    QApplication::setApplicationVersion(QStringLiteral(KV_VERSION));

    Lanceur lanceur;
    if (const std::optional<int> sortie = lanceur.preparer())
        return *sortie;
    return application.exec();
}
