// The controllers of the gate's one-question screens: the e-mail
// confirmation, the second-factor code, the password, the company, the
// no-team screen and the local-data choice.

#include "cloud/porte/BancPorte.h" // tests/cloud/porte
#include "cloud/porte/ControleurCodeMFA.h"
#include "cloud/porte/ControleurConfirmationEmail.h"
#include "cloud/porte/ControleurDonneesLocales.h"
#include "cloud/porte/ControleurEntreprise.h"
#include "cloud/porte/ControleurMotDePasse.h"
#include "cloud/porte/ControleurSansEquipe.h"

#include <QTest>

using kvtest::BancPorte;
using namespace std::chrono_literals;

namespace {
ErreurCloud erreur(const QString &message)
{
    return ErreurCloud{ErreurCloud::Genre::Auth, 422, QStringLiteral("x"), message, {}};
}
MonCompte compteAvecEquipe(const QString &nom)
{
    MonCompte m;
    m.compte.id = QStringLiteral("u1");
    m.compte.email = QStringLiteral("lea@exemple.fr");
    InfosOrganisation o;
    o.id = QStringLiteral("o1");
    o.nom = nom;
    m.organisation = o;
    return m;
}
} // namespace

class TstEtapesPorte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renvoiDeConfirmation()
    {
        BancPorte banc;
        ControleurConfirmationEmail c;
        c.setServices(banc.services.get());
        c.setEmail(QStringLiteral("a*b_c@exemple.fr"));
        // The address is escaped and set apart, never read as markup.
        QVERIFY(c.phrase().startsWith(QStringLiteral("Nous avons envoyé un lien à <span")));
        QVERIFY(c.phrase().contains(QStringLiteral(">a*b_c@exemple.fr</span>. Ouvrez-le sur ce Mac")));
        c.setEmail(QStringLiteral("<b>x</b>@exemple.fr"));
        QVERIFY(c.phrase().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;@exemple.fr")));

        c.renvoyer();
        c.renvoyer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("renvoyer")), 1);
        QVERIFY(c.renvoiEnCours());
        banc.compte.repondre(erreur(QStringLiteral("Trop de demandes.")));
        QCOMPARE(c.erreur(), QStringLiteral("Trop de demandes."));
        QVERIFY(!c.renvoye());
        QVERIFY(!c.renvoiEnCours());

        c.renvoyer();
        banc.compte.repondre();
        QCOMPARE(c.erreur(), QString());
        QVERIFY(c.renvoye());
        QCOMPARE(c.libelleRenvoi(), QStringLiteral("Renvoyé"));
        c.renvoyer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("renvoyer")), 2);
        banc.horloge.avancer(29s);
        QVERIFY(c.renvoye());
        banc.horloge.avancer(1s);
        QVERIFY(!c.renvoye());
        QCOMPARE(c.libelleRenvoi(), QStringLiteral("Renvoyer l'email"));
        c.renvoyer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("renvoyer")), 3);

        c.ouvrirMail();
        QCOMPARE(banc.mails, 1);
    }

    void codeDeVerification()
    {
        BancPorte banc;
        ControleurCodeMFA c;
        c.setServices(banc.services.get());
        QCOMPARE(c.connecteEnTantQue(), QString());
        banc.compte.courant = QStringLiteral("");
        banc.compte.publier();
        QCOMPARE(c.connecteEnTantQue(), QString());
        banc.compte.courant = QStringLiteral("lea@exemple.fr");
        banc.compte.publier();
        QCOMPARE(c.connecteEnTantQue(), QStringLiteral("Connecté en tant que lea@exemple.fr."));

        c.setCode(QStringLiteral("12 34 56"));
        c.valider();
        c.valider();
        c.deconnecter();
        QCOMPARE(banc.compte.appels.size(), 1);
        QCOMPARE(banc.compte.appels[0].arguments, QStringList({"12 34 56"}));
        banc.compte.repondre(erreur(QStringLiteral("Tapez les 6 chiffres affichés par votre app d'authentification.")));
        QCOMPARE(c.erreur(), QStringLiteral("Tapez les 6 chiffres affichés par votre app d'authentification."));
        QCOMPARE(c.code(), QStringLiteral("12 34 56"));

        // An error with no sentence leaves the banner hidden.
        c.valider();
        QCOMPARE(c.erreur(), QString());
        banc.compte.repondre(erreur(QString()));
        QCOMPARE(c.erreur(), QString());

        c.valider();
        banc.compte.repondre();
        QCOMPARE(c.code(), QString());
        QVERIFY(!c.enCours());
        c.deconnecter();
        QCOMPARE(banc.compte.nombre(QStringLiteral("deconnecter")), 1);
    }

    void motDePasse_data()
    {
        QTest::addColumn<QString>("motDePasse");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::newRow("trop court et différent") << "abcdefg" << "autre" << "Mot de passe trop faible : 8 caractères au moins.";
        QTest::newRow("différents") << "abcdefgh" << "abcdefgi" << "Les deux mots de passe ne sont pas identiques.";
        QTest::newRow("accents décomposés, 8 caractères")
            << QString::fromUtf8("e\u0301te\u0301-e\u0301te\u0301s") << QString::fromUtf8("e\u0301te\u0301-e\u0301te\u0301s") << "";
    }
    void motDePasse()
    {
        QFETCH(QString, motDePasse);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        BancPorte banc;
        ControleurMotDePasse c;
        c.setServices(banc.services.get());
        c.setMotDePasse(motDePasse);
        c.setConfirmation(confirmation);
        c.enregistrer();
        QCOMPARE(c.erreur(), message);
        QCOMPARE(banc.compte.appels.size(), message.isEmpty() ? 1 : 0);
    }

    void motDePasseEnregistre()
    {
        BancPorte banc;
        ControleurMotDePasse c;
        c.setServices(banc.services.get());
        QCOMPARE(c.explication(), QStringLiteral("Il vous connecte sur ce Mac et sur les autres. 8 caractères au moins."));
        banc.compte.compte = compteAvecEquipe(QString());
        QCOMPARE(c.explication(), QStringLiteral("Il vous connecte sur ce Mac et sur les autres. 8 caractères au moins."));
        banc.compte.compte = compteAvecEquipe(QStringLiteral("Acme"));
        QCOMPARE(c.explication(),
                 QStringLiteral("Bienvenue dans l'équipe Acme. Ce mot de passe vous connecte sur ce Mac et sur les autres."));

        c.setMotDePasse(QStringLiteral("secret-12"));
        c.setConfirmation(QStringLiteral("secret-12"));
        c.enregistrer();
        // Return in the confirmation while saving does not send it twice.
        c.enregistrer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("motDePasse")), 1);
        banc.compte.repondre(erreur(QStringLiteral("Mot de passe refusé.")));
        QCOMPARE(c.erreur(), QStringLiteral("Mot de passe refusé."));
        QCOMPARE(c.motDePasse(), QStringLiteral("secret-12"));
        QCOMPARE(banc.toasts.nombre(), 0);

        c.enregistrer();
        banc.compte.repondre();
        QVERIFY(!c.enCours());
        QVERIFY(banc.services->dejaConnecte());
        QCOMPARE(banc.toasts.nombre(), 1);
        QCOMPARE(banc.toasts.toasts().first().message, QStringLiteral("Mot de passe enregistré."));
        QCOMPARE(banc.toasts.toasts().first().genre, Toasts::Ok);

        c.plusTard();
        QCOMPARE(banc.compte.passesMotDePasse, 1);
    }

    void entreprise()
    {
        BancPorte banc;
        ControleurEntreprise c;
        c.setServices(banc.services.get());
        QVERIFY(!c.validable());
        c.setEntreprise(QStringLiteral("  \t "));
        QVERIFY(!c.validable());
        c.valider();
        QVERIFY(banc.compte.appels.isEmpty());
        QCOMPARE(c.erreur(), QString());

        c.setEntreprise(QStringLiteral("  Acme SAS\t"));
        QVERIFY(c.validable());
        c.valider();
        c.valider();
        QCOMPARE(banc.compte.appels.size(), 1);
        QCOMPARE(banc.compte.appels[0].arguments, QStringList({"Acme SAS"}));
        QVERIFY(!c.validable());
        banc.compte.repondre(ErreurCloud{ErreurCloud::Genre::Reseau, 0, "url_-1009", "Pas de connexion.", {}});
        QCOMPARE(c.erreur(), QStringLiteral("Pas de connexion."));
        QCOMPARE(banc.compte.passesEntreprise, 0);

        c.valider();
        banc.compte.repondre();
        QCOMPARE(banc.compte.passesEntreprise, 1);
        QCOMPARE(c.erreur(), QString());
        c.passer();
        QCOMPARE(banc.compte.passesEntreprise, 2);
    }

    void sansEquipe()
    {
        BancPorte banc;
        ControleurSansEquipe c;
        c.setServices(banc.services.get());
        QCOMPARE(c.connecteAvec(), QString());
        banc.compte.courant = QStringLiteral("lea@exemple.fr");
        banc.compte.publier();
        QCOMPARE(c.connecteAvec(), QStringLiteral("Connecté avec lea@exemple.fr"));

        c.actualiser();
        QVERIFY(c.actualisation());
        c.actualiser();
        QCOMPARE(banc.compte.nombre(QStringLiteral("rafraichir")), 2);
        banc.compte.repondre();
        QVERIFY(!c.actualisation());
        banc.compte.repondre();

        // No recording here: the sign-out goes at once.
        c.demanderDeconnexion();
        QVERIFY(!c.confirmerDeconnexion());
        QCOMPARE(banc.compte.nombre(QStringLiteral("deconnecter")), 1);

        banc.enregistrements = 1;
        c.demanderDeconnexion();
        QVERIFY(c.confirmerDeconnexion());
        QCOMPARE(c.texteEnregistrements(),
                 QStringLiteral("L'enregistrement de votre appel reste sur ce Mac. Il se rattache à son appel quand vous vous reconnectez avec ce compte."));
        c.annulerDeconnexion();
        QCOMPARE(banc.compte.nombre(QStringLiteral("deconnecter")), 1);

        banc.enregistrements = 3;
        c.demanderDeconnexion();
        QCOMPARE(c.texteEnregistrements(),
                 QStringLiteral("Les 3 enregistrements de vos appels restent sur ce Mac. Ils se rattachent à leurs appels quand vous vous reconnectez avec ce compte."));
        c.deconnecter();
        QVERIFY(!c.confirmerDeconnexion());
        QCOMPARE(banc.compte.nombre(QStringLiteral("deconnecter")), 2);
    }

    void donneesLocales()
    {
        BancPorte banc;
        ControleurDonneesLocales c;
        c.setServices(banc.services.get());
        QVERIFY(c.puces().isEmpty());
        QCOMPARE(c.explication(), QStringLiteral("Ce Mac contient déjà des données. Envoyez-les sur votre compte : vos autres Mac les retrouvent, votre équipe partage le même Pipeline."));
        banc.compte.compte = compteAvecEquipe(QStringLiteral("Acme"));
        QCOMPARE(c.explication(), QStringLiteral("Ce Mac contient déjà des données. Envoyez-les sur votre compte : vos autres Mac les retrouvent, l'équipe Acme partage le même Pipeline."));

        banc.resume = ServicesPorte::ResumeDonneesLocales{12, 0, 1, 3, 0, true};
        QStringList textes;
        QStringList icones;
        for (const QVariant &v : c.puces()) {
            textes << v.toMap().value("texte").toString();
            icones << v.toMap().value("icone").toString();
        }
        QCOMPARE(textes, QStringList({"12 contacts", "1 appels", "3 profils clients", "Profil de l'entreprise"}));
        QCOMPARE(icones, QStringList({"person", "phone", "person.text.rectangle", "building.2"}));

        QCOMPARE(c.messageAlerte(), QStringLiteral("Les appels et le Pipeline de ce Mac seront effacés. Ceux de votre équipe seront chargés à la place."));
        banc.enregistrements = 2;
        QCOMPARE(c.messageAlerte(), QStringLiteral("Les appels et le Pipeline de ce Mac seront effacés. Ceux de votre équipe seront chargés à la place. Les enregistrements des appels restent sur ce Mac."));

        c.demanderRepartir();
        QVERIFY(c.confirmerZero());
        c.annulerRepartir();
        QVERIFY(!c.confirmerZero());
        QVERIFY(banc.operationsSynchro.isEmpty());

        c.demanderRepartir();
        c.repartirDeZero();
        QVERIFY(c.enCours());
        c.envoyer();
        c.demanderRepartir();
        QVERIFY(!c.confirmerZero());
        QCOMPARE(banc.operationsSynchro, QStringList({"repartir"}));
        banc.reponsesSynchro.takeFirst()();
        QVERIFY(!c.enCours());
        c.envoyer();
        QCOMPARE(banc.operationsSynchro, QStringList({"repartir", "envoyer"}));
    }
};

QTEST_GUILESS_MAIN(TstEtapesPorte)
#include "tst_etapesporte.moc"
