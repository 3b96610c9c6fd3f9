import QtQuick
import Korvalis.Ui

// The page of the gate screens without the brand panel: the logo at the top
// left, then the content column of width `largeur`, settled about one third
// of the way down the free height. On a short window the page scrolls rather
// than clip the content.
Rectangle {
    id: cadre
    property real largeur: 400
    default property alias contenu: colonne.data

    color: Theme.blanc

    Flickable {
        id: defilement
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + 0.5
        clip: true

        Item {
            id: page
            width: defilement.width
            readonly property real basLogo: 34 + logo.height
            readonly property real libre: Math.max(0, defilement.height - basLogo - colonne.height - 3 * 24)
            height: Math.max(defilement.height, basLogo + colonne.height + 3 * 24)

            LogoKorvalis {
                id: logo
                x: 36
                y: 34
                hauteur: 22
                taillePolice: 18
            }
            Column {
                id: colonne
                x: Math.max(36, (page.width - width) / 2)
                y: page.basLogo + 24 + page.libre / 3
                width: Math.min(cadre.largeur, page.width - 72)
            }
        }
    }
}
