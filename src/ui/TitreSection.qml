import QtQuick
import Korvalis.Ui

// The small upper-case title of a section inside a page.
Text {
    property string texte: ""
    text: texte.toUpperCase()
    font: {
        const f = Theme.police(11, Font.DemiBold)
        f.letterSpacing = 0.7
        return f
    }
    color: Theme.indice
}
