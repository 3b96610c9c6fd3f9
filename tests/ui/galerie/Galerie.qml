import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Korvalis.Ui

// Every component of the design system in its states (enabled, disabled,
// focused, error, empty, long text), in French or English, on three pages.
// Kept with the tests: a test loads each page, the screenshot script shoots them.
Rectangle {
    id: galerie
    property string langue: "fr"
    property int page: 0
    readonly property bool en: langue === "en"
    function t(fr, anglais) { return en ? anglais : fr }

    // The values the controls show live here, as a page's state would.
    QtObject {
        id: etat
        property string nom: galerie.t("Camille Durand-Lefèvre", "Camille Durand")
        property string email: "camille@"
        property string motDePasse: "secret"
        property string recherche: galerie.t("relance", "follow-up")
        property string notes: ""
        property string longue: galerie.t("Notre offre de planification automatique s'adresse aux équipes terrain de plus de vingt personnes qui jonglent chaque semaine avec les absences, les astreintes et les remplacements de dernière minute.",
                                          "Our automatic scheduling offer is for field teams of more than twenty people who juggle absences, on-call duty and last-minute replacements every week.")
        property var liste: [galerie.t("Gagner du temps sur les plannings", "Save time on schedules"), ""]
        property var choix: "equipe"
        property var vue: "colonnes"
        property var onglet: "synthese"
        property bool notifications: true
        property bool resume: false
        property string carte: "plusieurs"
        property int etape: 2
    }

    color: Theme.fondFeuille
    implicitWidth: 1080
    implicitHeight: 700

    Flickable {
        id: defilement
        anchors.fill: parent
        contentHeight: grille.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        GrilleAdaptative {
            id: grille
            x: 24
            y: 24
            width: defilement.width - 48
            largeurMinTuile: 320
            espacement: 16

            // Page 0: text fields.
            Section {
                visible: galerie.page === 0
                titre: galerie.t("CHAMPS DE TEXTE", "TEXT FIELDS")
                ChampTexte {
                    objectName: "champNom"
                    Layout.fillWidth: true
                    libelle: galerie.t("Nom du contact", "Contact name")
                    texte: etat.nom
                    placeholder: galerie.t("Prénom et nom", "First and last name")
                    icone: "person"
                    aide: galerie.t("Tel qu'il apparaîtra dans vos relances.", "As it will appear in your follow-ups.")
                    onTexteModifie: t => etat.nom = t
                }
                ChampTexte {
                    objectName: "champEmail"
                    Layout.fillWidth: true
                    libelle: galerie.t("Adresse e-mail", "E-mail address")
                    texte: etat.email
                    placeholder: "nom@societe.fr"
                    erreur: galerie.t("Cette adresse n'est pas complète.", "This address is incomplete.")
                    onTexteModifie: t => etat.email = t
                }
                ChampTexte {
                    Layout.fillWidth: true
                    libelle: galerie.t("Mot de passe", "Password")
                    texte: etat.motDePasse
                    secret: true
                    onTexteModifie: t => etat.motDePasse = t
                }
                ChampTexte {
                    Layout.fillWidth: true
                    enabled: false
                    libelle: galerie.t("Identifiant (désactivé)", "Identifier (disabled)")
                    texte: "kv-20931"
                }
            }
            Section {
                visible: galerie.page === 0
                titre: galerie.t("RECHERCHE ET ZONE DE TEXTE", "SEARCH AND TEXT AREA")
                ChampRecherche {
                    objectName: "recherche"
                    Layout.fillWidth: true
                    texte: etat.recherche
                    placeholder: galerie.t("Rechercher un contact…", "Search a contact…")
                    onTexteModifie: t => etat.recherche = t
                }
                ChampRecherche {
                    Layout.fillWidth: true
                    placeholder: galerie.t("Rechercher un appel…", "Search a call…")
                }
                ZoneTexte {
                    objectName: "zone"
                    Layout.fillWidth: true
                    libelle: galerie.t("Notes de l'appel", "Call notes")
                    texte: etat.notes
                    placeholder: galerie.t("Ce que le prospect a dit, ce qui reste à vérifier…", "What the prospect said, what is left to check…")
                    hauteurMin: 90
                    aide: galerie.t("La zone grandit avec le texte.", "The area grows with the text.")
                    onTexteModifie: t => etat.notes = t
                }
                ZoneTexte {
                    Layout.fillWidth: true
                    libelle: galerie.t("Texte long", "Long text")
                    texte: etat.longue
                    hauteurMin: 60
                    hauteurMax: 120
                    onTexteModifie: t => etat.longue = t
                }
            }
            Section {
                visible: galerie.page === 0
                titre: galerie.t("LISTE ET MENU", "LIST AND MENU")
                EditeurListe {
                    objectName: "editeur"
                    Layout.fillWidth: true
                    titre: galerie.t("Bénéfices de l'offre", "Benefits of the offer")
                    elements: etat.liste
                    placeholder: galerie.t("Un bénéfice en une phrase", "One benefit in one sentence")
                    libelleAjout: galerie.t("Ajouter un bénéfice", "Add a benefit")
                    aide: galerie.t("Les lignes vides sont gardées.", "Empty lines are kept.")
                    onElementsModifies: l => etat.liste = l
                }
                MenuChoix {
                    objectName: "menu"
                    Layout.fillWidth: true
                    libelle: galerie.t("Taille de l'équipe commerciale", "Sales team size")
                    selection: etat.choix
                    options: [{ valeur: "seul", titre: galerie.t("Je vends seul", "I sell alone") },
                              { valeur: "equipe", titre: galerie.t("Une équipe de 2 à 10 commerciaux répartis sur plusieurs régions", "A team of 2 to 10 reps across several regions") },
                              { valeur: "grand", titre: galerie.t("Plus de 10", "More than 10") }]
                    aide: galerie.t("Modifiable dans les réglages.", "Can be changed in the settings.")
                    onChoisi: v => etat.choix = v
                }
                MenuChoix {
                    Layout.fillWidth: true
                    libelle: galerie.t("Sans choix", "No choice")
                    selection: "rien"
                    options: []
                }
            }

            // Page 1: selectors, tabs, cards, stepper, logo.
            Section {
                visible: galerie.page === 1
                titre: galerie.t("INTERRUPTEURS ET SÉLECTEURS", "SWITCHES AND SELECTORS")
                Interrupteur {
                    objectName: "interrupteur"
                    Layout.fillWidth: true
                    titre: galerie.t("Notifications de relance", "Follow-up notifications")
                    texte: galerie.t("Un rappel le matin des relances du jour, et un autre quand un prospect répond à votre dernier e-mail.", "A reminder in the morning of the day's follow-ups, and another when a prospect answers your last e-mail.")
                    actif: etat.notifications
                    onActifModifie: a => etat.notifications = a
                }
                Interrupteur {
                    Layout.fillWidth: true
                    titre: galerie.t("Résumé hebdomadaire", "Weekly summary")
                    actif: etat.resume
                    onActifModifie: a => etat.resume = a
                }
                SelecteurSegmente {
                    objectName: "segments"
                    selection: etat.vue
                    options: [{ valeur: "colonnes", titre: galerie.t("Colonnes", "Columns") },
                              { valeur: "liste", titre: galerie.t("Liste", "List") },
                              { valeur: "carte", titre: galerie.t("Carte", "Map") }]
                    onChoisi: v => etat.vue = v
                }
                SelecteurSegmente {
                    selection: "aucun"
                    options: [{ valeur: "moi", titre: galerie.t("Mes appels", "My calls") },
                              { valeur: "equipe", titre: galerie.t("Toute l'équipe", "Whole team") }]
                }
            }
            Section {
                visible: galerie.page === 1
                titre: galerie.t("ONGLETS", "TABS")
                Onglets {
                    objectName: "onglets"
                    Layout.fillWidth: true
                    selection: etat.onglet
                    onglets: [{ valeur: "synthese", titre: galerie.t("Synthèse", "Summary") },
                              { valeur: "objections", titre: galerie.t("Objections", "Objections") },
                              { valeur: "transcription", titre: galerie.t("Transcription", "Transcript") }]
                    compteurs: ({ objections: 3, transcription: 1284 })
                    onChoisi: v => etat.onglet = v
                }
                Onglets {
                    Layout.preferredWidth: 340
                    selection: etat.onglet
                    onglets: [{ valeur: "synthese", titre: galerie.t("Synthèse", "Summary") },
                              { valeur: "compte", titre: galerie.t("Compte rendu de réunion", "Meeting report") },
                              { valeur: "relance", titre: galerie.t("Relance", "Follow-up") }]
                    onChoisi: v => etat.onglet = v
                }
                Onglets { Layout.fillWidth: true; onglets: [] }
            }
            Section {
                visible: galerie.page === 1
                titre: galerie.t("CARTES DE CHOIX", "CHOICE CARDS")
                CarteChoix {
                    objectName: "carteUne"
                    Layout.fillWidth: true
                    titre: galerie.t("Une seule offre", "One offer")
                    icone: "person"
                    texte: galerie.t("Vous vendez un produit ou un service principal.", "You sell one main product or service.")
                    actif: etat.carte === "une"
                    agir: () => etat.carte = "une"
                }
                CarteChoix {
                    objectName: "cartePlusieurs"
                    Layout.fillWidth: true
                    titre: galerie.t("Plusieurs offres, chacune avec sa propre méthode de vente et ses profils clients", "Several offers, each with its own sales method and customer profiles")
                    icone: "globe"
                    badge: galerie.t("Conseillé", "Advised")
                    texte: galerie.t("Chaque offre garde ses objections, ses arguments et ses relances.", "Each offer keeps its objections, arguments and follow-ups.")
                    etats: [{ texte: galerie.t("Méthode prête", "Method ready"), ton: TonPuce.Vert, icone: "checkmark" },
                            { texte: galerie.t("2 profils", "2 profiles"), ton: TonPuce.Bleu, icone: "" },
                            { texte: galerie.t("Documents à relire", "Documents to review"), ton: TonPuce.Ambre, icone: "" }]
                    actif: etat.carte === "plusieurs"
                    agir: () => etat.carte = "plusieurs"
                }
                CarteChoix {
                    Layout.fillWidth: true
                    enabled: false
                    titre: galerie.t("Importer (désactivé)", "Import (disabled)")
                }
            }
            Section {
                visible: galerie.page === 1
                titre: galerie.t("PROGRESSION ET LOGO", "PROGRESS AND LOGO")
                Stepper3 {
                    objectName: "stepper"
                    Layout.fillWidth: true
                    etapes: [galerie.t("Contact", "Contact"), galerie.t("Objectif", "Goal"), galerie.t("Audio", "Audio"), galerie.t("Lancement", "Start")]
                    actuelle: etat.etape
                    aller: i => etat.etape = i
                }
                Stepper3 {
                    Layout.fillWidth: true
                    etapes: [galerie.t("Entreprise", "Company"), galerie.t("Offres", "Offers"), galerie.t("Méthode", "Method")]
                    actuelle: 0
                }
                LogoKorvalis { hauteur: 20; taillePolice: 17 }
                LogoKorvalis { hauteur: 22; taillePolice: 18; avecNom: false }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 64
                    radius: 10
                    color: depot.survol ? Theme.fondAccent : Theme.fondDoux
                    border.width: 1
                    border.color: depot.survol ? Theme.accent : Theme.filetFort
                    Text {
                        anchors.centerIn: parent
                        text: galerie.t("Déposez vos documents ici", "Drop your documents here")
                        font: Theme.police(13)
                        color: Theme.texte2
                    }
                    ZoneDepotFichiers { id: depot; anchors.fill: parent }
                }
            }

            // Page 2: rows and cards of the domain, and the prompter palettes.
            Section {
                visible: galerie.page === 2
                titre: galerie.t("OBJECTIONS", "OBJECTIONS")
                LigneObjection {
                    Layout.fillWidth: true
                    libelle: galerie.t("C'est trop cher pour une équipe de notre taille, on a déjà un outil maison qui fait à peu près la même chose", "It is too expensive for a team our size")
                    categorie: "prix"
                    traitement: "partiel"
                    reponse: galerie.t("Comparez au coût d'un planning refait à la main chaque semaine.", "Compare with the cost of a schedule redone by hand each week.")
                    titreReponse: galerie.t("Réponse", "Answer")
                    meta: "×3"
                    travailler: true
                    densite: DensiteObjet.Compacte
                }
                LigneObjection {
                    Layout.fillWidth: true
                    libelle: galerie.t("Je dois en parler à mon associé", "I need to talk to my partner")
                    traitement: "oui"
                    reponse: galerie.t("Proposez un court appel à trois cette semaine.", "Offer a short three-way call this week.")
                    titreReponse: galerie.t("Réponse de référence", "Reference answer")
                    reussite: 0.72
                    densite: DensiteObjet.Detaillee
                }
            }
            Section {
                visible: galerie.page === 2
                titre: galerie.t("CRITÈRES DE QUALIFICATION", "QUALIFICATION CRITERIA")
                LigneCritere {
                    Layout.fillWidth: true
                    nom: galerie.t("Budget", "Budget")
                    badge: "B"
                    etat: EtatCritere.Obtenu
                    texteEtat: galerie.t("Entre 20 et 30 k€ sur l'année", "20 to 30 k€ a year")
                    source: galerie.t("Appel du 12", "Call of the 12th")
                    densite: DensiteObjet.Compacte
                }
                LigneCritere {
                    Layout.fillWidth: true
                    nom: galerie.t("Décideur", "Decision maker")
                    badge: "A"
                    etat: EtatCritere.AObtenir
                    question: galerie.t("Qui d'autre participe à la décision ?", "Who else takes part in the decision?")
                    pourquoi: galerie.t("Sans le décideur, la proposition attend.", "Without the decision maker, the proposal waits.")
                    densite: DensiteObjet.Detaillee
                }
                LigneCritere {
                    Layout.fillWidth: true
                    nom: galerie.t("Calendrier", "Timeline")
                    etat: EtatCritere.Hors
                    texteEtat: galerie.t("Pas encore connu", "Not known yet")
                    cocher: () => {}
                    densite: DensiteObjet.Compacte
                }
            }
            Section {
                visible: galerie.page === 2
                titre: galerie.t("CONTACTS", "CONTACTS")
                CarteContact {
                    Layout.fillWidth: true
                    contact: ({ id: "c1", prenom: "Camille", nom: "Durand-Lefèvre", societe: "Transports Martin", poste: galerie.t("Directrice des opérations", "Head of operations"), etape: "decouverte", test: true })
                    densite: DensiteContact.Ligne
                    avecEtape: true
                }
                CarteContact {
                    Layout.fillWidth: true
                    contact: ({ id: "c2", prenom: "Louis", nom: "Bernard", societe: "Atelier Bernard" })
                    densite: DensiteContact.Compacte
                }
                CarteContact {
                    Layout.fillWidth: true
                    contact: ({ id: "c3", prenom: "Inès", nom: "Moreau", societe: "Clinique du Parc", poste: galerie.t("Responsable des achats", "Purchasing manager"), etape: "proposition" })
                    densite: DensiteContact.Detaillee
                    avecEtape: true
                }
                CarteContact {
                    Layout.fillWidth: true
                    densite: DensiteContact.Compacte
                }
            }
            Section {
                visible: galerie.page === 2
                titre: galerie.t("RENDEZ-VOUS", "MEETINGS")
                CarteRendezVous {
                    Layout.fillWidth: true
                    densite: DensiteObjet.Detaillee
                    maintenant: new Date(2026, 2, 2, 10, 20)
                    evenement: ({ titre: galerie.t("Démo du planning avec l'équipe d'exploitation", "Demo of the new planner for the ops team"),
                                  debut: new Date(2026, 2, 2, 10, 0), fin: new Date(2026, 2, 2, 11, 0),
                                  contactId: "c1", lienVisio: "https://visio.exemple.fr/abc",
                                  invitesExterieurs: [{ nom: "Paul", email: "" }, { nom: "", email: "ines@acme.fr" }] })
                    contact: ({ id: "c1", prenom: "Camille", nom: "Durand", societe: "Transports Martin", etape: "decouverte" })
                    brief: EtatBriefRendezVous.Pret
                    detailBrief: galerie.t("3 questions à poser", "3 questions to ask")
                }
                CarteRendezVous {
                    Layout.fillWidth: true
                    maintenant: new Date(2026, 2, 2, 10, 20)
                    evenement: ({ titre: "", debut: new Date(2026, 2, 3, 9, 30), interne: true })
                    brief: EtatBriefRendezVous.ARefaire
                }
                CarteRendezVous {
                    Layout.fillWidth: true
                    maintenant: new Date(2026, 2, 2, 10, 20)
                    evenement: ({ titre: galerie.t("Point d'étape", "Check-in"), debut: new Date(2026, 2, 2, 8, 0), fin: new Date(2026, 2, 2, 9, 0), contactId: "c2" })
                    contact: ({ id: "c2", prenom: "Louis", nom: "Bernard" })
                    brief: EtatBriefRendezVous.APreparer
                    preparer: () => {}
                }
            }
            Section {
                visible: galerie.page === 2
                titre: galerie.t("PALETTES DU SOUFFLEUR", "PROMPTER PALETTES")
                Repeater {
                    model: [PalettesSouffleur.jour, PalettesSouffleur.nuit]
                    delegate: Rectangle {
                        required property var modelData
                        Layout.fillWidth: true
                        implicitHeight: 56
                        radius: 12
                        color: modelData.carte
                        border.width: 1
                        border.color: modelData.filetCarte
                        Row {
                            anchors.centerIn: parent
                            spacing: 10
                            Rectangle { width: 28; height: 28; radius: 14; color: modelData.rond
                                Text { anchors.centerIn: parent; text: "1"; color: modelData.glyphe; font: Theme.police(12, Font.DemiBold) } }
                            Rectangle { width: 22; height: 22; radius: 11; color: modelData.numeroFond
                                Text { anchors.centerIn: parent; text: "2"; color: modelData.numeroTexte; font: Theme.police(11, Font.DemiBold) } }
                            Text { anchors.verticalCenter: parent.verticalCenter; text: galerie.t("À dire maintenant", "Say now"); color: modelData.texte; font: Theme.police(13, Font.DemiBold) }
                            Text { anchors.verticalCenter: parent.verticalCenter; text: "12:04"; color: modelData.chrono; font: Theme.police(13) }
                            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: modelData.vert }
                        }
                    }
                }
            }
        }
    }
}
