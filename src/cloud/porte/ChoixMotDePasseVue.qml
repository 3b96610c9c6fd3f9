import QtQuick
import Korvalis.Ui
import Korvalis.Cloud

// The gate asks a signed-in user to choose a password; it can wait.
CadrePorte {
    id: vue
    largeur: 400
    property alias controleur: ctrl

    ControleurMotDePasse {
        id: ctrl
        services: ServicesPorte
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vue.visible && !ctrl.enCours
        onActivated: ctrl.enregistrer()
    }

    IconePorte { symbole: "lock" }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        text: qsTr("Choisissez votre mot de passe")
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        text: ctrl.explication
        font: Theme.police(15)
        color: Theme.texte2
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    Column {
        width: parent.width
        spacing: 14
        ChampTexte {
            objectName: "champNouveauMotDePasse"
            width: parent.width
            libelle: qsTr("Mot de passe")
            texte: ctrl.motDePasse
            placeholder: qsTr("8 caractères au moins")
            icone: "lock"
            secret: true
            onTexteModifie: t => ctrl.motDePasse = t
        }
        ChampTexte {
            objectName: "champConfirmation"
            width: parent.width
            libelle: qsTr("Confirmation")
            texte: ctrl.confirmation
            placeholder: qsTr("Le même, une deuxième fois")
            icone: "lock"
            secret: true
            valider: function() { ctrl.enregistrer() }
            onTexteModifie: t => ctrl.confirmation = t
        }
        MessagePorte {
            objectName: "erreurMotDePasse"
            width: parent.width
            visible: ctrl.erreur !== ""
            genre: "erreur"
            texte: ctrl.erreur
        }
        StyleVerre {
            objectName: "boutonEnregistrerMotDePasse"
            width: parent.width
            genre: GenreVerre.Bleu
            grand: true
            enabled: !ctrl.enCours
            text: ctrl.enCours ? "" : qsTr("Enregistrer le mot de passe")
            onClicked: ctrl.enregistrer()
            IndicateurPorte { anchors.centerIn: parent; visible: ctrl.enCours; couleur: "white" }
        }
        StyleDiscret {
            objectName: "boutonPlusTard"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Plus tard")
            onClicked: ctrl.plusTard()
        }
    }
}
