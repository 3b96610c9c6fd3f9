import QtQuick
import Korvalis.Ui
import Korvalis.Toasts

// The toasts over the bottom-right corner of the main window, oldest at the
// top; a click on a toast dismisses it, Command-Z undoes the newest undo
// offer. Clicks anywhere else reach the page below.
Item {
    id: couche
    /// The signed-in account is connected (its assistant button floats in the corner).
    property bool compteConnecte: false
    /// The guided practice call is running.
    property bool appelGuideEnCours: false

    Shortcut {
        sequence: "Ctrl+Z"
        enabled: Toasts.annulable
        onActivated: Toasts.annulerDernier()
    }

    Column {
        id: pile
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Toasts.margeDroite(couche.compteConnecte, couche.appelGuideEnCours)
        anchors.bottomMargin: 20 + Toasts.decalageBas
        width: 380
        spacing: 8

        // A toast rises from the bottom edge while it fades in; the others make room.
        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.dureeRessort; easing: Theme.courbeRessort }
            NumberAnimation { property: "y"; from: pile.height + 40; duration: Theme.reduireAnimations ? 0 : Theme.dureeRessort; easing: Theme.courbeRessort }
        }
        move: Transition {
            NumberAnimation { property: "y"; duration: Theme.reduireAnimations ? 0 : Theme.dureeRessort; easing: Theme.courbeRessort }
        }

        Repeater {
        model: Toasts.liste
        delegate: Item {
            id: toast
            required property string identifiant
            required property string message
            required property string icone
            required property string libelleAction
            required property string libelleSecondaire

            width: pile.width
            height: carte.height

            Item {
                id: carte
                objectName: "carteToast"
                anchors.right: parent.right
                width: Math.min(380, contenu.implicitWidth + 28)
                height: contenu.height + 20

                OmbrePortee {
                    anchors.fill: parent
                    anchors.margins: -marge
                    couleur: Qt.rgba(0.039, 0.043, 0.059, 0.12)
                    rayon: 32
                    decalageY: 24
                    rayonCoins: 12
                }
                OmbrePortee {
                    anchors.fill: parent
                    anchors.margins: -marge
                    couleur: Qt.rgba(0.039, 0.043, 0.059, 0.06)
                    rayon: 7
                    decalageY: 4
                    rayonCoins: 12
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.filet
                }
                TapHandler {
                    onTapped: Toasts.retirer(toast.identifiant)
                }
                Flow {
                    id: contenu
                    x: 14
                    y: 10
                    width: Math.min(implicitWidthUtile, 380 - 28)
                    readonly property real implicitWidthUtile: symbole.width + texte.implicitWidth + boutons.implicitWidth + 16
                    spacing: 8

                    Icone {
                        id: symbole
                        nom: toast.icone
                        couleur: Theme.couleurToast(toast.genre)
                        taille: 15
                        poids: Font.DemiBold
                        height: 17
                    }
                    Text {
                        id: texte
                        width: Math.min(implicitWidth, contenu.width - symbole.width - 8)
                        text: toast.message
                        font: Theme.police(13, Font.Medium)
                        color: Theme.texte
                        wrapMode: Text.Wrap
                    }
                    Row {
                        id: boutons
                        visible: toast.libelleAction !== "" || toast.libelleSecondaire !== ""
                        spacing: 8
                        Text {
                            visible: toast.libelleAction !== ""
                            text: "·"
                            font: Theme.police(13, Font.Medium)
                            color: Theme.indice
                        }
                        StyleLien {
                            visible: toast.libelleAction !== ""
                            text: toast.libelleAction
                            taille: 13
                            onClicked: Toasts.activerAction(toast.identifiant)
                        }
                        Text {
                            visible: toast.libelleSecondaire !== ""
                            text: "·"
                            font: Theme.police(13, Font.Medium)
                            color: Theme.indice
                        }
                        StyleLien {
                            visible: toast.libelleSecondaire !== ""
                            text: toast.libelleSecondaire
                            taille: 13
                            onClicked: Toasts.activerSecondaire(toast.identifiant)
                        }
                    }
                }
            }
        }
    }
    }
}
