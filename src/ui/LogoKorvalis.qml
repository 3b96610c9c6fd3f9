import QtQuick
import Korvalis.Ui

// The product's mark, a blue rounded square holding a sound wave, with the
// product name in the display face beside it.
Row {
    id: logo
    property real hauteur: 20
    property real taillePolice: 17
    property bool avecNom: true

    spacing: 8

    Rectangle {
        width: logo.hauteur
        height: logo.hauteur
        radius: logo.hauteur * 0.28
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.debutDegradeAccent }
            GradientStop { position: 1; color: Theme.finDegradeAccent }
        }
        Row {
            anchors.centerIn: parent
            spacing: logo.hauteur * 0.08
            Repeater {
                model: [0.35, 0.7, 0.5, 0.85, 0.4]
                Rectangle {
                    required property real modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(1.5, logo.hauteur * 0.08)
                    height: logo.hauteur * 0.62 * modelData
                    radius: width / 2
                    color: "white"
                }
            }
        }
    }
    Text {
        visible: logo.avecNom
        anchors.verticalCenter: parent.verticalCenter
        text: "Korvalis"
        font: Theme.policeNexaHeavy(logo.taillePolice)
        color: Theme.encre
    }
}
