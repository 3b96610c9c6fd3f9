import QtQuick
import Korvalis.Ui

// A small turning progress indicator, in place of a button's label while its request runs.
Item {
    id: indicateur
    property color couleur: Theme.texte2
    property real taille: 14

    implicitWidth: taille
    implicitHeight: taille

    Item {
        id: roue
        anchors.fill: parent
        Repeater {
            model: 8
            Rectangle {
                required property int index
                x: (indicateur.taille - width) / 2
                y: 0
                width: Math.max(1.5, indicateur.taille / 8)
                height: indicateur.taille * 0.28
                radius: width / 2
                color: indicateur.couleur
                opacity: 0.25 + 0.75 * (index / 7)
                transform: Rotation {
                    origin.x: width / 2
                    origin.y: indicateur.taille / 2
                    angle: index * 45
                }
            }
        }
        RotationAnimator on rotation {
            running: indicateur.visible && !Theme.reduireAnimations
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
