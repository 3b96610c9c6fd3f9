import QtQuick
import Korvalis.Ui

// The title of a gate screen, in the display face, slightly tightened; it wraps.
Text {
    property real taille: 30
    property real resserrement: -0.4

    font: {
        const f = Theme.policeNexaHeavy(taille)
        f.letterSpacing = resserrement
        return f
    }
    color: Theme.texte
    wrapMode: Text.Wrap
}
