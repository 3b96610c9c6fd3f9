import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.App
import Korvalis.Ui

// The foot of the sidebar: a divider and the profile button, which opens the
// workspaces menu when there are workspaces to offer, else the settings.
ColumnLayout {
    id: pied
    property bool compact: false

    spacing: compact ? 6 : 8

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.fondGris
    }

    // The sync status of the account; a click asks for a pass now.
    StyleLigne {
        id: statutSynchro
        Layout.fillWidth: true
        visible: StatutSynchro.visible && StatutSynchro.texte !== ""
        rayon: 8
        onClicked: StatutSynchro.synchroniser()
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Synchroniser maintenant")
        ToolTip.delay: 700

        contentItem: Text {
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            text: StatutSynchro.texte
            font: Theme.police(11.5, Font.Medium)
            color: StatutSynchro.alerte ? Theme.ambreTexte : Theme.grisMoyen
            elide: Text.ElideRight
        }
    }

    StyleLigne {
        id: profil
        Layout.fillWidth: true
        rayon: 10
        onClicked: BarreLaterale.actionProfil()
        ToolTip.visible: hovered
        ToolTip.text: BarreLaterale.aideProfil
        ToolTip.delay: 700

        contentItem: RowLayout {
            spacing: 10
            AvatarCommercial {
                Layout.leftMargin: 10
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                nom: BarreLaterale.nomComplet
                initiales: BarreLaterale.initiales
                taille: 30
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: BarreLaterale.nomProfil
                    font: Theme.police(13, Font.DemiBold)
                    color: Theme.encre
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    visible: BarreLaterale.espaceProfil !== ""
                    text: BarreLaterale.espaceProfil
                    font: Theme.police(11.5, Font.Medium)
                    color: Theme.bleuEncre
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: BarreLaterale.roleProfil
                    font: Theme.police(12)
                    color: Theme.grisMoyen
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 10
                }
            }
            Icone {
                Layout.rightMargin: 10
                poids: Font.Medium
                nom: BarreLaterale.multi ? "chevron.up.chevron.down" : "gearshape"
                taille: BarreLaterale.multi ? 11 : 14
                couleur: Theme.encrePale
            }
        }
    }
}
