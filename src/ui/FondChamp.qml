import QtQuick
import Korvalis.Ui

// The box every field is drawn in: a white rounded box, its border accent
// while focused and red in error, and a soft halo around it while focused
// (pale red when the focused field is in error). The halo and border follow
// the focus with a short ease-out; a change of error alone is immediate.
Item {
    id: fond
    /// The field holds the keyboard focus (for the choice menu: its list is open).
    property bool actif: false
    property bool erreur: false

    Rectangle {
        id: halo
        anchors.fill: parent
        anchors.margins: -3
        radius: 13
        color: fond.erreur ? Theme.fondRouge : Theme.fondAccent
        opacity: fond.actif ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120; easing: Theme.easeOut } }
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.surface
        border.width: 1
        border.color: fond.actif ? Theme.accent : fond.erreur ? Theme.rouge : Theme.filetFort
        Behavior on border.color {
            enabled: bordure.suitFocus
            ColorAnimation { duration: 120; easing: Theme.easeOut }
        }
    }
    // Only the changes of focus animate the border.
    QtObject {
        id: bordure
        property bool suitFocus: false
    }
    onActifChanged: { bordure.suitFocus = true; Qt.callLater(() => bordure.suitFocus = false) }
}
