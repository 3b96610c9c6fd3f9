import QtQuick
import Korvalis.Ui

// A horizontal score bar: a track and, from the leading edge, a fill as long as
// the score (the accent gradient unless a colour is given).
Item {
    id: barre
    property real valeur: 0
    /// The fill colour; the accent gradient when not set.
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
        width: mesure.largeurBarre(barre.valeur, barre.width, barre.hauteur)
        radius: height / 2
        visible: width > 0
        color: barre.couleur
        gradient: barre.couleur.a > 0 ? null : degrade
        Behavior on width { NumberAnimation { duration: 500; easing: Theme.easeOut } }
    }
    Gradient {
        id: degrade
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.debutDegradeAccent }
        GradientStop { position: 1; color: Theme.finDegradeAccent }
    }
}
