import QtQuick
import Korvalis.Ui
import QtQuick.Templates as T

// A blue text link, optionally followed by an arrow that slides right under the pointer.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property bool fleche: false
    property real taille: 13
    property string icone: ""
    property bool reduire: Theme.reduireAnimations

    CorpsLien {
        id: corps
        actif: bouton.enabled
        survol: bouton.hovered
        appuye: bouton.down
        reduire: bouton.reduire
    }

    hoverEnabled: true
    padding: 0
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight
    opacity: corps.opacite

    contentItem: Row {
        spacing: 4
        LabelBouton {
            anchors.verticalCenter: parent.verticalCenter
            icone: bouton.icone
            texte: bouton.text
            espace: 4
            couleur: corps.couleurTexte
            police: Theme.police(bouton.taille, Font.DemiBold)
            Behavior on couleur { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
        }
        Icone {
            visible: bouton.fleche
            anchors.verticalCenter: parent.verticalCenter
            nom: "arrow.right"
            taille: bouton.taille - 2
            couleur: corps.couleurTexte
            poids: Font.DemiBold
            transform: Translate {
                x: corps.decalageFleche
                Behavior on x { NumberAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
            }
        }
    }
}
