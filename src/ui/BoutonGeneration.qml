import QtQuick
import Korvalis.Ui

// The button that starts an AI generation and shows how it goes: a star and its
// title at rest, a second title and the glass shimmer while it runs, then green
// with a check mark that draws itself, a pop and a fading ring for 2.2 s after
// a success. It keeps one width in every state.
StyleVerre {
    id: bouton
    property string titre: ""
    property string titreEnCours: ""
    property string titreFait: ""
    property alias enCoursGeneration: etat.enCours
    property alias etatFige: etat.etatFige
    property alias reussi: etat.reussi
    property bool jouerALApparition: false
    property real trace: 1
    property real echelle: 1
    property real onde: 1

    /// Starts the generation (a click at rest only).
    signal lancer()

    EtatBoutonGeneration {
        id: etat
        reduire: bouton.reduire
        onSucces: bouton.reduire ? bouton.finirSansAnimation() : bouton.animerSucces()
    }

    function finirSansAnimation() {
        trace = 1; onde = 1; echelle = 1
    }

    genre: etat.etatAffiche === EtatGeneration.Fait ? GenreVerre.Vert : GenreVerre.Bleu
    enCours: etat.etatAffiche === EtatGeneration.EnCours
    echelleSupplementaire: echelle
    onClicked: if (etat.cliquer()) bouton.lancer()
    Accessible.name: etat.etatAffiche === EtatGeneration.EnCours ? titreEnCours
                   : etat.etatAffiche === EtatGeneration.Fait ? titreFait : titre
    Component.onCompleted: {
        const mode = etat.apparition(jouerALApparition)
        if (mode === 1) animerSucces()
        else if (mode === 2) finirSansAnimation()
    }

    // The check draws itself after 0.1 s, the button pops back with a bounce
    // and the ring grows 12 points out while it fades.
    function animerSucces() {
        trace = 0
        onde = 0
        echelle = 0.96
        animationTrace.restart()
        animationEchelle.restart()
        animationOnde.restart()
    }
    SequentialAnimation {
        id: animationTrace
        PauseAnimation { duration: 100 }
        NumberAnimation { target: bouton; property: "trace"; to: 1; duration: 400; easing: Theme.easeOut }
    }
    NumberAnimation {
        id: animationEchelle
        target: bouton; property: "echelle"; to: 1
        duration: Theme.dureeRessortPour(0.34, 0.42); easing: Theme.courbeRessortPour(0.34, 0.42)
    }
    NumberAnimation { id: animationOnde; target: bouton; property: "onde"; to: 1; duration: 800; easing: Theme.easeOut }

    contentItem: Item {
        implicitWidth: Math.max(repos.implicitWidth, enCoursLigne.implicitWidth, faitLigne.implicitWidth)
        implicitHeight: Math.max(repos.implicitHeight, faitLigne.implicitHeight)

        component LigneEtat: Row {
            property string texte
            property bool coche: false
            spacing: 7
            anchors.centerIn: parent
            Icone {
                visible: !parent.coche
                anchors.verticalCenter: parent.verticalCenter
                nom: "sparkle"
                taille: 12
                couleur: "white"
                poids: Font.DemiBold
            }
            CocheVerre {
                visible: parent.coche
                anchors.verticalCenter: parent.verticalCenter
                width: 13
                height: 13
                trace: bouton.trace
                couleur: "white"
                epaisseur: 2.2
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: parent.texte
                font: Theme.police(bouton.grand ? 14.5 : 13, Font.DemiBold)
                color: "white"
                maximumLineCount: 1
            }
        }
        LigneEtat { id: repos; texte: bouton.titre; visible: etat.etatAffiche === EtatGeneration.Repos }
        LigneEtat { id: enCoursLigne; texte: bouton.titreEnCours; visible: etat.etatAffiche === EtatGeneration.EnCours }
        LigneEtat { id: faitLigne; texte: bouton.titreFait; coche: true; visible: etat.etatAffiche === EtatGeneration.Fait }
    }

    // The success ring, pushed outwards while it fades.
    Rectangle {
        visible: etat.etatAffiche === EtatGeneration.Fait && bouton.onde < 1
        anchors.fill: parent
        anchors.margins: -12 * bouton.onde
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(0.071, 0.690, 0.478, (1 - bouton.onde) * 0.45)
    }
}
