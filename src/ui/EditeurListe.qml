import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// A list of short texts edited in place: one growing input per entry with a
// button that removes it, and a dashed button below that adds an empty entry.
// Every change hands the whole new list to the caller (`elementsModifies`).
Champ {
    id: editeur
    opacity: enabled ? 1 : 0.5
    property alias titre: editeur.libelle
    property var elements: []
    property string placeholder: ""
    property string libelleAjout: qsTr("Ajouter")

    signal elementsModifies(var elements)

    ColumnLayout {
        spacing: 8

        Repeater {
            model: editeur.elements.length
            delegate: RowLayout {
                id: rangee
                required property int index
                Layout.fillWidth: true
                spacing: 8

                ChampTexte {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    multiligne: true
                    placeholder: editeur.placeholder
                    texte: Composants.lireEntree(editeur.elements, rangee.index)
                    onTexteModifie: t => editeur.elementsModifies(Composants.ecrireEntree(editeur.elements, rangee.index, t))
                }
                StyleIcone {
                    objectName: "retirer" + rangee.index
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 3
                    taille: 30
                    icone: "xmark"
                    aide: qsTr("Retirer cette ligne")
                    onClicked: editeur.elementsModifies(Composants.retirerEntree(editeur.elements, rangee.index))
                }
            }
        }
        BoutonAjout {
            objectName: "ajouter"
            text: editeur.libelleAjout
            onClicked: editeur.elementsModifies(Composants.ajouterEntree(editeur.elements))
        }
    }
}
