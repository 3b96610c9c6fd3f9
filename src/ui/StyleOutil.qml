import QtQuick
import Korvalis.Ui

// A tool button: the small neutral glass button with its title, or the round
// icon button with its symbol alone.
Loader {
    id: outil
    property bool libelle: false
    property string text: ""
    property string icone: ""
    property string aide: ""
    signal clicked()

    sourceComponent: libelle ? verre : rond
    Component {
        id: verre
        StyleVerre {
            genre: GenreVerre.Neutre
            petit: true
            text: outil.text
            icone: outil.icone
            aide: outil.aide
            enabled: outil.enabled
            onClicked: outil.clicked()
        }
    }
    Component {
        id: rond
        StyleIcone {
            taille: 30
            icone: outil.icone
            aide: outil.aide !== "" ? outil.aide : outil.text
            enabled: outil.enabled
            onClicked: outil.clicked()
        }
    }
}
