import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// A score out of 100 as a ring that fills clockwise from the top, with the
// figure in its centre ("/100" under it on large rings).
Item {
    id: anneau
    property var score: null
    property real taille: 64
    /// Ring thickness; computed from the diameter when null.
    property var epaisseur: null

    ModeleScore {
        id: modele
        score: anneau.score
        taille: anneau.taille
        epaisseur: anneau.epaisseur
    }

    implicitWidth: taille
    implicitHeight: taille
    HoverHandler { id: survol }
    ToolTip.visible: survol.hovered
    ToolTip.text: modele.aide
    ToolTip.delay: 700
    Accessible.name: modele.aide

    PeintureAnneau {
        anchors.fill: parent
        epaisseur: modele.epaisseurAnneau
        couleurPiste: Theme.piste
        couleurArc: modele.couleurArc
        fraction: modele.present ? modele.fraction : 0
        Behavior on fraction {
            NumberAnimation {
                duration: Theme.dureeRessortPour(0.7, 0.9)
                easing: Theme.courbeRessortPour(0.7, 0.9)
            }
        }
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: modele.afficheSur100 ? 0.04 * anneau.taille / 2 : 0
        spacing: 0.01 * anneau.taille
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: modele.texte
            font: Theme.policeNexaHeavy(modele.tailleChiffresAnneau)
            color: Theme.texte
        }
        Text {
            visible: modele.afficheSur100
            anchors.horizontalCenter: parent.horizontalCenter
            text: modele.sur100
            font: Theme.police(0.11 * anneau.taille, Font.Medium)
            color: Theme.indice
        }
    }
}
