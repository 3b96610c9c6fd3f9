#include "platform/ContexteLancement.h"

#include <QFile>
#include <QLocale>

namespace ContexteLancement {

bool ouvertureSession(const QStringList &arguments)
{
    return arguments.mid(1).contains(argumentOuvertureSession);
}

std::optional<double> secondesDepuisDemarrageSysteme(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray premier = f.readLine(64).trimmed().split(' ').value(0);
    bool ok = false;
    const double secondes = QLocale::c().toDouble(QString::fromLatin1(premier), &ok);
    if (!ok || secondes < 0)
        return std::nullopt;
    return secondes;
}

} // namespace ContexteLancement
