import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// A labelled drop-down menu: the chosen option's title (or "Choisir") and a
// chevron in a field box; a click opens the list below it, where a row picks
// its value. Arrow keys move in the list, Return or Space picks, Escape closes.
Champ {
    id: menu
    opacity: enabled ? 1 : 0.5
    /// The current choice, compared with the options' values.
    property var selection
    /// [{ valeur, titre }], in display order; titles shown as they are.
    property var options: []
    readonly property bool ouvert: liste.opened

    signal choisi(var valeur)

    function ouvrir() {
        liste.surligne = Math.max(0, menu.options.findIndex(o => Composants.memeValeur(o.valeur, menu.selection)))
        liste.open()
    }
    function choisir(i) {
        const valeur = menu.options[i].valeur
        menu.choisi(valeur)
        liste.close()
        boite.forceActiveFocus()
    }

    FondChamp {
        actif: liste.visible
        implicitWidth: 200
        implicitHeight: 36

        AbstractButton {
            id: boite
            objectName: "boiteMenu"
            anchors.fill: parent
            focusPolicy: Qt.StrongFocus
            background: null
            Accessible.name: titre.text
            onClicked: liste.visible ? liste.close() : menu.ouvrir()
            Keys.onSpacePressed: menu.ouvrir()
            Keys.onReturnPressed: menu.ouvrir()
            Keys.onDownPressed: menu.ouvrir()

            contentItem: RowLayout {
                spacing: 8
                Text {
                    id: titre
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    text: Composants.titreMenu(menu.options, menu.selection)
                    font: Theme.police(13.5)
                    color: Theme.texte
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Icone {
                    Layout.leftMargin: 4
                    Layout.rightMargin: 12
                    nom: "chevron.up.chevron.down"
                    taille: 10
                    poids: Font.DemiBold
                    couleur: Theme.indice
                }
            }
            AnneauFocus { cible: boite; rayon: 10; visible: montre && !liste.visible }
        }

        Popover {
            id: liste
            property int surligne: 0
            x: 0
            y: parent.height + 6
            largeurMin: 220

            contentItem: ColumnLayout {
                spacing: 2
                focus: true
                Keys.onDownPressed: liste.surligne = Math.min(menu.options.length - 1, liste.surligne + 1)
                Keys.onUpPressed: liste.surligne = Math.max(0, liste.surligne - 1)
                Keys.onReturnPressed: if (menu.options.length > 0) menu.choisir(liste.surligne)
                Keys.onEnterPressed: if (menu.options.length > 0) menu.choisir(liste.surligne)
                Keys.onSpacePressed: if (menu.options.length > 0) menu.choisir(liste.surligne)

                Item { implicitHeight: 4; implicitWidth: 1 }
                Repeater {
                    model: menu.options
                    delegate: StyleLigne {
                        id: rangee
                        required property var modelData
                        required property int index
                        objectName: "option" + index
                        Layout.fillWidth: true
                        Layout.leftMargin: 6
                        Layout.rightMargin: 6
                        rayon: 7
                        focusPolicy: Qt.NoFocus
                        highlighted: liste.surligne === index
                        onClicked: menu.choisir(index)
                        background: Rectangle {
                            radius: 7
                            color: rangee.down ? Theme.fondAccentAppuye
                                   : (rangee.hovered || rangee.highlighted) ? Theme.fondAccent : "transparent"
                        }
                        contentItem: RowLayout {
                            implicitHeight: 30
                            spacing: 8
                            Text {
                                Layout.leftMargin: 10
                                Layout.fillWidth: true
                                text: rangee.modelData.titre
                                font: Theme.police(13.5)
                                color: Theme.texte
                            }
                            Item { implicitWidth: 16 - 8 }
                            Icone {
                                Layout.rightMargin: 10
                                visible: Composants.memeValeur(rangee.modelData.valeur, menu.selection)
                                nom: "checkmark"
                                taille: 11
                                poids: Font.Bold
                                couleur: Theme.accent
                            }
                        }
                    }
                }
                Item { implicitHeight: 4; implicitWidth: 1 }
            }
        }
    }
}
