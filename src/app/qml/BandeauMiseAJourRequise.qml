import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.App
import Korvalis.Ui

// The red banner along the top of the window while the backend no longer
// accepts this version: update, download, or fold it away until the next
// requirement.
Rectangle {
    id: bandeau
    visible: MiseAJourRequise.bandeauVisible
    color: Theme.rouge
    implicitHeight: visible ? rangee.implicitHeight + 24 : 0
    height: implicitHeight

    RowLayout {
        id: rangee
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        Icone {
            nom: "arrow.down.circle.fill"
            taille: 20
            couleur: "white"
            poids: Font.Bold
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: MiseAJourRequise.titre
                font: Theme.police(14.5, Font.Bold)
                color: "white"
            }
            Text {
                Layout.fillWidth: true
                text: MiseAJourRequise.corps
                font: Theme.police(12.5)
                color: Qt.rgba(1, 1, 1, 0.92)
                wrapMode: Text.Wrap
            }
        }
        StyleVerre {
            Layout.leftMargin: 12
            genre: GenreVerre.Neutre
            petit: true
            icone: "arrow.down.circle"
            text: qsTr("Mettre à jour")
            onClicked: MiseAJourRequise.mettreAJour()
        }
        Button {
            id: telecharger
            flat: true
            text: qsTr("Télécharger")
            background: null
            contentItem: Text {
                text: telecharger.text
                font: Theme.police(12.5, Font.DemiBold)
                color: "white"
                verticalAlignment: Text.AlignVCenter
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: MiseAJourRequise.telecharger()
        }
        Button {
            flat: true
            background: null
            implicitWidth: 24
            implicitHeight: 24
            contentItem: Icone {
                nom: "xmark"
                taille: 11
                poids: Font.Bold
                couleur: Qt.rgba(1, 1, 1, 0.85)
            }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Plus tard")
            ToolTip.delay: 700
            onClicked: MiseAJourRequise.replier()
        }
    }
}
