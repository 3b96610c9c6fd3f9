import QtQuick
import Korvalis.Ui

// Grey skeleton lines in place of a text that is not there yet: full lines
// alternate with lines 28 points shorter, and the last one stops 90 points short.
Column {
    id: squelette
    property int lignes: 3
    property real hauteur: 10

    ModeleAvatar { id: regle }

    spacing: 9
    width: parent ? parent.width : 300

    Repeater {
        model: Math.max(squelette.lignes, 1)
        delegate: Rectangle {
            required property int index
            width: Math.max(0, squelette.width - regle.retraitSquelette(index, squelette.lignes))
            height: squelette.hauteur
            radius: height / 2
            color: Theme.fondDoux
        }
    }
}
