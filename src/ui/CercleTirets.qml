import QtQuick
import QtQuick.Shapes
import Korvalis.Ui

// The dashed ring of a criterion still to obtain or out of play.
Shape {
    id: cercle
    implicitWidth: 14
    implicitHeight: 14
    ShapePath {
        strokeColor: Theme.filetFort
        strokeWidth: 1.4
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        // Dash lengths are in units of the line width: 2.5 on, 2 off.
        dashPattern: [2.5 / 1.4, 2 / 1.4]
        PathAngleArc {
            centerX: cercle.width / 2
            centerY: cercle.height / 2
            radiusX: cercle.width / 2 - 0.7
            radiusY: cercle.height / 2 - 0.7
            startAngle: 0
            sweepAngle: 360
        }
    }
}
