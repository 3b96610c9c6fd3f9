import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Korvalis.Ui

// A labelled on/off row of the settings cards: the option's name, an optional
// explanation under it, and a switch at the trailing edge. Only the switch
// answers the pointer; Space toggles it from the keyboard.
RowLayout {
    id: ligne
    opacity: enabled ? 1 : 0.5
    property string titre: ""
    property string texte: ""
    property bool actif: false
    readonly property alias bascule: bascule

    signal actifModifie(bool actif)

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: ligne.titre
            font: Theme.police(13.5, Font.Medium)
            color: Theme.texte
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            visible: ligne.texte !== ""
            text: ligne.texte
            font: Theme.police(12)
            color: Theme.indice
            wrapMode: Text.Wrap
        }
    }
    Item { Layout.minimumWidth: 8; implicitWidth: 8 }
    T.Switch {
        id: bascule
        objectName: "bascule"
        Layout.alignment: Qt.AlignTop
        checked: ligne.actif
        focusPolicy: Qt.StrongFocus
        implicitWidth: 32
        implicitHeight: 18
        Accessible.name: ligne.titre
        onToggled: ligne.actifModifie(checked)
        Keys.onReturnPressed: toggle(), toggled()

        indicator: Rectangle {
            implicitWidth: 32
            implicitHeight: 18
            radius: 9
            color: bascule.checked ? Theme.accent : Theme.filetFort
            Behavior on color { ColorAnimation { duration: Theme.dureeRapide; easing: Theme.easeOut } }
            Rectangle {
                width: 14
                height: 14
                radius: 7
                y: 2
                x: bascule.checked ? parent.width - width - 2 : 2
                color: "white"
                Behavior on x { NumberAnimation { duration: Theme.dureeRapide; easing: Theme.easeOut } }
            }
            AnneauFocus { cible: bascule; rayon: 9 }
        }
    }
}
