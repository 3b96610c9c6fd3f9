<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name></name>
    <message id="menu.nouvelAppel">
        <source>Nouvel appel</source>
        <extracomment>Barre des menus</extracomment>
        <translation>New call</translation>
    </message>
    <message id="menu.revenirAppel">
        <source>Revenir à l&apos;appel</source>
        <extracomment>Barre des menus</extracomment>
        <translation>Back to call</translation>
    </message>
    <message id="menu.priseEnMain">
        <source>Prise en main</source>
        <extracomment>Barre des menus</extracomment>
        <translation>Getting started</translation>
    </message>
    <message id="menu.videoDemo">
        <source>Revoir la vidéo de démo</source>
        <extracomment>Barre des menus</extracomment>
        <translation>Replay the demo video</translation>
    </message>
</context>
<context>
    <name>ActionsMenus</name>
    <message>
        <source>Le panneau de Zivel arrive dans une prochaine version de Korvalis.</source>
        <translation>The Zivel panel is coming in a future version of Korvalis.</translation>
    </message>
    <message>
        <source>La prise en main arrive dans une prochaine version de Korvalis.</source>
        <translation>Getting started is coming in a future version of Korvalis.</translation>
    </message>
</context>
<context>
    <name>AideLive</name>
    <message>
        <source>Zivel n&apos;a pas pu répondre. Réessayez.</source>
        <translation>Zivel couldn&apos;t answer. Try again.</translation>
    </message>
</context>
<context>
    <name>AlerteMiseAJour</name>
    <message>
        <source>La version %1 est prête</source>
        <translation>Version %1 is ready</translation>
    </message>
    <message>
        <source>Korvalis va redémarrer pour l&apos;installer. Sinon, elle s&apos;installera à la prochaine fermeture de l&apos;app.</source>
        <translation>Korvalis will restart to install it. Otherwise it installs the next time you quit the app.</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Redémarrer maintenant</source>
        <translation>Restart now</translation>
    </message>
</context>
<context>
    <name>AlertePorte</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AlerteSauvegarde</name>
    <message>
        <source>
Vos modifications sont gardées et seront enregistrées à la prochaine occasion.</source>
        <translation>
Your changes are kept and will be saved at the next chance.</translation>
    </message>
</context>
<context>
    <name>AnnulationEcosysteme</name>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>C&apos;est annulé : tout est revenu comme avant.</source>
        <translation>Undone: everything is back as it was.</translation>
    </message>
</context>
<context>
    <name>AppelCloud</name>
    <message>
        <source>Connectez-vous pour utiliser Zivel.</source>
        <translation>Sign in to use Zivel.</translation>
    </message>
    <message>
        <source>Zivel met trop de temps à répondre. Réessayez.</source>
        <translation>Zivel is taking too long to answer. Try again.</translation>
    </message>
    <message>
        <source>Pas de connexion. Zivel a besoin d&apos;internet.</source>
        <translation>No connection. Zivel needs the internet.</translation>
    </message>
    <message>
        <source>Réponse incomplète. Réessayez.</source>
        <translation>Incomplete answer. Try again.</translation>
    </message>
</context>
<context>
    <name>ArrierePlan</name>
    <message>
        <source>Rendez-vous</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>Prochain : %1 à %2</source>
        <translation>Next: %1 at %2</translation>
    </message>
    <message>
        <source>Prochain : demain à %1, %2</source>
        <translation>Next: tomorrow at %1, %2</translation>
    </message>
    <message>
        <source>Prochain : %1 à %2, %3</source>
        <translation>Next: %1 at %2, %3</translation>
    </message>
</context>
<context>
    <name>AttenteGoogleVue</name>
    <message>
        <source>Terminez la connexion dans votre navigateur</source>
        <translation>Finish signing in in your browser</translation>
    </message>
    <message>
        <source>La page de Google est ouverte dans votre navigateur. Choisissez votre compte, Korvalis s&apos;ouvre ensuite.</source>
        <translation>Google&apos;s page is open in your browser. Choose your account, then Korvalis opens.</translation>
    </message>
    <message>
        <source>Votre navigateur demande s&apos;il peut ouvrir Korvalis ? Acceptez.</source>
        <translation>Your browser asks whether it may open Korvalis? Allow it.</translation>
    </message>
    <message>
        <source>Rouvrir la page</source>
        <translation>Open the page again</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Autorisations</name>
    <message>
        <source>Micro</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>À autoriser pour transcrire votre voix. macOS vous le demande en un clic.</source>
        <translation>Allow it to transcribe your voice. macOS asks you in one click.</translation>
    </message>
    <message>
        <source>Autoriser le micro</source>
        <translation>Allow microphone</translation>
    </message>
    <message>
        <source>Refusé. Autorisez Korvalis dans Confidentialité et sécurité, Micro.</source>
        <translation>Denied. Allow Korvalis in Privacy &amp; Security, Microphone.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages du micro</source>
        <translation>Open microphone settings</translation>
    </message>
    <message>
        <source>Son du Mac</source>
        <translation>Mac audio</translation>
    </message>
    <message>
        <source>Accès accordé. Relancez Korvalis pour que macOS le prenne en compte.</source>
        <translation>Access granted. Restart Korvalis so macOS applies it.</translation>
    </message>
    <message>
        <source>Relancer Korvalis</source>
        <translation>Restart Korvalis</translation>
    </message>
    <message>
        <source>Son du Mac et vidéo</source>
        <translation>Mac audio and video</translation>
    </message>
    <message>
        <source>Pour entendre le prospect et filmer l&apos;écran, autorisez Korvalis dans Confidentialité et sécurité, Enregistrement de l&apos;écran et de l&apos;audio du système.</source>
        <translation>To hear the prospect and record the screen, allow Korvalis in Privacy &amp; Security, Screen &amp; System Audio Recording.</translation>
    </message>
    <message>
        <source>Pour entendre le prospect, autorisez Korvalis dans Confidentialité et sécurité, Enregistrement de l&apos;écran et de l&apos;audio du système.</source>
        <translation>To hear the prospect, allow Korvalis in Privacy &amp; Security, Screen &amp; System Audio Recording.</translation>
    </message>
    <message>
        <source>Ouvrir les réglages de l&apos;écran</source>
        <translation>Open screen settings</translation>
    </message>
    <message>
        <source>Ouvrir Réglages Système</source>
        <translation>Open System Settings</translation>
    </message>
    <message>
        <source>Micro refusé</source>
        <translation>Microphone denied</translation>
    </message>
    <message>
        <source>Micro autorisé</source>
        <translation>Microphone allowed</translation>
    </message>
    <message>
        <source>Micro à autoriser</source>
        <translation>Microphone not allowed yet</translation>
    </message>
    <message>
        <source>Son du Mac autorisé</source>
        <translation>Mac audio allowed</translation>
    </message>
    <message>
        <source>Son du Mac : relancez l&apos;app</source>
        <translation>Mac audio: restart the app</translation>
    </message>
    <message>
        <source>Son du Mac à autoriser</source>
        <translation>Mac audio not allowed yet</translation>
    </message>
</context>
<context>
    <name>AutresEspacesPorte</name>
    <message>
        <source>Vos autres espaces sur ce Mac</source>
        <translation>Your other workspaces on this Mac</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>BandeauMiseAJourRequise</name>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>BarreLaterale</name>
    <message>
        <source>Toutes les offres</source>
        <translation>All offers</translation>
    </message>
    <message>
        <source>L&apos;offre sur laquelle vous travaillez : elle filtre le Pipeline, le Planning, Aujourd&apos;hui et Nouvel appel</source>
        <translation>The offer you are working on: it filters Pipeline, Schedule, Today and New call</translation>
    </message>
    <message>
        <source>Appel en pause</source>
        <translation>Call paused</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Appel en cours</source>
        <translation>Call in progress</translation>
    </message>
    <message>
        <source>Revenir à l&apos;appel</source>
        <translation>Back to call</translation>
    </message>
    <message>
        <source>Préparer un nouvel appel (%1)</source>
        <translation>Prepare a new call (%1)</translation>
    </message>
    <message>
        <source>Chercher un contact, une page ou une action (%1)</source>
        <translation>Find a contact, a page or an action (%1)</translation>
    </message>
    <message>
        <source>Zivel : demandez tout sur vos appels, votre pipeline et vos chiffres (%1)</source>
        <translation>Zivel: ask anything about your calls, your pipeline and your numbers (%1)</translation>
    </message>
    <message>
        <source>Votre profil</source>
        <translation>Your profile</translation>
    </message>
    <message>
        <source>Profil à compléter</source>
        <translation>Profile incomplete</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Sales rep</translation>
    </message>
    <message>
        <source>Vos espaces, votre profil et vos réglages</source>
        <translation>Your workspaces, your profile and your settings</translation>
    </message>
    <message>
        <source>Votre profil et vos réglages</source>
        <translation>Your profile and your settings</translation>
    </message>
</context>
<context>
    <name>BarreLateraleVue</name>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Rechercher, agir…</source>
        <translation>Search, act…</translation>
    </message>
    <message>
        <source>Rechercher…</source>
        <translation>Search…</translation>
    </message>
</context>
<context>
    <name>BoutonAppelBarre</name>
    <message>
        <source>Nouvel appel</source>
        <translation>New call</translation>
    </message>
</context>
<context>
    <name>BoutonConstruireZivel</name>
    <message>
        <source>Construire avec Zivel</source>
        <translation>Build with Zivel</translation>
    </message>
    <message>
        <source>Zivel construit…</source>
        <translation>Zivel is building…</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Zivel part de votre site, de votre offre, de vos profils et de vos objections, puis remplit vos appels. Chaque partie s&apos;annule.</source>
        <translation>Zivel starts from your website, your offer, your profiles and your objections, then fills in your calls. Each part can be undone.</translation>
    </message>
</context>
<context>
    <name>BoutonRetour</name>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Revenir à l&apos;écran précédent</source>
        <translation>Go back to the previous screen</translation>
    </message>
</context>
<context>
    <name>CadreMisesAJourSysteme</name>
    <message>
        <source>Sur Linux, les mises à jour de Korvalis arrivent par les paquets du système.</source>
        <translation>On Linux, Korvalis updates come through the system&apos;s packages.</translation>
    </message>
</context>
<context>
    <name>CaptureAudio</name>
    <message>
        <source>La capture audio n&apos;est pas disponible sur ce Mac.</source>
        <translation>Audio capture is not available on this Mac.</translation>
    </message>
    <message>
        <source>L&apos;accès au micro est refusé. Autorisez Korvalis dans Réglages Système, Confidentialité et sécurité, Micro, puis relancez l&apos;appel.</source>
        <translation>Microphone access is denied. Allow Korvalis in System Settings, Privacy &amp; Security, Microphone, then start the call again.</translation>
    </message>
    <message>
        <source>Aucun micro détecté. Branchez un micro et réessayez.</source>
        <translation>No microphone found. Plug in a microphone and try again.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le micro. Vérifiez vos réglages audio, ou fermez l&apos;application qui l&apos;utilise.</source>
        <translation>Can&apos;t open the microphone. Check your audio settings, or close the app that is using it.</translation>
    </message>
    <message>
        <source>Le son du Mac n&apos;est pas autorisé. Autorisez Korvalis dans Réglages Système, Confidentialité et sécurité, Enregistrement de l&apos;écran et de l&apos;audio du système, puis relancez l&apos;app.</source>
        <translation>Mac audio is not allowed. Allow Korvalis in System Settings, Privacy &amp; Security, Screen &amp; System Audio Recording, then restart the app.</translation>
    </message>
    <message>
        <source>Aucun écran n&apos;est disponible pour capter le son du Mac. Branchez ou allumez un écran, puis réessayez.</source>
        <translation>No display is available to capture Mac audio. Plug in or turn on a display, then try again.</translation>
    </message>
    <message>
        <source>Le son du Mac n&apos;a pas pu être capté. Réessayez dans un instant, ou relancez l&apos;app.</source>
        <translation>Mac audio could not be captured. Try again in a moment, or restart the app.</translation>
    </message>
