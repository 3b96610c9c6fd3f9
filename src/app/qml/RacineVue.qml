import QtQuick
import QtQuick.Controls.Basic
import Korvalis.App
import Korvalis.Cloud
import Korvalis.Ui

// The whole content of the main window: the waiting screen until the state
// is there, then the gate's screen, the first-run wizard or the shell; the
// shared sheets; the toasts at the bottom right and the update banner along
// the top.
Item {
    id: racine

    onWidthChanged: Racine.signalerTaille(width, height)
    onHeightChanged: Racine.signalerTaille(width, height)

    Rectangle {
        anchors.fill: parent
        color: Theme.blanc
    }

    // The screen shown fades in whenever what decides it changes.
    Loader {
        id: contenu
        anchors.fill: parent
        sourceComponent: {
            // The gate's screens are chosen by the account; each has its view.
            if (Racine.vuePorte !== "")
                return ecranPorte
            if (Racine.porte === "chargement")
                return ecranChargement
            if (Racine.contenu === "coque")
                return coque
            return premiersPas
        }
        opacity: 0
        onLoaded: apparition.restart()
        NumberAnimation {
            id: apparition
            target: contenu
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.reduireAnimations ? 0 : 250
            easing: Theme.easeOut
        }
    }

    Component {
        id: ecranChargement
        ChargementVue { texte: Racine.textePorte }
    }
    // The login gate: its screen follows the account's state.
    Component {
        id: ecranPorte
        PorteVue {
            ecran: Racine.porte
            texte: Racine.textePorte
        }
    }
    Component {
        id: coque
        CoqueVue {}
    }
    Component {
        id: premiersPas
        PremiersPasVue {}
    }

    CoucheToasts {
        anchors.fill: parent
        compteConnecte: Racine.bulleAideVisible
    }

    BandeauMiseAJourRequise {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    FeuilleRacine {}

    AlerteMiseAJour {}
}
