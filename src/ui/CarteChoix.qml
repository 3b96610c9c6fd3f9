import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvalis.Ui

// A selectable card: title, optional symbol, badge, description and state
// chips, and a radio ring at the trailing edge that shows the chosen card.
// A click, or Return or Space once it has the focus, runs `action`.
T.AbstractButton {
    id: carte
    opacity: enabled ? 1 : 0.5
    property string titre: ""
    property string texte: ""
    property string icone: ""
    property bool actif: false
    property string badge: ""
    /// [{ texte, ton, icone }]
    property var etats: []
    /// Run when the card is clicked (the `action` of a button is taken).
    property var agir: null

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    topPadding: 14
    bottomPadding: 14
    leftPadding: 16
    rightPadding: 16
    implicitWidth: 320
    implicitHeight: contenu.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.RadioButton
    Accessible.name: titre
    Accessible.checked: actif

    onClicked: if (agir) agir()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 13
            color: Theme.fondAccent
            opacity: carte.actif ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 120; easing: Theme.easeOut } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: carte.actif ? Theme.fondAccentLeger : Theme.surface
            border.width: 1
            border.color: carte.actif ? Theme.accent : carte.hovered ? Theme.filetAppuye : Theme.filetFort
        }
        AnneauFocus { cible: carte; rayon: 10 }
    }

    contentItem: ColumnLayout {
        id: contenu
        spacing: 6

        // The header: symbol, title (cut on one line), badge, and the radio
        // ring on the trailing edge.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(entete.implicitHeight, 16)
            RowLayout {
                id: entete
                width: parent.width - 16 - 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Item {
                    visible: carte.icone !== ""
                    implicitWidth: 18
                    implicitHeight: 18
                    Icone {
                        anchors.centerIn: parent
                        nom: carte.icone
                        taille: 13
                        poids: Font.Medium
                        couleur: carte.actif ? Theme.accent : Theme.indice
                    }
                }
                Text {
                    // Its natural width, down to a cut title when the row is short.
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: Math.max(40, entete.width - (carte.icone !== "" ? 26 : 0)
                                                       - (carte.badge !== "" ? badge.implicitWidth + 8 : 0))
                    text: carte.titre
                    font: Theme.police(15, Font.DemiBold)
                    color: Theme.texte
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Puce {
                    id: badge
                    visible: carte.badge !== ""
                    texte: carte.badge
                    ton: TonPuce.Bleu
                }
                Item { Layout.fillWidth: true }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                radius: 8
                color: "transparent"
                border.width: carte.actif ? 5 : 1.5
                border.color: carte.actif ? Theme.accent : Theme.filetFort
            }
        }
        Text {
            Layout.fillWidth: true
            visible: carte.texte !== ""
            text: carte.texte
            font: Theme.police(13)
            color: Theme.texte2
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: carte.etats.length > 0
            spacing: 6
            Repeater {
                model: carte.etats
                delegate: Puce {
                    required property var modelData
                    texte: modelData.texte
                    ton: modelData.ton !== undefined ? modelData.ton : TonPuce.Gris
                    icone: modelData.icone !== undefined ? modelData.icone : ""
                }
            }
        }
    }
}