</context>
<context>
    <name>CarteContact</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Prospect test : pour vous entraîner. Il ne compte pas dans vos chiffres et reste sur cet ordinateur.</source>
        <translation>Test prospect: for practice. It doesn&apos;t count in your numbers and stays on this computer.</translation>
    </message>
    <message>
        <source>Bêta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bêta-testeur : compté à part, à 0 €</source>
        <translation>Beta tester: counted separately, at €0</translation>
    </message>
    <message>
        <source>Ouvrir la fiche</source>
        <translation>Open record</translation>
    </message>
    <message>
        <source>Prospect sans nom</source>
        <translation>Unnamed prospect</translation>
    </message>
    <message>
        <source>Contact inconnu</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>CarteRendezVous</name>
    <message>
        <source>En cours</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>Brief prêt</source>
        <translation>Brief ready</translation>
    </message>
    <message>
        <source>Zivel prépare le brief…</source>
        <translation>Zivel is preparing the brief…</translation>
    </message>
    <message>
        <source>Brief à préparer</source>
        <translation>Brief to prepare</translation>
    </message>
    <message>
        <source>Préparer le brief maintenant</source>
        <translation>Prepare the brief now</translation>
    </message>
    <message>
        <source>Le rendez-vous a changé depuis le brief</source>
        <translation>The meeting changed since the brief</translation>
    </message>
    <message>
        <source>Rejoindre la visio</source>
        <translation>Join video call</translation>
    </message>
    <message>
        <source>Invité</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Réunion interne</source>
        <translation>Internal meeting</translation>
    </message>
    <message>
        <source>Contact inconnu</source>
        <translation>Unknown contact</translation>
    </message>
    <message>
        <source>Prospect sans nom</source>
        <translation>Unnamed prospect</translation>
    </message>
    <message numerus="yes">
        <source>et %n autres invités</source>
        <translation>
            <numerusform>and %n other guest</numerusform>
            <numerusform>and %n other guests</numerusform>
        </translation>
    </message>
    <message>
        <source>Rendez-vous de </source>
        <translation>Meeting with </translation>
    </message>
    <message>
        <source>Rendez-vous sans titre</source>
        <translation>Untitled meeting</translation>
    </message>
    <message>
        <source>Journée</source>
        <translation>All day</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Micro + son du Mac</source>
        <translation>Microphone + Mac audio</translation>
    </message>
    <message>
        <source>Pour Zoom, Meet ou Teams. Votre voix et celle du prospect arrivent sur deux canaux séparés.</source>
        <translation>For Zoom, Meet or Teams. Your voice and the prospect&apos;s come in on two separate channels.</translation>
    </message>
    <message>
        <source>Appel simulé (démo)</source>
        <translation>Simulated call (demo)</translation>
    </message>
    <message>
        <source>Mise à jour de la fiche</source>
        <translation>Record update</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Décideur</source>
        <translation>Decision maker</translation>
    </message>
    <message>
        <source>Échéance</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Douleur</source>
        <translation>Pain</translation>
    </message>
</context>
<context>
    <name>ChampRecherche</name>
    <message>
        <source>Effacer la recherche</source>
        <translation>Clear search</translation>
    </message>
</context>
<context>
    <name>ChargementCompteVue</name>
    <message>
        <source>Quelques secondes, le temps de tout ranger sur ce Mac.</source>
        <translation>Just a few seconds to get everything in place on this Mac.</translation>
    </message>
</context>
<context>
    <name>ChoixMotDePasseVue</name>
    <message>
        <source>Choisissez votre mot de passe</source>
        <translation>Choose your password</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>8 caractères au moins</source>
        <translation>At least 8 characters</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Le même, une deuxième fois</source>
        <translation>The same, once more</translation>
    </message>
    <message>
        <source>Enregistrer le mot de passe</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>CoachingEquipe</name>
    <message>
        <source>Poser %1 question par appel</source>
        <translation>Ask %1 question per call</translation>
    </message>
    <message>
        <source>Poser %1 questions par appel</source>
        <translation>Ask %1 questions per call</translation>
    </message>
    <message>
        <source>Parler au plus %1 % du temps</source>
        <translation>Talk at most %1% of the time</translation>
    </message>
    <message>
        <source>Score moyen d&apos;au moins %1/100</source>
        <translation>Average score of at least %1/100</translation>
    </message>
    <message>
        <source>%1 appel dans la semaine</source>
        <translation>%1 call this week</translation>
    </message>
    <message>
        <source>%1 appels dans la semaine</source>
        <translation>%1 calls this week</translation>
    </message>
    <message>
        <source>Découverte</source>
        <translation>Discovery</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Écoute</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Objections</source>
        <translation>Objections</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Compétence</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>%1 : au moins %2/100</source>
        <translation>%1: at least %2/100</translation>
    </message>
    <message>
        <source>Objectif</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Vous</source>
        <translation>You</translation>
    </message>
</context>
<context>
    <name>CoachingLive</name>
    <message>
        <source>Vous parlez depuis %1</source>
        <translation>You&apos;ve been talking for %1</translation>
    </message>
    <message>
        <source>Vous parlez %1 % du temps depuis 3 min</source>
        <translation>You&apos;ve talked %1% of the time over the last 3 min</translation>
    </message>
    <message>
        <source>Aucune question depuis %1 min</source>
        <translation>No question for %1 min</translation>
    </message>
</context>
<context>
    <name>CodeDoubleAuthVue</name>
    <message>
        <source>Code de vérification</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>Ce compte est protégé par la double authentification. Tapez le code à 6 chiffres de votre app d&apos;authentification.</source>
        <translation>This account is protected by two-factor authentication. Type the 6-digit code from your authenticator app.</translation>
    </message>
    <message>
        <source>Code à 6 chiffres</source>
        <translation>6-digit code</translation>
    </message>
    <message>
        <source>123 456</source>
        <translation>123 456</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Se déconnecter</source>
        <translation>Sign out</translation>
    </message>
</context>
<context>
    <name>CommandesApp</name>
    <message>
        <source>Korvalis</source>
        <translation>Korvalis</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour…</source>
        <translation>Check for updates…</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quitter Korvalis</source>
        <translation>Quit Korvalis</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Appel</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Afficher Zivel</source>
        <translation>Show Zivel</translation>
    </message>
    <message>
        <source>Aller</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Pipeline</source>
        <translation>Pipeline</translation>
    </message>
    <message>
        <source>Appels</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Relances</source>
        <translation>Follow-ups</translation>
    </message>
    <message>
        <source>Progresser</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Mon écosystème</source>
        <translation>My ecosystem</translation>
    </message>
    <message>
        <source>Zivel</source>
        <translation>Zivel</translation>
    </message>
    <message>
        <source>Rechercher, agir…</source>
        <translation>Search, act…</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Compte</name>
    <message>
        <source>Votre session a expiré. Reconnectez-vous.</source>
        <translation>Your session has expired. Sign in again.</translation>
    </message>
    <message>
        <source>Une erreur est survenue. Réessayez dans un instant.</source>
        <translation>Something went wrong. Try again in a moment.</translation>
    </message>
    <message>
        <source>Le compte Korvalis n&apos;est pas encore disponible sur ce Mac.</source>
        <translation>Korvalis accounts are not available on this Mac yet.</translation>
    </message>
    <message>
        <source>Tapez les 6 chiffres affichés par votre app d&apos;authentification.</source>
        <translation>Enter the 6 digits shown by your authenticator app.</translation>
    </message>
    <message>
        <source>Terminez votre appel pour changer d&apos;espace.</source>
        <translation>Finish your call to switch workspaces.</translation>
    </message>
    <message>
        <source>Une analyse est en cours. Changez d&apos;espace dans un instant.</source>
        <translation>An analysis is running. Switch workspaces in a moment.</translation>
    </message>
    <message>
        <source>Vous êtes dans « %1 ».</source>
        <translation>You are in “%1”.</translation>
    </message>
    <message>
        <source>Ce compte est celui de l&apos;espace « %1 ». Pour votre propre espace, utilisez une autre adresse email.</source>
        <translation>This account belongs to the “%1” workspace. For a workspace of your own, use another email address.</translation>
    </message>
</context>
<context>
    <name>ConfigAppel</name>
    <message>
        <source>Description d&apos;appel illisible : la clé « %1 » manque ou n&apos;a pas le bon type.</source>
        <translation>Unreadable call description: the key “%1” is missing or has the wrong type.</translation>
    </message>
    <message>
        <source>Description d&apos;appel illisible : un objet JSON est attendu.</source>
        <translation>Unreadable call description: a JSON object is expected.</translation>
    </message>
    <message>
        <source>Description d&apos;appel illisible : ce n&apos;est pas du JSON.</source>
        <translation>Unreadable call description: this is not JSON.</translation>
    </message>
</context>
<context>
    <name>ConfirmationEmailVue</name>
    <message>
        <source>Confirmez votre email</source>
        <translation>Confirm your email</translation>
    </message>
    <message>
        <source>Rien reçu ? Regardez dans les indésirables, ou renvoyez l&apos;email.</source>
        <translation>Nothing yet? Check your spam folder, or send the email again.</translation>
    </message>
    <message>
        <source>Email renvoyé.</source>
        <translation>Email sent again.</translation>
    </message>
    <message>
        <source>Ouvrir Mail</source>
        <translation>Open Mail</translation>
    </message>
    <message>
        <source>Lien ouvert sur un autre appareil ?</source>
        <translation>Opened the link on another device?</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Une faute dans l&apos;adresse ?</source>
        <translation>A typo in the address?</translation>
    </message>
    <message>
        <source>Modifier l&apos;email</source>
        <translation>Change the email</translation>
    </message>
</context>
<context>
    <name>ConnexionAuDemarrage</name>
    <message>
        <source>Le bureau n&apos;a pas pu ajouter Korvalis à l&apos;ouverture de session. Réessayez, ou ajoutez-le dans les applications au démarrage de votre bureau.</source>
        <translation>The desktop could not add Korvalis to your login items. Try again, or add it to your desktop&apos;s startup applications.</translation>
    </message>
    <message>
        <source>Le bureau n&apos;a pas pu retirer Korvalis de l&apos;ouverture de session. Retirez-le dans les applications au démarrage de votre bureau.</source>
        <translation>The desktop could not remove Korvalis from your login items. Remove it from your desktop&apos;s startup applications.</translation>
    </message>
</context>
<context>
    <name>ControleurCodeMFA</name>
    <message>
        <source>Connecté en tant que %1.</source>
        <translation>Signed in as %1.</translation>
    </message>
</context>
<context>
    <name>ControleurConfirmationEmail</name>
    <message>
        <source>Renvoyé</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Renvoyer l&apos;email</source>
        <translation>Send the email again</translation>
    </message>
    <message>
        <source>Nous avons envoyé un lien à </source>
        <translation>We sent a link to </translation>
    </message>
    <message>
        <source>. Ouvrez-le sur ce Mac : votre compte s&apos;ouvre tout seul.</source>
        <translation>. Open it on this Mac: your account opens by itself.</translation>
    </message>
