import QtQuick
import Korvalis.Ui

// A pill of a fill colour with an outline `epaisseur` points wide, for the
// background of outlined pills.
Rectangle {
    id: capsule
    property color contour: Theme.filet
    property color remplissage: Theme.surface
    property real epaisseur: 1

    radius: height / 2
    color: contour
    Rectangle {
        anchors.fill: parent
        anchors.margins: capsule.epaisseur
        radius: height / 2
        color: capsule.remplissage
    }
}
