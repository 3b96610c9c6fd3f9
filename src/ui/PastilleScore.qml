import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// A score out of 100 as a round badge, coloured by its band; "…" while pending.
Item {
    id: pastille
    /// The score, or null while it is not computed yet.
    property var score: null
    property real taille: 36

    ModeleScore {
        id: modele
        score: pastille.score
        taille: pastille.taille
    }

    implicitWidth: taille
    implicitHeight: taille
    HoverHandler { id: survol }
    ToolTip.visible: survol.hovered
    ToolTip.text: modele.aide
    ToolTip.delay: 700
    Accessible.name: modele.aide

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: modele.couleurDisque
        border.width: 1
        border.color: modele.couleurContour
    }
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        text: modele.texte
        font: Theme.policeNexaHeavy(modele.tailleChiffresPastille)
        color: modele.couleurTexte
    }
}
