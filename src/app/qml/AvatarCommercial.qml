import QtQuick
import QtQuick.Controls.Basic
import Korvalis.App
import Korvalis.Ui

// The salesperson's round avatar: initials on blue, or a person symbol when
// the name gives none.
Rectangle {
    id: avatar
    property string nom: ""
    property string initiales: ""
    property real taille: 30

    width: taille
    height: taille
    radius: taille / 2
    color: Theme.bleu

    Text {
        visible: avatar.initiales !== ""
        anchors.centerIn: parent
        text: avatar.initiales
        font.family: Theme.police(13).family
        font.pixelSize: avatar.taille * 0.36
        font.weight: Font.Bold
        font.letterSpacing: 0.3
        color: "white"
    }
    Icone {
        visible: avatar.initiales === ""
        anchors.centerIn: parent
        nom: "person.fill"
        taille: avatar.taille * 0.55
        couleur: "white"
    }
    HoverHandler { id: survol }
    ToolTip.visible: survol.hovered && avatar.nom !== ""
    ToolTip.text: avatar.nom
    ToolTip.delay: 700
}
