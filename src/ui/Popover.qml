import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// A small popover under the control that opens it, its arrow on the control's
// bottom edge, or beside it, its arrow on the control's trailing edge.
// Clicking elsewhere or pressing Escape closes it.
Popup {
    id: popover
    property real largeurMin: 0
    /// Opens beside the control (to its right) rather than under it.
    property bool aCote: false
    /// Where the arrow points along the leading edge, when beside.
    property real hauteurFleche: 22

    x: parent ? (aCote ? parent.width + 9 : Math.round((parent.width - width) / 2)) : 0
    y: parent ? (aCote ? 0 : parent.height + 9) : 0
    padding: 0
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.reduireAnimations ? 0 : 120; easing: Theme.easeOut }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.reduireAnimations ? 0 : 100; easing: Theme.easeOut }
    }

    background: Item {
        implicitWidth: popover.largeurMin
        OmbrePortee {
            anchors.fill: parent
            anchors.margins: -marge
            couleur: Qt.rgba(0.039, 0.078, 0.235, 0.14)
            rayon: 18
            decalageY: 8
            rayonCoins: 12
        }
        Rectangle {
            id: fond
            anchors.fill: parent
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.filet
        }
        // The arrow, pointing at the control.
        Rectangle {
            width: 12
            height: 12
            rotation: 45
            x: popover.aCote ? -6 : Math.round(parent.width / 2 - width / 2)
            y: popover.aCote ? Math.round(popover.hauteurFleche - height / 2) : -6
            color: Theme.surface
            border.width: 1
            border.color: Theme.filet
            z: -1
        }
        Rectangle {
            width: popover.aCote ? 8 : 16
            height: popover.aCote ? 16 : 8
            x: popover.aCote ? 1 : Math.round(parent.width / 2 - width / 2)
            y: popover.aCote ? Math.round(popover.hauteurFleche - height / 2) : 1
            color: Theme.surface
        }
    }
}
