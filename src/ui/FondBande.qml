import QtQuick
import Korvalis.Ui

// A card background with a coloured band along its top edge, the band
// following the two rounded top corners.
Item {
    id: fond
    property color couleurFond: Theme.surface
    property color bande: Theme.accent
    property real hauteur: 4
    property real rayon: 14

    Rectangle {
        anchors.fill: parent
        radius: fond.rayon
        color: fond.couleurFond
    }
    // The band: its rounded top follows the card, its bottom edge is straight.
    Item {
        visible: fond.hauteur > 0
        width: parent.width
        height: fond.hauteur
        clip: true
        Rectangle {
            width: parent.width
            height: Math.max(fond.hauteur, 2 * fond.rayon) + fond.rayon
            radius: fond.rayon
            color: fond.bande
        }
    }
}
