import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// The interface-language picker of the settings: a pill with the language in
// effect, opening the list of choices. A pick is reported through
// `choixModifie` only when it differs from `choix`; the owner stores it.
Item {
    id: selecteur
    /// "auto", "fr" or "en": the owner's current choice.
    property string choix: "auto"
    property bool ouvert: false
    signal choixModifie(string choix)

    ControleurLangue {
        id: controleur
        choix: selecteur.choix
        onChoixModifie: (c) => selecteur.choixModifie(c)
    }

    implicitWidth: pilule.implicitWidth
    implicitHeight: pilule.implicitHeight

    PiluleLangue {
        id: pilule
        anchors.fill: parent
        langue: controleur.langue
        auto: controleur.automatique
        ouvert: selecteur.ouvert
        survol: survolPilule.hovered
    }
    HoverHandler { id: survolPilule }
    TapHandler { onTapped: selecteur.ouvert = !selecteur.ouvert }
    ToolTip.visible: survolPilule.hovered && !ouvert
    ToolTip.text: controleur.aide
    ToolTip.delay: 700

    Popover {
        visible: selecteur.ouvert
        onClosed: selecteur.ouvert = false
        contentItem: ListeLangues {
            choix: selecteur.choix
            onChoisir: (c) => {
                selecteur.ouvert = false
                controleur.choisir(c)
            }
        }
    }
}
