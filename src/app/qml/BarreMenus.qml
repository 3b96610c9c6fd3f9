import QtQuick
import QtQuick.Controls.Basic
import Korvalis.Platform
import Korvalis.Ui

// The main window's menu bar, built from the application's commands, in the
// application's own look: a white bar over a hairline, menus as rounded
// floating cards, the item under the pointer on the soft blue of the
// sidebar's active entry.
MenuBar {
    id: barre

    required property CommandesApp commandes

    // The menus and their items come from the commands. A created item gets
    // a parent that owns it: the menu bar for a menu, the menu's list for an
    // item (a menu itself is no item and cannot hold one).
    Component.onCompleted: {
        for (const menu of barre.commandes.menus)
            barre.addMenu(composantMenu.createObject(barre, { menuApp: menu }))
    }

    background: Rectangle {
        implicitHeight: 30
        color: Theme.blancVif
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.fondGris
        }
    }

    delegate: MenuBarItem {
        id: titre
        // After a menu is closed with Escape while the pointer rests on its
        // title, the bar still counts that menu as open, and its next click
        // would only "close" it: that click opens the menu here instead.
        property bool etaitOuvert: false
        onPressedChanged: if (pressed) etaitOuvert = menu !== null && menu.visible
        onClicked: Qt.callLater(function() {
            if (!titre.etaitOuvert && titre.menu && !titre.menu.visible)
                titre.menu.popup(titre, 0, titre.height)
        })
        leftPadding: 10
        rightPadding: 10
        topPadding: 4
        bottomPadding: 4
        contentItem: Text {
            text: titre.text
            font: Theme.police(13, Font.Medium)
            color: titre.highlighted ? Theme.bleuEncre : Theme.encre
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 24
            radius: 6
            color: titre.highlighted ? Theme.bleuFond : "transparent"
        }
    }

    Component {
        id: composantMenu

        Menu {
            id: menu

            required property MenuApp menuApp
            // The widest item: a menu is as wide as its longest label.
            property real largeurElements: 0

            title: menuApp.titre
            width: Math.max(220, largeurElements + leftPadding + rightPadding)
            padding: 5
            topPadding: 5
            bottomPadding: 5

            background: Item {
                OmbreCarte {
                    anchors.fill: parent
                    forte: true
                    rayonCoins: 10
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.filet
                }
            }

            Component.onCompleted: {
                for (const element of menu.menuApp.elements) {
                    const item = element.separateur ? composantSeparateur.createObject(menu.contentItem)
                                                    : composantElement.createObject(menu.contentItem, { commande: element })
                    menu.addItem(item)
                    menu.largeurElements = Math.max(menu.largeurElements, item.implicitWidth)
                }
            }
        }
    }

    Component {
        id: composantSeparateur

        MenuSeparator {
            topPadding: 4
            bottomPadding: 4
            leftPadding: 8
            rightPadding: 8
            contentItem: Rectangle {
                implicitHeight: 1
                color: Theme.fondGris
            }
        }
    }

    Component {
        id: composantElement

        MenuItem {
            id: element

            required property CommandeApp commande

            objectName: commande.cle
            leftPadding: 10
            rightPadding: 10
            topPadding: 0
            bottomPadding: 0
            implicitHeight: 28
            action: Action {
                text: element.commande.texte
                shortcut: element.commande.raccourci
                enabled: element.commande.actif
                onTriggered: element.commande.declencher()
            }
            contentItem: Item {
                implicitWidth: libelle.implicitWidth + 24 + raccourci.implicitWidth
                implicitHeight: Math.max(libelle.implicitHeight, raccourci.implicitHeight)

                Text {
                    id: libelle

                    anchors.left: parent.left
                    anchors.right: raccourci.left
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: element.text
                    font: Theme.police(13)
                    elide: Text.ElideRight
                    color: !element.enabled ? Theme.encrePale : element.highlighted ? Theme.bleuEncre : Theme.encre
                }
                Text {
                    id: raccourci

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: element.commande.raccourciAffiche
                    font: Theme.police(12)
                    color: element.highlighted && element.enabled ? Theme.bleuEncre : Theme.encrePale
                }
            }
            background: Rectangle {
                radius: 6
                color: element.highlighted && element.enabled ? Theme.bleuFond : "transparent"
            }
        }
    }
}
