import QtQuick
import Korvalis.App
import Korvalis.Ui

// A waiting screen: the logo and one line.
Item {
    id: chargement
    property string texte: ""

    Column {
        anchors.centerIn: parent
        spacing: 18
        LogoKorvalis {
            anchors.horizontalCenter: parent.horizontalCenter
            hauteur: 34
            taillePolice: 28
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chargement.texte
            font: Theme.police(13.5)
            color: Theme.indice
        }
    }
}
