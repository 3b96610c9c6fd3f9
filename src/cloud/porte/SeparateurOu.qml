import QtQuick
import Korvalis.Ui

// A word between two hairlines that share the free width.
Item {
    property string texte: ""

    implicitWidth: mot.implicitWidth + 40
    implicitHeight: mot.implicitHeight

    Rectangle {
        anchors.left: parent.left
        anchors.right: mot.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Theme.filet
    }
    Text {
        id: mot
        anchors.centerIn: parent
        text: parent.texte
        font: Theme.police(13)
        color: Theme.texte2
    }
    Rectangle {
        anchors.left: mot.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: Theme.filet
    }
}
