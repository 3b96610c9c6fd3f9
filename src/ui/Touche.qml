import QtQuick
import Korvalis.Ui

// A keyboard key cap, for the shortcuts shown in the interface.
Item {
    id: touche
    property string texte: ""

    implicitWidth: Math.max(20, libelle.implicitWidth + 10)
    implicitHeight: Math.max(20, libelle.implicitHeight)
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        radius: 5
        color: Theme.filetFort
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 1
        radius: 5
        color: Theme.surface
        border.width: 1
        border.color: Theme.filetFort
    }
    Text {
        id: libelle
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.5
        text: touche.texte
        font: Theme.police(11, Font.Medium)
        color: Theme.texte2
    }
}