</context>
<context>
    <name>ControleurConnexion</name>
    <message>
        <source>Votre propre espace : « %1 » reste sur ce Mac et n&apos;en voit rien.</source>
        <translation>Your own workspace: “%1” stays on this Mac and sees none of it.</translation>
    </message>
    <message>
        <source>Un autre compte Korvalis. « %1 » reste sur ce Mac.</source>
        <translation>Another Korvalis account. “%1” stays on this Mac.</translation>
    </message>
    <message>
        <source>Revenir à « %1 »</source>
        <translation>Back to “%1”</translation>
    </message>
    <message>
        <source>Mot de passe oublié</source>
        <translation>Forgot your password</translation>
    </message>
    <message>
        <source>Ajouter un espace</source>
        <translation>Add a workspace</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Créer mon espace</source>
        <translation>Create my workspace</translation>
    </message>
    <message>
        <source>Créer mon compte</source>
        <translation>Create my account</translation>
    </message>
    <message>
        <source>Indiquez votre email : vous recevez un lien pour choisir un nouveau mot de passe.</source>
        <translation>Enter your email: you get a link to choose a new password.</translation>
    </message>
    <message>
        <source>Connectez-vous au compte Korvalis de cet autre espace.</source>
        <translation>Sign in to the Korvalis account of this other workspace.</translation>
    </message>
    <message>
        <source>Retrouvez vos appels, votre Pipeline et votre équipe.</source>
        <translation>Find your calls, your Pipeline and your team.</translation>
    </message>
    <message>
        <source>Un espace à votre nom</source>
        <translation>A workspace in your name</translation>
    </message>
    <message>
        <source>Utilisez une autre adresse email que celle de « %1 ».</source>
        <translation>Use another email address than the one of “%1”.</translation>
    </message>
    <message>
        <source>Zivel pendant vos appels, l&apos;analyse juste après. Prêt en deux minutes.</source>
        <translation>Zivel during your calls, the analysis right after. Ready in two minutes.</translation>
    </message>
    <message>
        <source>Votre projet ou votre entreprise</source>
        <translation>Your project or your company</translation>
    </message>
    <message>
        <source>Entreprise</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Il devient le nom de votre espace.</source>
        <translation>It becomes your workspace&apos;s name.</translation>
    </message>
    <message>
        <source>Elle devient le nom de votre équipe.</source>
        <translation>It becomes your team&apos;s name.</translation>
    </message>
    <message>
        <source>Atelier Lumen</source>
        <translation>Lumen Studio</translation>
    </message>
    <message>
        <source>Acme SAS</source>
        <translation>Acme Inc.</translation>
    </message>
    <message>
        <source>Email professionnel</source>
        <translation>Work email</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>vous@votre-projet.fr</source>
        <translation>you@your-project.com</translation>
    </message>
    <message>
        <source>prenom@entreprise.fr</source>
        <translation>name@company.com</translation>
    </message>
    <message>
        <source>8 caractères au moins</source>
        <translation>At least 8 characters</translation>
    </message>
    <message>
        <source>Votre mot de passe</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Déjà un compte ?</source>
        <translation>Already have an account?</translation>
    </message>
    <message>
        <source>Pas encore de compte ?</source>
        <translation>No account yet?</translation>
    </message>
    <message>
        <source>Adresse email invalide.</source>
        <translation>Invalid email address.</translation>
    </message>
    <message>
        <source>C&apos;est l&apos;adresse de « %1 ». Choisissez une autre adresse.</source>
        <translation>That&apos;s the address of “%1”. Choose another address.</translation>
    </message>
    <message>
        <source>Votre mot de passe.</source>
        <translation>Your password.</translation>
    </message>
    <message>
        <source>Votre prénom.</source>
        <translation>Your first name.</translation>
    </message>
    <message>
        <source>Le nom de votre entreprise.</source>
        <translation>Your company&apos;s name.</translation>
    </message>
    <message>
        <source>8 caractères au moins.</source>
        <translation>At least 8 characters.</translation>
    </message>
    <message>
        <source>Email renvoyé. Ouvrez le lien sur ce Mac.</source>
        <translation>Email sent again. Open the link on this Mac.</translation>
    </message>
</context>
<context>
    <name>ControleurDonneesLocales</name>
    <message>
        <source>Ce Mac contient déjà des données. Envoyez-les sur votre compte : vos autres Mac les retrouvent, l&apos;équipe %1 partage le même Pipeline.</source>
        <translation>This Mac already holds data. Send it to your account: your other Macs find it, and the %1 team shares the same Pipeline.</translation>
    </message>
    <message>
        <source>Ce Mac contient déjà des données. Envoyez-les sur votre compte : vos autres Mac les retrouvent, votre équipe partage le même Pipeline.</source>
        <translation>This Mac already holds data. Send it to your account: your other Macs find it, and your team shares the same Pipeline.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n appels</source>
        <translation>
            <numerusform>%n call</numerusform>
            <numerusform>%n calls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n échanges</source>
        <translation>
            <numerusform>%n interaction</numerusform>
            <numerusform>%n interactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n profils clients</source>
        <translation>
            <numerusform>%n customer profile</numerusform>
            <numerusform>%n customer profiles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n objections</source>
        <translation>
            <numerusform>%n objection</numerusform>
            <numerusform>%n objections</numerusform>
        </translation>
    </message>
    <message>
        <source>Profil de l&apos;entreprise</source>
        <translation>Company profile</translation>
    </message>
    <message>
        <source>Les appels et le Pipeline de ce Mac seront effacés. Ceux de votre équipe seront chargés à la place.</source>
        <translation>The calls and the Pipeline on this Mac will be erased. Your team&apos;s will be loaded instead.</translation>
    </message>
    <message>
        <source>Les enregistrements des appels restent sur ce Mac.</source>
        <translation>The call recordings stay on this Mac.</translation>
    </message>
</context>
<context>
    <name>ControleurLangue</name>
    <message>
        <source>Automatique : la langue de macOS</source>
        <translation>Automatic: the system language</translation>
    </message>
    <message>
        <source>La langue de Korvalis</source>
        <translation>The language of Korvalis</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>La langue de macOS</source>
        <translation>The system language</translation>
    </message>
</context>
<context>
    <name>ControleurMotDePasse</name>
    <message>
        <source>Bienvenue dans l&apos;équipe %1. Ce mot de passe vous connecte sur ce Mac et sur les autres.</source>
        <translation>Welcome to the %1 team. This password signs you in on this Mac and the others.</translation>
    </message>
    <message>
        <source>Il vous connecte sur ce Mac et sur les autres. 8 caractères au moins.</source>
        <translation>It signs you in on this Mac and the others. At least 8 characters.</translation>
    </message>
    <message>
        <source>Mot de passe trop faible : 8 caractères au moins.</source>
        <translation>Password too weak: at least 8 characters.</translation>
    </message>
    <message>
        <source>Les deux mots de passe ne sont pas identiques.</source>
        <translation>The two passwords don&apos;t match.</translation>
    </message>
    <message>
        <source>Mot de passe enregistré.</source>
        <translation>Password saved.</translation>
    </message>
</context>
<context>
    <name>ControleurSansEquipe</name>
    <message>
        <source>Connecté avec %1</source>
        <translation>Signed in with %1</translation>
    </message>
</context>
<context>
    <name>ControleurSuppressionCompte</name>
    <message>
        <source>Pour confirmer, tapez %1 ci-dessous.</source>
        <translation>To confirm, type %1 below.</translation>
    </message>
    <message>
        <source>Votre compte (%1)</source>
        <translation>Your account (%1)</translation>
    </message>
    <message>
        <source>Votre compte</source>
        <translation>Your account</translation>
    </message>
    <message>
        <source>Vos %1 appels : transcripts, aides de Zivel, analyses et notes</source>
        <translation>Your %1 calls: transcripts, Zivel&apos;s help, analyses and notes</translation>
    </message>
    <message>
        <source>Vos appels : transcripts, aides de Zivel, analyses et notes</source>
        <translation>Your calls: transcripts, Zivel&apos;s help, analyses and notes</translation>
    </message>
    <message>
        <source>Votre Pipeline : contacts, profils clients, objections et votre entreprise</source>
        <translation>Your Pipeline: contacts, customer profiles, objections and your company</translation>
    </message>
    <message>
        <source>Vos process de vente</source>
        <translation>Your sales processes</translation>
    </message>
    <message>
        <source>Ce que Zivel retient de vous et vos conversations avec lui</source>
        <translation>What Zivel remembers about you and your conversations with it</translation>
    </message>
    <message>
        <source>Votre compte ne peut pas être supprimé pour le moment. Contactez Korvalis.</source>
        <translation>Your account can&apos;t be deleted right now. Contact Korvalis.</translation>
    </message>
    <message>
        <source>Impossible de vérifier votre compte. Réessayez dans un instant.</source>
        <translation>Couldn&apos;t check your account. Try again in a moment.</translation>
    </message>
    <message>
        <source>Votre compte a été supprimé. Merci d&apos;avoir essayé Korvalis.</source>
        <translation>Your account was deleted. Thank you for trying Korvalis.</translation>
    </message>
    <message>
        <source>La suppression a échoué. Réessayez dans un instant.</source>
        <translation>The deletion failed. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>Delegue</name>
    <message>
        <source> appels plus anciens que la durée de conservation retirés.</source>
        <translation> calls older than the retention period removed.</translation>
    </message>
    <message>
        <source>
Vos dernières modifications ne sont pas enregistrées. Quittez de nouveau pour fermer Korvalis quand même.</source>
        <translation>
Your latest changes are not saved. Quit again to close Korvalis anyway.</translation>
    </message>
</context>
<context>
    <name>DialogueLienImplicite</name>
    <message>
        <source>Se connecter en tant que </source>
        <translation>Sign in as </translation>
    </message>
    <message>
        <source>Vous êtes connecté en tant que </source>
        <translation>You are signed in as </translation>
    </message>
    <message>
        <source>. Ce lien vous connecterait à </source>
        <translation>. This link would sign you in to </translation>
    </message>
    <message>
        <source>Ce lien vient de votre navigateur. Si vous ne l&apos;avez pas ouvert vous-même, annulez.</source>
        <translation>This link came from your browser. If you didn&apos;t open it yourself, cancel.</translation>
    </message>
    <message>
        <source>Ce lien vient de votre navigateur. Continuez seulement si vous venez de l&apos;ouvrir vous-même.</source>
        <translation>This link came from your browser. Only continue if you just opened it yourself.</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DonneesLocalesVue</name>
    <message>
        <source>Retrouver vos appels et votre Pipeline sur votre compte ?</source>
        <translation>Keep your calls and your Pipeline in your account?</translation>
    </message>
    <message>
        <source>Envoyer sur mon compte</source>
        <translation>Send to my account</translation>
    </message>
    <message>
        <source>Repartir de zéro</source>
        <translation>Start from scratch</translation>
    </message>
    <message>
        <source>Vos réglages restent sur ce Mac dans les deux cas.</source>
        <translation>Your settings stay on this Mac either way.</translation>
    </message>
    <message>
        <source>Repartir de zéro ?</source>
        <translation>Start from scratch?</translation>
    </message>
    <message>
        <source>Effacer et continuer</source>
        <translation>Erase and continue</translation>
    </message>
</context>
<context>
    <name>EcranPorte</name>
    <message>
        <source>Connexion à votre compte…</source>
        <translation>Signing in to your account…</translation>
    </message>
    <message>
        <source>Récupération de vos appels…</source>
        <translation>Fetching your calls…</translation>
    </message>
</context>
<context>
    <name>EcrivainEtat</name>
    <message>
        <source>Sauvegarde impossible : le disque est peut-être plein (%1 sur %2 n&apos;ont pas pu être écrits). Libérez de la place : vos changements seront enregistrés au prochain essai.</source>
        <translation>Can&apos;t save: the disk may be full (%1 of %2 could not be written). Free up some space: your changes will be saved on the next try.</translation>
    </message>
    <message>
        <source>Sauvegarde impossible : l&apos;état contient un nombre non fini, qui n&apos;a pas de forme JSON.</source>
        <translation>Can&apos;t save: the data holds a non-finite number, which has no JSON form.</translation>
    </message>
    <message>
        <source>Sauvegarde impossible : le dossier %1 ne peut pas être créé.</source>
        <translation>Can&apos;t save: the folder %1 can&apos;t be created.</translation>
    </message>
    <message>
        <source>Sauvegarde impossible : </source>
        <translation>Can&apos;t save: </translation>
    </message>
</context>
<context>
    <name>EditeurListe</name>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Retirer cette ligne</source>
        <translation>Remove this line</translation>
    </message>
</context>
<context>
    <name>Enregistrement</name>
    <message>
        <source>L&apos;enregistrement n&apos;a pas pu être écrit sur ce Mac. Vérifiez l&apos;espace disque, puis réessayez.</source>
        <translation>The recording could not be written on this Mac. Check the disk space, then try again.</translation>
    </message>
    <message>
        <source>Le dossier des enregistrements n&apos;a pas pu être créé : %1</source>
        <translation>The recordings folder could not be created: %1</translation>
    </message>
</context>
<context>
    <name>EntreeBarre</name>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Votre journée : rendez-vous, relances et retards</source>
        <translation>Your day: meetings, follow-ups and overdue items</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Votre semaine et vos rendez-vous</source>
        <translation>Your week and your meetings</translation>
    </message>
    <message>
        <source>Pipeline</source>
        <translation>Pipeline</translation>
    </message>
    <message>
        <source>Vos contacts par étape</source>
        <translation>Your contacts by stage</translation>
    </message>
    <message>
        <source>Appels</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Tous vos appels, avec leur score</source>
        <translation>All your calls, with their score</translation>
    </message>
    <message>
        <source>Relances</source>
        <translation>Follow-ups</translation>
    </message>
    <message>
        <source>Vos relances : ce qui part aujourd&apos;hui et ce qui suit</source>
        <translation>Your follow-ups: what goes out today and what comes next</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Vos objectifs, les moments à réécouter et l&apos;exercice de la semaine</source>
        <translation>Your goals, the moments to replay and the exercise of the week</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Vos chiffres sur la période : appels, scores, pipeline et relances</source>
        <translation>Your numbers for the period: calls, scores, pipeline and follow-ups</translation>
    </message>
    <message>
        <source>Mon écosystème</source>
        <translation>My ecosystem</translation>
    </message>
    <message>
        <source>Votre promesse, vos clients, votre offre, vos objections et votre cycle de vente</source>
        <translation>Your promise, your customers, your offer, your objections and your sales cycle</translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Le pilotage de votre équipe : activité, qualité, pipeline, résultats</source>
        <translation>Running your team: activity, quality, pipeline, results</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Le dashboard admin de Korvalis, dans l&apos;app</source>
        <translation>The Korvalis admin dashboard, in the app</translation>
    </message>
    <message>
        <source> relances à envoyer aujourd&apos;hui</source>
        <translation> follow-ups to send today</translation>
    </message>
    <message>
        <source> appels de l&apos;équipe à regarder</source>
        <translation> team calls to review</translation>
    </message>
    <message>
        <source>Votre manager a commenté </source>
        <translation>Your manager commented on </translation>
    </message>
    <message>
        <source> appels</source>
        <translation> calls</translation>
    </message>
