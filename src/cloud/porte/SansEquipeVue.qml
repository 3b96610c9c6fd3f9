import QtQuick
import Korvalis.Ui
import Korvalis.Cloud

// The gate in front of an account that belongs to no team: ask for an
// invitation, reload the account, or sign out.
CadrePorte {
    id: vue
    largeur: 480
    property alias controleur: ctrl

    ControleurSansEquipe {
        id: ctrl
        services: ServicesPorte
    }

    IconePorte {
        symbole: "person.2.slash"
        couleur: Theme.texte2
        fond: Theme.fondDoux
    }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        taille: 28
        text: qsTr("Votre compte n'est rattaché à aucune équipe")
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        text: qsTr("Demandez une invitation à votre responsable. Elle arrive par email et s'affiche aussi ici.")
        font: Theme.police(15)
        color: Theme.texte2
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 22 }
    Row {
        spacing: 8
        StyleVerre {
            objectName: "boutonActualiser"
            anchors.verticalCenter: parent.verticalCenter
            genre: GenreVerre.Neutre
            onClicked: ctrl.actualiser()
            contentItem: Item {
                implicitWidth: ligneActualiser.implicitWidth
                implicitHeight: ligneActualiser.implicitHeight
                Row {
                    id: ligneActualiser
                    anchors.centerIn: parent
                    spacing: 7
                    IndicateurPorte {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: ctrl.actualisation
                        taille: 12
                    }
                    Icone {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !ctrl.actualisation
                        nom: "arrow.clockwise"
                        taille: 12
                        couleur: Theme.texte
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Actualiser")
                        font: Theme.police(13, Font.DemiBold)
                        color: Theme.texte
                    }
                }
            }
        }
        StyleRouge {
            objectName: "boutonDeconnexionSansEquipe"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Se déconnecter")
            onClicked: ctrl.demanderDeconnexion()
        }
    }
    Item { width: 1; height: 18; visible: ctrl.connecteAvec !== "" }
    Text {
        width: parent.width
        visible: ctrl.connecteAvec !== ""
        text: ctrl.connecteAvec
        font: Theme.police(13)
        color: Theme.indice
        wrapMode: Text.Wrap
    }

    AlertePorte {
        objectName: "alerteDeconnexion"
        ouverte: ctrl.confirmerDeconnexion
        titre: qsTr("Se déconnecter ?")
        message: ctrl.texteEnregistrements
        libelleAction: qsTr("Se déconnecter")
        onConfirme: ctrl.deconnecter()
        onAnnule: ctrl.annulerDeconnexion()
    }
}
