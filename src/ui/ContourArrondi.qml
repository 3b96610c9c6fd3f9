import QtQuick
import Korvalis.Ui

// The rounded card contour put behind a view: a filled rounded rectangle, a
// 1-point border inside its edge (the strong border when raised) and the card
// shadows, cast by the shape only.
Item {
    id: contour
    property color couleurFond: Theme.surface
    property color couleurBord: Theme.filet
    property bool releve: false
    property real rayon: 14

    OmbreCarte {
        anchors.fill: parent
        forte: contour.releve
        rayonCoins: contour.rayon
    }
    Rectangle {
        anchors.fill: parent
        radius: contour.rayon
        color: contour.couleurFond
        border.width: 1
        border.color: contour.releve ? Theme.filetFort : contour.couleurBord
        Behavior on border.color { ColorAnimation { duration: Theme.dureeRapide; easing: Theme.courbeRapide } }
    }
}
