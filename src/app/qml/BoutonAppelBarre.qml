import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.App
import Korvalis.Ui

// The sidebar's call button: a new call, or, while a call is active, the way
// back to it with its state and elapsed time. The two swap with a spring.
Item {
    id: bouton
    implicitHeight: 36

    StyleVerre {
        id: nouvelAppel
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        visible: opacity > 0
        opacity: BarreLaterale.appelActif ? 0 : 1
        scale: BarreLaterale.appelActif ? 0.96 : 1
        genre: GenreVerre.Bleu
        pleineLargeur: true
        // The key cap sits closer to the edges than a plain label.
        leftPadding: 14
        rightPadding: 8
        aide: BarreLaterale.aideAppel
        onClicked: BarreLaterale.actionAppel()
        contentItem: RowLayout {
            spacing: 8
            Icone {
                nom: "phone.fill"
                taille: 13
                couleur: "white"
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Nouvel appel")
                font: Theme.police(13, Font.DemiBold)
                color: "white"
                elide: Text.ElideRight
            }
            ToucheBarre {
                texte: BarreLaterale.toucheNouvelAppel
                claire: true
            }
        }
        Behavior on opacity { NumberAnimation { duration: Theme.dureeRessort; easing: Theme.courbeRessort } }
        Behavior on scale { NumberAnimation { duration: Theme.dureeRessort; easing: Theme.courbeRessort } }
    }

    Item {
        id: retourAppel
        anchors.fill: parent
        visible: opacity > 0
        opacity: BarreLaterale.appelActif ? 1 : 0
        scale: BarreLaterale.appelActif ? 1 : 0.96
        Behavior on opacity { NumberAnimation { duration: Theme.dureeRessort; easing: Theme.courbeRessort } }
        Behavior on scale { NumberAnimation { duration: Theme.dureeRessort; easing: Theme.courbeRessort } }

        CapsuleDouble {
            anchors.fill: parent
            contour: "#C9EBDC"
            remplissage: Theme.vertFond
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            PointLive {
                pause: BarreLaterale.appelEnPause
                taille: 8
            }
            Text {
                text: BarreLaterale.texteAppel
                font: Theme.police(13, Font.DemiBold)
                color: Theme.vertEncre
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            Text {
                text: BarreLaterale.chrono
                font: Theme.policeNexaHeavy(12)
                color: Theme.vertEncre
                opacity: 0.8
            }
            Icone {
                nom: "chevron.right"
                taille: 10
                couleur: Theme.vertEncre
                opacity: 0.7
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: BarreLaterale.appelActif
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: BarreLaterale.actionAppel()
            ToolTip.visible: containsMouse
            ToolTip.text: BarreLaterale.aideAppel
            ToolTip.delay: 700
        }
    }
}
