import QtQuick
import Korvalis.Ui

// A horizontal rule as wide as its container.
Rectangle {
    implicitHeight: 1
    height: 1
    color: Theme.filet
}
