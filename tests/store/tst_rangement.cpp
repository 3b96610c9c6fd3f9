#include "ArbreFichiers.h"
#include "store/workspaces/RangementEspaces.h"

#include <QTest>

using namespace kvtest;

namespace {

const QString horodatage = QStringLiteral("20260304-100000");

QString sauvegarde(const Racine &r)
{
    return r.sous(QStringLiteral("Espaces/Sauvegardes/avant-espaces-") + horodatage);
}

} // namespace

class TstRangement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void sansDonneesAnciennes()
    {
        Racine r;
        GestionnaireFichiers fm;
        const QString nouveau = r.sous(QStringLiteral("Espaces/u1"));
        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, nouveau, horodatage, fm);
        QCOMPARE(res, (RangementEspaces::Resultat{true, {}, std::nullopt, std::nullopt}));
        QVERIFY(QFileInfo(nouveau).isDir());
        QVERIFY(!QFileInfo::exists(r.sous(QStringLiteral("Espaces/Sauvegardes"))));
    }

    void etatSeulDeplaceEtControle()
    {
        Racine r;
        GestionnaireFichiers fm;
        ecrireFichier(r.sous(QStringLiteral("etat.json")), "{\"contacts\":[]}");
        const QString nouveau = r.sous(QStringLiteral("Espaces/u1"));
        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, nouveau, horodatage, fm);
        QCOMPARE(res, (RangementEspaces::Resultat{true, {QStringLiteral("etat.json")}, sauvegarde(r), std::nullopt}));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/etat.json")), QByteArray("{\"contacts\":[]}"));
        QVERIFY(!QFileInfo::exists(r.sous(QStringLiteral("etat.json"))));
        QCOMPARE(lireFichier(sauvegarde(r) + QStringLiteral("/etat.json")), QByteArray("{\"contacts\":[]}"));
        QCOMPARE(lireFichier(sauvegarde(r) + QStringLiteral("/enregistrements.txt")), QByteArray("\n"));
    }

    // Whatever the new folder already holds stays; the older item lands beside it.
    void fusionAvecLeNouveauDossier()
    {
        Racine r;
        GestionnaireFichiers fm;
        const QString nouveau = r.sous(QStringLiteral("Espaces/u1"));
        ecrireFichier(r.sous(QStringLiteral("etat.json")), "ancien");
        ecrireFichier(r.sous(QStringLiteral("cloud/compte.json")), "compte ancien");
        ecrireFichier(r.sous(QStringLiteral("cloud/synchro.json")), "synchro ancienne");
        ecrireFichier(r.sous(QStringLiteral("Ressources/guide")), "sans extension");
        ecrireFichier(nouveau + QStringLiteral("/etat.json"), "nouveau");
        ecrireFichier(nouveau + QStringLiteral("/cloud/compte.json"), "compte nouveau");
        ecrireFichier(nouveau + QStringLiteral("/Ressources/guide"), "guide nouveau");

        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, nouveau, horodatage, fm);
        QVERIFY(res.ok);
        QCOMPARE(res.ranges, (QStringList{"etat.json", "cloud", "Ressources"}));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/etat.json")), QByteArray("nouveau"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/etat-avant-espaces-20260304-100000.json")), QByteArray("ancien"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/cloud/compte.json")), QByteArray("compte nouveau"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/cloud/compte-avant-espaces-20260304-100000.json")),
                 QByteArray("compte ancien"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/cloud/synchro.json")), QByteArray("synchro ancienne"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/Ressources/guide-avant-espaces-20260304-100000")),
                 QByteArray("sans extension"));
        // The emptied older folders are gone; the backup kept the whole cloud folder.
        QVERIFY(!QFileInfo::exists(r.sous(QStringLiteral("cloud"))));
        QVERIFY(!QFileInfo::exists(r.sous(QStringLiteral("Ressources"))));
        QCOMPARE(lireFichier(sauvegarde(r) + QStringLiteral("/cloud/compte.json")), QByteArray("compte ancien"));
    }

    void inventaireDesEnregistrements()
    {
        Racine r;
        FichiersEnPanne fm;
        fm.taillesIllisibles.insert(QStringLiteral("illisible.mp4"));
        const QString nouveau = r.sous(QStringLiteral("Espaces/u1"));
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/ap_1.mp4")), "12345");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/2025/03/ap_2.mp4")), "123");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/.cache/ap_3.mp4")), "1");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/illisible.mp4")), "1234");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/ap_4.partiel.mp4")), "en cours");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/ap_5.MP4")), "x");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/notes.txt")), "x");
        ecrireFichier(nouveau + QStringLiteral("/Enregistrements/ap_9.mp4"), "deja");

        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, nouveau, horodatage, fm);
        QVERIFY(res.ok);
        QCOMPARE(res.ranges, QStringList{"Enregistrements"});
        QCOMPARE(QString::fromUtf8(lireFichier(sauvegarde(r) + QStringLiteral("/enregistrements.txt"))),
                 QStringLiteral("/.cache/ap_3.mp4\t1\n/2025/03/ap_2.mp4\t3\n/ap_1.mp4\t5\n/illisible.mp4\t0\n"));
        // A recording still being written moves with its folder.
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/Enregistrements/ap_4.partiel.mp4")), QByteArray("en cours"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/Enregistrements/2025/03/ap_2.mp4")), QByteArray("123"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/Enregistrements/ap_9.mp4")), QByteArray("deja"));
        QVERIFY(!QFileInfo::exists(r.sous(QStringLiteral("Enregistrements"))));
    }

    // A failed move or a control that finds damage puts every item back.
    void controleEnEchecDefaitTout_data()
    {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<bool>("abime");
        QTest::newRow("déplacement refusé à mi-chemin") << QStringLiteral("Enregistrements") << false;
        QTest::newRow("état abîmé en route") << QStringLiteral("etat.json") << true;
    }
    void controleEnEchecDefaitTout()
    {
        QFETCH(QString, panne);
        QFETCH(bool, abime);
        Racine r;
        FichiersEnPanne fm;
        (abime ? fm.abimesEnRoute : fm.deplacementsRefuses).insert(panne);
        const QString nouveau = r.sous(QStringLiteral("Espaces/u1"));
        ecrireFichier(r.sous(QStringLiteral("etat.json")), "etat ancien");
        ecrireFichier(r.sous(QStringLiteral("cloud/compte.json")), "compte ancien");
        ecrireFichier(r.sous(QStringLiteral("Enregistrements/ap_1.mp4")), "son");
        ecrireFichier(r.sous(QStringLiteral("Ressources/doc.pdf")), "pdf");
        ecrireFichier(nouveau + QStringLiteral("/cloud/file-qualite.json"), "file");

        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, nouveau, horodatage, fm);
        QCOMPARE(res, (RangementEspaces::Resultat{false, {}, sauvegarde(r),
                                                  QStringLiteral("Contrôle du rangement en échec : les données sont restées à leur place.")}));
        if (!abime)
            QCOMPARE(lireFichier(r.sous(QStringLiteral("etat.json"))), QByteArray("etat ancien"));
        QCOMPARE(lireFichier(r.sous(QStringLiteral("cloud/compte.json"))), QByteArray("compte ancien"));
        QCOMPARE(lireFichier(r.sous(QStringLiteral("Enregistrements/ap_1.mp4"))), QByteArray("son"));
        QCOMPARE(lireFichier(r.sous(QStringLiteral("Ressources/doc.pdf"))), QByteArray("pdf"));
        QVERIFY(!QFileInfo::exists(nouveau + QStringLiteral("/etat.json")));
        QVERIFY(!QFileInfo::exists(nouveau + QStringLiteral("/cloud/compte.json")));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/cloud/file-qualite.json")), QByteArray("file"));
        // The backup keeps the untouched copy.
        QCOMPARE(lireFichier(sauvegarde(r) + QStringLiteral("/etat.json")), QByteArray("etat ancien"));
        QCOMPARE(lireFichier(sauvegarde(r) + QStringLiteral("/enregistrements.txt")), QByteArray("/ap_1.mp4\t3\n"));
    }

    void sauvegardeDejaFaiteDansLaSeconde()
    {
        Racine r;
        GestionnaireFichiers fm;
        ecrireFichier(r.sous(QStringLiteral("cloud/compte.json")), "compte");
        ecrireFichier(sauvegarde(r) + QStringLiteral("/cloud/compte.json"), "copie précédente");
        const QString nouveau = r.sous(QStringLiteral("Espaces/u1"));
        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, nouveau, horodatage, fm);
        QVERIFY(res.ok);
        QCOMPARE(res.ranges, QStringList{"cloud"});
        QCOMPARE(lireFichier(sauvegarde(r) + QStringLiteral("/cloud/compte.json")), QByteArray("copie précédente"));
        QCOMPARE(lireFichier(nouveau + QStringLiteral("/cloud/compte.json")), QByteArray("compte"));
    }

    // Nothing moves when the run cannot start; the message says why.
    void echecsAvantLeDeplacement_data()
    {
        QTest::addColumn<QString>("fichierGenant");
        QTest::addColumn<QString>("nouveau");
        QTest::addColumn<QString>("debutMessage");
        QTest::newRow("dossier de l'espace") << QStringLiteral("Espaces") << QStringLiteral("Espaces/u1")
                                             << QStringLiteral("Dossier de l'espace impossible à créer : ");
        QTest::newRow("dossier de sauvegarde") << QStringLiteral("Espaces/Sauvegardes") << QStringLiteral("Espaces/u1")
                                               << QStringLiteral("Sauvegarde impossible : ");
        QTest::newRow("dossier hors de la racine") << QString() << QStringLiteral("../dehors")
                                                   << QStringLiteral("Dossier de l'espace impossible à créer : ");
        QTest::newRow("la racine elle-même") << QString() << QStringLiteral(".")
                                             << QStringLiteral("Dossier de l'espace impossible à créer : ");
    }
    void echecsAvantLeDeplacement()
    {
        QFETCH(QString, fichierGenant);
        QFETCH(QString, nouveau);
        QFETCH(QString, debutMessage);
        Racine r;
        GestionnaireFichiers fm;
        if (!fichierGenant.isEmpty())
            ecrireFichier(r.sous(fichierGenant), "un fichier");
        ecrireFichier(r.sous(QStringLiteral("etat.json")), "etat");
        const QStringList avant = r.toutLArbre();
        const RangementEspaces::Resultat res = RangementEspaces::ranger(r.racine, r.sous(nouveau), horodatage, fm);
        QVERIFY(!res.ok);
        QVERIFY(res.ranges.isEmpty());
        QVERIFY(!res.sauvegarde);
        QVERIFY2(res.message && res.message->startsWith(debutMessage), qPrintable(res.message.value_or(QString())));
        QVERIFY(res.message->size() > debutMessage.size());
        QCOMPARE(lireFichier(r.sous(QStringLiteral("etat.json"))), QByteArray("etat"));
        QVERIFY(r.rienHorsRacine());
        if (fichierGenant.isEmpty())
            QCOMPARE(r.toutLArbre(), avant);
    }

    void retraitMetDeCoteEtatEtCloud()
    {
        Racine r;
        GestionnaireFichiers fm;
        const QString espace = r.sous(QStringLiteral("Espaces/u1"));
        ecrireFichier(espace + QStringLiteral("/etat.json"), "etat 1");
        ecrireFichier(espace + QStringLiteral("/cloud/compte.json"), "compte 1");
        ecrireFichier(espace + QStringLiteral("/Enregistrements/ap_1.mp4"), "son");
        const QString base = r.sous(QStringLiteral("Espaces/Sauvegardes/retrait-u1-") + horodatage);

        QCOMPARE(RangementEspaces::retirer(espace, r.racine, QStringLiteral("u1"), horodatage, fm), std::optional<QString>(base));
        QCOMPARE(lireFichier(base + QStringLiteral("/etat.json")), QByteArray("etat 1"));
        QCOMPARE(lireFichier(base + QStringLiteral("/cloud/compte.json")), QByteArray("compte 1"));
        QCOMPARE(lireFichier(espace + QStringLiteral("/Enregistrements/ap_1.mp4")), QByteArray("son"));
        QVERIFY(!QFileInfo::exists(espace + QStringLiteral("/etat.json")));

        // Set aside again within the same second: a name of its own.
        ecrireFichier(espace + QStringLiteral("/etat.json"), "etat 2");
        QCOMPARE(RangementEspaces::retirer(espace, r.racine, QStringLiteral("u1"), horodatage, fm),
                 std::optional<QString>(base + QStringLiteral("-2")));
        QCOMPARE(lireFichier(base + QStringLiteral("-2/etat.json")), QByteArray("etat 2"));
        QCOMPARE(lireFichier(base + QStringLiteral("/etat.json")), QByteArray("etat 1"));

        // An account id that is not a plain folder name is never used as one.
        ecrireFichier(espace + QStringLiteral("/etat.json"), "etat 3");
        QCOMPARE(RangementEspaces::retirer(espace, r.racine, QStringLiteral("../../dehors"), horodatage, fm),
                 std::optional<QString>(r.sous(QStringLiteral("Espaces/Sauvegardes/retrait-c-2e1094eece47422ea465f64c-") + horodatage)));
        QVERIFY(r.rienHorsRacine());
    }

    void retraitSansRienAMettreDeCote_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<bool>("avecEtat");
        QTest::newRow("ni état ni cloud") << QStringLiteral("Espaces/u1") << false;
        QTest::newRow("dossier hors de la racine") << QStringLiteral("../dehors") << true;
    }
    void retraitSansRienAMettreDeCote()
    {
        QFETCH(QString, dossier);
        QFETCH(bool, avecEtat);
        Racine r;
        GestionnaireFichiers fm;
        const QString espace = QDir::cleanPath(r.sous(dossier));
        ecrireFichier(espace + QStringLiteral("/Ressources/doc.pdf"), "pdf");
        if (avecEtat)
            ecrireFichier(espace + QStringLiteral("/etat.json"), "etat");
        const QStringList avant = r.toutLArbre();
        QCOMPARE(RangementEspaces::retirer(espace, r.racine, QStringLiteral("u1"), horodatage, fm), std::nullopt);
        QCOMPARE(r.toutLArbre(), avant);
    }
};

QTEST_GUILESS_MAIN(TstRangement)
#include "tst_rangement.moc"
