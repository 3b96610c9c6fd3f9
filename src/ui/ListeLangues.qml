import QtQuick
import Korvalis.Ui

// The list of the language picker: French, English, a separator, then the
// automatic choice; the current choice carries a check mark.
Column {
    id: liste
    property string choix: "auto"
    signal choisir(string choix)

    width: 230
    padding: 6
    spacing: 2

    component LigneLangue: StyleLigne {
        id: rangee
        property string code
        property alias contenu: zone.data
        rayon: 11
        width: liste.width - 12
        contentItem: Item {
            implicitHeight: 42
            Row {
                id: zone
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
            }
            Icone {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                nom: "checkmark"
                taille: 11.5
                couleur: Theme.accent
                poids: Font.Black
                opacity: liste.choix === rangee.code ? 1 : 0
            }
        }
        onClicked: liste.choisir(code)
    }

    Repeater {
        model: ["fr", "en"]
        delegate: LigneLangue {
            required property string modelData
            code: modelData
            contenu: [
                DrapeauRond { anchors.verticalCenter: parent.verticalCenter; langue: modelData; taille: 26 },
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Formats.nomLangue(modelData)
                    font: Theme.police(13.5, Font.DemiBold)
                    color: Theme.texte
                }
            ]
        }
    }
    Item {
        width: liste.width - 12
        height: 7
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 16
            height: 1
            color: Theme.filet
        }
    }
    LigneLangue {
        code: "auto"
        contenu: [
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                color: "white"
                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.fondDoux
                    Icone {
                        anchors.centerIn: parent
                        nom: "globe"
                        taille: 13
                        couleur: Theme.texte2
                        poids: Font.Medium
                    }
                }
            },
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: qsTr("Automatique")
                    font: Theme.police(13.5, Font.DemiBold)
                    color: Theme.texte
                }
                Text {
                    text: qsTr("La langue de macOS")
                    font: Theme.police(11.5)
                    color: Theme.indice
                }
            }
        ]
    }
}
