import QtQuick
import Korvalis.Ui

// The header of a page: the back button, the title in the display face, a line
// of explanation, and the page's actions at the trailing end. An embedded page
// shows neither title nor back button (its host shows its own).
Item {
    id: entete
    property string titre: ""
    property string sousTitre: ""
    property bool retour: false
    property bool integree: false
    /// Buttons or chips shown at the trailing end.
    default property alias actions: rangeeActions.data

    implicitWidth: 640
    implicitHeight: Math.max(textes.implicitHeight, rangeeActions.implicitHeight)
    width: parent ? parent.width : implicitWidth

    Column {
        id: textes
        anchors.left: parent.left
        anchors.verticalCenter: entete.integree ? parent.verticalCenter : undefined
        anchors.bottom: entete.integree ? undefined : parent.bottom
        width: Math.max(0, entete.width - 16 - rangeeActions.implicitWidth)
        spacing: 6

        Item {
            visible: entete.retour && !entete.integree
            implicitWidth: boutonRetour.implicitWidth
            implicitHeight: boutonRetour.implicitHeight + 4
            BoutonRetour { id: boutonRetour }
        }
        Text {
            visible: !entete.integree
            width: textes.width
            text: entete.titre
            font: Theme.policeTitre
            color: Theme.texte
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            visible: entete.sousTitre !== ""
            width: Math.min(640, textes.width)
            text: entete.sousTitre
            font: Theme.police(entete.integree ? 13 : 14)
            color: Theme.indice
            wrapMode: Text.Wrap
        }
    }
    Row {
        id: rangeeActions
        anchors.right: parent.right
        anchors.verticalCenter: entete.integree ? parent.verticalCenter : undefined
        anchors.bottom: entete.integree ? undefined : parent.bottom
        spacing: 8
    }
}
