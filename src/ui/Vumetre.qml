import QtQuick
import Korvalis.Ui

// An audio level meter: a track and a fill as long as the level (0 to 1).
Item {
    id: vumetre
    property real niveau: 0
    property color couleur: "transparent"
    property real hauteur: 8

    ModeleScore { id: mesure }

    implicitWidth: 120
    implicitHeight: hauteur

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.piste
    }
    Rectangle {
        height: parent.height
        width: mesure.largeurVumetre(vumetre.niveau, vumetre.width)
        radius: height / 2
        visible: width > 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: vumetre.couleur.a > 0 ? vumetre.couleur : Theme.debutDegradeAccent
            }
            GradientStop {
                position: 1
                color: vumetre.couleur.a > 0 ? Qt.rgba(vumetre.couleur.r, vumetre.couleur.g, vumetre.couleur.b, 0.7)
                                             : Theme.finDegradeAccent
            }
        }
        Behavior on width { NumberAnimation { duration: 80 } }
    }
}
