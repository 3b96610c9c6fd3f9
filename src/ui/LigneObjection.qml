import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Korvalis.Ui

// One sales objection, wherever objections are listed: the objection in
// quotation marks, its family, how it was handled, an answer and, in the
// detailed form, the success of that answer. The compact form sits in the
// caller's card; the detailed form draws its own.
Item {
    id: ligne
    property alias libelle: modele.libelle
    property alias categorie: modele.categorie
    /// "oui", "partiel", "non", another text, or undefined for none.
    property alias traitement: modele.traitement
    property alias reponse: modele.reponse
    property color teinteReponse: Theme.accent
    property string titreReponse: ""
    property string meta: ""
    property alias reussite: modele.reussite
    property alias travailler: modele.travailler
    property alias densite: modele.densite
    /// function() that turns `meta` into a link, or null.
    property var ouvrir: null
    /// Extra content at the bottom of the row.
    property alias accessoire: emplacementAccessoire.data

    readonly property bool detaillee: densite === DensiteObjet.Detaillee

    LigneObjectionModele { id: modele }

    implicitWidth: 360
    implicitHeight: colonne.implicitHeight + (detaillee ? 24 : 0)

    Rectangle {
        visible: ligne.detaillee
        anchors.fill: parent
        radius: 10
        color: Theme.surface
        border.width: 1
        border.color: Theme.filet
    }
    ColumnLayout {
        id: colonne
        x: ligne.detaillee ? 12 : 0
        y: ligne.detaillee ? 12 : 0
        width: ligne.width - 2 * x
        spacing: ligne.detaillee ? 7 : 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: modele.texteCite
                font: Theme.police(ligne.detaillee ? 14 : 13, Font.DemiBold)
                color: Theme.texte
                wrapMode: Text.Wrap
                maximumLineCount: ligne.detaillee ? 1000 : 2
                elide: Text.ElideRight
            }
            StyleLien {
                visible: ligne.meta !== "" && ligne.ouvrir !== null
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 6 - 8
                text: ligne.meta
                taille: 13
                onClicked: ligne.ouvrir()
            }
            Text {
                visible: ligne.meta !== "" && ligne.ouvrir === null
                Layout.alignment: Qt.AlignTop
                text: ligne.meta
                font: Theme.police(11.5)
                color: Theme.indice
            }
        }
        RowLayout {
            visible: modele.avecPuces
            spacing: 8
            Rectangle {
                visible: modele.famille !== ""
                implicitWidth: famille.implicitWidth + 14
                implicitHeight: 18
                radius: 9
                color: Theme.fondDoux
                border.width: 1
                border.color: Theme.filet
                Text {
                    id: famille
                    anchors.centerIn: parent
                    text: modele.famille
                    font: Theme.police(11, Font.DemiBold)
                    color: Theme.texte2
                }
            }
            Row {
                visible: modele.avecTraitement
                spacing: 5
                Rectangle {
                    visible: modele.pointTraitement
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: modele.couleurTraitement
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modele.libelleTraitement
                    font: Theme.police(11.5, modele.pointTraitement ? Font.Medium : Font.Normal)
                    color: modele.couleurTraitement
                }
            }
            StyleLien {
                visible: ligne.travailler
                text: qsTr("Travailler")
                taille: 13
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Ouvrir cette objection dans Mon écosystème, Objections")
                ToolTip.delay: 700
                onClicked: modele.ouvrirDansEcosysteme()
            }
        }
        RowLayout {
            visible: modele.reponseNette !== ""
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 2
                radius: 1
                color: ligne.teinteReponse
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.StyledText
                //: The title of an answer before its text (French puts a space before the colon).
                text: "<b>" + qsTr("%1 : ").arg(ligne.echapper(ligne.titreReponse)) + "</b>" + ligne.echapper(modele.reponseNette)
                font: Theme.police(12.5)
                color: Theme.texte2
                wrapMode: Text.Wrap
                maximumLineCount: ligne.detaillee ? 1000 : 2
                elide: Text.ElideRight
            }
        }
        RowLayout {
            visible: modele.avecReussite
            spacing: 8
            BarreScore {
                implicitWidth: 96
                implicitHeight: 5
                valeur: modele.valeurBarre
                couleur: modele.couleurReussite
                hauteur: 5
            }
            Text {
                text: modele.texteReussite
                font: Theme.police(11.5)
                color: Theme.indice
            }
        }
        Item {
            id: emplacementAccessoire
            visible: children.length > 0
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }

    function echapper(t) {
        return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