</context>
<context>
    <name>EntrepriseCompteVue</name>
    <message>
        <source>Une dernière chose</source>
        <translation>One last thing</translation>
    </message>
    <message>
        <source>Le nom de votre entreprise devient celui de votre équipe. Vos collègues le verront dans leurs invitations.</source>
        <translation>Your company&apos;s name becomes your team&apos;s. Your colleagues will see it in their invitations.</translation>
    </message>
    <message>
        <source>Entreprise</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Acme SAS</source>
        <translation>Acme Inc.</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Passer</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>ErreurCloud</name>
    <message>
        <source>La page de </source>
        <translation>The </translation>
    </message>
    <message>
        <source> n&apos;a pas pu s&apos;ouvrir.</source>
        <translation> page could not open.</translation>
    </message>
    <message>
        <source>La connexion à </source>
        <translation>Connecting to </translation>
    </message>
    <message>
        <source> n&apos;a pas abouti. Réessayez.</source>
        <translation> didn&apos;t go through. Try again.</translation>
    </message>
    <message>
        <source>La connexion avec Google n&apos;a pas pu s&apos;ouvrir.</source>
        <translation>Google sign-in could not open.</translation>
    </message>
    <message>
        <source>Ce lien n&apos;est pas valable. Demandez-en un nouveau.</source>
        <translation>This link is not valid. Ask for a new one.</translation>
    </message>
    <message>
        <source>La connexion avec Google n&apos;a pas abouti. Réessayez.</source>
        <translation>Google sign-in didn&apos;t go through. Try again.</translation>
    </message>
    <message>
        <source>Pas de connexion. Vérifiez votre accès à internet.</source>
        <translation>No connection. Check your internet access.</translation>
    </message>
    <message>
        <source>Votre session a expiré. Reconnectez-vous.</source>
        <translation>Your session has expired. Sign in again.</translation>
    </message>
    <message>
        <source>Une erreur est survenue. Réessayez dans un instant.</source>
        <translation>Something went wrong. Try again in a moment.</translation>
    </message>
    <message>
        <source>Le serveur met trop de temps à répondre. Réessayez dans un instant.</source>
        <translation>The server is taking too long to answer. Try again in a moment.</translation>
    </message>
    <message>
        <source>Connectez-vous pour continuer.</source>
        <translation>Sign in to continue.</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à répondre. Nouvel essai en cours.</source>
        <translation>The server took too long to answer. Trying again.</translation>
    </message>
    <message>
        <source>Compte introuvable. Contactez Korvalis.</source>
        <translation>Account not found. Contact Korvalis.</translation>
    </message>
    <message>
        <source>Mettez à jour Korvalis pour continuer.</source>
        <translation>Update Korvalis to continue.</translation>
    </message>
    <message>
        <source>Votre compte n&apos;est rattaché à aucune équipe. Demandez une invitation à votre responsable.</source>
        <translation>Your account isn&apos;t part of any team. Ask your manager for an invitation.</translation>
    </message>
    <message>
        <source>La demande a été refusée. Réessayez.</source>
        <translation>The request was refused. Try again.</translation>
    </message>
    <message>
        <source>Cette demande est trop longue. Raccourcissez le texte ou l&apos;extrait de l&apos;appel.</source>
        <translation>This request is too long. Shorten the text or the call excerpt.</translation>
    </message>
    <message>
        <source>Zivel n&apos;est pas encore disponible. Réessayez plus tard.</source>
        <translation>Zivel isn&apos;t available yet. Try again later.</translation>
    </message>
    <message>
        <source>Zivel est indisponible pour le moment. Nous sommes prévenus.</source>
        <translation>Zivel is unavailable right now. We have been notified.</translation>
    </message>
    <message>
        <source>Ce modèle n&apos;est pas disponible pour le moment. Réessayez dans un instant.</source>
        <translation>This model isn&apos;t available right now. Try again in a moment.</translation>
    </message>
    <message>
        <source>Zivel ne répond pas. Réessayez dans un instant.</source>
        <translation>Zivel isn&apos;t answering. Try again in a moment.</translation>
    </message>
    <message>
        <source>Zivel est très demandé. Nouvel essai dans quelques secondes.</source>
        <translation>Zivel is in high demand. Trying again in a few seconds.</translation>
    </message>
    <message>
        <source>La demande a été refusée. Réessayez, et prévenez Korvalis si cela continue.</source>
        <translation>The request was refused. Try again, and tell Korvalis if it keeps happening.</translation>
    </message>
    <message>
        <source>Trop de transcriptions en même temps. Terminez un appel avant d&apos;en lancer un autre.</source>
        <translation>Too many transcriptions at once. End a call before starting another.</translation>
    </message>
    <message>
        <source>La transcription ne démarre pas. Réessayez dans un instant.</source>
        <translation>Transcription won&apos;t start. Try again in a moment.</translation>
    </message>
    <message>
        <source>Ce moteur de transcription n&apos;est pas disponible. Réessayez dans un instant.</source>
        <translation>This transcription engine isn&apos;t available. Try again in a moment.</translation>
    </message>
    <message>
        <source>La session de transcription est introuvable.</source>
        <translation>The transcription session can&apos;t be found.</translation>
    </message>
    <message>
        <source>Email ou mot de passe incorrect.</source>
        <translation>Wrong email or password.</translation>
    </message>
    <message>
        <source>Confirmez d&apos;abord votre email : ouvrez le lien reçu.</source>
        <translation>Confirm your email first: open the link you received.</translation>
    </message>
    <message>
        <source>Un compte existe déjà avec cet email. Connectez-vous.</source>
        <translation>An account already exists with this email. Sign in.</translation>
    </message>
    <message>
        <source>Mot de passe trop faible : 8 caractères au moins.</source>
        <translation>Password too weak: 8 characters at least.</translation>
    </message>
    <message>
        <source>Adresse email invalide.</source>
        <translation>Invalid email address.</translation>
    </message>
    <message>
        <source>Trop d&apos;emails envoyés. Réessayez dans quelques minutes.</source>
        <translation>Too many emails sent. Try again in a few minutes.</translation>
    </message>
    <message>
        <source>Les inscriptions sont fermées pour le moment.</source>
        <translation>Sign-ups are closed for now.</translation>
    </message>
    <message>
        <source>Ce lien a expiré ou a déjà servi. Demandez-en un nouveau.</source>
        <translation>This link has expired or was already used. Ask for a new one.</translation>
    </message>
    <message>
        <source>Email confirmé. Connectez-vous.</source>
        <translation>Email confirmed. Sign in.</translation>
    </message>
    <message>
        <source>Choisissez un mot de passe différent de l&apos;ancien.</source>
        <translation>Choose a password different from the old one.</translation>
    </message>
    <message>
        <source>Aucun compte avec cet email.</source>
        <translation>No account with this email.</translation>
    </message>
    <message>
        <source>Code incorrect. Vérifiez l&apos;heure du Mac et du téléphone, puis tapez le code affiché maintenant.</source>
        <translation>Wrong code. Check the time on the Mac and the phone, then type the code shown now.</translation>
    </message>
    <message>
        <source>Ce code a expiré. Tapez le code affiché maintenant.</source>
        <translation>This code has expired. Type the code shown now.</translation>
    </message>
    <message>
        <source>Votre connexion a changé pendant la vérification. Tapez le code à nouveau.</source>
        <translation>Your sign-in changed during the check. Type the code again.</translation>
    </message>
    <message>
        <source>La double authentification n&apos;est plus activée sur ce compte. Reconnectez-vous.</source>
        <translation>Two-factor authentication is no longer on for this account. Sign in again.</translation>
    </message>
    <message>
        <source>La double authentification n&apos;est pas encore ouverte sur le serveur. Réessayez plus tard.</source>
        <translation>Two-factor authentication isn&apos;t open on the server yet. Try again later.</translation>
    </message>
    <message>
        <source>Trop de méthodes de vérification sur ce compte. Contactez Korvalis.</source>
        <translation>Too many verification methods on this account. Contact Korvalis.</translation>
    </message>
    <message>
        <source>Tapez d&apos;abord votre code de double authentification.</source>
        <translation>Type your two-factor code first.</translation>
    </message>
    <message>
        <source>La connexion a échoué. Réessayez dans un instant.</source>
        <translation>Sign-in failed. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>ErreurMoteur</name>
    <message>
        <source>Une donnée contient un nombre qui ne s&apos;écrit pas en JSON.</source>
        <translation>Some data holds a number that can&apos;t be written in JSON.</translation>
    </message>
</context>
<context>
    <name>ErreursIA</name>
    <message>
        <source>Tâche manquante.</source>
        <translation>Missing task.</translation>
    </message>
    <message>
        <source>La réponse a été coupée. Réessayez.</source>
        <translation>The answer was cut off. Try again.</translation>
    </message>
    <message>
        <source>Zivel met trop de temps à répondre. Réessayez dans un instant.</source>
        <translation>Zivel is taking too long to answer. Try again in a moment.</translation>
    </message>
    <message>
        <source>Zivel ne peut pas répondre à cette demande. Reformulez-la et réessayez.</source>
        <translation>Zivel can&apos;t answer this request. Rephrase it and try again.</translation>
    </message>
    <message>
        <source>La réponse a dépassé la longueur maximale. Réessayez, ou raccourcissez la demande.</source>
        <translation>The answer went past the maximum length. Try again, or shorten the request.</translation>
    </message>
    <message>
        <source>Réponse illisible. Relancez la demande.</source>
        <translation>Unreadable answer. Send the request again.</translation>
    </message>
    <message>
        <source>La démo n&apos;a pas de réponse pour cette demande.</source>
        <translation>The demo has no answer for this request.</translation>
    </message>
    <message>
        <source>Réponse illisible.</source>
        <translation>Unreadable answer.</translation>
    </message>
    <message>
        <source>Cette clé Anthropic n&apos;est liée à aucun workspace. Indiquez l&apos;ID du workspace dans Réglages, Connexions, sous votre clé.</source>
        <translation>This Anthropic key isn&apos;t linked to any workspace. Enter the workspace ID in Settings, Connections, under your key.</translation>
    </message>
    <message>
        <source>La clé du serveur est refusée.</source>
        <translation>The server&apos;s key is refused.</translation>
    </message>
    <message>
        <source>Votre clé est refusée. Vérifiez-la dans Réglages.</source>
        <translation>Your key is refused. Check it in Settings.</translation>
    </message>
    <message>
        <source>Le serveur refuse cette demande.</source>
        <translation>The server refuses this request.</translation>
    </message>
    <message>
        <source>Cette clé n&apos;a pas accès à ce modèle. Choisissez-en un autre dans Réglages.</source>
        <translation>This key has no access to this model. Choose another one in Settings.</translation>
    </message>
    <message>
        <source>Le relais ne répond pas ici. Ajoutez votre clé dans Réglages pour travailler en local.</source>
        <translation>The relay doesn&apos;t answer here. Add your key in Settings to work locally.</translation>
    </message>
    <message>
        <source>Ce modèle est introuvable. Choisissez-en un autre dans Réglages.</source>
        <translation>This model can&apos;t be found. Choose another one in Settings.</translation>
    </message>
    <message>
        <source>Zivel n&apos;est pas encore disponible sur le serveur. Ajoutez votre clé dans Réglages, ou réessayez plus tard.</source>
        <translation>Zivel isn&apos;t available on the server yet. Add your key in Settings, or try again later.</translation>
    </message>
    <message>
        <source>La demande est trop longue. Raccourcissez-la et réessayez.</source>
        <translation>The request is too long. Shorten it and try again.</translation>
    </message>
    <message>
        <source>Trop de demandes en même temps. Réessayez dans une minute.</source>
        <translation>Too many requests at once. Try again in a minute.</translation>
    </message>
    <message>
        <source>Zivel est très demandé. Réessayez dans un instant.</source>
        <translation>Zivel is in high demand. Try again in a moment.</translation>
    </message>
    <message>
        <source>La demande a échoué. Réessayez dans un instant.</source>
        <translation>The request failed. Try again in a moment.</translation>
    </message>
    <message>
        <source>Connexion impossible. Vérifiez votre accès à internet.</source>
        <translation>Can&apos;t connect. Check your internet access.</translation>
    </message>
