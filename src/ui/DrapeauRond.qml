import QtQuick
import Korvalis.Ui

// A round flag, French or British ("en"), ringed in white with a soft shadow.
Item {
    id: drapeau
    property string langue: "fr"
    property real taille: 30

    implicitWidth: taille
    implicitHeight: taille
    Accessible.ignored: true

    OmbrePortee {
        anchors.fill: parent
        anchors.margins: -marge - 2
        couleur: Qt.rgba(0, 0.118, 0.471, 0.22)
        rayon: 3
        decalageY: 1.5
        rayonCoins: parent.width
    }
    PeintureDrapeau {
        anchors.fill: parent
        anchors.margins: -2
        langue: drapeau.langue
    }
}
