import QtQuick
import Korvalis.Ui

// What an empty list or card shows: a symbol on a soft disc, a title, an
// explanation and, when both a label and an action are given, a button.
Item {
    id: vide
    property string icone: "sparkles"
    property string titre: ""
    property string texte: ""
    property string libelleAction: ""
    /// The button's action; no button without it.
    property var action: null

    implicitWidth: colonne.implicitWidth + 48
    implicitHeight: colonne.implicitHeight + 96
    width: parent ? parent.width : implicitWidth

    Column {
        id: colonne
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: Math.min(420, vide.width - 48)
        spacing: 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 58
            Rectangle {
                width: 50
                height: 50
                radius: 25
                color: Theme.fondDoux
                Icone {
                    anchors.centerIn: parent
                    nom: vide.icone
                    taille: 20
                    couleur: Theme.indice
                    poids: Font.Normal
                }
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: vide.titre
            font: Theme.policeNexaHeavy(17)
            color: Theme.texte
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: vide.texte
            font: Theme.police(13.5)
            color: Theme.indice
            wrapMode: Text.Wrap
        }
        Item {
            visible: vide.libelleAction !== "" && typeof vide.action === "function"
            anchors.horizontalCenter: parent.horizontalCenter
            width: bouton.implicitWidth
            height: bouton.implicitHeight + 12
            StyleVerre {
                id: bouton
                y: 12
                genre: GenreVerre.Bleu
                text: vide.libelleAction
                onClicked: vide.action()
            }
        }
    }
}
