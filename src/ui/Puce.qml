import QtQuick
import Korvalis.Ui

// A coloured chip: an optional symbol and a short text on a capsule of its
// tone. It never stretches and never truncates.
Rectangle {
    id: puce
    property string texte: ""
    property int ton: TonPuce.Gris
    /// The step key of a `TonPuce.Etape` chip.
    property string cleEtape: ""
    /// The colours of a `TonPuce.Personnalise` chip.
    property color couleurTexte: Theme.texte2
    property color couleurFond: Theme.fondDoux
    property string icone: ""

    ModelePuce {
        id: modele
        ton: puce.ton
        cleEtape: puce.cleEtape
        texte: puce.couleurTexte
        fond: puce.couleurFond
    }

    implicitWidth: ligne.implicitWidth + 16
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: modele.couleurFond

    Row {
        id: ligne
        anchors.centerIn: parent
        spacing: 5
        Icone {
            visible: puce.icone !== ""
            anchors.verticalCenter: parent.verticalCenter
            nom: puce.icone
            taille: puce.icone !== "" ? 9.5 : 0
            couleur: modele.couleurTexte
            poids: Font.DemiBold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: puce.texte
            font: Theme.police(12, Font.Medium)
            color: modele.couleurTexte
            maximumLineCount: 1
        }
    }
}
