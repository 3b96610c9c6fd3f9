import QtQuick
import QtQuick.Layouts
import Korvalis.Ui

// One tile of the gallery: a title and the components it shows.
Rectangle {
    id: section
    property string titre: ""
    default property alias contenu: colonne.data

    implicitHeight: colonne.implicitHeight + 32
    radius: 14
    color: Theme.surface
    border.width: 1
    border.color: Theme.filet

    ColumnLayout {
        id: colonne
        x: 16
        y: 16
        width: section.width - 32
        spacing: 12
        Text {
            text: section.titre
            font: Theme.police(11, Font.DemiBold)
            color: Theme.indice
        }
    }
}
