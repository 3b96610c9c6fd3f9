#include "platform/ReglesArrierePlan.h"

#include "ground/LangueApp.h"

#include <QCoreApplication>

namespace ReglesArrierePlan {

using Genre = EntreeMenu::Genre;

QString EntreeMenu::titre() const
{
    switch (genre) {
    case Genre::Ouvrir:
        return QCoreApplication::translate("ReglesArrierePlan", "Ouvrir Korvalis");
    case Genre::NouvelAppel:
        //: Barre des menus
        //% "Nouvel appel"
        return LangueApp::texteParCle(QT_TRID_NOOP("menu.nouvelAppel"), QStringLiteral("Nouvel appel"));
    case Genre::RendezVous:
        return texte;
    case Genre::Reglages:
        return QCoreApplication::translate("ReglesArrierePlan", "Réglages…");
    case Genre::Quitter:
        return QCoreApplication::translate("ReglesArrierePlan", "Quitter Korvalis");
    case Genre::Separateur:
        break;
    }
    return {};
}

QString EntreeMenu::cle() const
{
    switch (genre) {
    case Genre::Ouvrir:
        return QStringLiteral("ouvrir");
    case Genre::NouvelAppel:
        return QStringLiteral("nouvel-appel");
    case Genre::RendezVous:
        return QStringLiteral("rendez-vous");
    case Genre::Reglages:
        return QStringLiteral("reglages");
    case Genre::Quitter:
        return QStringLiteral("quitter");
    case Genre::Separateur:
        break;
    }
    return {};
}

QString EntreeMenu::icone() const
{
    switch (genre) {
    case Genre::NouvelAppel:
        return QStringLiteral("call-start");
    case Genre::RendezVous:
        return QStringLiteral("x-office-calendar");
    default:
        return {};
    }
}

QString EntreeMenu::raccourci() const
{
    switch (genre) {
    case Genre::Reglages:
        return QStringLiteral("Ctrl+,");
    case Genre::Quitter:
        return QStringLiteral("Ctrl+Q");
    default:
        return {};
    }
}

QList<EntreeMenu> entrees(const std::optional<QString> &prochain)
{
    QList<EntreeMenu> liste{{Genre::Ouvrir, {}}, {Genre::NouvelAppel, {}}};
    if (prochain)
        liste << EntreeMenu{Genre::Separateur, {}} << EntreeMenu{Genre::RendezVous, *prochain};
    liste << EntreeMenu{Genre::Separateur, {}} << EntreeMenu{Genre::Reglages, {}}
          << EntreeMenu{Genre::Separateur, {}} << EntreeMenu{Genre::Quitter, {}};
    return liste;
}

} // namespace ReglesArrierePlan
