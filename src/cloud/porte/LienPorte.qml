import QtQuick
import QtQuick.Templates as T
import Korvalis.Ui

// A text button drawn as a link: blue, underlined while the pointer is over it.
T.Button {
    id: lien
    AnneauFocus { cible: lien; rayon: 4 }
    readonly property bool survol: hovered

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight
    opacity: enabled ? 1 : 0.5

    contentItem: Text {
        text: lien.text
        // Underlined while hovered only, never after a click alone.
        font: {
            const f = Theme.police(13, Font.Medium)
            f.underline = lien.survol
            return f
        }
        color: Theme.accentFonce
    }
}
