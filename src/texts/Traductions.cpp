#include "texts/Traductions.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

struct Installees
{
    std::unique_ptr<QTranslator> textes;
    std::unique_ptr<QTranslator> cles;
};

Installees &installees()
{
    static Installees i;
    return i;
}

std::unique_ptr<QTranslator> charger(const QString &fichier)
{
    auto traducteur = std::make_unique<QTranslator>();
    if (!traducteur->load(fichier) || !QCoreApplication::installTranslator(traducteur.get()))
        return nullptr;
    return traducteur;
}

} // namespace

namespace Traductions {

QString fichierTextes()
{
    return QStringLiteral(":/traductions/korvalis_en.qm");
}

QString fichierCles()
{
    return QStringLiteral(":/traductions/korvalis_en_cles.qm");
}

bool anglaisInstalle()
{
    return installees().textes != nullptr;
}

void appliquer(bool anglais)
{
    Installees &i = installees();
    if (anglais == anglaisInstalle())
        return;
    if (!anglais) {
        if (QCoreApplication::instance()) {
            QCoreApplication::removeTranslator(i.textes.get());
            QCoreApplication::removeTranslator(i.cles.get());
        }
        i = {};
        return;
    }
    // Without an application object no translator can be installed: the
    // labels stay French, as they would with a missing file.
    if (!QCoreApplication::instance())
        return;
    i.textes = charger(fichierTextes());
    i.cles = charger(fichierCles());
}

} // namespace Traductions
