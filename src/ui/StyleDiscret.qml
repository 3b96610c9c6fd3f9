import QtQuick
import Korvalis.Ui
import QtQuick.Layouts
import QtQuick.Templates as T

// A quiet text button that only shows a capsule while the pointer is over it.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property bool pleineLargeur: false
    property string icone: ""

    CorpsDiscret {
        id: corps
        actif: bouton.enabled
        survol: bouton.hovered
        appuye: bouton.down
    }

    hoverEnabled: true
    // Spreads over the width its layout offers, the label centred.
    Layout.fillWidth: pleineLargeur
    implicitHeight: 30
    implicitWidth: contentItem.implicitWidth + 20
    leftPadding: 10
    rightPadding: 10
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
            police: Theme.police(13, Font.Medium)
            Behavior on couleur { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: corps.couleurFond
        Behavior on color { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
    }
}
