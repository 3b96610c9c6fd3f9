import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Korvalis.Ui

// The add button of the list editor: a plus and a title in a dashed rounded
// box, lit in the accent under the pointer. Pressing does not change its look.
T.AbstractButton {
    id: bouton
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: ligne.implicitWidth + 24
    implicitHeight: 32
    readonly property color teinte: hovered ? Theme.accentFonce : Theme.texte2

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: bouton.hovered ? Theme.fondAccent : "transparent"
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: bouton.hovered ? Theme.accent : Theme.filetFort
                strokeWidth: 1
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                miterLimit: 10
                startX: 10.5; startY: 0.5
                PathLine { x: bouton.width - 10.5; y: 0.5 }
                PathArc { x: bouton.width - 0.5; y: 10.5; radiusX: 10; radiusY: 10 }
                PathLine { x: bouton.width - 0.5; y: bouton.height - 10.5 }
                PathArc { x: bouton.width - 10.5; y: bouton.height - 0.5; radiusX: 10; radiusY: 10 }
                PathLine { x: 10.5; y: bouton.height - 0.5 }
                PathArc { x: 0.5; y: bouton.height - 10.5; radiusX: 10; radiusY: 10 }
                PathLine { x: 0.5; y: 10.5 }
                PathArc { x: 10.5; y: 0.5; radiusX: 10; radiusY: 10 }
            }
        }
        AnneauFocus { cible: bouton; rayon: 10 }
    }
    contentItem: Item {
        Row {
            id: ligne
            anchors.centerIn: parent
            spacing: 6
            Icone {
                anchors.verticalCenter: parent.verticalCenter
                nom: "plus"
                taille: 11
                couleur: bouton.teinte
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: bouton.text
                font: Theme.police(13, Font.Medium)
                color: bouton.teinte
            }
        }
    }
}
