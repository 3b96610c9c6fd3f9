import QtQuick
import Korvalis.Ui

// The gate's screen for the account's state: `ecran` is the gate's choice
// ("chargement", "connexion", "codeMFA", "motDePasse", "entreprise",
// "sansEquipe" or "donneesLocales"). Each screen fills the gate and is built
// anew when it comes back, with empty entries.
Item {
    id: porte
    property string ecran: "connexion"
    property string texte: ""

    Loader {
        anchors.fill: parent
        sourceComponent: porte.ecran === "chargement" ? chargement
                       : porte.ecran === "codeMFA" ? code
                       : porte.ecran === "motDePasse" ? motDePasse
                       : porte.ecran === "entreprise" ? entreprise
                       : porte.ecran === "sansEquipe" ? sansEquipe
                       : porte.ecran === "donneesLocales" ? donneesLocales : connexion
    }

    Component { id: chargement; ChargementCompteVue { texte: porte.texte } }
    Component { id: connexion; PorteConnexionVue {} }
    Component { id: code; CodeDoubleAuthVue {} }
    Component { id: motDePasse; ChoixMotDePasseVue {} }
    Component { id: entreprise; EntrepriseCompteVue {} }
    Component { id: sansEquipe; SansEquipeVue {} }
    Component { id: donneesLocales; DonneesLocalesVue {} }
}