</context>
<context>
    <name>EspaceConnu</name>
    <message>
        <source>Propriétaire</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Sales rep</translation>
    </message>
    <message>
        <source>Membre</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Mon espace</source>
        <translation>My workspace</translation>
    </message>
</context>
<context>
    <name>FeuilleRacine</name>
    <message>
        <source>Cette fenêtre arrive dans une prochaine version de Korvalis.</source>
        <translation>This window is coming in a future version of Korvalis.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FeuilleSuppressionCompte</name>
    <message>
        <source>Supprimer votre compte</source>
        <translation>Delete your account</translation>
    </message>
    <message>
        <source>Un instant, nous vérifions votre compte…</source>
        <translation>One moment, we&apos;re checking your account…</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Cette action est définitive. Rien ne pourra être récupéré, ni par vous ni par nous.</source>
        <translation>This can&apos;t be undone. Nothing can be recovered, by you or by us.</translation>
    </message>
    <message>
        <source>Ce qui sera supprimé, sur nos serveurs et sur ce Mac :</source>
        <translation>What will be deleted, on our servers and on this Mac:</translation>
    </message>
    <message>
        <source>Le Pipeline de votre équipe (contacts, profils clients, objections, process de vente) reste à l&apos;équipe. Vos appels disparaissent aussi chez votre responsable.</source>
        <translation>Your team&apos;s Pipeline (contacts, customer profiles, objections, sales processes) stays with the team. Your calls also disappear for your manager.</translation>
    </message>
    <message>
        <source>Gérer l&apos;équipe</source>
        <translation>Manage the team</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Suppression…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>Supprimer mon compte</source>
        <translation>Delete my account</translation>
    </message>
</context>
<context>
    <name>FichierDesktop</name>
    <message>
        <source>Le fichier %1 ne peut pas contenir de retour à la ligne.</source>
        <translation>The file %1 can&apos;t contain a line break.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2.</source>
        <translation>The file %1 could not be written: %2.</translation>
    </message>
</context>
<context>
    <name>Formateurs</name>
    <message>
        <source>%lld s</source>
        <translation>%lld s</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>%lld min %@</source>
        <translation>%lld min %@</translation>
    </message>
    <message>
        <source>%lld h %@</source>
        <translation>%lld h %@</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>aujourd&apos;hui</source>
        <translation>today</translation>
    </message>
    <message>
        <source>à l&apos;instant</source>
        <translation>just now</translation>
    </message>
    <message>
        <source>dans %lld min</source>
        <translation>in %lld min</translation>
    </message>
    <message>
        <source>il y a %lld min</source>
        <translation>%lld min ago</translation>
    </message>
    <message>
        <source>dans %lld h</source>
        <translation>in %lld h</translation>
    </message>
    <message>
        <source>il y a %lld h</source>
        <translation>%lld h ago</translation>
    </message>
    <message>
        <source>dans %lld j</source>
        <translation>in %lld d</translation>
    </message>
    <message>
        <source>il y a %lld j</source>
        <translation>%lld d ago</translation>
    </message>
    <message>
        <source>dans %lld sem.</source>
        <translation>in %lld wk</translation>
    </message>
    <message>
        <source>il y a %lld sem.</source>
        <translation>%lld wk ago</translation>
    </message>
    <message>
        <source>dans %lld mois</source>
        <translation>in %lld mo</translation>
    </message>
    <message>
        <source>il y a %lld mois</source>
        <translation>%lld mo ago</translation>
    </message>
    <message>
        <source>dans %lld ans</source>
        <translation>in %lld yr</translation>
    </message>
    <message>
        <source>il y a %lld ans</source>
        <translation>%lld yr ago</translation>
    </message>
</context>
<context>
    <name>Korvalis</name>
    <message>
        <source>L&apos;étape %1 n&apos;a pas de nom.</source>
        <translation>Stage %1 has no name.</translation>
    </message>
    <message>
        <source>Nom de l&apos;étape %1 trop long : 200 caractères au plus.</source>
        <translation>Name of stage %1 too long: 200 characters at most.</translation>
    </message>
    <message>
        <source>L&apos;étape %1 n&apos;a pas d&apos;identifiant valide.</source>
        <translation>Stage %1 has no valid identifier.</translation>
    </message>
    <message>
        <source>Deux étapes ont le même identifiant.</source>
        <translation>Two stages have the same identifier.</translation>
    </message>
    <message>
        <source>30 critères au plus par étape.</source>
        <translation>30 criteria at most per stage.</translation>
    </message>
    <message>
        <source>Un critère dépasse 500 caractères.</source>
        <translation>A criterion is longer than 500 characters.</translation>
    </message>
    <message>
        <source>Le poids d&apos;une étape va de 0 à 100.</source>
        <translation>A stage&apos;s weight goes from 0 to 100.</translation>
    </message>
    <message>
        <source>Objectif de l&apos;étape %1 trop long : 500 caractères au plus.</source>
        <translation>Goal of stage %1 too long: 500 characters at most.</translation>
    </message>
    <message>
        <source>Transition de l&apos;étape %1 trop longue : 500 caractères au plus.</source>
        <translation>Transition of stage %1 too long: 500 characters at most.</translation>
    </message>
    <message>
        <source>8 questions au plus par étape.</source>
        <translation>8 questions at most per stage.</translation>
    </message>
    <message>
        <source>Une question dépasse 500 caractères.</source>
        <translation>A question is longer than 500 characters.</translation>
    </message>
    <message>
        <source>Types d&apos;appel de l&apos;étape %1 invalides.</source>
        <translation>Invalid call types in stage %1.</translation>
    </message>
    <message>
        <source>10 objections typiques au plus par étape.</source>
        <translation>10 typical objections at most per stage.</translation>
    </message>
    <message>
        <source>Une objection typique de l&apos;étape %1 est vide ou dépasse 500 caractères.</source>
        <translation>A typical objection of stage %1 is empty or longer than 500 characters.</translation>
    </message>
    <message>
        <source>Une réponse à une objection dépasse 1 000 caractères.</source>
        <translation>An answer to an objection is longer than 1,000 characters.</translation>
    </message>
    <message>
        <source>Mode de Zivel de l&apos;étape %1 invalide.</source>
        <translation>Invalid Zivel mode in stage %1.</translation>
    </message>
    <message>
        <source>Donnez un nom au process.</source>
        <translation>Give the process a name.</translation>
    </message>
    <message>
        <source>Nom trop long : 120 caractères au plus.</source>
        <translation>Name too long: 120 characters at most.</translation>
    </message>
    <message>
        <source>Description trop longue : 2 000 caractères au plus.</source>
        <translation>Description too long: 2,000 characters at most.</translation>
    </message>
    <message>
        <source>Ajoutez au moins une étape.</source>
        <translation>Add at least one stage.</translation>
    </message>
    <message>
        <source>30 étapes au plus.</source>
        <translation>30 stages at most.</translation>
    </message>
    <message>
        <source>La part du Framework dans le score va de 0 à 60 %.</source>
        <translation>The Framework&apos;s share of the score goes from 0 to 60%.</translation>
    </message>
    <message>
        <source>Ma liste</source>
        <translation>My list</translation>
    </message>
    <message>
        <source>Ma méthode</source>
        <translation>My method</translation>
    </message>
    <message>
        <source>Méthode simple</source>
        <translation>Simple method</translation>
    </message>
    <message>
        <source>Je ne sais pas</source>
        <translation>I don&apos;t know</translation>
    </message>
    <message>
        <source>Un déroulé n&apos;a pas de type d&apos;appel valide.</source>
        <translation>A call flow has no valid call type.</translation>
    </message>
    <message>
        <source>Deux déroulés pour le même type d&apos;appel.</source>
        <translation>Two call flows for the same call type.</translation>
    </message>
    <message>
        <source>Le déroulé « %1 » n&apos;a aucun temps.</source>
        <translation>The “%1” call flow has no steps.</translation>
    </message>
    <message>
        <source>30 temps au plus dans un déroulé.</source>
        <translation>30 steps at most in a call flow.</translation>
    </message>
    <message>
        <source>Le temps %1 du déroulé « %2 » n&apos;a pas de nom.</source>
        <translation>Step %1 of the “%2” call flow has no name.</translation>
    </message>
    <message>
        <source>Nom du temps %1 trop long : 200 caractères au plus.</source>
        <translation>Name of step %1 too long: 200 characters at most.</translation>
    </message>
    <message>
        <source>Deux temps du déroulé « %1 » ont le même identifiant.</source>
        <translation>Two steps of the “%1” call flow have the same identifier.</translation>
    </message>
    <message>
        <source>8 questions au plus par temps.</source>
        <translation>8 questions at most per step.</translation>
    </message>
    <message>
        <source>Un texte du déroulé « %1 » dépasse 500 caractères.</source>
        <translation>A text of the “%1” call flow is longer than 500 characters.</translation>
    </message>
    <message>
        <source>Les critères du temps %1 du déroulé « %2 » sont trop longs.</source>
        <translation>The criteria of step %1 of the “%2” call flow are too long.</translation>
    </message>
    <message>
        <source>Étape 1</source>
        <translation>Stage 1</translation>
    </message>
    <message>
        <source>Votre cycle de vente</source>
        <translation>Your sales cycle</translation>
    </message>
    <message>
        <source>Oui / non</source>
        <translation>Yes / no</translation>
    </message>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ma grille</source>
        <translation>My grid</translation>
    </message>
    <message>
        <source>Ajoutez au moins un item à la grille.</source>
        <translation>Add at least one item to the grid.</translation>
    </message>
    <message>
        <source>12 items au plus dans la grille.</source>
        <translation>12 items at most in the grid.</translation>
    </message>
    <message>
        <source>L&apos;item %1 n&apos;a pas de nom.</source>
        <translation>Item %1 has no name.</translation>
    </message>
    <message>
        <source>Nom de l&apos;item %1 trop long : 80 caractères au plus.</source>
        <translation>Name of item %1 too long: 80 characters at most.</translation>
    </message>
    <message>
        <source>Le pourquoi de l&apos;item %1 dépasse 300 caractères.</source>
        <translation>The why of item %1 is longer than 300 characters.</translation>
    </message>
    <message>
        <source>3 questions au plus par item.</source>
        <translation>3 questions at most per item.</translation>
    </message>
    <message>
        <source>Deux items ont le même identifiant.</source>
        <translation>Two items have the same identifier.</translation>
    </message>
    <message>
        <source>Budget, décideur, besoin</source>
        <translation>Budget, decision maker, need</translation>
    </message>
    <message>
        <source>Chiffres, décideur, critères</source>
        <translation>Metrics, decision maker, criteria</translation>
    </message>
    <message>
        <source>Défis, autorité, argent</source>
        <translation>Challenges, authority, money</translation>
    </message>
    <message>
        <source>Vos propres infos</source>
        <translation>Your own info</translation>
    </message>
    <message>
        <source>Vos propres items : partez de votre grille actuelle, renommez, ajoutez, retirez.</source>
        <translation>Your own items: start from your current grid, rename, add, remove.</translation>
    </message>
    <message>
        <source>Vos propres items, si aucun modèle ne colle à votre vente.</source>
        <translation>Your own items, if no template fits how you sell.</translation>
    </message>
    <message>
        <source>Votre déroulé</source>
        <translation>Your call flow</translation>
    </message>
    <message>
        <source>Process maison</source>
        <translation>In-house process</translation>
    </message>
    <message>
        <source>Collez votre script ou votre process : l&apos;IA en tire le déroulé, vous le relisez avant de le garder.</source>
        <translation>Paste your script or your process: the AI turns it into a call flow, and you review it before keeping it.</translation>
    </message>
    <message>
        <source>Le déroulé que suivait votre équipe avant le 13 octobre, gardé tel quel.</source>
        <translation>The call flow your team followed before October 13, kept as it was.</translation>
    </message>
    <message>
        <source>Appel</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Ma façon</source>
        <translation>My way</translation>
    </message>
    <message>
        <source>Accroche, questions, suite</source>
        <translation>Hook, questions, next step</translation>
    </message>
    <message>
        <source>Questions qui creusent</source>
        <translation>Questions that dig deeper</translation>
    </message>
    <message>
        <source>Apprendre au client</source>
        <translation>Teach the customer</translation>
    </message>
    <message>
        <source>Cadre, douleur, budget</source>
        <translation>Frame, pain, budget</translation>
    </message>
    <message>
        <source>Vos propres étapes</source>
        <translation>Your own stages</translation>
    </message>
