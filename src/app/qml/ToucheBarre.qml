import QtQuick
import Korvalis.Ui

// The key cap inside the sidebar's buttons; `claire` for coloured buttons.
Item {
    id: touche
    property string texte: ""
    property bool claire: false

    implicitWidth: libelle.implicitWidth + 10
    implicitHeight: 18

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: touche.claire ? Qt.rgba(1, 1, 1, 0.18) : Theme.surface
        border.width: 1
        border.color: touche.claire ? Qt.rgba(1, 1, 1, 0.25) : Theme.bordureForte
    }
    Text {
        id: libelle
        anchors.centerIn: parent
        text: touche.texte
        font: Theme.police(10.5, Font.DemiBold)
        color: touche.claire ? Qt.rgba(1, 1, 1, 0.92) : Theme.encrePale
    }
}
