import QtQuick
import QtQuick.Templates as T
import Korvalis.Ui

// The help bubble of every control (the attached ToolTip): a small dark
// rounded label under the control, centred on it, kept inside the window,
// wrapping past 280 points.
T.ToolTip {
    id: bulle

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + 6 : 0
    margins: 8
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5
    implicitWidth: Math.min(280, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.reduireAnimations ? 0 : 120 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.reduireAnimations ? 0 : 80 }
    }

    contentItem: Text {
        text: bulle.text
        font: Theme.police(12)
        color: "white"
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: 6
        color: Theme.encre
        opacity: 0.92
    }
}