</context>
<context>
    <name>LecteurSite</name>
    <message>
        <source>Impossible de lire ce site. Collez plutôt un texte.</source>
        <translation>Can&apos;t read this website. Paste some text instead.</translation>
    </message>
</context>
<context>
    <name>LigneCritere</name>
    <message>
        <source>Obtenu</source>
        <translation>Secured</translation>
    </message>
    <message>
        <source>À obtenir</source>
        <translation>To secure</translation>
    </message>
</context>
<context>
    <name>LigneObjection</name>
    <message>
        <source>Travailler</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Ouvrir cette objection dans Mon écosystème, Objections</source>
        <translation>Open this objection in My ecosystem, Objections</translation>
    </message>
    <message>
        <source>Bien traitée</source>
        <translation>Handled well</translation>
    </message>
    <message>
        <source>En partie</source>
        <translation>Partly</translation>
    </message>
    <message>
        <source>Pas traitée</source>
        <translation>Not handled</translation>
    </message>
    <message>
        <source>Repérée en direct</source>
        <translation>Spotted live</translation>
    </message>
    <message>
        <source>%1 % de réussite</source>
        <translation>%1% success</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <extracomment>The quotation marks around an objection as the prospect said it.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 : </source>
        <extracomment>The title of an answer before its text (French puts a space before the colon).</extracomment>
        <translation>%1: </translation>
    </message>
</context>
<context>
    <name>ListeLangues</name>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>La langue de macOS</source>
        <translation>The system language</translation>
    </message>
</context>
<context>
    <name>LogoKorvalis</name>
    <message>
        <source>Kor</source>
        <translation>Kor</translation>
    </message>
    <message>
        <source>valis</source>
        <translation>valis</translation>
    </message>
</context>
<context>
    <name>MenuChoix</name>
    <message>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
</context>
<context>
    <name>MiseAJourRequise</name>
    <message>
        <source>Mettez à jour Korvalis</source>
        <translation>Update Korvalis</translation>
    </message>
    <message>
        <source>Cette version (%1) n&apos;est plus prise en charge. Installez la dernière version pour continuer vos appels.</source>
        <translation>This version (%1) is no longer supported. Install the latest version to keep making calls.</translation>
    </message>
    <message>
        <source>Cette version (%1) n&apos;est plus prise en charge. Installez la %2 ou plus récente pour continuer vos appels.</source>
        <translation>This version (%1) is no longer supported. Install %2 or later to keep making calls.</translation>
    </message>
</context>
<context>
    <name>MisesAJour</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (build %2)</translation>
    </message>
    <message>
        <source>Appel en cours : vérification reportée.</source>
        <translation>Call in progress: check postponed.</translation>
    </message>
    <message>
        <source>Les mises à jour automatiques ne sont pas actives sur cette version.</source>
        <translation>Automatic updates are not active on this version.</translation>
    </message>
    <message>
        <source>La version %1 est prête. Elle s&apos;installera à la fermeture de l&apos;app, après votre appel.</source>
        <translation>Version %1 is ready. It installs when you quit the app, after your call.</translation>
    </message>
</context>
<context>
    <name>ModeleScore</name>
    <message>
        <source>Score en attente</source>
        <translation>Score pending</translation>
    </message>
    <message>
        <source>Score %1 sur 100</source>
        <translation>Score %1 out of 100</translation>
    </message>
</context>
<context>
    <name>Moteur</name>
    <message>
        <source>Le payload d&apos;analyse est incomplet.</source>
        <translation>The analysis payload is incomplete.</translation>
    </message>
    <message>
        <source>contact illisible.</source>
        <translation>unreadable contact.</translation>
    </message>
    <message>
        <source>La requête construite pour « %1 » est vide.</source>
        <translation>The request built for “%1” is empty.</translation>
    </message>
</context>
<context>
    <name>MoteurZivel</name>
    <message>
        <source>La mémoire de Zivel ne répond pas.</source>
        <translation>Zivel&apos;s memory isn&apos;t answering.</translation>
    </message>
    <message>
        <source>Réponse illisible.</source>
        <translation>Unreadable answer.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Appels</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Fiche de l&apos;appel</source>
        <translation>Call record</translation>
    </message>
    <message>
        <source>Pipeline</source>
        <translation>Pipeline</translation>
    </message>
    <message>
        <source>Fiche du contact</source>
        <translation>Contact record</translation>
    </message>
    <message>
        <source>Nouvel appel</source>
        <translation>New call</translation>
    </message>
    <message>
        <source>Appel en cours</source>
        <translation>Call in progress</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Zivel</source>
        <translation>Zivel</translation>
    </message>
    <message>
        <source>Appel exemplaire</source>
        <translation>Model call</translation>
    </message>
    <message>
        <source>Rendez-vous</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Relances</source>
        <translation>Follow-ups</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Mon écosystème</source>
        <translation>My ecosystem</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>La palette %1 arrive bientôt. En attendant, cherchez vos contacts ici.</source>
        <translation>The %1 palette is coming soon. Meanwhile, find your contacts here.</translation>
    </message>
</context>
<context>
    <name>NotificationsAppel</name>
    <message>
        <source>Et de votre côté, comment ça se passe aujourd&apos;hui ?</source>
        <translation>And on your side, how are things going today?</translation>
    </message>
    <message>
        <source>Posez : « %1 »</source>
        <translation>Ask: “%1”</translation>
    </message>
    <message>
        <source>Passez-lui la parole : « %1 »</source>
        <translation>Hand over to them: “%1”</translation>
    </message>
    <message>
        <source>Proposez : « %1 »</source>
        <translation>Suggest: “%1”</translation>
    </message>
    <message>
        <source>Pas encore de prochaine étape datée</source>
        <translation>No dated next step yet</translation>
    </message>
    <message>
        <source>Demandez : « %1 »</source>
        <translation>Ask: “%1”</translation>
    </message>
</context>
<context>
    <name>PageAVenir</name>
    <message>
        <source>Cette page arrive dans une prochaine version de Korvalis.</source>
        <translation>This page is coming in a future version of Korvalis.</translation>
    </message>
    <message>
        <source>Vos données sont bien là : cette page les affichera dès qu&apos;elle sera disponible.</source>
        <translation>Your data is safe: this page will show it as soon as it&apos;s available.</translation>
    </message>
</context>
<context>
    <name>PanneauMarque</name>
    <message>
        <source>Le bon mot,</source>
        <translation>The right word,</translation>
    </message>
    <message>
        <source>Le bon moment.</source>
        <translation>The right moment.</translation>
    </message>
    <message>
        <source>Pendant l&apos;appel.</source>
        <translation>During the call.</translation>
    </message>
    <message>
        <source>Korvalis écoute vos appels de vente et vous souffle quoi dire quand le prospect hésite.</source>
        <translation>Korvalis listens to your sales calls and whispers what to say when the prospect hesitates.</translation>
    </message>
    <message>
        <source>Avant</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Un brief en quelques secondes : historique, objections probables, questions à poser.</source>
        <translation>A brief in seconds: history, likely objections, questions to ask.</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>During</translation>
    </message>
    <message>
        <source>Zivel flotte au-dessus de Zoom, Meet ou Teams et répond aux objections à la demande.</source>
        <translation>Zivel floats above Zoom, Meet or Teams and answers objections on demand.</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Un score sur 100, un coaching précis, l&apos;email de suivi et le Pipeline à jour.</source>
        <translation>A score out of 100, precise coaching, the follow-up email and an up-to-date Pipeline.</translation>
    </message>
</context>
<context>
    <name>PiedDeBarre</name>
    <message>
        <source>Synchroniser maintenant</source>
        <translation>Sync now</translation>
    </message>
</context>
<context>
    <name>PiluleLangue</name>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
</context>
<context>
    <name>Porte</name>
    <message>
        <source>L&apos;enregistrement de votre appel reste sur ce Mac. Il se rattache à son appel quand vous vous reconnectez avec ce compte.</source>
        <translation>Your call&apos;s recording stays on this Mac. It goes back to its call when you sign in with this account again.</translation>
    </message>
    <message>
        <source>Les %1 enregistrements de vos appels restent sur ce Mac. Ils se rattachent à leurs appels quand vous vous reconnectez avec ce compte.</source>
        <translation>The %1 recordings of your calls stay on this Mac. They go back to their calls when you sign in with this account again.</translation>
    </message>
    <message>
        <source>1 enregistrement sera supprimé de ce Mac.</source>
        <translation>1 recording will be deleted from this Mac.</translation>
    </message>
    <message>
        <source>%1 enregistrements seront supprimés de ce Mac.</source>
        <translation>%1 recordings will be deleted from this Mac.</translation>
    </message>
</context>
<context>
    <name>PorteConnexionVue</name>
    <message>
        <source>C&apos;est envoyé. Ouvrez le lien reçu sur ce Mac pour choisir un nouveau mot de passe.</source>
        <translation>Sent. Open the link you received on this Mac to choose a new password.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Recevoir le lien</source>
        <translation>Get the link</translation>
    </message>
    <message>
        <source>Retour à la connexion</source>
        <translation>Back to sign in</translation>
    </message>
    <message>
        <source>Continuer avec Google</source>
        <translation>Continue with Google</translation>
    </message>
    <message>
        <source>ou avec votre email</source>
        <translation>or with your email</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Camille</source>
        <translation>Alex</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Martin</source>
        <translation>Smith</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Mot de passe oublié ?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>Renvoyer l&apos;email</source>
        <translation>Send the email again</translation>
    </message>
    <message>
        <source>En créant votre compte, vous recevrez notre newsletter hebdo. Désinscription en un clic.</source>
        <translation>By creating your account, you&apos;ll get our weekly newsletter. Unsubscribe in one click.</translation>
    </message>
</context>
<context>
    <name>PremiersPasVue</name>
    <message>
        <source>Bienvenue dans Korvalis</source>
        <translation>Welcome to Korvalis</translation>
    </message>
    <message>
        <source>Votre copilote d&apos;appels commerciaux vous attend. La configuration guidée de votre offre arrive bientôt ; vous pouvez déjà découvrir l&apos;application.</source>
        <translation>Your sales-call copilot is ready. Guided setup of your offer is coming soon; you can already explore the app.</translation>
    </message>
    <message>
        <source>Découvrir Korvalis</source>
        <translation>Explore Korvalis</translation>
    </message>
</context>
<context>
    <name>QuestionQuiMarche</name>
    <message>
        <source>Douleur</source>
        <translation>Pain</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Décideur</source>
        <translation>Decision maker</translation>
    </message>
    <message>
        <source>Délai</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Info utile</source>
        <translation>Useful info</translation>
    </message>
</context>
<context>
    <name>QuestionsEtape</name>
    <message>
        <source>Quel budget avez-vous prévu pour ce projet ?</source>
        <translation>What budget have you set aside for this project?</translation>
    </message>
    <message>
        <source>Qui d&apos;autre participe à la décision ?</source>
        <translation>Who else is involved in the decision?</translation>
    </message>
    <message>
        <source>Pour quand voulez-vous que ce soit en place ?</source>
        <translation>When do you want this in place?</translation>
    </message>
    <message>
        <source>Comment se passe une décision comme celle-ci chez vous ?</source>
        <translation>How does a decision like this one get made at your company?</translation>
    </message>
    <message>
        <source>Combien ça vous coûte aujourd&apos;hui, à peu près ?</source>
        <translation>Roughly, what does it cost you today?</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qui vous pose le plus de problème aujourd&apos;hui ?</source>
        <translation>What causes you the most trouble today?</translation>
    </message>
    <message>
        <source>Et côté %1, où en êtes-vous ?</source>
        <translation>And where do you stand on %1?</translation>
    </message>
    <message>
        <source>demain</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>On se cale un point %1 à %2 ?</source>
        <translation>Shall we set up a meeting %1 at %2?</translation>
    </message>
