import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// A contact as an avatar, a name that opens its sheet, the job and company,
// and small chips; or, for a contact that no longer exists, a fallback name
// and a question-mark avatar. No background of its own. Three densities: one
// line, two lines, or a header.
Item {
    id: carte
    property alias contact: modele.contact
    property alias nomSecours: modele.nomSecours
    property alias densite: modele.densite
    /// A subtitle (even empty) in place of the job and company; undefined for none.
    property alias sousTitre: modele.sousTitre
    property alias avecEtape: modele.avecEtape
    /// Extra chips under the texts (two-line and header forms).
    property alias puces: emplacementPuces.data
    property alias accessoire: emplacementAccessoire.data
    /// function() run by a click on the name, in place of opening the sheet.
    property var ouvrir: null

    CarteContactModele { id: modele }

    implicitWidth: 360
    implicitHeight: rangee.implicitHeight

    component PucesTest: Row {
        spacing: 6
        Puce {
            visible: modele.puceTest
            texte: qsTr("Test")
            ton: TonPuce.Ambre
            HoverHandler { id: survolTest }
            ToolTip.visible: survolTest.hovered
            ToolTip.text: qsTr("Prospect test : pour vous entraîner. Il ne compte pas dans vos chiffres et reste sur cet ordinateur.")
            ToolTip.delay: 700
        }
        Puce {
            visible: modele.puceBeta
            texte: qsTr("Bêta")
            ton: TonPuce.Personnalise
            couleurTexte: "#6B3FA0"
            couleurFond: "#F1EAFB"
            HoverHandler { id: survolBeta }
            ToolTip.visible: survolBeta.hovered
            ToolTip.text: qsTr("Bêta-testeur : compté à part, à 0 €")
            ToolTip.delay: 700
        }
    }
    component PuceEtape: Puce {
        visible: modele.etapePuce !== ""
        texte: modele.libelleEtapePuce
        ton: TonPuce.Etape
        cleEtape: modele.etapePuce
    }
    component NomContact: AbstractButton {
        id: bouton
        property real taille: 13.5
        property int lignes: 1
        property bool titre: false
        enabled: modele.avecContact
        focusPolicy: modele.avecContact ? Qt.StrongFocus : Qt.NoFocus
        hoverEnabled: true
        padding: 0
        background: Item { AnneauFocus { cible: bouton; rayon: 4 } }
        contentItem: Text {
            text: modele.nomAffiche
            font: bouton.titre ? Theme.policeNexaHeavy(bouton.taille) : Theme.police(bouton.taille, Font.DemiBold)
            color: Theme.texte
            wrapMode: bouton.lignes > 1 ? Text.Wrap : Text.NoWrap
            maximumLineCount: bouton.lignes
            elide: Text.ElideRight
        }
        ToolTip.visible: hovered && modele.avecContact
        ToolTip.text: qsTr("Ouvrir la fiche")
        ToolTip.delay: 700
        onClicked: carte.ouvrir ? carte.ouvrir() : modele.ouvrirFiche()
        Keys.onReturnPressed: clicked()
    }

    RowLayout {
        id: rangee
        width: carte.width
        spacing: modele.densite === DensiteContact.Ligne ? 9 : 12

        Item {
            Layout.alignment: modele.densite === DensiteContact.Detaillee ? Qt.AlignTop : Qt.AlignVCenter
            implicitWidth: modele.tailleAvatar
            implicitHeight: modele.tailleAvatar
            AvatarContact {
                visible: modele.avecContact
                anchors.fill: parent
                nom: modele.nomAvatar
                taille: modele.tailleAvatar
            }
            Rectangle {
                visible: !modele.avecContact
                anchors.fill: parent
                radius: width / 2
                color: Theme.fondDoux
                Icone {
                    anchors.centerIn: parent
                    nom: "person.crop.circle.badge.questionmark"
                    taille: modele.tailleSymbole
                    couleur: Theme.indice
                }
            }
        }
        // One line.
        RowLayout {
            visible: modele.densite === DensiteContact.Ligne
            Layout.fillWidth: true
            spacing: 6
            NomContact {
                objectName: "nomLigne"
                // Whole when it can be; it leaves the subtitle at least a third.
                Layout.preferredWidth: implicitWidth
                Layout.maximumWidth: Math.max(60, carte.width - modele.tailleAvatar - 9 - pucesLigne.width
                                                  - puceEtapeLigne.width - 60)
                taille: modele.tailleNom
            }
            Text {
                visible: modele.sousTitreAffiche !== ""
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 0
                text: "· " + modele.sousTitreAffiche
                font: Theme.police(12.5)
                color: Theme.indice
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PucesTest { id: pucesLigne }
            PuceEtape { id: puceEtapeLigne }
        }
        // Two lines.
        ColumnLayout {
            visible: modele.densite === DensiteContact.Compacte
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                NomContact {
                    objectName: "nomCompact"
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: Math.max(60, carte.width - modele.tailleAvatar - 12 - 140)
                    taille: modele.tailleNom
                }
                PucesTest {}
                PuceEtape {}
                Item { Layout.fillWidth: true }
            }
            Text {
                visible: modele.sousTitreAffiche !== ""
                Layout.fillWidth: true
                text: modele.sousTitreAffiche
                font: Theme.police(12.5)
                color: Theme.indice
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                id: emplacementPuces
                visible: children.length > 0 && modele.densite !== DensiteContact.Ligne
                Layout.fillWidth: true
                Layout.topMargin: modele.densite === DensiteContact.Detaillee ? 2 : 0
                implicitHeight: childrenRect.height
            }
        }
        // Header.
        ColumnLayout {
            visible: modele.densite === DensiteContact.Detaillee
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 5
            NomContact {
                objectName: "nomDetaille"
                Layout.fillWidth: true
                taille: modele.tailleNom
                lignes: 2
                titre: true
            }
            Text {
                visible: modele.sousTitreAffiche !== ""
                Layout.fillWidth: true
                text: modele.sousTitreAffiche
                font: Theme.police(13.5)
                color: Theme.indice
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                spacing: 6
                PuceEtape {}
                PucesTest {}
            }
        }
        Item { Layout.minimumWidth: 6 - rangee.spacing; visible: emplacementAccessoire.children.length > 0 }
        Item {
            id: emplacementAccessoire
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
