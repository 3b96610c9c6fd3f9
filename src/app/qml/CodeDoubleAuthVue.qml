import QtQuick
import Korvalis.App
import Korvalis.Ui

// Stand-in of this gate screen until its view is built: its title, centred.
Rectangle {
    color: Theme.blanc
    Text {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Code de vérification")
        font: Theme.police(17, Font.DemiBold)
        color: Theme.encre
    }
}
