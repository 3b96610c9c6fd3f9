import QtQuick
import Korvalis.App
import Korvalis.Ui

// The page host: the page of the current navigation value. A page keeps its
// view while its key stays (a tab change of the ecosystem or progress page);
// a new key replaces the view, the new page fading in over the old one.
Item {
    id: hote
    property bool bulleAide: false
    property Item pageActuelle: null
    property string clePage: ""
    // Agenda and planning share a key but not a view.
    readonly property string cle: Navigation.cleHote + "/" + Navigation.page

    onCleChanged: remplacer()
    Component.onCompleted: remplacer()

    function remplacer() {
        if (pageActuelle && clePage === cle)
            return
        clePage = cle
        if (pageActuelle)
            disparition.createObject(hote, { target: pageActuelle }).start()
        const composant = Qt.createComponent(Navigation.vuePage)
        pageActuelle = composant.createObject(hote, { opacity: 0, titre: Navigation.titrePage,
                                                      bulleAide: Qt.binding(() => hote.bulleAide) })
        pageActuelle.width = Qt.binding(() => hote.width)
        pageActuelle.height = Qt.binding(() => hote.height)
        apparition.target = pageActuelle
        apparition.restart()
    }

    NumberAnimation {
        id: apparition
        property: "opacity"
        to: 1
        duration: Theme.reduireAnimations ? 0 : Theme.dureeRapide
        easing: Theme.courbeRapide
    }
    Component {
        id: disparition
        NumberAnimation {
            property: "opacity"
            to: 0
            duration: Theme.reduireAnimations ? 0 : Theme.dureeRapide
            easing: Theme.courbeRapide
            onFinished: {
                target.destroy()
                destroy()
            }
        }
    }
}
