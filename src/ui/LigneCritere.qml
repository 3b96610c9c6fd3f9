import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// One qualification criterion with its state: obtained with the value learnt,
// out of play with a reason (the row greyed), or still to obtain with the
// question to ask. With `cocher` the row is a toggle: a click anywhere on it,
// or Space with the focus, runs it.
Item {
    id: ligne
    property string nom: ""
    property alias etat: modele.etat
    /// The value learnt or the reason out of play.
    property alias texteEtat: modele.texteEtat
    property alias question: modele.question
    property string source: ""
    property alias pourquoi: modele.pourquoi
    property string badge: ""
    property alias densite: modele.densite
    /// function() that ticks or unticks the criterion, or null.
    property var cocher: null
    /// A view that replaces the state text.
    property alias valeur: emplacementValeur.data
    property alias accessoire: emplacementAccessoire.data

    readonly property bool detaillee: densite === DensiteObjet.Detaillee

    LigneCritereModele { id: modele }

    implicitWidth: 360
    implicitHeight: rangee.implicitHeight + 2 * (detaillee ? 8 : 3)
    opacity: modele.opacite
    activeFocusOnTab: cocher !== null
    Keys.onSpacePressed: if (cocher) cocher()
    Keys.onReturnPressed: if (cocher) cocher()
    Accessible.role: cocher ? Accessible.CheckBox : Accessible.StaticText
    Accessible.name: nom
    Accessible.checked: modele.coche

    TapHandler {
        enabled: ligne.cocher !== null
        onTapped: ligne.cocher()
    }
    AnneauFocus { cible: ligne; rayon: 6; montre: ligne.activeFocus }

    RowLayout {
        id: rangee
        y: ligne.detaillee ? 8 : 3
        width: ligne.width
        spacing: 10

        Item {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            implicitWidth: ligne.cocher ? 15 : 14
            implicitHeight: implicitWidth
            // The check box of a toggle row.
            Rectangle {
                visible: ligne.cocher !== null
                anchors.fill: parent
                radius: 4
                color: modele.coche ? Theme.accent : Theme.surface
                border.width: modele.coche ? 0 : 1.4
                border.color: Theme.filetFort
                Icone {
                    visible: modele.coche
                    anchors.centerIn: parent
                    nom: "checkmark"
                    taille: 10
                    poids: Font.Bold
                    couleur: "white"
                }
            }
            Icone {
                visible: ligne.cocher === null && modele.coche
                anchors.centerIn: parent
                nom: "checkmark.circle.fill"
                taille: 14
                couleur: Theme.vert
            }
            CercleTirets {
                visible: ligne.cocher === null && !modele.coche
                anchors.fill: parent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    visible: ligne.badge !== ""
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: Math.max(18, codeBadge.implicitWidth + 10)
                    implicitHeight: 17
                    radius: 5
                    color: Theme.fondAccent
                    Text {
                        id: codeBadge
                        anchors.centerIn: parent
                        text: ligne.badge
                        font: Theme.police(10.5, Font.Bold)
                        color: Theme.accentFonce
                    }
                }
                Text {
                    id: nomCritere
                    Layout.fillWidth: true
                    text: ligne.nom
                    font: Theme.police(13, Font.DemiBold)
                    color: modele.couleurNom
                    wrapMode: Text.Wrap
                    maximumLineCount: ligne.detaillee ? 1000 : 2
                    elide: Text.ElideRight
                    HoverHandler { id: survolNom }
                    ToolTip.visible: survolNom.hovered && ligne.pourquoi !== ""
                    ToolTip.text: ligne.pourquoi
                    ToolTip.delay: 700
                }
                Text {
                    visible: ligne.source !== ""
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: 6 - 8
                    text: ligne.source
                    font: Theme.police(11)
                    color: Theme.indice
                }
            }
            Text {
                visible: emplacementValeur.children.length === 0
                Layout.fillWidth: true
                text: modele.ligneEtat
                font: Theme.police(modele.tailleEtat)
                color: modele.couleurEtat
                wrapMode: modele.lignesEtat === 1 ? Text.NoWrap : Text.Wrap
                maximumLineCount: modele.lignesEtat > 0 ? modele.lignesEtat : 1000
                elide: Text.ElideRight
            }
            Item {
                id: emplacementValeur
                visible: children.length > 0
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
            RowLayout {
                visible: modele.questionNette !== ""
                Layout.fillWidth: true
                spacing: 5
                Icone {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    nom: "questionmark.circle"
                    taille: 10.5
                    poids: Font.DemiBold
                    couleur: Theme.accentFonce
                }
                Text {
                    Layout.fillWidth: true
                    text: modele.questionNette
                    font: Theme.police(12.5)
                    color: Theme.accentFonce
                    wrapMode: Text.Wrap
                }
            }
            Text {
                visible: modele.avecPourquoi
                Layout.fillWidth: true
                text: ligne.pourquoi
                font: Theme.police(12)
                color: Theme.indice
                wrapMode: Text.Wrap
            }
            Item {
                id: emplacementAccessoire
                visible: children.length > 0
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
        }
    }
}
