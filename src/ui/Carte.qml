import QtQuick
import Korvalis.Ui

// The white rounded card that holds a block of content: an optional header
// (symbol, title, subtitle, actions) above the content, inside a fixed margin.
// The actions stay on the title line while the title fits beside them.
Item {
    id: carte
    property string titre: ""
    property string sousTitre: ""
    property string icone: ""
    property real marge: 20
    /// The card's body, stacked vertically.
    default property alias contenu: corps.data
    /// Buttons or chips of the header.
    property alias actions: rangeeActions.data
    readonly property bool aEnTete: titre !== "" || rangeeActions.children.length > 0

    implicitWidth: 320
    implicitHeight: colonne.implicitHeight + 2 * marge
    width: parent ? parent.width : implicitWidth

    ContourArrondi {
        anchors.fill: parent
    }
    Column {
        id: colonne
        x: carte.marge
        y: carte.marge
        width: carte.width - 2 * carte.marge
        spacing: 16

        EnTeteCarteLayout {
            id: entete
            visible: carte.aEnTete
            width: parent.width
            height: implicitHeight
            espacement: 12

            // The title line: its ideal width is the title's natural width.
            Item {
                visible: carte.titre !== ""
                implicitWidth: decalageTitre + mesureTitre.advanceWidth
                implicitHeight: texteTitre.implicitHeight
                readonly property real decalageTitre: carte.icone !== "" ? 21 : 0
                TextMetrics {
                    id: mesureTitre
                    font: Theme.policeTitreSection
                    text: carte.titre
                }
                Icone {
                    visible: carte.icone !== ""
                    y: (Math.min(parent.height, 20) - height) / 2
                    nom: carte.icone
                    taille: 13
                    couleur: Theme.indice
                    poids: Font.Medium
                }
                Text {
                    id: texteTitre
                    x: parent.decalageTitre
                    width: Math.max(0, parent.width - parent.decalageTitre)
                    text: carte.titre
                    font: Theme.policeTitreSection
                    color: Theme.texte
                    wrapMode: Text.Wrap
                }
            }
            Text {
                visible: carte.sousTitre !== ""
                topPadding: 2
                text: carte.sousTitre
                font: Theme.police(13)
                color: Theme.texte2
                wrapMode: Text.Wrap
            }
            Row {
                id: rangeeActions
                spacing: 8
            }
        }
        Column {
            id: corps
            width: parent.width
            spacing: 12
        }
    }
}
