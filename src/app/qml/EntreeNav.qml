import QtQuick
import QtQuick.Controls.Basic
import Korvalis.App
import Korvalis.Ui

// One row of the sidebar: symbol, title and badge, lit under the pointer.
// The highlight of the active row is drawn by the list, which slides it.
Item {
    id: entree
    required property string titre
    required property string symbole
    required property bool actif
    required property int pastille
    required property string aide
    property real hauteur: 33
    signal choisie()

    implicitHeight: hauteur + 2
    width: parent ? parent.width : 200

    Rectangle {
        width: parent.width
        height: entree.hauteur
        radius: 10
        color: Theme.voile
        visible: zone.containsMouse && !entree.actif
    }
    Row {
        x: 10
        width: parent.width - 20
        height: entree.hauteur
        spacing: 10

        Item {
            width: 20
            height: parent.height
            Icone {
                anchors.centerIn: parent
                nom: entree.symbole
                taille: 16
                poids: Font.Medium
                couleur: entree.actif ? Theme.bleu : zone.containsMouse ? Theme.encreDouce : Theme.grisMoyen
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30 - (badge.visible ? badge.width + 10 : 0)
            text: entree.titre
            elide: Text.ElideRight
            font: Theme.police(13.5, entree.actif ? Font.DemiBold : Font.Medium)
            color: entree.actif ? Theme.bleu : zone.containsMouse ? Theme.encre : Theme.grisMoyen
        }
        Rectangle {
            id: badge
            visible: entree.pastille >= 1
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(20, nombre.implicitWidth + 12)
            height: 18
            radius: 9
            color: Theme.ambreFond
            Text {
                id: nombre
                anchors.centerIn: parent
                text: entree.pastille
                font: Theme.police(11, Font.Bold)
                color: Theme.ambreEncre
            }
        }
    }
    MouseArea {
        id: zone
        width: parent.width
        height: entree.hauteur
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entree.choisie()
        // Reached by Tab like a button; Return or Space opens the page.
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: entree.titre
        Keys.onReturnPressed: entree.choisie()
        Keys.onSpacePressed: entree.choisie()
        AnneauFocus { cible: zone; rayon: 10; montre: zone.activeFocus }
        ToolTip.visible: containsMouse
        ToolTip.text: entree.aide
        ToolTip.delay: 700
    }
}
