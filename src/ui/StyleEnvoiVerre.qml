import QtQuick
import Korvalis.Ui
import QtQuick.Templates as T

// The glossy send button: a blue capsule with a white symbol, lit when its
// action is available, grey otherwise.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    /// The action is available.
    property bool actif: enabled
    property string icone: "arrow.up"
    property bool reduire: Theme.reduireAnimations

    CorpsEnvoiVerre {
        id: corps
        allume: bouton.actif
        survol: bouton.hovered
        appuye: bouton.down
        reduire: bouton.reduire
    }

    hoverEnabled: true
    implicitWidth: 50
    implicitHeight: 34
    padding: 0
    scale: corps.echelle
    transform: Translate { y: corps.decalageY }
    Behavior on scale { enabled: !bouton.reduire; NumberAnimation { duration: corps.dureeSurvol; easing: Theme.easeOut } }

    contentItem: Item {
        LabelBouton {
            anchors.centerIn: parent
            icone: bouton.icone
            texte: bouton.icone === "" ? bouton.text : ""
            couleur: "white"
            tailleIcone: 14
            police: Theme.police(13, Font.DemiBold)
        }
    }
    background: Item {
        OmbrePortee {
            anchors.fill: parent
            anchors.margins: -marge
            couleur: corps.couleurOmbre2
            rayon: 11
            rayonCoins: parent.height
        }
        OmbrePortee {
            anchors.fill: parent
            anchors.margins: -marge
            couleur: corps.couleurOmbre1
            rayon: corps.rayonOmbre1
            decalageY: 5
            rayonCoins: parent.height
        }
        PeintureEnvoiVerre {
            anchors.fill: parent
            allume: bouton.actif
        }
    }
}
