#include "app/navigation/VuesPages.h"

namespace VuesPages {

QUrl vueParDefaut()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvalis/App/qml/PageAVenir.qml"));
}

const QList<Ligne> &lignes()
{
    // One row per page built by its area, e.g.
    // {Ecran::Cas::Appels, QUrl("qrc:/qt/qml/Korvalis/Call/AppelsVue.qml")}.
    static const QList<Ligne> table = {
        // Only the account's deletion exists of the settings so far.
        {Ecran::Cas::Reglages, QUrl(QStringLiteral("qrc:/qt/qml/Korvalis/App/qml/ReglagesVue.qml"))},
    };
    return table;
}

QUrl vue(Ecran::Cas cas)
{
    for (const Ligne &ligne : lignes()) {
        if (ligne.cas == cas)
            return ligne.vue;
    }
    return vueParDefaut();
}

} // namespace VuesPages
