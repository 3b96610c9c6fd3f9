import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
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

            title: menuApp.titre

            Component.onCompleted: {
                for (const element of menu.menuApp.elements)
                    menu.addItem(element.separateur ? composantSeparateur.createObject(menu)
                                                    : composantElement.createObject(menu, { commande: element }))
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
            action: Action {
                text: element.commande.texte
                shortcut: element.commande.raccourci
                enabled: element.commande.actif
                onTriggered: element.commande.declencher()
            }
            contentItem: RowLayout {
                spacing: 24

                Label {
                    text: element.text
                    font: element.font
                    opacity: element.enabled ? 1 : 0.4
                    Layout.fillWidth: true
                }
                Label {
                    text: element.commande.raccourciAffiche
                    font: element.font
                    opacity: element.enabled ? 0.6 : 0.3
                    visible: text.length > 0
                }
            }
        }
    }
}
