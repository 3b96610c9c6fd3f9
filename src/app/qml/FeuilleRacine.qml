import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalis.App
import Korvalis.Ui

// The sheet another feature opened (offers, own workspace, prospecting
// session, demo video), centred over the window. Closing it, by its button or
// by Escape or by a click outside it, resets what opened it. Until each sheet is built it shows its
// title and a short note.
Popup {
    id: feuille
    anchors.centerIn: parent
    width: 520
    modal: true
    padding: 28
    visible: Racine.feuille !== ""
    // The sheet takes the keyboard focus, so that Escape reaches it.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (Racine.feuille !== "") Racine.fermerFeuille()

    T.Overlay.modal: Rectangle { color: Qt.rgba(0.04, 0.05, 0.08, 0.32) }
    background: Item {
        OmbreCarte {
            anchors.fill: parent
            forte: true
            rayonCoins: 16
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surface
            border.width: 1
            border.color: Theme.bordure
        }
    }

    contentItem: Column {
        width: feuille.availableWidth
        spacing: 14
        Text {
            width: parent.width
            text: Racine.titreFeuille
            font: Theme.policeNexaHeavy(20)
            color: Theme.encre
        }
        Text {
            width: parent.width
            text: qsTr("Cette fenêtre arrive dans une prochaine version de Korvalis.")
            font: Theme.police(13.5)
            color: Theme.encreDouce
            wrapMode: Text.Wrap
        }
        StyleVerre {
            objectName: "fermerFeuille"
            anchors.right: parent.right
            genre: GenreVerre.Neutre
            text: qsTr("Fermer")
            onClicked: Racine.fermerFeuille()
        }
    }
}
