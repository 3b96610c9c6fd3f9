#include "ui/Polices.h"

#include "ui/Theme.h"
#include "ui/composants/PoliceInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>

namespace {

const QString nomLourd = QStringLiteral("Nexa-Heavy");
const QString nomLeger = QStringLiteral("Nexa-ExtraLight");

struct Roles
{
    std::optional<FacePolice> lourde;
    std::optional<FacePolice> legere;
};

Roles &roles()
{
    static Roles r;
    return r;
}

/// The family and weight of one font file, once it is registered.
std::optional<FacePolice> enregistrerFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray donnees = fichier.readAll();
    const int id = QFontDatabase::addApplicationFontFromData(donnees);
    if (id < 0)
        return std::nullopt;
    const QStringList familles = QFontDatabase::applicationFontFamilies(id);
    if (familles.isEmpty())
        return std::nullopt;
    // The weight class of the OS/2 table (100 to 900), which is also the
    // scale of QFont::Weight.
    const QByteArray os2 = QRawFont(donnees, 12).fontTable("OS/2");
    QFont::Weight poids = QFont::Normal;
    if (os2.size() >= 6) {
        const int classe = (quint8(os2[4]) << 8) | quint8(os2[5]);
        if (classe >= 1 && classe <= 1000)
            poids = QFont::Weight(classe);
    }
    return FacePolice{familles.first(), poids};
}

} // namespace

bool enregistrerPolices(const QString &dossier)
{
    enregistrerPoliceInterface(dossier + QStringLiteral("/Interface"));
    Roles &r = roles();
    if (r.lourde && r.legere)
        return false;
    const QStringList familles = QFontDatabase::families();
    if (familles.contains(nomLourd) && familles.contains(nomLeger)) {
        r.lourde = FacePolice{nomLourd, QFont::Normal};
        r.legere = FacePolice{nomLeger, QFont::Normal};
        return false;
    }
    const QDir d(dossier);
    if (!d.exists())
        return false;
    for (const QFileInfo &f : d.entryInfoList(QDir::Files)) {
        const QString extension = f.suffix().toLower();
        if (extension != QLatin1String("ttf") && extension != QLatin1String("otf"))
            continue;
        const std::optional<FacePolice> face = enregistrerFichier(f.filePath());
        if (!face)
            continue;
        if (f.completeBaseName() == nomLourd)
            r.lourde = face;
        else if (f.completeBaseName() == nomLeger)
            r.legere = face;
    }
    Q_EMIT Theme::partage()->policesChangees();
    return true;
}

FacePolice faceNexaHeavy()
{
    return roles().lourde.value_or(FacePolice{nomLourd, QFont::Normal});
}

FacePolice faceNexaExtraLight()
{
    return roles().legere.value_or(FacePolice{nomLeger, QFont::Normal});
}
