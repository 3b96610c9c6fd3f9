import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// One upcoming calendar meeting as a row: its time and a coloured bar, the
// title with its live mark, who attends, the state of its brief, and a button
// to join the video meeting. Faded once the meeting is over.
Item {
    id: carte
    property alias evenement: modele.evenement
    property alias contact: modele.contact
    property alias maintenant: modele.maintenant
    property alias couleurOffre: modele.couleurOffre
    property alias teinteTypeAppel: modele.teinteTypeAppel
    property int densite: DensiteObjet.Compacte
    property int brief: EtatBriefRendezVous.Aucun
    property string detailBrief: ""
    property bool avecHeure: true
    /// The calendar's label when several calendars are connected.
    property string libelleSource: ""
    /// The brief error's message.
    property string messageErreur: ""
    /// function() that prepares the brief now, or null.
    property var preparer: null
    property alias actions: emplacementActions.data
    property alias accessoire: emplacementAccessoire.data

    readonly property bool detaillee: densite === DensiteObjet.Detaillee

    CarteRendezVousModele { id: modele }

    implicitWidth: 480
    implicitHeight: rangee.implicitHeight
    opacity: modele.termine ? 0.55 : 1

    RowLayout {
        id: rangee
        width: carte.width
        spacing: 12

        ColumnLayout {
            visible: carte.avecHeure
            Layout.preferredWidth: carte.detaillee ? 64 : 48
            Layout.alignment: carte.detaillee ? Qt.AlignTop : Qt.AlignVCenter
            spacing: 2
            Text {
                visible: modele.jour !== ""
                text: modele.jour
                font: Theme.police(11, Font.DemiBold)
                color: Theme.indice
            }
            Text {
                text: modele.debut
                font: Theme.police(carte.detaillee ? 22 : 14, Font.DemiBold)
                color: modele.enCours ? Theme.vertTexte : Theme.texte
            }
            Text {
                visible: modele.fin !== ""
                text: modele.fin
                font: Theme.police(11.5)
                color: Theme.indice
            }
        }
        Rectangle {
            visible: carte.avecHeure
            Layout.fillHeight: true
            Layout.topMargin: 2
            Layout.bottomMargin: 2
            implicitWidth: 3
            radius: 1.5
            color: modele.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: 0
            Layout.alignment: carte.detaillee ? Qt.AlignTop : Qt.AlignVCenter
            spacing: 3

            TapHandler { onTapped: modele.ouvrirContact() }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: modele.titre
                    font: Theme.police(carte.detaillee ? 15 : 13.5, Font.DemiBold)
                    color: Theme.texte
                    wrapMode: Text.Wrap
                    maximumLineCount: carte.detaillee ? 2 : 1
                    elide: Text.ElideRight
                }
                Puce {
                    visible: modele.enCours
                    texte: qsTr("En cours")
                    ton: TonPuce.Vert
                }
                Text {
                    visible: carte.libelleSource !== ""
                    text: carte.libelleSource
                    font: Theme.police(11, Font.Medium)
                    color: Theme.indice
                    HoverHandler { id: survolSource }
                    ToolTip.visible: survolSource.hovered
                    ToolTip.text: modele.aideSource
                    ToolTip.delay: 700
                }
            }
            Text {
                Layout.fillWidth: true
                text: modele.legende
                font: Theme.police(12.5)
                color: modele.avecContact ? Theme.texte2 : Theme.indice
                elide: Text.ElideRight
                maximumLineCount: 1
                HoverHandler { id: survolInvites }
                ToolTip.visible: survolInvites.hovered && modele.aideInvites !== ""
                ToolTip.text: modele.aideInvites
                ToolTip.delay: 700
            }
            // The brief.
            RowLayout {
                visible: carte.brief !== EtatBriefRendezVous.Aucun
                Layout.fillWidth: true
                Layout.topMargin: 2
                spacing: 6
                Puce {
                    visible: carte.brief === EtatBriefRendezVous.Pret || carte.brief === EtatBriefRendezVous.ARefaire
                    texte: qsTr("Brief prêt")
                    ton: TonPuce.Vert
                    icone: "checkmark"
                }
                Text {
                    visible: carte.brief === EtatBriefRendezVous.Pret && carte.detailBrief !== ""
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: carte.detailBrief
                    font: Theme.police(12)
                    color: Theme.indice
                }
                BusyIndicator {
                    visible: carte.brief === EtatBriefRendezVous.EnPreparation
                    running: visible
                    implicitWidth: 14
                    implicitHeight: 14
                }
                Text {
                    visible: carte.brief === EtatBriefRendezVous.EnPreparation
                    text: qsTr("Zivel prépare le brief…")
                    font: Theme.police(12, Font.Medium)
                    color: Theme.accentFonce
                }
                AbstractButton {
                    visible: carte.brief === EtatBriefRendezVous.APreparer
                    enabled: carte.preparer !== null
                    padding: 0
                    background: Item { AnneauFocus { cible: parent.parent; rayon: 11 } }
                    contentItem: Puce {
                        texte: qsTr("Brief à préparer")
                        ton: TonPuce.Ambre
                        icone: "sparkles"
                    }
                    ToolTip.visible: hovered && enabled
                    ToolTip.text: qsTr("Préparer le brief maintenant")
                    ToolTip.delay: 700
                    onClicked: carte.preparer()
                }
                Icone {
                    visible: carte.brief === EtatBriefRendezVous.ARefaire || carte.brief === EtatBriefRendezVous.Erreur
                    nom: carte.brief === EtatBriefRendezVous.Erreur ? "exclamationmark.circle" : "exclamationmark.triangle"
                    taille: 10
                    poids: Font.DemiBold
                    couleur: carte.brief === EtatBriefRendezVous.Erreur ? Theme.rougeTexte : Theme.ambreTexte
                }
                Text {
                    visible: carte.brief === EtatBriefRendezVous.ARefaire || carte.brief === EtatBriefRendezVous.Erreur
                    Layout.fillWidth: true
                    text: carte.brief === EtatBriefRendezVous.Erreur ? carte.messageErreur
                                                                      : qsTr("Le rendez-vous a changé depuis le brief")
                    font: Theme.police(12, Font.Medium)
                    color: carte.brief === EtatBriefRendezVous.Erreur ? Theme.rougeTexte : Theme.ambreTexte
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Item {
                id: emplacementAccessoire
                visible: children.length > 0
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
        }
        StyleIcone {
            visible: modele.avecVisio
            taille: 30
            icone: "video"
            aide: qsTr("Rejoindre la visio")
            onClicked: Qt.openUrlExternally(carte.evenement.lienVisio)
        }
        Item {
            id: emplacementActions
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
