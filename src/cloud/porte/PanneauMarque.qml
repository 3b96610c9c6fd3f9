import QtQuick
import Korvalis.Ui

// The presentation panel beside the login form: the headline, what the
// product does and what it brings before, during and after a call. The free
// height is shared one part above the content and two below it.
Item {
    id: panneau
    implicitWidth: 520

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#F4F7FF" }
            GradientStop { position: 1; color: "#EAF0FF" }
        }
    }

    Column {
        id: contenu
        x: 52
        width: panneau.width - 104
        y: 40 + Math.max(0, panneau.height - height - 120) / 3

        Column {
            width: parent.width
            spacing: 2
            Repeater {
                model: [qsTr("Le bon mot,"), qsTr("Le bon moment."), qsTr("Pendant l'appel.")]
                TitrePorte {
                    required property string modelData
                    required property int index
                    width: contenu.width
                    text: modelData
                    taille: 38
                    resserrement: -0.6
                    color: index === 2 ? Theme.accent : Theme.texte
                }
            }
        }
        Item { width: 1; height: 18 }
        Text {
            width: parent.width
            text: qsTr("Korvalis écoute vos appels de vente et vous souffle quoi dire quand le prospect hésite.")
            font: Theme.police(15)
            color: Theme.texte2
            lineHeightMode: Text.FixedHeight
            lineHeight: metriques.height + 4
            wrapMode: Text.Wrap
            FontMetrics { id: metriques; font: Theme.police(15) }
        }
        Item { width: 1; height: 34 }
        Column {
            width: parent.width
            spacing: 18
            Repeater {
                model: [
                    { symbole: "target", libelle: qsTr("Avant"),
                      ligne: qsTr("Un brief en quelques secondes : historique, objections probables, questions à poser.") },
                    { symbole: "bolt", libelle: qsTr("Pendant"),
                      ligne: qsTr("Zivel flotte au-dessus de Zoom, Meet ou Teams et répond aux objections à la demande.") },
                    { symbole: "star", libelle: qsTr("Après"),
                      ligne: qsTr("Un score sur 100, un coaching précis, l'email de suivi et le Pipeline à jour.") }
                ]
                Row {
                    required property var modelData
                    width: contenu.width
                    spacing: 14
                    Rectangle {
                        width: 34
                        height: 34
                        radius: 10
                        color: Theme.blanc
                        border.width: 1
                        border.color: Theme.filetAccent
                        Icone {
                            anchors.centerIn: parent
                            nom: modelData.symbole
                            taille: 13
                            poids: Font.DemiBold
                            couleur: Theme.accent
                        }
                    }
                    Column {
                        width: contenu.width - 34 - 14
                        spacing: 3
                        Text {
                            text: modelData.libelle.toLocaleUpperCase()
                            font: {
                                const f = Theme.police(11, Font.DemiBold)
                                f.letterSpacing = 0.8
                                return f
                            }
                            color: Theme.accentFonce
                        }
                        Text {
                            width: parent.width
                            text: modelData.ligne
                            font: Theme.police(13)
                            color: Theme.texte2
                            lineHeightMode: Text.FixedHeight
                            lineHeight: metriquesLigne.height + 2
                            wrapMode: Text.Wrap
                            FontMetrics { id: metriquesLigne; font: Theme.police(13) }
                        }
                    }
                }
            }
        }
    }

    // The border with the form column.
    Rectangle {
        width: 1
        height: parent.height
        color: Theme.filetBarreLaterale
    }
}
