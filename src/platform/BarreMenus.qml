import QtQuick
import QtQuick.Controls.Basic
import Korvalis.Platform

// The main window's menu bar, built from the application's commands.
MenuBar {
    id: barre

    required property CommandesApp commandes

    Component.onCompleted: {
        for (const menu of barre.commandes.menus)
            barre.addMenu(composantMenu.createObject(barre, { menuApp: menu }))
    }

    Component {
        id: composantMenu

        Menu {
            id: menu

            required property MenuApp menuApp
            // The widest item: a menu is as wide as its longest label.
            property real largeurElements: 0

            title: menuApp.titre
            width: Math.max(implicitWidth, largeurElements)

            Component.onCompleted: {
                for (const element of menu.menuApp.elements) {
                    const item = element.separateur ? composantSeparateur.createObject(menu)
                                                    : composantElement.createObject(menu, { commande: element })
                    menu.addItem(item)
                    menu.largeurElements = Math.max(menu.largeurElements, item.implicitWidth)
                }
            }
        }
    }

    Component {
        id: composantSeparateur

        MenuSeparator {}
    }

    Component {
        id: composantElement

        MenuItem {
            id: element

            required property CommandeApp commande

            objectName: commande.cle
            leftPadding: 12
            rightPadding: 12
            action: Action {
                text: element.commande.texte
                shortcut: element.commande.raccourci
                enabled: element.commande.actif
                onTriggered: element.commande.declencher()
            }
            contentItem: Item {
                implicitWidth: libelle.implicitWidth + 24 + raccourci.implicitWidth
                implicitHeight: Math.max(libelle.implicitHeight, raccourci.implicitHeight)

                Label {
                    id: libelle

                    anchors.left: parent.left
                    anchors.right: raccourci.left
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: element.text
                    font: element.font
                    elide: Text.ElideRight
                    opacity: element.enabled ? 1 : 0.4
                }
                Label {
                    id: raccourci

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: element.commande.raccourciAffiche
                    font: element.font
                    opacity: element.enabled ? 0.6 : 0.3
                }
            }
        }
    }
}
