import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Korvalis.Ui

// The tab bar of the pages: titled tabs over a hairline, the chosen one
// underlined in the accent, each with an optional count. It takes roomy tabs
// when they fit, tighter ones otherwise, and scrolls sideways when even those
// do not fit. One stop of the Tab order; Left and Right change the tab.
Item {
    id: barre
    property var selection
    /// [{ valeur, titre }], in display order; titles shown as they are.
    property var onglets: []
    /// Count per tab value; none, 0 or less shows no badge.
    property var compteurs: ({})

    signal choisi(var valeur)

    readonly property int position: onglets.findIndex(o => Composants.memeValeur(o.valeur, selection))
    function choisirPosition(i) {
        if (i >= 0 && i < onglets.length)
            choisi(onglets[i].valeur)
    }

    // The width of the tabs' contents alone, whatever their insets.
    property real largeurContenus: 0
    readonly property real largeurLarge: largeurContenus + 24 * onglets.length + 4 * Math.max(0, onglets.length - 1)
    readonly property real largeurSerree: largeurContenus + 14 * onglets.length + 4 * Math.max(0, onglets.length - 1)
    readonly property int disposition: Composants.dispositionOnglets(largeurLarge, largeurSerree, width)
    readonly property real marge: disposition === Composants.Large ? 12 : 7

    implicitWidth: largeurLarge
    implicitHeight: 40
    activeFocusOnTab: true
    Keys.onLeftPressed: choisirPosition(position < 0 ? 0 : position - 1)
    Keys.onRightPressed: choisirPosition(position + 1)

    Separateur {
        anchors.bottom: parent.bottom
        width: parent.width
    }
    Flickable {
        id: defilement
        anchors.fill: parent
        contentWidth: rangee.implicitWidth
        interactive: barre.disposition === Composants.Defilante
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Row {
            id: rangee
            spacing: 4
            height: barre.height
            Repeater {
                id: repeteur
                model: barre.onglets
                onItemAdded: barre.recalculer()
                onItemRemoved: barre.recalculer()
                delegate: T.AbstractButton {
                    id: onglet
                    required property var modelData
                    required property int index
                    readonly property bool choisi: Composants.memeValeur(modelData.valeur, barre.selection)
                    readonly property int compte: Composants.compteOnglet(barre.compteurs, modelData.valeur)
                    readonly property real largeurContenu: contenu.implicitWidth
                    onLargeurContenuChanged: barre.recalculer()
                    objectName: "onglet" + index
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    height: 40
                    implicitWidth: contenu.implicitWidth + 2 * barre.marge
                    onClicked: barre.choisi(modelData.valeur)

                    contentItem: Item {
                        Row {
                            id: contenu
                            anchors.centerIn: parent
                            spacing: 6
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: onglet.modelData.titre
                                font: Theme.police(13.5, onglet.choisi ? Font.DemiBold : Font.Medium)
                                color: onglet.choisi ? Theme.texte : Theme.indice
                                maximumLineCount: 1
                                Behavior on color { ColorAnimation { duration: Theme.dureeRapide; easing: Theme.easeOut } }
                            }
                            Rectangle {
                                visible: onglet.compte > 0
                                anchors.verticalCenter: parent.verticalCenter
                                implicitWidth: chiffre.implicitWidth + 12
                                implicitHeight: 18
                                width: implicitWidth
                                height: implicitHeight
                                radius: 9
                                color: onglet.choisi ? Theme.fondAccent : Theme.fondDoux
                                Text {
                                    id: chiffre
                                    anchors.centerIn: parent
                                    text: String(onglet.compte)
                                    font: Theme.police(11, Font.DemiBold)
                                    color: onglet.choisi ? Theme.accentFonce : Theme.texte2
                                }
                            }
                        }
                    }
                    background: Item {
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: Theme.accent
                            opacity: onglet.choisi ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: Theme.dureeRapide; easing: Theme.easeOut } }
                        }
                    }
                }
            }
        }
    }
    AnneauFocus { cible: barre; rayon: 6; montre: barre.activeFocus }

    function recalculer() {
        let total = 0
        for (let i = 0; i < repeteur.count; ++i) {
            const item = repeteur.itemAt(i)
            if (item)
                total += item.largeurContenu
        }
        largeurContenus = total
    }
}
