import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The back button of a page header: a chevron and "Retour"; it shows the
// previous page of the history.
T.Button {
    id: bouton
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: bouton; rayon: Math.min(height / 2, 10) }
    property string libelle: qsTr("Retour")

    hoverEnabled: true
    padding: 0
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight
    opacity: down ? 0.7 : 1
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Revenir à l'écran précédent")
    ToolTip.delay: 700
    onClicked: AccesNavigation.revenir()

    contentItem: Row {
        spacing: 4
        Icone {
            anchors.verticalCenter: parent.verticalCenter
            nom: "chevron.left"
            taille: 11
            couleur: bouton.hovered ? Theme.texte2 : Theme.indice
            poids: Font.DemiBold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: bouton.libelle
            font: Theme.police(13, Font.Medium)
            color: bouton.hovered ? Theme.texte2 : Theme.indice
        }
    }
}
