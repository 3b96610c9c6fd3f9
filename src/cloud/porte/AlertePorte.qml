import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalis.Ui

// A confirmation before a step that cannot be undone: a title, a message, the
// step's button and "Annuler" (Escape).
Dialog {
    id: alerte
    property string titre: ""
    property string message: ""
    property string libelleAction: ""
    property bool destructif: false
    /// Bound to the screen's state; opening and closing follow it.
    property bool ouverte: false
    signal confirme()
    signal annule()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnEscape
    onRejected: alerte.annule()
    onOuverteChanged: ouverte ? open() : close()
    Component.onCompleted: if (ouverte) open()

    T.Overlay.modal: Rectangle { color: Qt.rgba(0.04, 0.05, 0.08, 0.32) }

    background: Item {
        OmbreCarte {
            anchors.fill: parent
            forte: true
            rayonCoins: 14
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.surface
            border.width: 1
            border.color: Theme.bordure
        }
    }
    contentItem: Column {
        width: alerte.availableWidth
        spacing: 12
        Text {
            width: parent.width
            text: alerte.titre
            font: Theme.police(15, Font.Bold)
            color: Theme.encre
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: alerte.message !== ""
            text: alerte.message
            font: Theme.police(13)
            color: Theme.encreDouce
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            StyleVerre {
                objectName: "alerteAnnuler"
                genre: GenreVerre.Neutre
                text: qsTr("Annuler")
                onClicked: alerte.reject()
            }
            StyleRouge {
                objectName: "alerteConfirmer"
                visible: alerte.destructif
                text: alerte.libelleAction
                onClicked: { alerte.close(); alerte.confirme() }
            }
            StyleVerre {
                objectName: "alerteConfirmerNeutre"
                visible: !alerte.destructif
                genre: GenreVerre.Bleu
                text: alerte.libelleAction
                onClicked: { alerte.close(); alerte.confirme() }
            }
        }
    }
}
