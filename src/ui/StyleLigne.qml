import QtQuick
import Korvalis.Ui
import QtQuick.Templates as T

// A row button: any content over a highlight that lights under the pointer and
// darkens while pressed. The caller gives the content as `contentItem`.
T.Button {
    id: ligne
    // The keyboard focus, shown only when it came from the keyboard.
    AnneauFocus { cible: ligne; rayon: ligne.rayon }
    property real rayon: 7

    CorpsLigne {
        id: corps
        survol: ligne.hovered
        appuye: ligne.down
    }

    hoverEnabled: true
    padding: 0
    implicitWidth: contentItem ? contentItem.implicitWidth + leftPadding + rightPadding : 0
    implicitHeight: contentItem ? contentItem.implicitHeight + topPadding + bottomPadding : 0

    background: Rectangle {
        radius: ligne.rayon
        color: corps.couleurFond
    }
}
