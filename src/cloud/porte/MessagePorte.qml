import QtQuick
import Korvalis.Ui

// A banner for an error, a confirmation or a warning: the kind's symbol level
// with the first line, then the sentence, wrapping over as many lines as it
// needs, on the kind's soft fill.
Rectangle {
    id: message
    /// "erreur", "info" or "attention".
    property string genre: "erreur"
    property string texte: ""

    readonly property color couleurTexte: genre === "info" ? Theme.accentFonce
                                         : genre === "attention" ? Theme.ambreTexte : Theme.rougeTexte
    readonly property string symbole: genre === "info" ? "checkmark.circle"
                                     : genre === "attention" ? "clock.arrow.circlepath" : "exclamationmark.triangle"

    implicitWidth: 380
    implicitHeight: phrase.implicitHeight + 20
    radius: 10
    color: genre === "info" ? Theme.fondAccent : genre === "attention" ? Theme.fondAmbre : Theme.fondRouge

    Icone {
        id: signe
        x: 12
        y: 10 + 1 + (metriques.height - height) / 2
        nom: message.symbole
        taille: 12.5
        poids: Font.DemiBold
        couleur: message.couleurTexte
    }
    Text {
        id: phrase
        x: signe.x + signe.width + 9
        y: 10
        width: message.width - x - 12
        text: message.texte
        font: Theme.police(13)
        color: message.couleurTexte
        wrapMode: Text.Wrap
    }
    FontMetrics {
        id: metriques
        font: phrase.font
    }
}
