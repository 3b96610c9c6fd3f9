import QtQuick
import Korvalis.Ui

// The application's logo: the mark, an image shipped with the application,
// then the product name in the brand's two faces. When the mark cannot be
// loaded the name stands alone, with no gap before it.
Row {
    id: logo
    /// Height of the mark; half of it separates the mark from the name.
    property real hauteur: 20
    /// Size of both faces of the name.
    property real taillePolice: 17
    property bool avecNom: true

    spacing: hauteur / 2

    Image {
        id: marque
        anchors.verticalCenter: parent.verticalCenter
        visible: status === Image.Ready
        height: logo.hauteur
        width: implicitHeight > 0 ? logo.hauteur * implicitWidth / implicitHeight : 0
        source: "qrc:/Images/logo-mark-dark.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
    Row {
        visible: logo.avecNom
        anchors.verticalCenter: parent.verticalCenter
        topPadding: 0.12 * logo.taillePolice

        Text {
            text: qsTr("Kor")
            font: Theme.policeNexaHeavy(logo.taillePolice)
            color: Theme.texte
        }
        Text {
            text: qsTr("valis")
            font: Theme.policeNexaExtraLight(logo.taillePolice)
            color: Theme.texte
        }
    }
}