</context>
<context>
    <name>Racine</name>
    <message>
        <source>Ouverture de votre espace…</source>
        <translation>Opening your workspace…</translation>
    </message>
    <message>
        <source>Mes offres</source>
        <translation>My offers</translation>
    </message>
    <message>
        <source>Nouvelle offre</source>
        <translation>New offer</translation>
    </message>
    <message>
        <source>Créer mon espace</source>
        <translation>Create my workspace</translation>
    </message>
    <message>
        <source>Session de prospection</source>
        <translation>Prospecting session</translation>
    </message>
    <message>
        <source>Vidéo de démo</source>
        <translation>Demo video</translation>
    </message>
</context>
<context>
    <name>RangementEspaces</name>
    <message>
        <source>Sauvegarde impossible : </source>
        <translation>Can&apos;t save: </translation>
    </message>
    <message>
        <source>Dossier de l&apos;espace impossible à créer : </source>
        <translation>Can&apos;t create the workspace folder: </translation>
    </message>
    <message>
        <source>il doit se trouver dans le dossier de données de Korvalis.</source>
        <translation>it must be inside the Korvalis data folder.</translation>
    </message>
    <message>
        <source>Contrôle du rangement en échec : les données sont restées à leur place.</source>
        <translation>The move check failed: the data stayed where it was.</translation>
    </message>
</context>
<context>
    <name>RecapFinAppel</name>
    <message>
        <source>Le récap n&apos;a pas pu être préparé. L&apos;analyse complète arrive.</source>
        <translation>The recap couldn&apos;t be prepared. The full analysis is on its way.</translation>
    </message>
</context>
<context>
    <name>RegistreEffectif</name>
    <message>
        <source>Vouvoiement</source>
        <translation>Formal address</translation>
    </message>
    <message>
        <source>Par défaut, tant qu&apos;aucun tutoiement n&apos;est repéré.</source>
        <translation>Default, until informal address is spotted.</translation>
    </message>
</context>
<context>
    <name>ReglagesFenetre</name>
    <message>
        <source>Korvalis</source>
        <translation>Korvalis</translation>
    </message>
</context>
<context>
    <name>ReglagesVue</name>
    <message>
        <source>Cette page arrive dans une prochaine version de Korvalis.</source>
        <translation>This page is coming in a future version of Korvalis.</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Supprimer mon compte</source>
        <translation>Delete my account</translation>
    </message>
    <message>
        <source>Votre compte, vos appels et leurs analyses sont supprimés de nos serveurs et de ce Mac, enregistrements compris. Cette action est définitive.</source>
        <translation>Your account, your calls and their analyses are deleted from our servers and from this Mac, recordings included. This cannot be undone.</translation>
    </message>
    <message>
        <source>Vos données sont bien là : cette page les affichera dès qu&apos;elle sera disponible.</source>
        <translation>Your data is safe: this page will show it as soon as it&apos;s available.</translation>
    </message>
</context>
<context>
    <name>ReglesArrierePlan</name>
    <message>
        <source>Ouvrir Korvalis</source>
        <translation>Open Korvalis</translation>
    </message>
    <message>
        <source>Réglages…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quitter Korvalis</source>
        <translation>Quit Korvalis</translation>
    </message>
</context>
<context>
    <name>RelancesMoteur</name>
    <message>
        <source>Rythme illisible.</source>
        <translation>Unreadable rhythm.</translation>
    </message>
    <message>
        <source>Date illisible.</source>
        <translation>Unreadable date.</translation>
    </message>
</context>
<context>
    <name>SansEquipeVue</name>
    <message>
        <source>Votre compte n&apos;est rattaché à aucune équipe</source>
        <translation>Your account is not part of any team</translation>
    </message>
    <message>
        <source>Demandez une invitation à votre responsable. Elle arrive par email et s&apos;affiche aussi ici.</source>
        <translation>Ask your manager for an invitation. It arrives by email and shows here too.</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Se déconnecter</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Se déconnecter ?</source>
        <translation>Sign out?</translation>
    </message>
</context>
<context>
    <name>ServiceDemarrageXdg</name>
    <message>
        <source>Le chemin du programme Korvalis est inconnu.</source>
        <translation>The path of the Korvalis program is unknown.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé : %2.</source>
        <translation>The file %1 could not be deleted: %2.</translation>
    </message>
</context>
<context>
    <name>ServicesBureauQt</name>
    <message>
        <source>Le lien « %1 » n&apos;est pas une adresse complète.</source>
        <translation>The link “%1” is not a full address.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu ouvrir le lien « %1 ».</source>
        <translation>No program could open the link “%1”.</translation>
    </message>
</context>
<context>
    <name>SessionAppel</name>
    <message>
        <source>Connexion à la transcription…</source>
        <translation>Connecting the transcription…</translation>
    </message>
    <message>
        <source>Transcription en direct</source>
        <translation>Live transcription</translation>
    </message>
    <message>
        <source>Reconnexion de la transcription…</source>
        <translation>Reconnecting the transcription…</translation>
    </message>
    <message>
        <source>Transcription coupée</source>
        <translation>Transcription cut off</translation>
    </message>
    <message>
        <source>Appel simulé</source>
        <translation>Simulated call</translation>
    </message>
    <message>
        <source>Appel simulé terminé</source>
        <translation>Simulated call finished</translation>
    </message>
    <message>
        <source>Enregistré sur ce Mac, transcrit après l&apos;appel</source>
        <translation>Recorded on this Mac, transcribed after the call</translation>
    </message>
    <message>
        <source>Appel d&apos;entraînement : la voix du prospect vient de la vidéo</source>
        <translation>Practice call: the prospect&apos;s voice comes from the video</translation>
    </message>
    <message>
        <source>Un appel est déjà en cours. Terminez-le avant d&apos;en lancer un autre.</source>
        <translation>A call is already in progress. End it before starting another one.</translation>
    </message>
    <message>
        <source>Autorisez le micro et l&apos;enregistrement de l&apos;écran et de l&apos;audio du système avant l&apos;appel : « Prêt pour l&apos;appel » vous guide.</source>
        <translation>Allow the microphone and screen and system audio recording before the call: “Ready for the call” guides you.</translation>
    </message>
    <message>
        <source>L&apos;appel n&apos;a pas pu démarrer. Réessayez.</source>
        <translation>The call could not start. Try again.</translation>
    </message>
    <message>
        <source>La transcription est coupée. L&apos;appel continue : vérifiez votre connexion, puis relancez la transcription.</source>
        <translation>The transcription is cut off. The call goes on: check your connection, then restart the transcription.</translation>
    </message>
    <message>
        <source>La transcription n&apos;a pas pu redémarrer.</source>
        <translation>The transcription could not restart.</translation>
    </message>
    <message>
        <source>Le son du Mac n&apos;est plus capté : la voix du prospect manque. Terminez l&apos;appel ou relancez-le.</source>
        <translation>The Mac&apos;s sound is no longer captured: the prospect&apos;s voice is missing. End the call or restart it.</translation>
    </message>
    <message>
        <source>Le micro est coupé : votre voix n&apos;est plus captée. Vérifiez votre micro.</source>
        <translation>The microphone is cut off: your voice is no longer captured. Check your microphone.</translation>
    </message>
    <message>
        <source>La transcription de ce qui est déjà enregistré a échoué. Réessayez.</source>
        <translation>Transcribing what is already recorded failed. Try again.</translation>
    </message>
    <message>
        <source>Notes de l&apos;appel du </source>
        <translation>Notes of the call of </translation>
    </message>
    <message>
        <source>L&apos;appel n&apos;a pas pu être enregistré sur ce Mac : %1 Laissez l&apos;application ouverte, il sera réessayé à la prochaine modification.</source>
        <translation>The call could not be saved on this Mac: %1 Keep the application open, it will be tried again at the next change.</translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué.</source>
        <translation>the write failed.</translation>
    </message>
</context>
<context>
    <name>SourcePulse</name>
    <message>
        <source>Micro</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Son de l&apos;ordinateur</source>
        <translation>Computer audio</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Le fichier de données n&apos;a pas pu être lu (%1). Il a été mis de côté sous le nom %2 et Korvalis repart d&apos;un espace vide.</source>
        <translation>The data file could not be read (%1). It was set aside as %2 and Korvalis starts again from an empty workspace.</translation>
    </message>
    <message>
        <source>Le fichier de données existe mais ne peut pas être lu (%1). Korvalis ne l&apos;enregistrera pas par-dessus : vérifiez ses droits d&apos;accès puis relancez l&apos;application.</source>
        <translation>The data file exists but can&apos;t be read (%1). Korvalis won&apos;t save over it: check its access rights, then restart the app.</translation>
    </message>
    <message>
        <source>Le fichier de données n&apos;a pas pu être lu entièrement. Korvalis ne l&apos;enregistrera pas par-dessus : relancez l&apos;application.</source>
        <translation>The data file could not be read in full. Korvalis won&apos;t save over it: restart the app.</translation>
    </message>
    <message>
        <source>Partagé avec l&apos;équipe</source>
        <translation>Shared with the team</translation>
    </message>
    <message>
        <source>Réglé par votre manager</source>
        <translation>Set by your manager</translation>
    </message>
    <message>
        <source>La question est vide.</source>
        <translation>The question is empty.</translation>
    </message>
    <message>
        <source>Cette étape n&apos;existe plus dans le Framework.</source>
        <translation>This stage no longer exists in the Framework.</translation>
    </message>
    <message>
        <source>Cette question est déjà dans l&apos;étape « %1 ».</source>
        <translation>This question is already in the “%1” stage.</translation>
    </message>
    <message>
        <source>L&apos;étape « %1 » a déjà 8 questions : retirez-en une d&apos;abord.</source>
        <translation>The “%1” stage already has 8 questions: remove one first.</translation>
    </message>
    <message>
        <source>L&apos;appel a été interrompu avant la première phrase (app fermée).</source>
        <translation>The call was cut off before its first sentence (app closed).</translation>
    </message>
</context>
<context>
    <name>StoreSauvegardes</name>
    <message>
        <source>Ce fichier n&apos;est pas un JSON valide.</source>
        <translation>This file is not valid JSON.</translation>
    </message>
    <message>
        <source>Ce fichier ne ressemble pas à une sauvegarde Korvalis.</source>
        <translation>This file doesn&apos;t look like a Korvalis backup.</translation>
    </message>
    <message>
        <source>La copie de sécurité des données actuelles n&apos;a pas pu être enregistrée (%1) : rien n&apos;a été remplacé.</source>
        <translation>The safety copy of the current data could not be saved (%1): nothing was replaced.</translation>
    </message>
</context>
<context>
    <name>Synchro</name>
    <message>
        <source>Cet échange a été remis : seul son auteur, l&apos;auteur du contact, le propriétaire ou un manager peut le supprimer.</source>
        <translation>This exchange was handed over: only its author, the contact&apos;s author, the owner or a manager can delete it.</translation>
    </message>
    <message>
        <source>Ce contact a été remis : seul son auteur, le propriétaire ou un manager peut le supprimer.</source>
        <translation>This contact was handed over: only its author, the owner or a manager can delete it.</translation>
    </message>
    <message>
        <source>Récupération de vos appels…</source>
        <translation>Fetching your calls…</translation>
    </message>
    <message>
        <source>Récupération de vos appels… (%1)</source>
        <translation>Fetching your calls… (%1)</translation>
    </message>
    <message>
        <source>En attente de votre choix</source>
        <translation>Waiting for your choice</translation>
    </message>
    <message>
        <source>Synchronisation…</source>
        <translation>Syncing…</translation>
    </message>
    <message>
        <source>À jour</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Hors ligne · nouvel essai à %1</source>
        <translation>Offline · next try at %1</translation>
    </message>
    <message>
        <source>Hors ligne</source>
        <translation>Offline</translation>
    </message>
    <message numerus="yes">
        <source>%n modification(s) refusée(s)</source>
        <translation>
            <numerusform>%n change refused</numerusform>
            <numerusform>%n changes refused</numerusform>
        </translation>
    </message>
    <message>
        <source>Vos données locales n&apos;ont pas pu être mises de côté : rien n&apos;a été effacé.</source>
        <translation>Your local data could not be set aside: nothing was erased.</translation>
    </message>
