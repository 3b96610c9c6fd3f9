import QtQuick
import Korvalis.Ui

// A symbol badge above a gate screen's title: the symbol centred in a
// rounded square of its own fill.
Rectangle {
    property string symbole: ""
    property color couleur: Theme.accent
    property color fond: Theme.fondAccent

    implicitWidth: 52
    implicitHeight: 52
    radius: 15
    color: fond

    Icone {
        anchors.centerIn: parent
        nom: parent.symbole
        taille: 20
        poids: Font.Medium
        couleur: parent.couleur
    }
}
