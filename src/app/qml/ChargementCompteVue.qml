import QtQuick
import QtQuick.Controls.Basic
import Korvalis.App
import Korvalis.Ui

// The gate's waiting screen while the account or the first sync loads: a
// spinner, the current step and a reassuring line.
Rectangle {
    id: vue
    property string texte: Racine.textePorte
    color: Theme.blanc

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 18
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
            implicitWidth: 28
            implicitHeight: 28
        }
        Column {
            width: parent.width
            spacing: 4
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: vue.texte
                font: Theme.police(15, Font.DemiBold)
                color: Theme.encre
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Quelques secondes, le temps de tout ranger sur ce Mac.")
                font: Theme.police(13)
                color: Theme.texte2
            }
        }
    }
}
