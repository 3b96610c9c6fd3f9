import QtQuick
import Korvalis.Ui
import QtQuick.Layouts
import QtQuick.Templates as T

// The flat button: a solid or tinted fill in six variants and four sizes, with
// square, capsule, full-width and glow forms.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property int variante: VarianteBouton.Principal
    property int taille: TailleBouton.Normal
    property bool pleineLargeur: false
    property bool carre: false
    property bool capsule: false
    property bool halo: false
    property string icone: ""

    CorpsBouton {
        id: corps
        variante: bouton.variante
        taille: bouton.taille
        carre: bouton.carre
        capsule: bouton.capsule
        halo: bouton.halo
        actif: bouton.enabled
        survol: bouton.hovered
        appuye: bouton.down
    }

    hoverEnabled: true
    // Spreads over the width its layout offers, the label centred.
    Layout.fillWidth: pleineLargeur
    focusPolicy: Qt.TabFocus
    implicitHeight: corps.hauteur
    implicitWidth: bouton.carre ? corps.hauteur : contentItem.implicitWidth + 2 * corps.margeCote
    leftPadding: corps.margeCote
    rightPadding: corps.margeCote
    topPadding: 0
    bottomPadding: 0
    opacity: corps.opacite
    transform: Translate { y: corps.decalageY }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        LabelBouton {
            id: label
            anchors.centerIn: parent
            icone: bouton.icone
            texte: bouton.text
            espace: corps.espace
            couleur: corps.couleurTexte
            police: Theme.police(corps.taillePolice, corps.poidsPolice)
            Behavior on couleur { ColorAnimation { duration: 120; easing: Theme.easeOut } }
        }
    }

    background: Item {
        readonly property real rayon: corps.formeCapsule ? height / 2 : 10
        OmbrePortee {
            anchors.fill: parent
            anchors.margins: -marge
            couleur: corps.couleurHalo
            rayon: 10
            decalageY: 6
            rayonCoins: parent.rayon
        }
        OmbrePortee {
            anchors.fill: parent
            anchors.margins: -marge
            couleur: corps.couleurOmbreContact
            rayon: 1
            decalageY: 1
            rayonCoins: parent.rayon
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.rayon
            color: corps.formeCapsule && corps.couleurBord.a > 0 ? corps.couleurBord : corps.couleurFond
            Behavior on color { ColorAnimation { duration: 120; easing: Theme.easeOut } }
            border.width: corps.formeCapsule ? 0 : 1
            border.color: corps.formeCapsule ? "transparent" : corps.couleurBord
            Rectangle {
                visible: corps.formeCapsule
                anchors.fill: parent
                anchors.margins: 1
                radius: height / 2
                color: corps.couleurFond
                Behavior on color { ColorAnimation { duration: 120; easing: Theme.easeOut } }
            }
            // The light line along the top edge of the solid variants.
            Rectangle {
                visible: corps.reflet
                anchors.fill: parent
                anchors.margins: 1
                radius: 9
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.16) }
                    GradientStop { position: 0.08; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
        }
    }
}
