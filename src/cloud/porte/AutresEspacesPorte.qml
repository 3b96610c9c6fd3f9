import QtQuick
import Korvalis.Ui

// Under the sign-in form: the other workspaces of this machine that open
// without signing in, each a row that opens it.
Column {
    id: autres
    /// Maps with "id", "nom" and "libelle".
    property var espaces: []
    signal ouvrir(string id)

    spacing: 6
    topPadding: 18
    visible: espaces.length > 0

    Text {
        text: qsTr("Vos autres espaces sur ce Mac")
        font: Theme.police(12, Font.DemiBold)
        color: Theme.indice
    }
    Repeater {
        model: autres.espaces
        StyleLigne {
            id: ligne
            required property var modelData
            objectName: "autreEspace"
            width: autres.width
            height: 40
            rayon: 10
            onClicked: autres.ouvrir(modelData.id)
            Rectangle {
                id: pastille
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 7
                color: Theme.fondAccent
                Text {
                    anchors.centerIn: parent
                    text: ligne.modelData.nom.charAt(0).toUpperCase()
                    font: Theme.police(12, Font.DemiBold)
                    color: Theme.accentFonce
                }
            }
            Column {
                anchors.left: pastille.right
                anchors.leftMargin: 10
                anchors.right: ouvrirTexte.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: ligne.modelData.nom
                    font: Theme.police(13, Font.DemiBold)
                    color: Theme.texte
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: ligne.modelData.libelle
                    font: Theme.police(11.5)
                    color: Theme.indice
                    elide: Text.ElideRight
                }
            }
            Text {
                id: ouvrirTexte
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ouvrir")
                font: Theme.police(12.5, Font.Medium)
                color: Theme.accentFonce
            }
        }
    }
}
