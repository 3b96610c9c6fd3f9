import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalis.App
import Korvalis.Cloud
import Korvalis.Ui

// The settings page while its sections are being built: the note of a page
// to come and, for a signed-in account, its data section's one action that
// exists already, deleting the account.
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
        visible: ServicesPorte.connecte
        Column {
            width: parent.width
            spacing: 12
            TitreSection { texte: qsTr("Données") }
            Row {
                width: parent.width
                spacing: 16
                Column {
                    width: parent.width - boutonSuppression.width - parent.spacing
                    spacing: 4
                    Text {
                        width: parent.width
                        text: qsTr("Supprimer mon compte")
                        font: Theme.police(14, Font.DemiBold)
                        color: Theme.texte
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: qsTr("Votre compte, vos appels et leurs analyses sont supprimés de nos serveurs et de ce Mac, enregistrements compris. Cette action est définitive.")
                        font: Theme.police(13)
                        color: Theme.indice
                        wrapMode: Text.Wrap
                    }
                }
                StyleRouge {
                    id: boutonSuppression
                    objectName: "boutonSupprimerCompte"
                    anchors.verticalCenter: parent.verticalCenter
                    icone: "trash"
                    text: qsTr("Supprimer mon compte")
                    onClicked: suppression.open()
                }
            }
        }
    }
    Carte {
        width: parent.width
        EtatVide {
            icone: "sparkles"
            titre: page.titre
            texte: qsTr("Vos données sont bien là : cette page les affichera dès qu'elle sera disponible.")
        }
    }

    Popup {
        id: suppression
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        closePolicy: Popup.NoAutoClose
        T.Overlay.modal: Rectangle { color: Qt.rgba(0.04, 0.05, 0.08, 0.32) }
        background: Item {}
        contentItem: Loader {
            active: suppression.visible
            sourceComponent: FeuilleSuppressionCompte { onFermer: suppression.close() }
        }
    }
}
