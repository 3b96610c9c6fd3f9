// The account deletion sheet's controller: the preview's four states, the
// list of what goes, the confirmation word and the single deletion request.

#include "cloud/porte/BancPorte.h" // tests/cloud/porte
#include "cloud/porte/ControleurSuppressionCompte.h"

#include <QSignalSpy>
#include <QTest>

using kvtest::BancPorte;

namespace {
ApercuSuppression apercu(bool possible, qint64 appels, bool organisation)
{
    ApercuSuppression a;
    a.possible = possible;
    a.appels = appels;
    a.organisationSupprimee = organisation;
    return a;
}
} // namespace

class TstSuppressionCompte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saisie_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("valide");
        QTest::newRow("exact") << "SUPPRIMER" << true;
        QTest::newRow("minuscules") << "supprimer" << true;
        QTest::newRow("casse mêlée, espaces") << "  SupPrimer " << true;
        QTest::newRow("saut de ligne") << "supprimer\n" << true;
        QTest::newRow("point") << "SUPPRIMER." << false;
        QTest::newRow("dernière lettre manquante") << "SUPPRIME" << false;
        QTest::newRow("vide") << "" << false;
    }
    void saisie()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, valide);
        BancPorte banc;
        ControleurSuppressionCompte c;
        c.setServices(banc.services.get());
        c.setSaisie(saisie);
        QCOMPARE(c.saisieValide(), valide);
        QCOMPARE(c.invite(), QStringLiteral("Pour confirmer, tapez SUPPRIMER ci-dessous."));
    }

    void apercuEtListe()
    {
        BancPorte banc;
        ControleurSuppressionCompte c;
        c.setServices(banc.services.get());
        QCOMPARE(c.etat(), QStringLiteral("chargement"));
        QCOMPARE(banc.compte.nombre(QStringLiteral("apercu")), 1);
        banc.compte.repondre(ErreurCloud{ErreurCloud::Genre::Reseau, 0, "url_-1009", QString(), {}});
        QCOMPARE(c.etat(), QStringLiteral("erreurApercu"));
        QCOMPARE(c.erreurApercu(), QStringLiteral("Impossible de vérifier votre compte. Réessayez dans un instant."));

        c.chargerApercu();
        QCOMPARE(c.etat(), QStringLiteral("chargement"));
        banc.compte.apercu = apercu(true, 0, false);
        banc.compte.repondre();
        QCOMPARE(c.etat(), QStringLiteral("formulaire"));
        QCOMPARE(c.elements(), QStringList({"Votre compte",
                                            "Vos appels : transcripts, aides de Zivel, analyses et notes",
                                            "Ce que Zivel retient de vous et vos conversations avec lui"}));
        QVERIFY(c.noteEquipe());
        QCOMPARE(c.ligneEnregistrements(), QString());

        banc.compte.courant = QStringLiteral("lea@exemple.fr");
        banc.enregistrements = 1;
        c.chargerApercu();
        banc.compte.apercu = apercu(true, 3, true);
        banc.compte.repondre();
        QCOMPARE(c.elements(), QStringList({"Votre compte (lea@exemple.fr)",
                                            "Vos 3 appels : transcripts, aides de Zivel, analyses et notes",
                                            "Votre Pipeline : contacts, profils clients, objections et votre entreprise",
                                            "Vos process de vente",
                                            "Ce que Zivel retient de vous et vos conversations avec lui"}));
        QVERIFY(!c.noteEquipe());
        QCOMPARE(c.ligneEnregistrements(), QStringLiteral("1 enregistrement sera supprimé de ce Mac."));
        banc.enregistrements = 4;
        QCOMPARE(c.ligneEnregistrements(), QStringLiteral("4 enregistrements seront supprimés de ce Mac."));
    }

    void refus()
    {
        BancPorte banc;
        ControleurSuppressionCompte c;
        c.setServices(banc.services.get());
        banc.compte.apercu = apercu(false, 0, false);
        banc.compte.repondre();
        QCOMPARE(c.etat(), QStringLiteral("refus"));
        QCOMPARE(c.messageRefus(), QStringLiteral("Votre compte ne peut pas être supprimé pour le moment. Contactez Korvalis."));
        QVERIFY(!c.gererEquipePropose());

        c.chargerApercu();
        banc.compte.apercu.type = QStringLiteral("proprietaire_avec_membres");
        banc.compte.apercu.message = QStringLiteral("Votre équipe a encore 2 membres.");
        banc.compte.repondre();
        QCOMPARE(c.messageRefus(), QStringLiteral("Votre équipe a encore 2 membres."));
        QVERIFY(c.gererEquipePropose());
        QSignalSpy fermer(&c, &ControleurSuppressionCompte::fermer);
        c.gererEquipe();
        QCOMPARE(fermer.size(), 1);
        QCOMPARE(banc.gestionsEquipe, 1);

        // No deletion can start from a refusal, even with the word typed.
        c.setSaisie(QStringLiteral("SUPPRIMER"));
        c.supprimer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("supprimer")), 0);
    }

    void suppression()
    {
        BancPorte banc;
        ControleurSuppressionCompte c;
        c.setServices(banc.services.get());
        banc.compte.apercu = apercu(true, 1, false);
        banc.compte.repondre();
        QSignalSpy fermer(&c, &ControleurSuppressionCompte::fermer);

        c.setSaisie(QStringLiteral("SUPPRIME"));
        c.supprimer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("supprimer")), 0);

        c.setSaisie(QStringLiteral(" supprimer "));
        c.supprimer();
        c.supprimer();
        QCOMPARE(banc.compte.nombre(QStringLiteral("supprimer")), 1);
        QCOMPARE(banc.compte.appels.last().arguments, QStringList({"SUPPRIMER"}));
        QVERIFY(c.enCours());
        banc.compte.repondre(ErreurCloud{ErreurCloud::Genre::Fonction, 500, "erreur", QString(), {}});
        QVERIFY(!c.enCours());
        QCOMPARE(c.erreur(), QStringLiteral("La suppression a échoué. Réessayez dans un instant."));
        QCOMPARE(c.saisie(), QStringLiteral(" supprimer "));
        QCOMPARE(fermer.size(), 0);

        c.supprimer();
        QCOMPARE(c.erreur(), QString());
        banc.compte.repondre(ErreurCloud{ErreurCloud::Genre::Fonction, 409, "x", "Réessayez plus tard.", {}});
        QCOMPARE(c.erreur(), QStringLiteral("Réessayez plus tard."));

        c.supprimer();
        banc.compte.repondre();
        QCOMPARE(fermer.size(), 1);
        QCOMPARE(banc.toasts.nombre(), 1);
        QCOMPARE(banc.toasts.toasts().first().message,
                 QStringLiteral("Votre compte a été supprimé. Merci d'avoir essayé Korvalis."));
    }
};

QTEST_GUILESS_MAIN(TstSuppressionCompte)
#include "tst_suppressioncompte.moc"
