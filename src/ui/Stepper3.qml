import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvalis.Ui

// A horizontal progress stepper: one column per step with a bar, a numbered
// or ticked marker and the step's name. Steps already passed can be revisited
// by a click (or Return/Space with the focus) when `aller` is given.
RowLayout {
    id: stepper
    property var etapes: []
    property int actuelle: 0
    /// function(position), or null for a read-only stepper.
    property var aller: null

    spacing: 8

    Repeater {
        model: stepper.etapes
        delegate: T.AbstractButton {
            id: colonne
            required property string modelData
            required property int index
            readonly property int etat: Composants.etatEtape(index, stepper.actuelle)
            readonly property bool cliquable: etat === Composants.Faite && stepper.aller !== null
            objectName: "etape" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            focusPolicy: cliquable ? Qt.TabFocus : Qt.NoFocus
            hoverEnabled: cliquable
            implicitHeight: contenu.implicitHeight
            onClicked: {
                if (!cliquable)
                    return
                // The step chosen becomes current and leaves the Tab order:
                // the stepper keeps the focus.
                if (activeFocus)
                    stepper.forceActiveFocus()
                stepper.aller(index)
            }
            Keys.onReturnPressed: clicked()
            Accessible.name: modelData

            background: Item { AnneauFocus { cible: colonne; rayon: 6 } }
            contentItem: ColumnLayout {
                id: contenu
                spacing: 8
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 4
                    radius: 2
                    color: colonne.etat === Composants.Actuelle ? Theme.accent
                         : colonne.etat === Composants.Faite ? Theme.filetAccent : Theme.survol
                    Behavior on color { ColorAnimation { duration: Theme.dureeRessort; easing: Theme.courbeRessort } }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Rectangle {
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 9
                        color: colonne.etat === Composants.Actuelle ? Theme.accent
                             : colonne.etat === Composants.Faite ? Theme.fondAccent : Theme.fondDoux
                        Behavior on color { ColorAnimation { duration: Theme.dureeRessort; easing: Theme.courbeRessort } }
                        Icone {
                            visible: colonne.etat === Composants.Faite
                            anchors.centerIn: parent
                            nom: "checkmark"
                            taille: 9
                            poids: Font.Bold
                            couleur: Theme.accentFonce
                        }
                        Text {
                            visible: colonne.etat !== Composants.Faite
                            anchors.centerIn: parent
                            text: String(colonne.index + 1)
                            font: Theme.police(10, Font.DemiBold)
                            color: colonne.etat === Composants.Actuelle ? "white" : Theme.indice
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: colonne.modelData
                        font: Theme.police(12.5, colonne.etat === Composants.Actuelle ? Font.DemiBold : Font.Medium)
                        color: colonne.etat === Composants.Actuelle ? Theme.texte
                             : colonne.etat === Composants.Faite ? Theme.texte2 : Theme.indice
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
