import QtQuick
import Korvalis.Ui

// A button label: its symbol, then its title, side by side and centred.
Row {
    id: label
    property string icone: ""
    property string texte: ""
    property real espace: 7
    property color couleur: Theme.texte
    property font police: Theme.police(13.5, Font.Medium)
    property real tailleIcone: 12.5

    spacing: icone !== "" && texte !== "" ? espace : 0

    Icone {
        anchors.verticalCenter: parent.verticalCenter
        visible: label.icone !== ""
        nom: label.icone
        taille: label.icone !== "" ? label.tailleIcone : 0
        couleur: label.couleur
        poids: Font.DemiBold
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: label.texte !== ""
        text: label.texte
        font: label.police
        color: label.couleur
        // A label keeps its natural width: it never wraps.
        maximumLineCount: 1
    }
}
