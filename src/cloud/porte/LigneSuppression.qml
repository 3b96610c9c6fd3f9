import QtQuick
import Korvalis.Ui

// One line of what an account deletion removes: a red mark, then the text.
Item {
    property string symbole: "xmark.circle.fill"
    property string texte: ""
    property bool fort: false

    implicitHeight: ligne.implicitHeight

    Icone {
        id: marque
        y: (metriques.height - height) / 2
        nom: parent.symbole
        taille: 11
        couleur: Theme.rouge
    }
    Text {
        id: ligne
        x: marque.width + 8
        width: parent.width - x
        text: parent.texte
        font: Theme.police(13, parent.fort ? Font.Medium : Font.Normal)
        color: parent.fort ? Theme.rougeTexte : Theme.texte2
        wrapMode: Text.Wrap
    }
    FontMetrics {
        id: metriques
        font: ligne.font
    }
}
