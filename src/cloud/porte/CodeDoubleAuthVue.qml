import QtQuick
import Korvalis.Ui
import Korvalis.Cloud

// The gate asks for the six digits of the authenticator application.
CadrePorte {
    id: vue
    largeur: 400
    property alias controleur: ctrl

    ControleurCodeMFA {
        id: ctrl
        services: ServicesPorte
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vue.visible && !ctrl.enCours
        onActivated: ctrl.valider()
    }

    IconePorte { symbole: "lock.shield" }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        text: qsTr("Code de vérification")
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        text: qsTr("Ce compte est protégé par la double authentification. Tapez le code à 6 chiffres de votre app d'authentification.")
        font: Theme.police(15)
        color: Theme.indice
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    Column {
        width: parent.width
        spacing: 14
        ChampTexte {
            objectName: "champCode"
            width: parent.width
            libelle: qsTr("Code à 6 chiffres")
            texte: ctrl.code
            placeholder: qsTr("123 456")
            icone: "number"
            valider: function() { ctrl.valider() }
            onTexteModifie: t => ctrl.code = t
        }
        MessagePorte {
            objectName: "erreurCode"
            width: parent.width
            visible: ctrl.erreur !== ""
            genre: "erreur"
            texte: ctrl.erreur
        }
        StyleVerre {
            objectName: "boutonValiderCode"
            width: parent.width
            genre: GenreVerre.Bleu
            grand: true
            enabled: !ctrl.enCours
            text: ctrl.enCours ? "" : qsTr("Valider")
            onClicked: ctrl.valider()
            IndicateurPorte { anchors.centerIn: parent; visible: ctrl.enCours; couleur: "white" }
        }
        Text {
            width: parent.width
            visible: ctrl.connecteEnTantQue !== ""
            text: ctrl.connecteEnTantQue
            font: Theme.police(13)
            color: Theme.indice
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        StyleRouge {
            objectName: "boutonDeconnexionCode"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !ctrl.enCours
            text: qsTr("Se déconnecter")
            onClicked: ctrl.deconnecter()
        }
    }
}
