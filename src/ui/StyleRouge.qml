import QtQuick
import Korvalis.Ui
import QtQuick.Layouts
import QtQuick.Templates as T

// The red capsule of destructive actions.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property bool petit: false
    property bool pleineLargeur: false
    property string icone: ""

    CorpsRouge {
        id: corps
        petit: bouton.petit
        actif: bouton.enabled
        survol: bouton.hovered
        appuye: bouton.down
    }

    hoverEnabled: true
    // Spreads over the width its layout offers, the label centred.
    Layout.fillWidth: pleineLargeur
    implicitHeight: corps.hauteur
    implicitWidth: contentItem.implicitWidth + 2 * corps.margeCote
    leftPadding: corps.margeCote
    rightPadding: corps.margeCote
    topPadding: 0
    bottomPadding: 0
    opacity: corps.opacite

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        LabelVerre {
            id: label
            anchors.centerIn: parent
            icone: bouton.icone
            texte: bouton.text
            couleur: corps.couleurTexte
            police: Theme.police(13, Font.DemiBold)
            Behavior on couleur { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: corps.couleurFond
        Behavior on color { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
    }
}
