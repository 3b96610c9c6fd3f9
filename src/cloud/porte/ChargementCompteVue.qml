import QtQuick
import Korvalis.Ui

// The gate's waiting screen while the account or its first synchronisation loads.
Rectangle {
    id: chargement
    property string texte: ""
    color: Theme.blanc

    Column {
        anchors.centerIn: parent
        spacing: 18
        IndicateurPorte {
            anchors.horizontalCenter: parent.horizontalCenter
            taille: 20
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: chargement.texte
                font: Theme.police(15, Font.DemiBold)
                color: Theme.texte
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Quelques secondes, le temps de tout ranger sur ce Mac.")
                font: Theme.police(13)
                color: Theme.texte2
            }
        }
    }
}
