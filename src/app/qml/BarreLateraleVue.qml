import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.App
import Korvalis.Ui

// The left column of the main window: logo, call button, search and
// assistant, the page entries in two groups, and the profile footer. It takes
// the first of three layouts that fits the height: regular, compact, then
// compact with the entry list scrolling.
Rectangle {
    id: barre
    color: Theme.blancVif

    // Height of the column in a layout, from its fixed parts.
    function hauteurPour(compact) {
        const entetes = (compact ? 32 + 20 + 4 + 10 : 36 + 20 + 4 + 14)
                      + 36 + (compact ? 6 : 8) + 32 + (compact ? 8 : 10)
        const liste = BarreLaterale.nombreEntrees * ((compact ? 29 : 33) + 2) + 1 + 2 * (compact ? 5 : 7)
        const offre = BarreLaterale.offreVisible ? 44 + (compact ? 8 : 12) : 0
        return entetes + offre + liste + 8 + pied.implicitHeight + 12
    }
    readonly property bool compact: hauteurPour(false) > height
    readonly property bool defilant: compact && hauteurPour(true) > height
    readonly property real hauteurLigne: compact ? 29 : 33

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 12
        spacing: 0

        // The logo: the Today page.
        Item {
            Layout.topMargin: barre.compact ? 32 : 36
            Layout.bottomMargin: barre.compact ? 10 : 14
            implicitWidth: logo.implicitWidth + 20
            implicitHeight: logo.implicitHeight + 4
            LogoKorvalis {
                id: logo
                x: 10
                y: 2
                hauteur: 20
                taillePolice: 17
            }
            MouseArea {
                id: zoneLogo
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: BarreLaterale.allerAujourdhui()
                ToolTip.visible: containsMouse
                ToolTip.text: qsTr("Aujourd'hui")
                ToolTip.delay: 700
            }
        }

        BoutonAppelBarre {
            Layout.fillWidth: true
            Layout.bottomMargin: barre.compact ? 6 : 8
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: barre.compact ? 8 : 10
            spacing: 6

            StyleVerre {
                id: recherche
                objectName: "boutonRecherche"
                Layout.fillWidth: true
                genre: GenreVerre.Neutre
                petit: true
                pleineLargeur: true
                leftPadding: 10
                rightPadding: 7
                aide: BarreLaterale.aideRecherche
                onClicked: BarreLaterale.rechercher()
                contentItem: RowLayout {
                    id: rangeeRecherche
                    // Where even the short label does not fit beside the key
                    // cap, the label stays and the cap goes (the tooltip
                    // still gives the shortcut).
                    readonly property bool avecTouche: width - 12.5 - 2 * spacing - toucheRecherche.implicitWidth
                                                       >= Math.ceil(metriquesCourt.advanceWidth) + 1
                    spacing: 6
                    Icone {
                        nom: "magnifyingglass"
                        taille: 12.5
                        poids: Font.Medium
                        couleur: Theme.encrePale
                    }
                    Text {
                        id: texteRecherche
                        Layout.fillWidth: true
                        readonly property string long_: qsTr("Rechercher, agir…")
                        text: Math.ceil(metriques.advanceWidth) + 1 > width ? metriquesCourt.text : long_
                        font: Theme.police(13)
                        color: Theme.encrePale
                        elide: Text.ElideRight
                        TextMetrics {
                            id: metriques
                            font: texteRecherche.font
                            text: texteRecherche.long_
                        }
                        TextMetrics {
                            id: metriquesCourt
                            font: texteRecherche.font
                            text: qsTr("Rechercher…")
                        }
                    }
                    ToucheBarre {
                        id: toucheRecherche
                        objectName: "toucheRecherche"
                        visible: rangeeRecherche.avecTouche
                        texte: BarreLaterale.toucheRecherche
                    }
                }
            }
            StyleVerre {
                id: zivel
                genre: GenreVerre.Bleu
                petit: true
                rond: true
                icone: "sparkle"
                aide: BarreLaterale.aideZivel
                Accessible.name: "Zivel"
                onClicked: BarreLaterale.ouvrirZivel()
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width + 6
                    height: parent.height + 6
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(0, 0.267, 1, BarreLaterale.zivelActif ? 0.45 : 0)
                }
            }
        }

        VousVendezBarre {
            objectName: "selecteurOffre"
            Layout.fillWidth: true
            Layout.bottomMargin: visible ? (barre.compact ? 8 : 12) : 0
        }

        // The page entries; in the third layout they scroll.
        Flickable {
            id: defileur
            Layout.fillWidth: true
            Layout.preferredHeight: barre.defilant ? -1 : liste.implicitHeight
            Layout.fillHeight: barre.defilant
            Layout.minimumHeight: barre.defilant ? 0 : liste.implicitHeight
            contentHeight: liste.implicitHeight
            interactive: barre.defilant && contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: barre.defilant

            Item {
                id: liste
                width: defileur.width
                implicitHeight: colonneEntrees.implicitHeight

                // The highlight of the active entry slides from row to row.
                Rectangle {
                    id: surbrillance
                    property Item cible: null
                    visible: cible !== null
                    x: 0
                    y: cible ? cible.y : 0
                    width: liste.width
                    height: barre.hauteurLigne
                    radius: 10
                    color: Theme.bleuFond
                    Behavior on y {
                        enabled: !Theme.reduireAnimations
                        NumberAnimation { duration: Theme.dureeRapide; easing: Theme.courbeRapide }
                    }
                }

                Column {
                    id: colonneEntrees
                    width: parent.width

                    Repeater {
                        model: BarreLaterale.principales
                        delegate: ligne
                    }
                    Item {
                        width: parent.width
                        height: 1 + 2 * (barre.compact ? 5 : 7)
                        Rectangle {
                            x: 10
                            width: parent.width - 20
                            height: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.fondGris
                        }
                    }
                    Repeater {
                        model: BarreLaterale.basses
                        delegate: ligne
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: !barre.defilant
            Layout.minimumHeight: 8
        }

        PiedDeBarre {
            id: pied
            Layout.fillWidth: true
            compact: barre.compact
        }
    }

    Component {
        id: ligne
        EntreeNav {
            id: entree
            required property int section
            hauteur: barre.hauteurLigne
            onChoisie: BarreLaterale.choisir(section)
            onActifChanged: {
                if (actif)
                    surbrillance.cible = entree
                else if (surbrillance.cible === entree)
                    surbrillance.cible = null
            }
            Component.onCompleted: if (actif) surbrillance.cible = entree
            Component.onDestruction: if (surbrillance.cible === entree) surbrillance.cible = null
        }
    }
}
