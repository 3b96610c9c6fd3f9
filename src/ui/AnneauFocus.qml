import QtQuick
import Korvalis.Ui

// The ring that shows which control holds the keyboard focus, drawn around
// its parent when the focus came from the keyboard (Tab, Shift+Tab).
Rectangle {
    id: anneau
    /// The control whose focus the ring shows.
    property Item cible: parent
    /// Corner radius of the control; the ring follows it 3 points out.
    property real rayon: 8
    property bool montre: cible !== null && (cible.visualFocus !== undefined ? cible.visualFocus : cible.activeFocus)

    anchors.fill: parent
    anchors.margins: -3
    radius: rayon + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    visible: montre
    z: 100
}