</context>
<context>
    <name>TesteurMicro</name>
    <message>
        <source>Autorisez l&apos;accès au micro dans la fenêtre de macOS.</source>
        <translation>Allow microphone access in the macOS window.</translation>
    </message>
    <message>
        <source>Parlez normalement : la barre doit bouger. Micro : %1.</source>
        <translation>Speak normally: the bar should move. Microphone: %1.</translation>
    </message>
    <message>
        <source>Parlez normalement : la barre doit bouger.</source>
        <translation>Speak normally: the bar should move.</translation>
    </message>
    <message>
        <source>Votre micro fonctionne. (%1)</source>
        <translation>Your microphone works. (%1)</translation>
    </message>
    <message>
        <source>Votre micro fonctionne.</source>
        <translation>Your microphone works.</translation>
    </message>
    <message>
        <source>Nous n&apos;entendons presque rien. Parlez plus près du Mac, ou choisissez un autre micro dans Réglages Système, Son, Entrée. (%1)</source>
        <translation>We can barely hear anything. Speak closer to the Mac, or choose another microphone in System Settings, Sound, Input. (%1)</translation>
    </message>
    <message>
        <source>Nous n&apos;entendons presque rien. Parlez plus près du Mac, ou choisissez un autre micro dans Réglages Système, Son, Entrée.</source>
        <translation>We can barely hear anything. Speak closer to the Mac, or choose another microphone in System Settings, Sound, Input.</translation>
    </message>
    <message>
        <source>Ce micro ne renvoie aucun son. (%1) Choisissez-en un autre dans Réglages Système, Son, Entrée, puis refaites le test.</source>
        <translation>This microphone sends no sound. (%1) Choose another one in System Settings, Sound, Input, then run the test again.</translation>
    </message>
    <message>
        <source>Ce micro ne renvoie aucun son. Choisissez-en un autre dans Réglages Système, Son, Entrée, puis refaites le test.</source>
        <translation>This microphone sends no sound. Choose another one in System Settings, Sound, Input, then run the test again.</translation>
    </message>
    <message>
        <source>Accès au micro refusé. Autorisez Korvalis dans Réglages Système, Confidentialité et sécurité, Micro, puis refaites le test.</source>
        <translation>Microphone access denied. Allow Korvalis in System Settings, Privacy &amp; Security, Microphone, then run the test again.</translation>
    </message>
    <message>
        <source>Aucun micro détecté. Branchez-en un, puis refaites le test.</source>
        <translation>No microphone found. Plug one in, then run the test again.</translation>
    </message>
    <message>
        <source>Le micro est pris par une autre app. Fermez-la ou quittez son appel, puis refaites le test.</source>
        <translation>Another app is using the microphone. Close it or leave its call, then run the test again.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le micro. Refaites le test, ou choisissez un autre micro dans Réglages Système, Son, Entrée.</source>
        <translation>Can&apos;t open the microphone. Run the test again, or choose another microphone in System Settings, Sound, Input.</translation>
    </message>
    <message>
        <source>Test arrêté.</source>
        <translation>Test stopped.</translation>
    </message>
</context>
<context>
    <name>TextesAppel</name>
    <message>
        <source>Rien de transcrit pour l&apos;instant : personne n&apos;a encore parlé dans l&apos;enregistrement. Réessayez dans un moment.</source>
        <translation>Nothing transcribed yet: no one has spoken in the recording so far. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>TextesNeutres</name>
    <message>
        <source>Zivel est indisponible pour le moment. Réessayez dans quelques instants.</source>
        <translation>Zivel is unavailable right now. Try again in a few moments.</translation>
    </message>
    <message>
        <source>La transcription est indisponible pour le moment. Réessayez dans quelques instants.</source>
        <translation>Transcription is unavailable right now. Try again in a few moments.</translation>
    </message>
    <message>
        <source>Analyse avancée</source>
        <translation>Advanced analysis</translation>
    </message>
    <message>
        <source>Analyse rapide</source>
        <translation>Quick analysis</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>La demande envoyée à Zivel a été refusée.</source>
        <translation>The request sent to Zivel was refused.</translation>
    </message>
    <message>
        <source>Votre session a expiré : reconnectez-vous pour utiliser Zivel.</source>
        <translation>Your session has expired: sign in again to use Zivel.</translation>
    </message>
    <message>
        <source>Votre clé d&apos;API est refusée : vérifiez-la dans les réglages.</source>
        <translation>Your API key is refused: check it in the settings.</translation>
    </message>
    <message>
        <source>Votre compte n&apos;a pas accès à Zivel pour le moment.</source>
        <translation>Your account has no access to Zivel for now.</translation>
    </message>
    <message>
        <source>Votre clé d&apos;API n&apos;a pas accès à ce niveau d&apos;analyse.</source>
        <translation>Your API key has no access to this analysis level.</translation>
    </message>
    <message>
        <source>Ce niveau d&apos;analyse n&apos;est pas disponible. Choisissez-en un autre dans les réglages.</source>
        <translation>This analysis level isn&apos;t available. Choose another one in the settings.</translation>
    </message>
    <message>
        <source>Zivel a mis trop de temps à répondre. Réessayez.</source>
        <translation>Zivel took too long to answer. Try again.</translation>
    </message>
    <message>
        <source>La demande a été refusée : mettez Korvalis à jour.</source>
        <translation>The request was refused: update Korvalis.</translation>
    </message>
    <message>
        <source>La demande est trop longue pour Zivel : raccourcissez le texte.</source>
        <translation>The request is too long for Zivel: shorten the text.</translation>
    </message>
    <message>
        <source>Trop de demandes en même temps : réessayez dans une minute.</source>
        <translation>Too many requests at once: try again in a minute.</translation>
    </message>
    <message>
        <source>La limite de votre clé d&apos;API est atteinte : réessayez dans une minute.</source>
        <translation>Your API key&apos;s limit is reached: try again in a minute.</translation>
    </message>
    <message>
        <source>Zivel est très sollicité en ce moment. Réessayez dans quelques instants.</source>
        <translation>Zivel is very busy right now. Try again in a few moments.</translation>
    </message>
    <message>
        <source>Zivel a rencontré une erreur (code %1).</source>
        <translation>Zivel ran into an error (code %1).</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;est pas encore configurée sur le serveur. Contactez le support.</source>
        <translation>Analysis isn&apos;t set up on the server yet. Contact support.</translation>
    </message>
    <message>
        <source>Le serveur n&apos;a pas pu accéder à l&apos;analyse. Contactez le support.</source>
        <translation>The server could not reach the analysis. Contact support.</translation>
    </message>
    <message>
        <source>Le serveur a rencontré une erreur (code %1). Réessayez dans quelques instants.</source>
        <translation>The server ran into an error (code %1). Try again in a few moments.</translation>
    </message>
    <message>
        <source>La transcription a refusé l&apos;audio envoyé.</source>
        <translation>Transcription refused the audio sent.</translation>
    </message>
    <message>
        <source>La transcription refuse votre clé : vérifiez-la dans les réglages.</source>
        <translation>Transcription refuses your key: check it in the settings.</translation>
    </message>
    <message>
        <source>La transcription n&apos;est pas autorisée : reconnectez-vous.</source>
        <translation>Transcription isn&apos;t authorized: sign in again.</translation>
    </message>
    <message>
        <source>La transcription est bloquée : le crédit de votre clé est épuisé.</source>
        <translation>Transcription is blocked: your key&apos;s credit is used up.</translation>
    </message>
    <message>
        <source>La transcription est bloquée : le crédit du compte est épuisé.</source>
        <translation>Transcription is blocked: the account&apos;s credit is used up.</translation>
    </message>
    <message>
        <source>La transcription refuse cette clé pour ce service.</source>
        <translation>Transcription refuses this key for this service.</translation>
    </message>
    <message>
        <source>La transcription n&apos;est pas autorisée pour ce compte.</source>
        <translation>Transcription isn&apos;t authorized for this account.</translation>
    </message>
    <message>
        <source>La transcription reçoit trop de demandes : réessayez dans un instant.</source>
        <translation>Transcription is getting too many requests: try again in a moment.</translation>
    </message>
    <message>
        <source>La transcription a rencontré une erreur (code %1).</source>
        <translation>Transcription ran into an error (code %1).</translation>
    </message>
</context>
<context>
    <name>Toasts</name>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rien à annuler : un autre espace de travail est ouvert.</source>
        <translation>Nothing to undo: another workspace is open.</translation>
    </message>
    <message>
        <source>C&apos;est annulé.</source>
        <translation>Undone.</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>La transcription refuse ses réglages. Réessayez dans un instant, puis prévenez-nous si cela continue.</source>
        <translation>Transcription refuses its settings. Try again in a moment, then tell us if it keeps happening.</translation>
    </message>
    <message>
        <source>La transcription refuse votre clé. Vérifiez-la dans Réglages, ainsi que la région de votre projet (Europe ou monde).</source>
        <translation>Transcription refuses your key. Check it in Settings, along with your project&apos;s region (Europe or worldwide).</translation>
    </message>
    <message>
        <source>La transcription ne démarre pas. Réessayez dans un instant.</source>
        <translation>Transcription won&apos;t start. Try again in a moment.</translation>
    </message>
    <message>
        <source>Le crédit de votre clé de transcription est épuisé. Rechargez-le, puis réessayez.</source>
        <translation>Your transcription key&apos;s credit is used up. Top it up, then try again.</translation>
    </message>
    <message>
        <source>La transcription n&apos;est pas disponible pour le moment. Réessayez plus tard.</source>
        <translation>Transcription isn&apos;t available right now. Try again later.</translation>
    </message>
    <message>
        <source>Trop de transcriptions en même temps. Terminez un autre appel, puis réessayez.</source>
        <translation>Too many transcriptions at once. End another call, then try again.</translation>
    </message>
    <message>
        <source>La transcription ne répond pas pour le moment. Réessayez dans un instant.</source>
        <translation>Transcription isn&apos;t answering right now. Try again in a moment.</translation>
    </message>
    <message>
        <source>Connectez-vous pour lancer la transcription.</source>
        <translation>Sign in to start transcription.</translation>
    </message>
    <message>
        <source>Le serveur de transcription ne répond pas. Vérifiez votre connexion internet.</source>
        <translation>The transcription server isn&apos;t answering. Check your internet connection.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la transcription. Réessayez dans un instant.</source>
        <translation>Can&apos;t open transcription. Try again in a moment.</translation>
    </message>
    <message>
        <source>Aucune clé de transcription n&apos;est configurée. Ajoutez la vôtre dans Réglages.</source>
        <translation>No transcription key is set up. Add yours in Settings.</translation>
    </message>
    <message>
        <source>La transcription ne répond pas. Vérifiez votre connexion internet.</source>
        <translation>Transcription isn&apos;t answering. Check your internet connection.</translation>
    </message>
    <message>
        <source>Connexion impossible. Vérifiez votre accès à internet.</source>
        <translation>Can&apos;t connect. Check your internet access.</translation>
    </message>
    <message>
        <source>La transcription refuse votre clé. Vérifiez-la dans Réglages.</source>
        <translation>Transcription refuses your key. Check it in Settings.</translation>
    </message>
    <message>
        <source>Transcription annulée.</source>
        <translation>Transcription canceled.</translation>
    </message>
    <message>
        <source>Pas de connexion. Zivel et la transcription ont besoin d&apos;internet.</source>
        <translation>No connection. Zivel and transcription need the internet.</translation>
    </message>
    <message>
        <source>La transcription n&apos;est pas encore disponible.</source>
        <translation>Transcription isn&apos;t available yet.</translation>
    </message>
    <message>
        <source>La transcription en différé sera disponible après la mise à jour du serveur.</source>
        <translation>Deferred transcription will be available after the server update.</translation>
    </message>
    <message>
        <source>L&apos;audio de cet appel est introuvable sur ce Mac.</source>
        <translation>This call&apos;s audio can&apos;t be found on this Mac.</translation>
    </message>
    <message>
        <source>La transcription s&apos;est coupée avant de rendre le texte. Réessayez.</source>
        <translation>Transcription stopped before returning the text. Try again.</translation>
    </message>
</context>
<context>
    <name>VersionRequise</name>
    <message>
        <source>Mettez à jour Korvalis pour continuer.</source>
        <translation>Update Korvalis to continue.</translation>
    </message>
</context>
<context>
    <name>VousVendezBarre</name>
    <message>
        <source>VOUS VENDEZ</source>
        <translation>YOU SELL</translation>
    </message>
    <message>
        <source>Ajouter une offre…</source>
        <translation>Add an offer…</translation>
    </message>
    <message>
        <source>Gérer les offres…</source>
        <translation>Manage offers…</translation>
    </message>
</context>
</TS>
