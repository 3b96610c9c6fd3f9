import QtQuick
import Korvalis.Ui

// Above the login form while another workspace is being added: what happens to
// the workspace being left, and the way back to it.
Rectangle {
    id: bandeau
    property string texte: ""
    property string retour: ""
    property bool creation: false
    signal revenir()

    implicitWidth: 380
    implicitHeight: colonne.implicitHeight + 20
    radius: 10
    color: Theme.fondAccent

    Icone {
        id: signe
        x: 12
        y: 10 + 1 + (metriques.height - height) / 2
        nom: bandeau.creation ? "person.crop.circle.badge.plus" : "plus.square.on.square"
        taille: 13
        poids: Font.DemiBold
        couleur: Theme.accent
    }
    Column {
        id: colonne
        x: signe.x + signe.width + 10
        y: 10
        width: bandeau.width - x - 12
        spacing: 4
        Text {
            width: parent.width
            text: bandeau.texte
            font: Theme.police(13)
            color: Theme.texte
            wrapMode: Text.Wrap
        }
        LienPorte {
            objectName: "revenirEspace"
            text: bandeau.retour
            onClicked: bandeau.revenir()
        }
    }
    FontMetrics {
        id: metriques
        font: Theme.police(13)
    }
}
