import QtQuick
import QtQuick.Templates as T
import Korvalis.Ui

// One value among a few short options, shown side by side as segments of a
// pill; the chosen one sits on a white plate. It keeps its ideal width. The
// whole pill is one stop of the Tab order; Left and Right change the choice.
Rectangle {
    id: selecteur
    property var selection
    /// [{ valeur, titre }], in display order.
    property var options: []

    signal choisi(var valeur)

    function choisirPosition(i) {
        if (i >= 0 && i < options.length)
            choisi(options[i].valeur)
    }
    readonly property int position: options.findIndex(o => Composants.memeValeur(o.valeur, selection))

    implicitWidth: rangee.implicitWidth + 6
    implicitHeight: rangee.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight
    radius: 10
    color: Theme.fondDoux
    border.width: 1
    border.color: Theme.filet
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Keys.onLeftPressed: choisirPosition(position < 0 ? 0 : position - 1)
    Keys.onRightPressed: choisirPosition(position + 1)

    Row {
        id: rangee
        x: 3
        y: 3
        spacing: 2
        Repeater {
            model: selecteur.options
            delegate: T.AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool choisi: Composants.memeValeur(modelData.valeur, selecteur.selection)
                objectName: "segment" + index
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                implicitWidth: libelle.implicitWidth + 24
                implicitHeight: 28
                onClicked: selecteur.choisi(modelData.valeur)

                background: Rectangle {
                    radius: 7
                    color: Theme.surface
                    border.width: 1
                    border.color: Qt.rgba(0.039, 0.043, 0.059, 0.04)
                    opacity: segment.choisi ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Theme.dureeRapide; easing: Theme.easeOut } }
                    OmbreCarte {
                        anchors.fill: parent
                        rayonCoins: 7
                        z: -1
                    }
                }
                contentItem: Text {
                    id: libelle
                    text: segment.modelData.titre
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.police(13, segment.choisi ? Font.DemiBold : Font.Medium)
                    color: segment.choisi ? Theme.texte : Theme.texte2
                    maximumLineCount: 1
                    Behavior on color { ColorAnimation { duration: Theme.dureeRapide; easing: Theme.easeOut } }
                }
            }
        }
    }
    AnneauFocus { cible: selecteur; rayon: 10; montre: selecteur.activeFocus }
}
