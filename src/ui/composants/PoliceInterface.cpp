#include "ui/composants/PoliceInterface.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {
const QString nomInterface = QStringLiteral("Inter");

bool &disponible()
{
    static bool d = false;
    return d;
}
} // namespace

bool enregistrerPoliceInterface(const QString &dossier)
{
    static bool fait = false;
    if (!fait) {
        fait = true;
        const QDir d(dossier);
        for (const QFileInfo &f : d.entryInfoList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(f.filePath());
        disponible() = QFontDatabase::families().contains(nomInterface);
        if (disponible() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QFont f = QGuiApplication::font();
            f.setFamily(nomInterface);
            QGuiApplication::setFont(f);
        }
    }
    return disponible();
}

QString familleInterface()
{
    return disponible() ? nomInterface : QFont().family();
}
