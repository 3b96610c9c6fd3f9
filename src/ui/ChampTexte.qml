import QtQuick
import QtQuick.Controls.Basic
import Korvalis.Ui

// The ordinary text input of the forms, in its frame: single-line, secret or
// growing over up to 8 lines, with an optional leading symbol. Every keystroke
// is handed to the caller through `texteModifie`; Return runs `valider`.
Champ {
    id: champ
    opacity: enabled ? 1 : 0.5
    property string texte: ""
    property string placeholder: ""
    property string icone: ""
    property bool secret: false
    property bool multiligne: false
    /// An error text; `enErreur` turns the border red even when it is empty.
    property bool enErreur: erreur !== ""
    /// Run on Return, when given.
    property var valider: null
    readonly property bool saisieActive: (saisieLigne.visible && saisieLigne.activeFocus)
                                         || (saisieLignes.visible && saisieLignes.activeFocus)
    /// The text as typed.
    readonly property string texteSaisi: saisieLigne.visible ? saisieLigne.text : saisieLignes.text

    signal texteModifie(string texte)

    function donnerFocus() {
        (saisieLigne.visible ? saisieLigne : saisieLignes).forceActiveFocus(Qt.TabFocusReason)
    }

    FondChamp {
        id: boite
        actif: champ.saisieActive
        erreur: champ.enErreur
        implicitHeight: champ.multiligne ? Math.max(36, defilement.implicitHeight + 18) : 36
        implicitWidth: 200

        // A click anywhere in the box gives the focus to the input.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: mouse => { champ.donnerFocus(); mouse.accepted = false }
        }
        // Laid out by hand: the height of a wrapped text follows its width,
        // which a layout would tie back to the height.
        Icone {
            id: symbole
            visible: champ.icone !== ""
            x: 12
            y: champ.multiligne ? 9 + (metriques.height - height) / 2 : (boite.height - height) / 2
            nom: champ.icone
            taille: 12.5
            poids: Font.Medium
            couleur: Theme.indice
        }
        Item {
            id: zoneSaisie
            x: symbole.visible ? symbole.x + symbole.width + 8 : 12
            y: champ.multiligne ? 9 : 0
            width: Math.max(0, boite.width - x - 12)
            height: champ.multiligne ? boite.height - 18 : boite.height

            TextField {
                id: saisieLigne
                visible: champ.secret || !champ.multiligne
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                padding: 0
                background: null
                text: champ.texte
                placeholderText: champ.placeholder
                placeholderTextColor: Theme.indice
                echoMode: champ.secret ? TextInput.Password : TextInput.Normal
                font: Theme.police(13.5)
                color: Theme.texte
                selectByMouse: true
                onTextEdited: champ.texteModifie(text)
                onAccepted: if (champ.valider) champ.valider()
            }
            Flickable {
                id: defilement
                visible: !saisieLigne.visible
                anchors.fill: parent
                // From 1 to 8 lines, then the text scrolls inside.
                implicitHeight: Math.min(saisieLignes.implicitHeight, 8 * metriques.height)
                contentWidth: width
                contentHeight: saisieLignes.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                TextArea.flickable: TextArea {
                    id: saisieLignes
                    padding: 0
                    background: null
                    text: champ.texte
                    placeholderText: champ.placeholder
                    placeholderTextColor: Theme.indice
                    font: Theme.police(13.5)
                    color: Theme.texte
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    onTextChanged: if (activeFocus && text !== champ.texte) champ.texteModifie(text)
                    Keys.onReturnPressed: event => {
                        if (champ.valider && !(event.modifiers & Qt.ShiftModifier)) champ.valider()
                        else event.accepted = false
                    }
                    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                }
            }
        }
        FontMetrics {
            id: metriques
            font: Theme.police(13.5)
        }
    }
}
