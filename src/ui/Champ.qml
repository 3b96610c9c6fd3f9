import QtQuick
import QtQuick.Layouts
import Korvalis.Ui

// The frame of a form field: its label above, the input, then the error in
// red or else the help below. An empty text counts as none.
ColumnLayout {
    id: champ
    property string libelle: ""
    property string aide: ""
    property string erreur: ""
    /// The input, stretched to the frame's width.
    default property alias contenu: emplacement.data

    spacing: 6

    Text {
        Layout.fillWidth: true
        visible: champ.libelle !== ""
        text: champ.libelle
        font: Theme.police(13, Font.Medium)
        color: Theme.texte
        elide: Text.ElideRight
    }
    Item {
        id: emplacement
        Layout.fillWidth: true
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(function() { return emplacement.width })
        }
    }
    Text {
        Layout.fillWidth: true
        readonly property string texte: Composants.texteSousChamp(champ.aide, champ.erreur)
        visible: texte !== ""
        text: texte
        font: Theme.police(12)
        color: champ.erreur !== "" ? Theme.rougeTexte : Theme.indice
        wrapMode: Text.Wrap
    }
}
