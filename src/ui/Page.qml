import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// The shell of a page: a width-limited content column with fixed margins,
// centred in a wide window, that scrolls vertically. The host says whether the
// page is embedded in another page, sits in a container that already scrolls
// and gives the margins, how wide that container is, and whether the help
// bubble floats over the bottom of the window.
Item {
    id: page
    property real largeurMax: 1180
    property real espacement: 24
    property bool defilement: true
    property bool bulleAide: false
    property bool integree: false
    property bool dansConteneur: false
    property real conteneur: 0
    /// The page's own content, stacked vertically.
    default property alias contenu: colonne.data

    CadrePage {
        id: cadre
        largeurMax: page.largeurMax
        defilement: page.defilement
        bulleAide: page.bulleAide
        integree: page.integree
        dansConteneur: page.dansConteneur
        conteneur: page.conteneur
        largeurDisponible: page.width
    }

    implicitWidth: largeurMax
    implicitHeight: colonne.implicitHeight + cadre.margeHaut + cadre.margeBas

    Flickable {
        id: defileur
        anchors.fill: parent
        interactive: cadre.defile
        clip: cadre.defile
        contentWidth: width
        contentHeight: colonne.implicitHeight + cadre.margeHaut + cadre.margeBas
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: cadre.defile ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: colonne
            x: cadre.xColonne + cadre.margeCote
            y: cadre.margeHaut
            width: Math.max(0, cadre.largeurColonne - 2 * cadre.margeCote)
            spacing: page.espacement
        }
    }
}
