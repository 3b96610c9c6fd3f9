import QtQuick
import Korvalis.Ui

// The two soft shadows of a card, drawn under the shape it fills.
Item {
    id: ombre
    property bool forte: false
    property real rayonCoins: 14

    OmbrePortee {
        anchors.fill: parent
        anchors.margins: -marge
        couleur: Qt.rgba(0.039, 0.043, 0.059, ombre.forte ? 0.05 : 0.04)
        rayon: ombre.forte ? 2 : 12
        decalageY: ombre.forte ? 1 : 8
        rayonCoins: ombre.rayonCoins
    }
    OmbrePortee {
        anchors.fill: parent
        anchors.margins: -marge
        couleur: Qt.rgba(0.039, 0.043, 0.059, ombre.forte ? 0.07 : 0.04)
        rayon: ombre.forte ? 14 : 1.5
        decalageY: ombre.forte ? 10 : 1
        rayonCoins: ombre.rayonCoins
    }
}
