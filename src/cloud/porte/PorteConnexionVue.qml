import QtQuick
import QtQuick.Controls.Basic
import Korvalis.Ui
import Korvalis.Cloud

// The login screen of the gate: sign-up, sign-in or the password-reset
// request in one form, with Google sign-in; while the account waits for the
// browser or for an e-mail confirmation, their screens take the form's place.
// The brand panel stands on the right. Everything shown comes from the controller.
Item {
    id: vue
    property alias controleur: ctrl

    ControleurConnexion {
        id: ctrl
        services: ServicesPorte
    }

    // A short window tightens the form's rhythm so the whole sign-up fits
    // without scrolling at the smallest window size.
    readonly property bool serre: height < 800
    // The add-workspace banner takes room of its own: tighter still.
    readonly property bool tresSerre: serre && ctrl.texteAjoutEspace !== ""
    readonly property real ecart: tresSerre ? 7 : serre ? 10 : 14

    // Return is the form's main button, wherever the focus stands.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vue.visible && ctrl.contenu === "formulaire" && !ctrl.occupe
        onActivated: ctrl.soumettre()
    }

    Rectangle {
        id: colonneFormulaire
        anchors.left: parent.left
        anchors.right: marque.left
        height: parent.height
        color: Theme.blanc

        Flickable {
            id: defilement
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height + 0.5
            clip: true

            Item {
                id: page
                width: defilement.width
                readonly property real hautLogo: vue.tresSerre ? 16 : vue.serre ? 24 : 34
                readonly property real marge: vue.tresSerre ? 10 : vue.serre ? 14 : 20
                readonly property real basLogo: hautLogo + logo.height
                readonly property real libre: Math.max(0, defilement.height - basLogo - contenu.height - 3 * marge)
                height: Math.max(defilement.height, basLogo + contenu.height + 3 * marge)

                LogoKorvalis {
                    id: logo
                    x: 40
                    y: page.hautLogo
                    hauteur: 22
                    taillePolice: 18
                }
                Item {
                    id: contenu
                    // A change of mode, of the awaited address or of the browser wait fades in.
                    readonly property string affiche: ctrl.contenu + "/" + ctrl.mode
                    onAfficheChanged: fondu.restart()
                    NumberAnimation {
                        id: fondu
                        target: contenu
                        property: "opacity"
                        from: 0.35
                        to: 1
                        duration: Theme.reduireAnimations ? 0 : Theme.dureeRapide
                        easing: Theme.easeOut
                    }
                    x: Math.max(40, (page.width - width) / 2)
                    y: page.basLogo + page.marge + page.libre / 3
                    width: Math.min(380, page.width - 80)
                    height: ctrl.contenu === "attenteGoogle" ? attente.height
                          : ctrl.contenu === "confirmation" ? confirmation.height : formulaire.height

                    AttenteGoogleVue {
                        id: attente
                        width: parent.width
                        visible: ctrl.contenu === "attenteGoogle"
                        onRouvrir: ctrl.rouvrirPageGoogle()
                        onAnnuler: ctrl.annulerConnexionGoogle()
                    }
                    ConfirmationEmailVue {
                        id: confirmation
                        width: parent.width
                        visible: ctrl.contenu === "confirmation"
                        email: ctrl.emailAConfirmer
                        onModifier: ctrl.modifierEmailAConfirmer()
                        onConnecter: ctrl.connecterAdresseConfirmee()
                    }
                    Column {
                        id: formulaire
                        objectName: "formulaireConnexion"
                        width: parent.width
                        visible: ctrl.contenu === "formulaire"

                        BandeauAjoutEspace {
                            width: parent.width
                            visible: ctrl.texteAjoutEspace !== ""
                            texte: ctrl.texteAjoutEspace
                            retour: ctrl.retourAjoutEspace
                            creation: ctrl.creationEspace
                            onRevenir: ctrl.revenirALEspace()
                        }
                        Item { width: 1; height: vue.serre ? 14 : 22; visible: ctrl.texteAjoutEspace !== "" }

                        Column {
                            width: parent.width
                            spacing: vue.serre ? 6 : 8
                            TitrePorte {
                                width: parent.width
                                taille: 32
                                text: ctrl.titre
                            }
                            Text {
                                width: parent.width
                                text: ctrl.sousTitre
                                font: Theme.police(15)
                                color: Theme.texte2
                                wrapMode: Text.Wrap
                            }
                        }
                        Item { width: 1; height: vue.tresSerre ? 10 : vue.serre ? 16 : 24 }
                        MessagePorte {
                            width: parent.width
                            visible: ctrl.messageSession !== ""
                            genre: "attention"
                            texte: ctrl.messageSession
                        }
                        Item { width: 1; height: 14; visible: ctrl.messageSession !== "" }
                        MessagePorte {
                            objectName: "infoConnexion"
                            width: parent.width
                            visible: ctrl.info !== ""
                            genre: "info"
                            texte: ctrl.info
                        }
                        Item { width: 1; height: 14; visible: ctrl.info !== "" }

                        // The password-reset panel.
                        Column {
                            width: parent.width
                            spacing: vue.ecart
                            visible: ctrl.mode === ControleurConnexion.Oubli

                            MessagePorte {
                                width: parent.width
                                visible: ctrl.lienEnvoye
                                genre: "info"
                                texte: qsTr("C'est envoyé. Ouvrez le lien reçu sur ce Mac pour choisir un nouveau mot de passe.")
                            }
                            ChampTexte {
                                objectName: "emailOubli"
                                width: parent.width
                                visible: !ctrl.lienEnvoye
                                libelle: qsTr("Email")
                                texte: ctrl.email
                                placeholder: ctrl.exempleEmail
                                icone: "envelope"
                                erreur: ctrl.erreurEmail
                                valider: function() { ctrl.demanderLien() }
                                onTexteModifie: t => ctrl.email = t
                            }
                            MessagePorte {
                                width: parent.width
                                visible: !ctrl.lienEnvoye && ctrl.erreur !== ""
                                genre: "erreur"
                                texte: ctrl.erreur
                            }
                            StyleVerre {
                                objectName: "boutonRecevoirLien"
                                width: parent.width
                                visible: !ctrl.lienEnvoye
                                genre: GenreVerre.Neutre
                                grand: true
                                text: ctrl.enCours ? "" : qsTr("Recevoir le lien")
                                enabled: !ctrl.enCours
                                onClicked: ctrl.demanderLien()
                                IndicateurPorte { anchors.centerIn: parent; visible: ctrl.enCours }
                            }
                            Item {
                                width: parent.width
                                height: retour.implicitHeight + 4
                                LienPorte {
                                    id: retour
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.bottom: parent.bottom
                                    text: qsTr("Retour à la connexion")
                                    onClicked: ctrl.changerMode(ControleurConnexion.Connexion)
                                }
                            }
                        }

                        // Sign-up and sign-in.
                        Column {
                            width: parent.width
                            spacing: vue.ecart
                            visible: ctrl.mode !== ControleurConnexion.Oubli

                            StyleVerre {
                                objectName: "boutonGoogle"
                                width: parent.width
                                genre: GenreVerre.Neutre
                                grand: true
                                enabled: !ctrl.occupe
                                onClicked: ctrl.connecterAvecGoogle()
                                contentItem: Item {
                                    implicitWidth: ligneGoogle.implicitWidth
                                    implicitHeight: ligneGoogle.implicitHeight
                                    Row {
                                        id: ligneGoogle
                                        anchors.centerIn: parent
                                        spacing: 9
                                        IndicateurPorte {
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: ctrl.enCoursGoogle
                                        }
                                        LogoGoogle {
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: !ctrl.enCoursGoogle
                                            width: 16
                                            height: 16
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: qsTr("Continuer avec Google")
                                            font: Theme.police(14, Font.DemiBold)
                                            color: Theme.texte
                                        }
                                    }
                                }
                            }
                            Item {
                                width: parent.width
                                height: ou.implicitHeight + 4
                                SeparateurOu {
                                    id: ou
                                    y: 2
                                    width: parent.width
                                    texte: qsTr("ou avec votre email")
                                }
                            }
                            Row {
                                width: parent.width
                                spacing: 12
                                visible: ctrl.mode === ControleurConnexion.Inscription
                                ChampTexte {
                                    objectName: "champPrenom"
                                    width: (parent.width - 12) / 2
                                    libelle: qsTr("Prénom")
                                    texte: ctrl.prenom
                                    placeholder: qsTr("Camille")
                                    erreur: ctrl.erreurPrenom
                                    onTexteModifie: t => ctrl.prenom = t
                                }
                                ChampTexte {
                                    objectName: "champNom"
                                    width: (parent.width - 12) / 2
                                    libelle: qsTr("Nom")
                                    texte: ctrl.nom
                                    placeholder: qsTr("Martin")
                                    onTexteModifie: t => ctrl.nom = t
                                }
                            }
                            ChampTexte {
                                objectName: "champEntreprise"
                                width: parent.width
                                visible: ctrl.mode === ControleurConnexion.Inscription
                                libelle: ctrl.libelleEntreprise
                                texte: ctrl.entreprise
                                placeholder: ctrl.exempleEntreprise
                                aide: ctrl.aideEntreprise
                                erreur: ctrl.erreurEntreprise
                                onTexteModifie: t => ctrl.entreprise = t
                            }
                            ChampTexte {
                                objectName: "champEmail"
                                width: parent.width
                                libelle: ctrl.libelleEmail
                                texte: ctrl.email
                                placeholder: ctrl.exempleEmail
                                icone: "envelope"
                                erreur: ctrl.erreurEmail
                                valider: function() { ctrl.soumettre() }
                                onTexteModifie: t => ctrl.email = t
                            }
                            Column {
                                width: parent.width
                                spacing: 6
                                ChampTexte {
                                    objectName: "champMotDePasse"
                                    width: parent.width
                                    libelle: qsTr("Mot de passe")
                                    texte: ctrl.motDePasse
                                    placeholder: ctrl.exempleMotDePasse
                                    icone: "lock"
                                    secret: true
                                    erreur: ctrl.erreurMotDePasse
                                    valider: function() { ctrl.soumettre() }
                                    onTexteModifie: t => ctrl.motDePasse = t
                                }
                                LienPorte {
                                    anchors.right: parent.right
                                    visible: ctrl.mode === ControleurConnexion.Connexion
                                    text: qsTr("Mot de passe oublié ?")
                                    onClicked: ctrl.changerMode(ControleurConnexion.Oubli)
                                }
                            }
                            Column {
                                width: parent.width
                                spacing: 8
                                visible: ctrl.erreur !== ""
                                MessagePorte {
                                    objectName: "erreurConnexion"
                                    width: parent.width
                                    genre: "erreur"
                                    texte: ctrl.erreur
                                }
                                StyleVerre {
                                    visible: ctrl.renvoiPropose
                                    genre: GenreVerre.Neutre
                                    petit: true
                                    text: qsTr("Renvoyer l'email")
                                    onClicked: ctrl.renvoyerEmail()
                                }
                            }
                            Item {
                                width: parent.width
                                height: principal.implicitHeight + 4
                                StyleVerre {
                                    id: principal
                                    objectName: "boutonPrincipal"
                                    y: 4
                                    width: parent.width
                                    genre: GenreVerre.Bleu
                                    grand: true
                                    text: ctrl.enCours ? "" : ctrl.libelleBouton
                                    enabled: !ctrl.occupe
                                    onClicked: ctrl.soumettre()
                                    IndicateurPorte {
                                        anchors.centerIn: parent
                                        visible: ctrl.enCours
                                        couleur: "white"
                                    }
                                }
                            }
                            Text {
                                width: parent.width
                                visible: ctrl.mode === ControleurConnexion.Inscription
                                text: qsTr("En créant votre compte, vous recevrez notre newsletter hebdo. Désinscription en un clic.")
                                font: Theme.police(13)
                                color: Theme.texte2
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                            }
                            Item {
                                width: parent.width
                                height: bascule.implicitHeight + 6
                                Row {
                                    id: bascule
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.bottom: parent.bottom
                                    spacing: 5
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: ctrl.questionBascule
                                        font: Theme.police(13)
                                        color: Theme.indice
                                    }
                                    LienPorte {
                                        objectName: "lienBascule"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: ctrl.lienBascule
                                        onClicked: ctrl.basculer()
                                    }
                                }
                            }
                        }

                        AutresEspacesPorte {
                            width: parent.width
                            espaces: ctrl.autresEspaces
                            onOuvrir: id => ctrl.ouvrirEspace(id)
                        }
                    }
                }
            }
        }
    }

    PanneauMarque {
        id: marque
        anchors.right: parent.right
        width: 520
        height: parent.height
    }
}
