import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// A compact picker of one option inside a line of text: its title (and a
// chevron) as a chip or as bare text, opening a small list under it. It never
// changes the selection itself: `choisir` tells the owner what was picked.
Item {
    id: choix
    property string prefixe: ""
    property string valeur: ""
    /// Options in display order: objects with `id`, `titre` and `detail`.
    property var options: []
    property bool actif: true
    property bool capsule: false
    property bool ouvert: false

    signal choisir(string id)

    ControleurChoixListe {
        id: controleur
        valeur: choix.valeur
        options: choix.options
        onChoix: (id) => choix.choisir(id)
    }

    implicitWidth: ligne.implicitWidth + (capsule ? 24 : 0)
    implicitHeight: capsule ? 28 : 22
    enabled: actif

    Rectangle {
        visible: choix.capsule
        anchors.fill: parent
        radius: height / 2
        color: Theme.fondDoux
        border.width: 1
        border.color: Theme.filet
    }
    Row {
        id: ligne
        anchors.centerIn: parent
        spacing: 5
        Text {
            visible: choix.prefixe !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: choix.prefixe
            font: Theme.police(13)
            color: Theme.texte2
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: controleur.titre
            font: Theme.police(13, choix.capsule ? Font.DemiBold : Font.Normal)
            color: choix.capsule ? Theme.texte : Theme.texte2
            maximumLineCount: 1
        }
        Icone {
            visible: choix.actif
            anchors.verticalCenter: parent.verticalCenter
            nom: "chevron.down"
            taille: 8
            couleur: Theme.indice
            poids: Font.Bold
        }
    }
    TapHandler {
        onTapped: choix.ouvert = !choix.ouvert
    }

    Popover {
        id: liste
        visible: choix.ouvert
        largeurMin: 220
        onClosed: choix.ouvert = false
        contentItem: Column {
            padding: 8
            spacing: 2
            Repeater {
                model: choix.options
                delegate: StyleLigne {
                    id: rangee
                    required property var modelData
                    rayon: 7
                    width: Math.max(204, implicitWidth)
                    contentItem: Item {
                        implicitWidth: contenu.implicitWidth + 16
                        implicitHeight: 28
                        Row {
                            id: contenu
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Item {
                                width: 12
                                height: titreOption.implicitHeight
                                Icone {
                                    anchors.centerIn: parent
                                    nom: "checkmark"
                                    taille: 10
                                    couleur: Theme.accent
                                    poids: Font.Bold
                                    opacity: rangee.modelData.id === choix.valeur ? 1 : 0
                                }
                            }
                            Text {
                                id: titreOption
                                text: rangee.modelData.titre
                                font: Theme.police(13, Font.DemiBold)
                                color: Theme.texte
                            }
                            Text {
                                visible: (rangee.modelData.detail || "") !== ""
                                text: rangee.modelData.detail || ""
                                font: Theme.police(13)
                                color: Theme.indice
                            }
                        }
                    }
                    onClicked: {
                        choix.ouvert = false
                        controleur.choisir(modelData.id)
                    }
                }
            }
        }
    }
}
