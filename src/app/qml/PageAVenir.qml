import QtQuick
import Korvalis.App
import Korvalis.Ui

// The stand-in of a page that is not built yet: the page's frame and header
// with its title, and a short note in place of its content.
Page {
    id: page
    property string titre: ""

    EnTetePage {
        titre: page.titre
        sousTitre: qsTr("Cette page arrive dans une prochaine version de Korvalis.")
        retour: Navigation.peutRevenir
    }
    Carte {
        width: parent.width
        EtatVide {
            icone: "sparkles"
            titre: page.titre
            texte: qsTr("Vos données sont bien là : cette page les affichera dès qu'elle sera disponible.")
        }
    }
}
