import QtQuick
import Korvalis.Ui
import QtQuick.Controls.Basic

// A person as a coloured disc with initials; the colours come from the name,
// so one person keeps them everywhere. No initials: a grey disc and a person symbol.
Item {
    id: avatar
    property string nom: ""
    property real taille: 32

    ModeleAvatar {
        id: modele
        nom: avatar.nom
    }

    implicitWidth: taille
    implicitHeight: taille
    HoverHandler { id: survol }
    ToolTip.visible: survol.hovered && modele.nomPropre !== ""
    ToolTip.text: modele.nomPropre
    ToolTip.delay: 700

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: modele.couleurFond
    }
    Text {
        visible: modele.initiales !== ""
        anchors.centerIn: parent
        text: modele.initiales
        font: {
            const f = Theme.police(0.37 * avatar.taille, Font.DemiBold)
            f.letterSpacing = 0.3
            return f
        }
        color: modele.couleurEncre
    }
    Icone {
        visible: modele.initiales === ""
        anchors.centerIn: parent
        nom: "person"
        taille: 0.42 * avatar.taille
        couleur: Theme.indice
        poids: Font.Medium
    }
}
