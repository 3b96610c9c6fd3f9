import QtQuick
import Korvalis.Ui
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The everyday glass button: a glossy capsule in three tones (blue, neutral,
// green), a thin rim, a highlight that follows the pointer, a shadow that grows
// and a lift under the pointer, a small press-down and a shimmer while its
// task runs.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property int genre: GenreVerre.Bleu
    property bool petit: false
    property bool enCours: false
    property bool grand: false
    property bool pleineLargeur: false
    property bool rond: false
    property string icone: ""
    property bool reduire: Theme.reduireAnimations
    /// A further scale of the whole button (the pop of a success).
    property real echelleSupplementaire: 1
    /// Help text shown under the pointer.
    property string aide: ""

    CorpsVerre {
        id: corps
        genre: bouton.genre
        petit: bouton.petit
        enCours: bouton.enCours
        grand: bouton.grand
        rond: bouton.rond
        actif: bouton.enabled
        survol: bouton.hovered
        appuye: bouton.down
        reduire: bouton.reduire
    }
    HoverHandler { id: pointeur }

    hoverEnabled: true
    // Spreads over the width its layout offers, the label centred.
    Layout.fillWidth: pleineLargeur
    focusPolicy: Qt.TabFocus
    implicitHeight: corps.hauteur
    implicitWidth: bouton.rond ? corps.hauteur : contentItem.implicitWidth + 2 * corps.margeCote
    leftPadding: corps.margeCote
    rightPadding: corps.margeCote
    topPadding: 0
    bottomPadding: 0
    opacity: corps.opacite
    scale: corps.echelle * echelleSupplementaire
    ToolTip.visible: hovered && aide !== ""
    ToolTip.text: aide
    ToolTip.delay: 700
    transform: Translate {
        y: corps.decalageY
        Behavior on y { NumberAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        LabelVerre {
            id: label
            anchors.centerIn: parent
            icone: bouton.icone
            texte: bouton.text
            couleur: corps.couleurTexte
            police: Theme.police(corps.taillePolice, Font.DemiBold)
        }
    }

    background: Item {
        OmbrePortee {
            anchors.fill: parent
            anchors.margins: -marge
            couleur: corps.couleurOmbre
            rayon: corps.rayonOmbre
            decalageY: corps.decalageOmbre
            rayonCoins: parent.height
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: corps.couleurBord
            Behavior on color { ColorAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }
        }
        PeintureVerre {
            anchors.fill: parent
            anchors.margins: 1
            genre: bouton.genre
            enCours: bouton.enCours
            survole: corps.chaud
            pointeur: Qt.point(pointeur.point.position.x - 1, pointeur.point.position.y - 1)
            reduire: bouton.reduire
        }
    }
}
