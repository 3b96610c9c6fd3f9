// The login form's controller: initial mode, validation and the field each
// error goes to, what is sent, one request at a time, failures, the reset
// request, authentication links and what takes the form's place.

#include "cloud/porte/BancPorte.h" // tests/cloud/porte
#include "cloud/porte/ControleurConnexion.h"

#include <QSignalSpy>
#include <QTest>

using kvtest::BancPorte;
using Mode = ControleurConnexion::Mode;

namespace {
ErreurCloud erreur(ErreurCloud::Genre genre, const QString &code, const QString &message)
{
    return ErreurCloud{genre, 400, code, message, {}};
}
} // namespace

class TstControleurConnexion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeInitial()
    {
        {
            BancPorte banc;
            ControleurConnexion c;
            c.setServices(banc.services.get());
            QCOMPARE(c.mode(), ControleurConnexion::Inscription);
            QCOMPARE(c.titre(), QStringLiteral("Créer mon compte"));
        }
        {
            BancPorte banc;
            banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
            ControleurConnexion c;
            c.setServices(banc.services.get());
            QCOMPARE(c.mode(), ControleurConnexion::Connexion);
            QCOMPARE(c.titre(), QStringLiteral("Se connecter"));
            QCOMPARE(c.sousTitre(), QStringLiteral("Retrouvez vos appels, votre Pipeline et votre équipe."));
        }
        {
            // Creating one's own workspace: sign-up, with the salesperson's names.
            BancPorte banc;
            banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
            banc.compte.ajout = ComptePorte::AjoutEspace{"e1", "Acme", "lea@acme.fr", true};
            ControleurConnexion c;
            c.setServices(banc.services.get());
            QCOMPARE(c.mode(), ControleurConnexion::Inscription);
            QCOMPARE(c.prenom(), QStringLiteral("Léa"));
            QCOMPARE(c.nom(), QStringLiteral("Roux"));
            QCOMPARE(c.titre(), QStringLiteral("Créer mon espace"));
            QCOMPARE(c.sousTitre(), QStringLiteral("Un espace à votre nom. Utilisez une autre adresse email que celle de « Acme »."));
            QCOMPARE(c.libelleEntreprise(), QStringLiteral("Votre projet ou votre entreprise"));
            QCOMPARE(c.aideEntreprise(), QStringLiteral("Il devient le nom de votre espace."));
            QCOMPARE(c.texteAjoutEspace(), QStringLiteral("Votre propre espace : « Acme » reste sur ce Mac et n'en voit rien."));
            QCOMPARE(c.retourAjoutEspace(), QStringLiteral("Revenir à « Acme »"));
            c.revenirALEspace();
            QCOMPARE(banc.compte.retoursEspace, 1);
            QCOMPARE(c.texteAjoutEspace(), QString());
            QCOMPARE(c.titre(), QStringLiteral("Créer mon compte"));
        }
        {
            BancPorte banc;
            banc.compte.ajout = ComptePorte::AjoutEspace{"e1", "Acme", "lea@acme.fr", false};
            ControleurConnexion c;
            c.setServices(banc.services.get());
            QCOMPARE(c.mode(), ControleurConnexion::Connexion);
            QCOMPARE(c.titre(), QStringLiteral("Ajouter un espace"));
            QCOMPARE(c.sousTitre(), QStringLiteral("Connectez-vous au compte Korvalis de cet autre espace."));
            QCOMPARE(c.texteAjoutEspace(), QStringLiteral("Un autre compte Korvalis. « Acme » reste sur ce Mac."));
        }
    }

    void validationInscription()
    {
        BancPorte banc;
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setPrenom(QStringLiteral("   "));
        c.setEntreprise(QStringLiteral("\t"));
        c.setEmail(QStringLiteral("lea@exemple.fr"));
        c.setMotDePasse(QStringLiteral("1234567"));
        c.soumettre();
        QCOMPARE(c.erreurPrenom(), QStringLiteral("Votre prénom."));
        QCOMPARE(c.erreurEntreprise(), QStringLiteral("Le nom de votre entreprise."));
        QCOMPARE(c.erreurMotDePasse(), QStringLiteral("8 caractères au moins."));
        QCOMPARE(c.erreurEmail(), QString());
        QVERIFY(banc.compte.appels.isEmpty());
        QVERIFY(!c.enCours());

        // A first name made of a line break is not empty; the last name is never checked.
        c.setPrenom(QStringLiteral("\n"));
        c.setEntreprise(QStringLiteral("Acme"));
        c.setMotDePasse(QStringLiteral("12345678"));
        c.setEmail(QStringLiteral("lea@exemple"));
        c.soumettre();
        QCOMPARE(c.erreurPrenom(), QString());
        QCOMPARE(c.erreurEmail(), QStringLiteral("Adresse email invalide."));
        QVERIFY(banc.compte.appels.isEmpty());
    }

    void inscriptionEnvoyee()
    {
        BancPorte banc;
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setPrenom(QStringLiteral(" Léa "));
        c.setNom(QStringLiteral(""));
        c.setEntreprise(QStringLiteral(" Acme "));
        c.setEmail(QStringLiteral("  Lea@Exemple.fr\n"));
        c.setMotDePasse(QStringLiteral(" secret-1 "));
        c.soumettre();
        QCOMPARE(banc.compte.appels.size(), 1);
        QCOMPARE(banc.compte.appels[0].operation, QStringLiteral("inscrire"));
        // Trimmed address with its case kept, the password and the company as typed.
        QCOMPARE(banc.compte.appels[0].arguments,
                 QStringList({"Lea@Exemple.fr", " secret-1 ", "Léa", " Acme "}));
        QVERIFY(c.enCours());
        QVERIFY(c.occupe());
        banc.compte.repondre();
        QVERIFY(!c.enCours());
        QVERIFY(banc.services->dejaConnecte());
        QCOMPARE(c.motDePasse(), QString());
    }

    void inscriptionAConfirmer()
    {
        BancPorte banc;
        banc.compte.adresseInscription = QStringLiteral("lea@exemple.fr");
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setPrenom(QStringLiteral("Léa"));
        c.setEntreprise(QStringLiteral("Acme"));
        c.setEmail(QStringLiteral("lea@exemple.fr"));
        c.setMotDePasse(QStringLiteral("secret-12"));
        c.soumettre();
        banc.compte.repondre();
        QVERIFY(!banc.services->dejaConnecte());
        QCOMPARE(c.motDePasse(), QStringLiteral("secret-12"));
        QCOMPARE(c.contenu(), QStringLiteral("formulaire"));

        // The account publishes the address: the confirmation takes the form's place.
        banc.compte.aConfirmer = QStringLiteral("lea@exemple.fr");
        banc.compte.publier();
        QCOMPARE(c.contenu(), QStringLiteral("confirmation"));
        QCOMPARE(c.emailAConfirmer(), QStringLiteral("lea@exemple.fr"));

        // "Modifier l'email": back to the sign-up form with its entries.
        c.modifierEmailAConfirmer();
        QCOMPARE(c.contenu(), QStringLiteral("formulaire"));
        QCOMPARE(c.mode(), ControleurConnexion::Inscription);
        QCOMPARE(c.prenom(), QStringLiteral("Léa"));

        // A new awaited address brings the confirmation back; "Se connecter" fills the sign-in.
        banc.compte.aConfirmer = QStringLiteral("lea@autre.fr");
        banc.compte.publier();
        QCOMPARE(c.contenu(), QStringLiteral("confirmation"));
        c.connecterAdresseConfirmee();
        QCOMPARE(c.mode(), ControleurConnexion::Connexion);
        QCOMPARE(c.email(), QStringLiteral("lea@autre.fr"));
        QCOMPARE(c.motDePasse(), QString());
        QCOMPARE(c.contenu(), QStringLiteral("formulaire"));

        // The browser wait comes before everything.
        banc.compte.google = QUrl(QStringLiteral("https://exemple.fr/auth"));
        banc.compte.publier();
        QCOMPARE(c.contenu(), QStringLiteral("attenteGoogle"));
        c.annulerConnexionGoogle();
        QCOMPARE(banc.compte.annulationsGoogle, 1);
        QCOMPARE(c.contenu(), QStringLiteral("formulaire"));
    }

    void uneSeuleRequeteALaFois()
    {
        BancPorte banc;
        banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setEmail(QStringLiteral("lea@exemple.fr"));
        c.setMotDePasse(QStringLiteral(" "));
        c.soumettre();
        c.soumettre();
        c.connecterAvecGoogle();
        QCOMPARE(banc.compte.appels.size(), 1);
        QCOMPARE(banc.compte.appels[0].arguments, QStringList({"lea@exemple.fr", " "}));
        banc.compte.repondre();
        QVERIFY(!c.occupe());

        c.connecterAvecGoogle();
        QVERIFY(c.enCoursGoogle());
        c.connecterAvecGoogle();
        c.soumettre();
        QCOMPARE(banc.compte.nombre(QStringLiteral("google")), 1);
        QCOMPARE(banc.compte.nombre(QStringLiteral("connecter")), 1);
        banc.compte.repondre();
        QVERIFY(!c.enCoursGoogle());

        // Return in the e-mail field with no password: the error sits under the password.
        c.setMotDePasse(QString());
        c.soumettre();
        QCOMPARE(c.erreurMotDePasse(), QStringLiteral("Votre mot de passe."));
        QCOMPARE(banc.compte.nombre(QStringLiteral("connecter")), 1);
    }

    void echecs_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("banniere");
        QTest::addColumn<bool>("renvoi");
        QTest::newRow("identifiants refusés") << int(ErreurCloud::Genre::Auth) << "invalid_credentials"
                                              << "Email ou mot de passe incorrect." << "Email ou mot de passe incorrect."
                                              << false;
        QTest::newRow("adresse non confirmée") << int(ErreurCloud::Genre::Auth) << "email_not_confirmed"
                                               << "Confirmez d'abord votre email." << "Confirmez d'abord votre email."
                                               << true;
        QTest::newRow("annulé") << int(ErreurCloud::Genre::Annule) << "" << "Annulé." << "" << false;
        QTest::newRow("message vide") << int(ErreurCloud::Genre::Reseau) << "x" << "" << "" << false;
    }
    void echecs()
    {
        QFETCH(int, genre);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, banniere);
        QFETCH(bool, renvoi);
        BancPorte banc;
        banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setEmail(QStringLiteral("lea@exemple.fr"));
        c.setMotDePasse(QStringLiteral("secret-12"));
        c.soumettre();
        banc.compte.repondre(erreur(ErreurCloud::Genre(genre), code, message));
        QCOMPARE(c.erreur(), banniere);
        QCOMPARE(c.renvoiPropose(), renvoi);
        QVERIFY(!c.enCours());
        QCOMPARE(c.motDePasse(), QStringLiteral("secret-12"));
    }

    void renvoiDepuisLaBanniere()
    {
        BancPorte banc;
        banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setEmail(QStringLiteral(" lea@exemple.fr "));
        c.setMotDePasse(QStringLiteral("secret-12"));
        c.soumettre();
        banc.compte.repondre(erreur(ErreurCloud::Genre::Auth, "email_not_confirmed", "Confirmez d'abord votre email."));
        c.renvoyerEmail();
        // The address as typed: the account cleans it.
        QCOMPARE(banc.compte.appels.last().arguments, QStringList({" lea@exemple.fr "}));
        banc.compte.repondre();
        QCOMPARE(c.erreur(), QString());
        QCOMPARE(c.info(), QStringLiteral("Email renvoyé. Ouvrez le lien sur ce Mac."));
    }

    void adresseDeLEspaceQuitte()
    {
        BancPorte banc;
        banc.compte.ajout = ComptePorte::AjoutEspace{"e1", "Acme", "Lea@Acme.fr", true};
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setEntreprise(QStringLiteral("Atelier"));
        c.setEmail(QStringLiteral("lea@ACME.fr "));
        c.setMotDePasse(QStringLiteral("secret-12"));
        c.soumettre();
        QCOMPARE(c.erreurEmail(), QStringLiteral("C'est l'adresse de « Acme ». Choisissez une autre adresse."));
        QVERIFY(banc.compte.appels.isEmpty());
    }

    void reinitialisation()
    {
        BancPorte banc;
        banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
        ControleurConnexion c;
        c.setServices(banc.services.get());
        c.setMotDePasse(QString());
        c.soumettre();
        QVERIFY(!c.erreurMotDePasse().isEmpty());
        // Going to the panel clears the sign-in's errors.
        c.changerMode(ControleurConnexion::Oubli);
        QCOMPARE(c.erreurMotDePasse(), QString());
        QCOMPARE(c.titre(), QStringLiteral("Mot de passe oublié"));

        c.setEmail(QStringLiteral("lea@"));
        c.demanderLien();
        QCOMPARE(c.erreurEmail(), QStringLiteral("Adresse email invalide."));
        QVERIFY(banc.compte.appels.isEmpty());

        c.setEmail(QStringLiteral("  lea@exemple.fr "));
        c.demanderLien();
        c.demanderLien();
        c.soumettre();
        QCOMPARE(banc.compte.appels.size(), 1);
        QCOMPARE(banc.compte.appels[0].arguments, QStringList({"lea@exemple.fr"}));
        QCOMPARE(c.erreurEmail(), QString());
        banc.compte.repondre(erreur(ErreurCloud::Genre::Auth, "over_email_send_rate_limit", "Trop de demandes."));
        QVERIFY(!c.lienEnvoye());
        QCOMPARE(c.erreur(), QStringLiteral("Trop de demandes."));
        QVERIFY(!c.enCours());

        c.demanderLien();
        banc.compte.repondre();
        QVERIFY(c.lienEnvoye());
        QCOMPARE(c.erreur(), QString());
        c.changerMode(ControleurConnexion::Connexion);
        QVERIFY(!c.lienEnvoye());
        QCOMPARE(c.email(), QStringLiteral("  lea@exemple.fr "));
    }

    void resultatDUnLien()
    {
        BancPorte banc;
        ControleurConnexion c;
        c.setServices(banc.services.get());
        QCOMPARE(c.mode(), ControleurConnexion::Inscription);
        banc.compte.aConfirmer = QStringLiteral("lea@exemple.fr");
        banc.compte.lien = ComptePorte::ResultatLien{ComptePorte::ResultatLien::Genre::Message, "Lien expiré."};
        banc.compte.publier();
        QCOMPARE(c.mode(), ControleurConnexion::Connexion);
        QCOMPARE(c.info(), QStringLiteral("Lien expiré."));
        QCOMPARE(c.email(), QStringLiteral("lea@exemple.fr"));
        QCOMPARE(c.contenu(), QStringLiteral("formulaire"));
        QVERIFY(!banc.compte.lien);

        // A typed address is never overwritten.
        c.setEmail(QStringLiteral("autre@exemple.fr"));
        banc.compte.lien = ComptePorte::ResultatLien{ComptePorte::ResultatLien::Genre::Message, "Encore."};
        banc.compte.publier();
        QCOMPARE(c.email(), QStringLiteral("autre@exemple.fr"));

        // Other outcomes are consumed without a banner.
        c.changerMode(ControleurConnexion::Connexion);
        banc.compte.lien = ComptePorte::ResultatLien{ComptePorte::ResultatLien::Genre::Connecte, {}};
        banc.compte.publier();
        QVERIFY(!banc.compte.lien);
        QCOMPARE(c.info(), QString());
    }

    void autresEspaces()
    {
        BancPorte banc;
        banc.compte.autres = {{"e2", "Atelier Roux", "Manager · lea@roux.fr"}};
        ControleurConnexion c;
        c.setServices(banc.services.get());
        // Under the sign-in form only.
        QVERIFY(c.autresEspaces().isEmpty());
        c.changerMode(ControleurConnexion::Connexion);
        QCOMPARE(c.autresEspaces().size(), 1);
        QCOMPARE(c.autresEspaces().first().toMap().value("nom").toString(), QStringLiteral("Atelier Roux"));
        c.ouvrirEspace(QStringLiteral("e2"));
        QCOMPARE(banc.compte.espacesOuverts, QStringList({"e2"}));
        // Hidden while another workspace is being added.
        banc.compte.ajout = ComptePorte::AjoutEspace{"e1", "Acme", "a@acme.fr", false};
        banc.compte.publier();
        QVERIFY(c.autresEspaces().isEmpty());
    }

    void messageDeSessionEnConnexionSeulement()
    {
        BancPorte banc;
        banc.compte.session = QStringLiteral("Votre session a expiré. Reconnectez-vous.");
        ControleurConnexion c;
        c.setServices(banc.services.get());
        QCOMPARE(c.messageSession(), QString());
        c.changerMode(ControleurConnexion::Connexion);
        QCOMPARE(c.messageSession(), QStringLiteral("Votre session a expiré. Reconnectez-vous."));
    }
};

QTEST_GUILESS_MAIN(TstControleurConnexion)
#include "tst_controleurconnexion.moc"
