import QtQuick
import QtQuick.Controls.Basic
import Korvalis.Ui
import Korvalis.Cloud

// The sheet in which the signed-in user deletes their account: what goes, on
// the servers and on this machine, then a word to type before the red button
// can be used. `fermer` asks the presenter to close it.
Rectangle {
    id: feuille
    property alias controleur: ctrl
    signal fermer()

    implicitWidth: 540
    implicitHeight: colonne.implicitHeight
    width: 540
    height: implicitHeight
    radius: 14
    color: Theme.blanc

    ControleurSuppressionCompte {
        id: ctrl
        services: ServicesPorte
        onFermer: feuille.fermer()
    }

    Shortcut {
        sequence: "Esc"
        enabled: !ctrl.enCours
        onActivated: feuille.fermer()
    }

    Column {
        id: colonne
        width: parent.width

        // The header: the title and the close control.
        Item {
            width: parent.width
            height: 52
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Supprimer votre compte")
                font: Theme.police(15, Font.DemiBold)
                color: Theme.texte
            }
            StyleIcone {
                objectName: "fermerSuppression"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                icone: "xmark"
                onClicked: feuille.fermer()
            }
        }
        Separateur { width: parent.width }

        Column {
            id: corps
            x: 24
            width: parent.width - 48
            topPadding: 24
            bottomPadding: 24
            spacing: 16

            // Loading.
            Item {
                width: parent.width
                height: 120
                visible: ctrl.etat === "chargement"
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    IndicateurPorte { anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Un instant, nous vérifions votre compte…")
                        font: Theme.police(13)
                        color: Theme.indice
                    }
                }
            }

            // The preview could not be loaded.
            Item {
                width: parent.width
                height: Math.max(texteErreurApercu.implicitHeight, reessayer.implicitHeight)
                visible: ctrl.etat === "erreurApercu"
                Icone {
                    id: signeApercu
                    y: 1 + 2
                    nom: "exclamationmark.triangle"
                    taille: 12.5
                    poids: Font.DemiBold
                    couleur: Theme.rougeTexte
                }
                Text {
                    id: texteErreurApercu
                    objectName: "erreurApercu"
                    x: signeApercu.width + 8
                    width: parent.width - x - reessayer.width - 8
                    text: ctrl.erreurApercu
                    font: Theme.police(13)
                    color: Theme.rougeTexte
                    wrapMode: Text.Wrap
                }
                StyleVerre {
                    id: reessayer
                    objectName: "boutonReessayer"
                    anchors.right: parent.right
                    genre: GenreVerre.Neutre
                    petit: true
                    text: qsTr("Réessayer")
                    onClicked: ctrl.chargerApercu()
                }
            }

            // The deletion form.
            Column {
                width: parent.width
                spacing: 16
                visible: ctrl.etat === "formulaire"

                Text {
                    width: parent.width
                    text: qsTr("Cette action est définitive. Rien ne pourra être récupéré, ni par vous ni par nous.")
                    font: Theme.police(14, Font.DemiBold)
                    color: Theme.rougeTexte
                    wrapMode: Text.Wrap
                }
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        width: parent.width
                        text: qsTr("Ce qui sera supprimé, sur nos serveurs et sur ce Mac :")
                        font: Theme.police(13, Font.Medium)
                        color: Theme.texte
                        wrapMode: Text.Wrap
                    }
                    Repeater {
                        model: ctrl.elements
                        LigneSuppression {
                            required property string modelData
                            width: parent.width
                            symbole: "xmark.circle.fill"
                            texte: modelData
                        }
                    }
                    LigneSuppression {
                        objectName: "suppressionCompte.enregistrements"
                        width: parent.width
                        visible: ctrl.ligneEnregistrements !== ""
                        symbole: "record.circle"
                        texte: ctrl.ligneEnregistrements
                        fort: true
                    }
                }
                Rectangle {
                    width: parent.width
                    visible: ctrl.noteEquipe
                    height: note.implicitHeight + 20
                    radius: 10
                    color: Theme.fondDoux
                    Text {
                        id: note
                        x: 12
                        y: 10
                        width: parent.width - 24
                        text: qsTr("Le Pipeline de votre équipe (contacts, profils clients, objections, process de vente) reste à l'équipe. Vos appels disparaissent aussi chez votre responsable.")
                        font: Theme.police(12.5)
                        color: Theme.texte2
                        wrapMode: Text.Wrap
                    }
                }
                Column {
                    width: parent.width
                    spacing: 6
                    Text {
                        width: parent.width
                        text: ctrl.invite
                        font: Theme.police(13, Font.Medium)
                        color: Theme.texte
                        wrapMode: Text.Wrap
                    }
                    ChampTexte {
                        objectName: "champSaisieSuppression"
                        width: parent.width
                        enabled: !ctrl.enCours
                        texte: ctrl.saisie
                        placeholder: ctrl.motConfirmation
                        icone: "exclamationmark.triangle"
                        erreur: ctrl.erreur
                        valider: function() { ctrl.supprimer() }
                        onTexteModifie: t => ctrl.saisie = t
                    }
                }
            }

            // Deletion is not possible now.
            Column {
                width: parent.width
                spacing: 16
                visible: ctrl.etat === "refus"
                Rectangle {
                    width: parent.width
                    height: texteRefus.implicitHeight + 24
                    radius: 10
                    color: Theme.fondAmbre
                    Icone {
                        id: signeRefus
                        x: 14
                        y: 12 + 2
                        nom: "person.2"
                        taille: 13
                        poids: Font.DemiBold
                        couleur: Theme.ambreTexte
                    }
                    Text {
                        id: texteRefus
                        objectName: "messageRefus"
                        x: signeRefus.x + signeRefus.width + 10
                        y: 12
                        width: parent.width - x - 14
                        text: ctrl.messageRefus
                        font: Theme.police(13.5)
                        color: Theme.ambreTexte
                        wrapMode: Text.Wrap
                    }
                }
                StyleVerre {
                    objectName: "boutonGererEquipe"
                    visible: ctrl.gererEquipePropose
                    genre: GenreVerre.Neutre
                    petit: true
                    icone: "person.2"
                    text: qsTr("Gérer l'équipe")
                    onClicked: ctrl.gererEquipe()
                }
            }
        }
        Separateur { width: parent.width }

        // The buttons, at the trailing edge.
        Item {
            width: parent.width
            height: boutons.implicitHeight + 28
            Row {
                id: boutons
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                StyleDiscret {
                    objectName: "boutonAnnulerSuppression"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !ctrl.enCours
                    text: qsTr("Annuler")
                    onClicked: feuille.fermer()
                }
                StyleRouge {
                    objectName: "boutonSupprimerCompte"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: ctrl.etat === "formulaire"
                    enabled: ctrl.saisieValide && !ctrl.enCours
                    icone: ctrl.enCours ? "" : "trash"
                    text: ctrl.enCours ? qsTr("Suppression…") : qsTr("Supprimer mon compte")
                    onClicked: ctrl.supprimer()
                }
            }
        }
    }
}
