import QtQuick
import Korvalis.Ui
import Korvalis.Cloud

// The first sign-in on a machine that already holds sales data: send it to
// the account, or start from scratch after a confirmation.
CadrePorte {
    id: vue
    largeur: 520
    property alias controleur: ctrl

    ControleurDonneesLocales {
        id: ctrl
        services: ServicesPorte
    }

    IconePorte { symbole: "arrow.up.doc" }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        taille: 28
        text: qsTr("Retrouver vos appels et votre Pipeline sur votre compte ?")
    }
    Item { width: 1; height: 10 }
    Text {
        width: parent.width
        text: ctrl.explication
        font: Theme.police(15)
        color: Theme.texte2
        lineHeightMode: Text.FixedHeight
        lineHeight: metriques.height + 2
        wrapMode: Text.Wrap
        FontMetrics { id: metriques; font: Theme.police(15) }
    }
    Item { width: 1; height: 18 }
    FluxPuces {
        objectName: "pucesDonneesLocales"
        width: parent.width
        espacement: 6
        Repeater {
            model: ctrl.puces
            Puce {
                required property var modelData
                texte: modelData.texte
                icone: modelData.icone
                ton: TonPuce.Gris
            }
        }
    }
    Item { width: 1; height: 26 }
    Row {
        spacing: 8
        StyleVerre {
            objectName: "boutonEnvoyerDonnees"
            anchors.verticalCenter: parent.verticalCenter
            genre: GenreVerre.Bleu
            grand: true
            enabled: !ctrl.enCours
            onClicked: ctrl.envoyer()
            contentItem: Item {
                implicitWidth: ligneEnvoi.implicitWidth
                implicitHeight: ligneEnvoi.implicitHeight
                Row {
                    id: ligneEnvoi
                    anchors.centerIn: parent
                    spacing: 8
                    IndicateurPorte {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: ctrl.enCours
                        couleur: "white"
                    }
                    Icone {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !ctrl.enCours
                        nom: "arrow.up.circle"
                        taille: 14
                        couleur: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Envoyer sur mon compte")
                        font: Theme.police(14, Font.DemiBold)
                        color: "white"
                    }
                }
            }
        }
        StyleVerre {
            objectName: "boutonRepartir"
            anchors.verticalCenter: parent.verticalCenter
            genre: GenreVerre.Neutre
            grand: true
            enabled: !ctrl.enCours
            text: qsTr("Repartir de zéro")
            onClicked: ctrl.demanderRepartir()
        }
    }
    Item { width: 1; height: 16 }
    Text {
        width: parent.width
        text: qsTr("Vos réglages restent sur ce Mac dans les deux cas.")
        font: Theme.police(13)
        color: Theme.texte2
        wrapMode: Text.Wrap
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !ctrl.enCours && !ctrl.confirmerZero
        onActivated: ctrl.envoyer()
    }

    AlertePorte {
        objectName: "alerteRepartir"
        ouverte: ctrl.confirmerZero
        titre: qsTr("Repartir de zéro ?")
        message: ctrl.messageAlerte
        libelleAction: qsTr("Effacer et continuer")
        destructif: true
        onConfirme: ctrl.repartirDeZero()
        onAnnule: ctrl.annulerRepartir()
    }
}
