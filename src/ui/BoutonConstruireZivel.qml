import QtQuick
import Korvalis.Ui

// The generate button of the playbook builder: Zivel builds the calls from the
// site, the offer, the profiles and the objections.
BoutonGeneration {
    /// The builder's session; its `redactionEnCours` is the running flag.
    property QtObject session: null

    titre: qsTr("Construire avec Zivel")
    titreEnCours: qsTr("Zivel construit…")
    titreFait: qsTr("Prêt")
    enCoursGeneration: session !== null && session.redactionEnCours === true
    reussi: true
    aide: qsTr("Zivel part de votre site, de votre offre, de vos profils et de vos objections, puis remplit vos appels. Chaque partie s'annule.")
}
