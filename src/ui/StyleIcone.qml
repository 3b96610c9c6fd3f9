import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A circular icon-only button.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property real taille: 30
    property string icone: ""
    property string aide: ""

    CorpsIcone {
        id: corps
        taille: bouton.taille
        actif: bouton.enabled
        survol: bouton.hovered
        appuye: bouton.down
    }

    hoverEnabled: true
    implicitWidth: taille
    implicitHeight: taille
    padding: 0
    opacity: corps.opacite
    ToolTip.visible: hovered && aide !== ""
    ToolTip.text: aide
    ToolTip.delay: 700
    Accessible.name: aide !== "" ? aide : text

    contentItem: Item {
        Icone {
            anchors.centerIn: parent
            nom: bouton.icone
            taille: corps.tailleIcone
            couleur: corps.couleurTexte
            poids: Font.DemiBold
        }
    }
    background: Rectangle {
        radius: width / 2
        color: corps.couleurFond
        Behavior on color { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
    }
}
