#include "support/EnvironnementTest.h"
#include "ui/Couleurs.h"
#include "ui/composants/CarteContactModele.h"
#include "ui/composants/LiensComposants.h"
#include "ui/composants/LigneCritereModele.h"
#include "ui/composants/LigneObjectionModele.h"

#include <QTest>

// What the objection row, the criterion row and the contact card show for
// their fields: the texts, colours and chips that their views lay out.
class TstLignes : public QObject
{
    Q_OBJECT

    QStringList m_ouverts;

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        LiensComposants &l = LiensComposants::partages();
        l.libelleFamille = [](const QString &cle) -> std::optional<QString> {
            if (cle == QLatin1String("prix"))
                return QStringLiteral("Prix");
            return std::nullopt;
        };
        l.libelleEtape = [](const QString &cle) -> std::optional<QString> {
            if (cle == QLatin1String("decouverte"))
                return QStringLiteral("Découverte");
            return std::nullopt;
        };
        l.compteConnecte = [] { return true; };
        l.compteAdministrateur = [] { return false; };
        l.ouvrirContact = [this](const QString &id) { m_ouverts << "contact " + id; };
        l.ouvrirObjection = [this](const QString &libelle, const QString &cat) { m_ouverts << libelle + "/" + cat; };
    }

    void objectionSeule()
    {
        LigneObjectionModele m;
        m.setProperty("libelle", "C'est trop cher");
        QCOMPARE(m.texteCite(), QStringLiteral("« C'est trop cher »"));
        QVERIFY(!m.avecPuces());
        QCOMPARE(m.reponseNette(), QString());
        m.setProperty("reussite", 0.8);
        QVERIFY(!m.avecReussite()); // compact rows never show it
    }

    void pucesDeLObjection_data()
    {
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<bool>("travailler");
        QTest::addColumn<QString>("famille");
        QTest::addColumn<bool>("puces");
        QTest::newRow("famille connue") << "prix" << false << "Prix" << true;
        QTest::newRow("autre") << "autre" << false << "" << false;
        QTest::newRow("vide") << "" << false << "" << false;
        QTest::newRow("blanche") << "  " << false << "" << false;
        QTest::newRow("hors catalogue") << "Prix" << false << "" << false;
        QTest::newRow("travailler seul") << "autre" << true << "" << true;
    }
    void pucesDeLObjection()
    {
        QFETCH(QString, categorie);
        QFETCH(bool, travailler);
        QFETCH(QString, famille);
        QFETCH(bool, puces);
        LigneObjectionModele m;
        m.setProperty("categorie", categorie);
        m.setProperty("travailler", travailler);
        QCOMPARE(m.famille(), famille);
        QCOMPARE(m.avecPuces(), puces);
    }

    void traitements_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<quint32>("couleur");
        QTest::addColumn<bool>("point");
        QTest::newRow("oui") << "oui" << "Bien traitée" << couleurs::vertTexte << true;
        QTest::newRow("partiel") << "partiel" << "En partie" << couleurs::ambreTexte << true;
        QTest::newRow("non") << "non" << "Pas traitée" << couleurs::rougeTexte << true;
        QTest::newRow("Oui") << "Oui" << "Repérée en direct" << couleurs::indice << false;
        QTest::newRow("vide") << "" << "Repérée en direct" << couleurs::indice << false;
    }
    void traitements()
    {
        QFETCH(QString, valeur);
        QFETCH(QString, libelle);
        QFETCH(quint32, couleur);
        QFETCH(bool, point);
        LigneObjectionModele m;
        m.setProperty("traitement", valeur);
        QVERIFY(m.avecPuces());
        QCOMPARE(m.libelleTraitement(), libelle);
        QCOMPARE(m.couleurTraitement(), couleurRvb(couleur));
        QCOMPARE(m.pointTraitement(), point);
    }

    void reussite_data()
    {
        QTest::addColumn<double>("taux");
        QTest::addColumn<double>("barre");
        QTest::addColumn<quint32>("couleur");
        QTest::addColumn<QString>("texte");
        QTest::newRow("0.65") << 0.65 << 65.0 << couleurs::vert << "65 % de réussite";
        QTest::newRow("0.645") << 0.645 << 64.5 << couleurs::ambre << "65 % de réussite";
        QTest::newRow("0.3999") << 0.3999 << 39.99 << couleurs::rouge << "40 % de réussite";
        QTest::newRow("0.125") << 0.125 << 12.5 << couleurs::rouge << "13 % de réussite";
        QTest::newRow("1.2") << 1.2 << 100.0 << couleurs::vert << "120 % de réussite";
        QTest::newRow("-0.1") << -0.1 << 0.0 << couleurs::rouge << "-10 % de réussite";
    }
    void reussite()
    {
        QFETCH(double, taux);
        QFETCH(double, barre);
        QFETCH(quint32, couleur);
        QFETCH(QString, texte);
        LigneObjectionModele m;
        m.setProperty("densite", DensiteObjet::Detaillee);
        m.setProperty("reussite", taux);
        QVERIFY(m.avecReussite());
        QVERIFY(qAbs(m.valeurBarre() - barre) < 1e-9);
        QCOMPARE(m.couleurReussite(), couleurRvb(couleur));
        QCOMPARE(m.texteReussite(), texte);
    }

    void reponseEtTravail()
    {
        LigneObjectionModele m;
        m.setProperty("reponse", " \n  \t");
        QCOMPARE(m.reponseNette(), QString());
        m.setProperty("reponse", "  Comparez au coût d'un rendez-vous perdu.\n");
        QCOMPARE(m.reponseNette(), QStringLiteral("Comparez au coût d'un rendez-vous perdu."));
        m.setProperty("libelle", "Trop cher");
        m.setProperty("categorie", "prix");
        m_ouverts.clear();
        m.ouvrirDansEcosysteme();
        QCOMPARE(m_ouverts, QStringList{"Trop cher/prix"});
    }

    void critere_data()
    {
        QTest::addColumn<int>("etat");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("densite");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<quint32>("couleur");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<qreal>("opacite");
        QTest::newRow("obtenu sans valeur") << int(EtatCritere::Obtenu) << "" << 0 << "Obtenu" << couleurs::texte2 << 2 << 1.0;
        QTest::newRow("obtenu détaillé") << int(EtatCritere::Obtenu) << "50 k€" << 1 << "50 k€" << couleurs::texte2 << 0 << 1.0;
        QTest::newRow("hors jeu") << int(EtatCritere::Hors) << "Pas encore connu" << 1 << "Pas encore connu" << couleurs::indice << 1 << 0.75;
        QTest::newRow("à obtenir") << int(EtatCritere::AObtenir) << "" << 0 << "À obtenir" << couleurs::indice << 0 << 1.0;
    }
    void critere()
    {
        QFETCH(int, etat);
        QFETCH(QString, texte);
        QFETCH(int, densite);
        QFETCH(QString, ligne);
        QFETCH(quint32, couleur);
        QFETCH(int, lignes);
        QFETCH(qreal, opacite);
        LigneCritereModele m;
        m.setProperty("etat", etat);
        m.setProperty("texteEtat", texte);
        m.setProperty("densite", densite);
        m.setProperty("question", "  Quel est votre budget ?  ");
        QCOMPARE(m.ligneEtat(), ligne);
        QCOMPARE(m.couleurEtat(), couleurRvb(couleur));
        QCOMPARE(m.lignesEtat(), lignes);
        QCOMPARE(m.opacite(), opacite);
        QCOMPARE(m.couleurNom(), couleurRvb(etat == EtatCritere::Hors ? couleurs::indice : couleurs::texte));
        QCOMPARE(m.coche(), etat == EtatCritere::Obtenu);
        // The question only while the criterion is to obtain, without its spaces.
        QCOMPARE(m.questionNette(), etat == EtatCritere::AObtenir ? QStringLiteral("Quel est votre budget ?") : QString());
    }

    void questionEtPourquoi()
    {
        LigneCritereModele m;
        m.setProperty("question", " \n ");
        QCOMPARE(m.questionNette(), QString());
        m.setProperty("pourquoi", "Sans budget, pas de projet.");
        QVERIFY(!m.avecPourquoi()); // compact: only the tooltip
        m.setProperty("densite", DensiteObjet::Detaillee);
        QVERIFY(m.avecPourquoi());
    }

    void carteSansContact()
    {
        CarteContactModele m;
        m.setProperty("avecEtape", true);
        QCOMPARE(m.nomAffiche(), QStringLiteral("Contact inconnu"));
        QCOMPARE(m.sousTitreAffiche(), QString());
        QVERIFY(!m.puceTest() && !m.puceBeta());
        QCOMPARE(m.etapePuce(), QString());
        m.setProperty("nomSecours", "Jeanne Martin");
        m.setProperty("sousTitre", "Rendez-vous supprimé");
        QCOMPARE(m.nomAffiche(), QStringLiteral("Jeanne Martin"));
        QCOMPARE(m.sousTitreAffiche(), QStringLiteral("Rendez-vous supprimé"));
        m_ouverts.clear();
        m.ouvrirFiche();
        QVERIFY(m_ouverts.isEmpty()); // nothing to open
    }

    void sousTitres_data()
    {
        QTest::addColumn<QString>("societe");
        QTest::addColumn<QString>("poste");
        QTest::addColumn<int>("densite");
        QTest::addColumn<QVariant>("donne");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("ligne") << "Acme" << "DAF" << int(DensiteContact::Ligne) << QVariant() << "Acme · DAF";
        QTest::newRow("compacte") << "Acme" << "DAF" << int(DensiteContact::Compacte) << QVariant() << "Acme · DAF";
        QTest::newRow("détaillée") << "Acme" << "DAF" << int(DensiteContact::Detaillee) << QVariant() << "DAF · Acme";
        QTest::newRow("sans société") << "" << "DAF" << int(DensiteContact::Compacte) << QVariant() << "DAF";
        QTest::newRow("rien") << "" << "" << int(DensiteContact::Compacte) << QVariant() << "";
        QTest::newRow("espaces gardés") << " " << "DAF" << int(DensiteContact::Compacte) << QVariant() << "  · DAF";
        QTest::newRow("sous-titre vide donné") << "Acme" << "DAF" << int(DensiteContact::Compacte) << QVariant(QString()) << "";
    }
    void sousTitres()
    {
        QFETCH(QString, societe);
        QFETCH(QString, poste);
        QFETCH(int, densite);
        QFETCH(QVariant, donne);
        QFETCH(QString, attendu);
        CarteContactModele m;
        m.setProperty("contact", QVariantMap{{"id", "c1"}, {"prenom", "Léa"}, {"societe", societe}, {"poste", poste}});
        m.setProperty("densite", densite);
        m.setProperty("sousTitre", donne);
        QCOMPARE(m.sousTitreAffiche(), attendu);
    }

    void nomsEtPuces()
    {
        Contact c;
        c.id = QStringLiteral("c9");
        QCOMPARE(CarteContactModele::nommerProspect(c), QStringLiteral("Prospect sans nom"));
        c.email = QStringLiteral("lea@acme.fr");
        QCOMPARE(CarteContactModele::nommerProspect(c), QStringLiteral("lea@acme.fr"));
        c.nom = QStringLiteral("Roux");
        QCOMPARE(CarteContactModele::nommerProspect(c), QStringLiteral("Roux"));

        CarteContactModele m;
        c.etape = QStringLiteral("decouverte");
        c.test = true;
        c.betaTesteur = true;
        m.setContact(c);
        QVERIFY(m.puceTest());
        QVERIFY(!m.puceBeta()); // connected, but not an administrator
        LiensComposants::partages().compteAdministrateur = [] { return true; };
        QVERIFY(m.puceBeta());
        QCOMPARE(m.etapePuce(), QString()); // not asked for
        m.setProperty("avecEtape", true);
        QCOMPARE(m.etapePuce(), QStringLiteral("decouverte"));
        QCOMPARE(m.libelleEtapePuce(), QStringLiteral("Découverte"));
        c.etape = QStringLiteral("inconnue");
        m.setContact(c);
        QCOMPARE(m.etapePuce(), QString());
        m_ouverts.clear();
        m.ouvrirFiche();
        QCOMPARE(m_ouverts, QStringList{"contact c9"});
        QCOMPARE(m.tailleAvatar(), 34.0);
        m.setProperty("densite", DensiteContact::Detaillee);
        QCOMPARE(m.tailleAvatar(), 56.0);
        QCOMPARE(m.tailleNom(), 22.0);
    }
};

QTEST_GUILESS_MAIN(TstLignes)
#include "tst_lignes.moc"
