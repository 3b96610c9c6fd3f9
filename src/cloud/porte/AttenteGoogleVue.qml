import QtQuick
import Korvalis.Ui

// In place of the login form while a Google sign-in continues in the browser.
Column {
    id: attente
    signal rouvrir()
    signal annuler()

    IconePorte { symbole: "globe" }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        text: qsTr("Terminez la connexion dans votre navigateur")
    }
    Item { width: 1; height: 10 }
    Text {
        width: parent.width
        text: qsTr("La page de Google est ouverte dans votre navigateur. Choisissez votre compte, Korvalis s'ouvre ensuite.")
        font: Theme.police(15)
        color: Theme.texte2
        lineHeightMode: Text.FixedHeight
        lineHeight: metriques.height + 3
        wrapMode: Text.Wrap
        FontMetrics { id: metriques; font: Theme.police(15) }
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        text: qsTr("Votre navigateur demande s'il peut ouvrir Korvalis ? Acceptez.")
        font: Theme.police(13)
        color: Theme.texte2
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    Row {
        spacing: 8
        StyleVerre {
            objectName: "boutonRouvrir"
            anchors.verticalCenter: parent.verticalCenter
            genre: GenreVerre.Bleu
            grand: true
            icone: "arrow.up.forward.app"
            text: qsTr("Rouvrir la page")
            onClicked: attente.rouvrir()
        }
        StyleDiscret {
            objectName: "boutonAnnulerGoogle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Annuler")
            onClicked: attente.annuler()
        }
    }
    Shortcut {
        sequence: "Esc"
        enabled: attente.visible
        onActivated: attente.annuler()
    }
}
