import QtQuick
import Korvalis.App
import Korvalis.Ui

// One row of a popover list: an optional colour dot, the label and a check
// mark on the current choice.
StyleLigne {
    id: ligne
    property string texte: ""
    property color pastille: "transparent"
    property bool choisi: false
    signal choisie()
    /// The width the row needs to show its whole label.
    readonly property real largeurIdeale: 32 + 8 + 9 + libelleLigne.implicitWidth + 9 + 12 + 12

    rayon: 7
    leftInset: 6
    rightInset: 6
    onClicked: choisie()
    // Arrow keys move from row to row; Return picks.
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Row {
        leftPadding: 16
        rightPadding: 16
        topPadding: 7
        bottomPadding: 7
        spacing: 9
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: ligne.pastille
        }
        Text {
            id: libelleLigne
            width: ligne.width - 32 - 8 - 9 - 12 - 9 - 12
            anchors.verticalCenter: parent.verticalCenter
            text: ligne.texte
            font: Theme.police(13, ligne.choisi ? Font.DemiBold : Font.Normal)
            color: Theme.encre
            elide: Text.ElideRight
        }
        Icone {
            anchors.verticalCenter: parent.verticalCenter
            visible: ligne.choisi
            nom: "checkmark"
            taille: 12
            couleur: Theme.bleu
        }
    }
}
