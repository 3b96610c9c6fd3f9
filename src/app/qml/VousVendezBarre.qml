import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.App
import Korvalis.Ui

// The offer picker "VOUS VENDEZ": the offer whose data the pages show, and a
// popover to choose another one or every offer.
Item {
    id: selecteur
    visible: BarreLaterale.offreVisible
    implicitHeight: visible ? 44 : 0

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: zone.containsMouse ? Theme.fond : Theme.surface
        border.width: 1
        border.color: Theme.bordureForte
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 11
        anchors.rightMargin: 11
        spacing: 9

        Item {
            implicitWidth: 14
            implicitHeight: 14
            Rectangle {
                visible: !BarreLaterale.offreToutes
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: BarreLaterale.offreCouleur
            }
            Icone {
                visible: BarreLaterale.offreToutes
                anchors.centerIn: parent
                nom: "square.stack.3d.up"
                taille: 13
                couleur: Theme.encreDouce
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                text: qsTr("VOUS VENDEZ")
                font.family: Theme.police(10).family
                font.pixelSize: 10
                font.weight: Font.Medium
                font.letterSpacing: 0.8
                color: Theme.encrePale
            }
            Text {
                Layout.fillWidth: true
                text: BarreLaterale.offreLibelle
                font: Theme.police(13, Font.DemiBold)
                color: Theme.encre
                elide: Text.ElideRight
            }
        }
        Icone {
            nom: "chevron.down"
            taille: 10
            poids: Font.Bold
            couleur: Theme.encrePale
        }
    }
    MouseArea {
        id: zone
        objectName: "zoneOffre"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: BarreLaterale.offreLibelle
        Keys.onReturnPressed: basculer()
        Keys.onSpacePressed: basculer()
        onClicked: basculer()
        function basculer() { liste.opened ? liste.close() : liste.open() }
        AnneauFocus { cible: zone; rayon: 10; montre: zone.activeFocus && !liste.opened }
        ToolTip.visible: containsMouse && !liste.opened
        ToolTip.text: BarreLaterale.aideOffre
        ToolTip.delay: 700
    }

    // Beside the picker, so that it covers neither the picker nor the sidebar
    // entries under it and has room for long offer names.
    Popover {
        id: liste
        objectName: "listeOffres"
        aCote: true
        hauteurFleche: selecteur.height / 2
        // As wide as the longest name needs, within reason.
        property real largeurNoms: 0
        width: Math.min(420, Math.max(240, selecteur.width + 24, largeurNoms))
        contentItem: Column {
            width: liste.width
            topPadding: 6
            bottomPadding: 6

            Repeater {
                id: rangees
                model: BarreLaterale.offres
                onItemAdded: (i, item) => liste.largeurNoms = Math.max(liste.largeurNoms, item.largeurIdeale)
                delegate: LigneChoix {
                    required property string identifiant
                    required property string libelle
                    required property color couleur
                    required property bool coche
                    width: liste.width
                    texte: libelle
                    pastille: couleur
                    choisi: coche
                    // Choosing rebuilds this list: the popover closes
                    // first, while this row still exists.
                    onChoisie: {
                        const id = identifiant
                        liste.close()
                        BarreLaterale.choisirOffre(id)
                    }
                }
            }
            Rectangle { width: liste.width - 16; x: 8; height: 1; color: Theme.fondGris }
            LigneChoix {
                width: liste.width
                texte: qsTr("Ajouter une offre…")
                onChoisie: {
                    liste.close()
                    BarreLaterale.ajouterOffre()
                }
            }
            LigneChoix {
                width: liste.width
                texte: qsTr("Gérer les offres…")
                onChoisie: {
                    liste.close()
                    BarreLaterale.gererOffres()
                }
            }
        }
    }
}
