import QtQuick
import QtQuick.Shapes
import Korvalis.App

// One symbol of the shell, drawn from its paths in a 24-point box scaled to
// `taille`: the strokes in `couleurTraits`, the filled shapes in `couleur`.
Item {
    id: symbole
    property string nom: ""
    property real taille: 14
    property color couleur: "black"
    property color couleurTraits: couleur
    /// Stroke width in the 24-point box.
    property real epaisseur: 1.8

    implicitWidth: taille
    implicitHeight: taille
    // Shapes are smoothed by multisampling on a GPU; the software renderer
    // smooths them itself.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4
    layer.smooth: true

    Shape {
        width: 24
        height: 24
        anchors.centerIn: parent
        scale: symbole.taille / 24
        antialiasing: true

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillColor: symbole.couleur
            PathSvg { path: SymbolesCoque.plein(symbole.nom) }
        }
        ShapePath {
            strokeWidth: symbole.epaisseur
            strokeColor: symbole.couleurTraits
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: SymbolesCoque.traits(symbole.nom) }
        }
    }
}
