import QtQuick
import Korvalis.Ui

// The pill of the language picker: the flag and name of the language in
// effect, "Automatique" when the choice follows the system, and a chevron.
Item {
    id: pilule
    property string langue: "fr"
    property bool auto: false
    property bool ouvert: false
    property bool survol: false

    implicitWidth: ligne.implicitWidth + 21
    implicitHeight: 42

    OmbrePortee {
        anchors.fill: parent
        anchors.margins: -marge
        couleur: Qt.rgba(0.039, 0.078, 0.235, pilule.survol ? 0.16 : 0.11)
        rayon: pilule.survol ? 10 : 8
        decalageY: 4
        rayonCoins: parent.height
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pilule.ouvert || pilule.survol ? Theme.filetAccent : "#DCE3F0"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "white" }
                GradientStop { position: 1; color: "#F3F6FD" }
            }
        }
    }
    Row {
        id: ligne
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        DrapeauRond {
            anchors.verticalCenter: parent.verticalCenter
            langue: pilule.langue
            taille: 30
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Formats.nomLangue(pilule.langue)
            font: Theme.police(13.5, Font.Bold)
            color: Theme.texte
        }
        Text {
            visible: pilule.auto
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Automatique")
            font: Theme.police(12)
            color: Theme.indice
        }
        Icone {
            anchors.verticalCenter: parent.verticalCenter
            nom: "chevron.down"
            taille: 9.5
            couleur: Theme.indice
            poids: Font.Bold
            rotation: pilule.ouvert ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: Theme.reduireAnimations ? 0 : 200; easing: Theme.easeOut } }
        }
    }
}
