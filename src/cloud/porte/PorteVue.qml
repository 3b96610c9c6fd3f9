import QtQuick
import Korvalis.Ui

// The gate's screen for the account's state: `ecran` is the gate's choice
// ("chargement", "connexion", "codeMFA", "motDePasse", "entreprise",
// "sansEquipe" or "donneesLocales"). Each screen is built anew when it comes
// back, with empty entries.
Loader {
    id: porte
    property string ecran: "connexion"
    property string texte: ""

    sourceComponent: ecran === "chargement" ? chargement
                   : ecran === "codeMFA" ? code
                   : ecran === "motDePasse" ? motDePasse
                   : ecran === "entreprise" ? entreprise
                   : ecran === "sansEquipe" ? sansEquipe
                   : ecran === "donneesLocales" ? donneesLocales : connexion

    Component { id: chargement; ChargementCompteVue { texte: porte.texte } }
    Component { id: connexion; PorteConnexionVue {} }
    Component { id: code; CodeDoubleAuthVue {} }
    Component { id: motDePasse; ChoixMotDePasseVue {} }
    Component { id: entreprise; EntrepriseCompteVue {} }
    Component { id: sansEquipe; SansEquipeVue {} }
    Component { id: donneesLocales; DonneesLocalesVue {} }
}
