import QtQuick
import Korvalis.Ui
import Korvalis.Cloud

// In place of the login form after a sign-up whose address must be confirmed:
// says where the link went, resends it, or goes back to the form.
Column {
    id: confirmation
    property string email: ""
    signal modifier()
    signal connecter()

    ControleurConfirmationEmail {
        id: ctrl
        services: ServicesPorte
        email: confirmation.email
    }

    IconePorte { symbole: "envelope.open" }
    Item { width: 1; height: 22 }
    TitrePorte {
        width: parent.width
        text: qsTr("Confirmez votre email")
    }
    Item { width: 1; height: 10 }
    Text {
        objectName: "texteConfirmation"
        width: parent.width
        textFormat: Text.RichText
        text: ctrl.phrase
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
        text: qsTr("Rien reçu ? Regardez dans les indésirables, ou renvoyez l'email.")
        font: Theme.police(13)
        color: Theme.texte2
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    MessagePorte {
        objectName: "erreurRenvoi"
        width: parent.width
        visible: ctrl.erreur !== ""
        genre: "erreur"
        texte: ctrl.erreur
    }
    Item { width: 1; height: 14; visible: ctrl.erreur !== "" }
    MessagePorte {
        width: parent.width
        visible: ctrl.renvoye
        genre: "info"
        texte: qsTr("Email renvoyé.")
    }
    Item { width: 1; height: 14; visible: ctrl.renvoye }
    Row {
        spacing: 8
        StyleVerre {
            anchors.verticalCenter: parent.verticalCenter
            genre: GenreVerre.Neutre
            grand: true
            icone: "envelope"
            text: qsTr("Ouvrir Mail")
            onClicked: ctrl.ouvrirMail()
        }
        StyleVerre {
            objectName: "boutonRenvoyer"
            anchors.verticalCenter: parent.verticalCenter
            genre: GenreVerre.Neutre
            grand: true
            enabled: !ctrl.renvoiEnCours && !ctrl.renvoye
            onClicked: ctrl.renvoyer()
            contentItem: Item {
                implicitWidth: ligneRenvoi.implicitWidth
                implicitHeight: ligneRenvoi.implicitHeight
                Row {
                    id: ligneRenvoi
                    anchors.centerIn: parent
                    spacing: 7
                    IndicateurPorte {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: ctrl.renvoiEnCours
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ctrl.libelleRenvoi
                        font: Theme.police(14, Font.DemiBold)
                        color: Theme.texte
                    }
                }
            }
        }
    }
    Item { width: 1; height: 28 }
    Separateur { width: parent.width }
    Item { width: 1; height: 18 }
    Column {
        spacing: 10
        Row {
            spacing: 5
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Lien ouvert sur un autre appareil ?")
                font: Theme.police(13)
                color: Theme.texte2
            }
            LienPorte {
                objectName: "lienConnecterConfirmation"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Se connecter")
                onClicked: confirmation.connecter()
            }
        }
        Row {
            spacing: 5
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Une faute dans l'adresse ?")
                font: Theme.police(13)
                color: Theme.texte2
            }
            LienPorte {
                objectName: "lienModifierEmail"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Modifier l'email")
                onClicked: confirmation.modifier()
            }
        }
    }
}
