import QtQuick
import QtQuick.Controls.Basic
import Korvalis.App
import Korvalis.Ui

// The stand-in of the first-run wizard until it is built: a welcome card
// that finishes onboarding and opens the application.
Item {
    id: premiersPas

    Rectangle {
        anchors.fill: parent
        color: Theme.fond
    }
    Carte {
        anchors.centerIn: parent
        width: Math.min(520, premiersPas.width - 80)
        marge: 36

        Column {
            width: parent.width
            spacing: 14
            LogoKorvalis {
                hauteur: 30
                taillePolice: 24
            }
            Text {
                width: parent.width
                text: qsTr("Bienvenue dans Korvalis")
                font: Theme.policeTitre
                color: Theme.encre
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: qsTr("Votre copilote d'appels commerciaux vous attend. La configuration guidée de votre offre arrive bientôt ; vous pouvez déjà découvrir l'application.")
                font: Theme.police(14)
                color: Theme.encreDouce
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
            Item { width: 1; height: 6 }
            StyleVerre {
                genre: GenreVerre.Bleu
                grand: true
                text: qsTr("Découvrir Korvalis")
                icone: "arrow.right"
                onClicked: Racine.terminerOnboarding()
            }
        }
    }
}
