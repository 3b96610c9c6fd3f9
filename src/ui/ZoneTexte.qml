import QtQuick
import QtQuick.Controls.Basic
import Korvalis.Ui

// The text area for long texts, in its frame: it grows with its text from
// `hauteurMin` up to `hauteurMax` (480 when none), then scrolls. It is always
// one line taller than its text, so there is room to go on typing.
Champ {
    id: zone
    opacity: enabled ? 1 : 0.5
    property string texte: ""
    property string placeholder: ""
    property real hauteurMin: 90
    /// Below 0: none (480).
    property real hauteurMax: -1
    readonly property bool saisieActive: editeur.activeFocus

    signal texteModifie(string texte)

    FondChamp {
        id: boite
        actif: editeur.activeFocus
        clip: true
        implicitWidth: 200
        implicitHeight: Math.max(zone.hauteurMin,
                                 Math.min(mesure.implicitHeight, Composants.hauteurMaxZone(zone.hauteurMin, zone.hauteurMax)))

        // The invisible text that gives the box its height.
        Text {
            id: mesure
            visible: false
            width: boite.width
            leftPadding: 12
            rightPadding: 12
            topPadding: 8
            bottomPadding: 8
            text: Composants.texteMesure(editeur.text, zone.placeholder)
            font: Theme.police(13.5)
            wrapMode: Text.Wrap
        }
        Flickable {
            id: defilement
            anchors.fill: parent
            contentWidth: width
            contentHeight: editeur.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ScrollBar.vertical: ScrollBar { policy: defilement.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            TextArea.flickable: TextArea {
                id: editeur
                leftPadding: 7
                rightPadding: 7
                topPadding: 8
                bottomPadding: 8
                background: null
                text: zone.texte
                font: Theme.police(13.5)
                color: Theme.texte
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                onTextChanged: if (activeFocus && text !== zone.texte) zone.texteModifie(text)
                Keys.onTabPressed: event => { nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason) }
                Keys.onBacktabPressed: event => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }
            }
        }
        Text {
            visible: editeur.text === ""
            x: 12
            y: 8
            width: boite.width - 24
            text: zone.placeholder
            font: Theme.police(13.5)
            color: Theme.indice
            wrapMode: Text.Wrap
        }
    }
}
