import QtQuick
import Korvalis.Ui
import Korvalis.Cloud

// The gate asks for the company name that becomes the team's; it can be skipped.
CadrePorte {
    id: vue
    largeur: 400
    property alias controleur: ctrl

    ControleurEntreprise {
        id: ctrl
        services: ServicesPorte
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vue.visible && ctrl.validable
        onActivated: ctrl.valider()
    }

    IconePorte { symbole: "building.2" }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        text: qsTr("Une dernière chose")
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        text: qsTr("Le nom de votre entreprise devient celui de votre équipe. Vos collègues le verront dans leurs invitations.")
        font: Theme.police(15)
        color: Theme.texte2
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    Column {
        width: parent.width
        spacing: 14
        ChampTexte {
            objectName: "champEntrepriseCompte"
            width: parent.width
            libelle: qsTr("Entreprise")
            texte: ctrl.entreprise
            placeholder: qsTr("Acme SAS")
            icone: "building.2"
            valider: function() { ctrl.valider() }
            onTexteModifie: t => ctrl.entreprise = t
        }
        MessagePorte {
            objectName: "erreurEntrepriseCompte"
            width: parent.width
            visible: ctrl.erreur !== ""
            genre: "erreur"
            texte: ctrl.erreur
        }
        StyleVerre {
            objectName: "boutonContinuer"
            width: parent.width
            genre: GenreVerre.Bleu
            grand: true
            enabled: ctrl.validable
            text: ctrl.enCours ? "" : qsTr("Continuer")
            onClicked: ctrl.valider()
            IndicateurPorte { anchors.centerIn: parent; visible: ctrl.enCours; couleur: "white" }
        }
        StyleDiscret {
            objectName: "boutonPasser"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Passer")
            onClicked: ctrl.passer()
        }
    }
}
