import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// The search input: a magnifying glass, the query and, once something is
// typed, a button that clears it. No label.
FondChamp {
    id: champ
    opacity: enabled ? 1 : 0.5
    property string texte: ""
    property string placeholder: ""
    readonly property alias saisie: saisie

    signal texteModifie(string texte)

    actif: saisie.activeFocus
    implicitWidth: 240
    implicitHeight: 36

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: mouse => { saisie.forceActiveFocus(Qt.MouseFocusReason); mouse.accepted = false }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Icone {
            Layout.alignment: Qt.AlignVCenter
            nom: "magnifyingglass"
            taille: 12.5
            poids: Font.Medium
            couleur: Theme.indice
        }
        TextField {
            id: saisie
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            padding: 0
            background: null
            text: champ.texte
            placeholderText: champ.placeholder
            placeholderTextColor: Theme.indice
            font: Theme.police(13.5)
            color: Theme.texte
            selectByMouse: true
            onTextEdited: champ.texteModifie(text)
        }
        AbstractButton {
            id: effacer
            objectName: "effacerRecherche"
            visible: saisie.text !== ""
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 16
            implicitHeight: 16
            focusPolicy: Qt.TabFocus
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Effacer la recherche")
            ToolTip.delay: 700
            Accessible.name: qsTr("Effacer la recherche")
            contentItem: Icone {
                nom: "xmark.circle.fill"
                taille: 14
                couleur: Theme.indice
            }
            background: null
            onClicked: {
                saisie.clear()
                champ.texteModifie("")
            }
            AnneauFocus { rayon: 8 }
        }
    }
}
