import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalis.App
import Korvalis.Ui

// Asks whether to restart now to install the update that is ready.
Dialog {
    id: alerte
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 24
    visible: MisesAJour.alerteVersion !== ""
    closePolicy: Popup.CloseOnEscape
    onRejected: MisesAJour.plusTard()
    onClosed: if (MisesAJour.alerteVersion !== "") MisesAJour.plusTard()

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
            text: qsTr("La version %1 est prête").arg(MisesAJour.alerteVersion)
            font: Theme.police(15, Font.Bold)
            color: Theme.encre
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: qsTr("Korvalis va redémarrer pour l'installer. Sinon, elle s'installera à la prochaine fermeture de l'app.")
            font: Theme.police(13)
            color: Theme.encreDouce
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            StyleVerre {
                genre: GenreVerre.Neutre
                text: qsTr("Plus tard")
                onClicked: MisesAJour.plusTard()
            }
            StyleVerre {
                genre: GenreVerre.Bleu
                text: qsTr("Redémarrer maintenant")
                onClicked: MisesAJour.redemarrerMaintenant()
            }
        }
    }
}
