import QtQuick
import Korvalis.App
import Korvalis.Ui

// The application shell: the sidebar, a one-point separator and the page
// column, which takes all the remaining room.
Item {
    id: coque

    Row {
        anchors.fill: parent

        BarreLateraleVue {
            id: barre
            width: 236
            height: parent.height
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.fondGris
        }
        EcranCourant {
            width: coque.width - barre.width - 1
            height: parent.height
            bulleAide: Racine.bulleAideVisible
        }
    }
}
