import QtQuick
import Korvalis.Ui

// The live dot of a running call: green with a halo that keeps growing out of
// it and fading; amber and still while paused.
Item {
    id: point
    property bool pause: false
    property real taille: 8
    property bool pulse: false

    implicitWidth: taille
    implicitHeight: taille
    Component.onCompleted: if (!pause) pulse = true

    Rectangle {
        id: halo
        visible: !point.pause
        anchors.fill: parent
        radius: width / 2
        color: Theme.vert
        opacity: 0.45
        SequentialAnimation {
            running: point.pulse && !point.pause && !Theme.reduireAnimations
            loops: Animation.Infinite
            ParallelAnimation {
                NumberAnimation { target: halo; property: "scale"; from: 1; to: 2.6; duration: 1800; easing: Theme.easeOut }
                NumberAnimation { target: halo; property: "opacity"; from: 0.45; to: 0; duration: 1800; easing: Theme.easeOut }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: point.pause ? Theme.ambre : Theme.vert
    }
}
