#include "support/EnvironnementTest.h"
#include "ui/composants/Composants.h"
#include "ui/composants/FenetrePrincipale.h"
#include "ui/composants/GrilleAdaptative.h"
#include "ui/composants/PaletteSouffleur.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(std::optional<qreal>)

// The sizing of sheets from the window, the adaptive grid, the columns that
// fit a table, the small rules of the form controls and the prompter palettes.
class TstMiseEnPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void feuilles_data()
    {
        QTest::addColumn<QSizeF>("fenetre");
        QTest::addColumn<QSizeF>("voulue");
        QTest::addColumn<std::optional<qreal>>("apercu");
        QTest::addColumn<QSizeF>("obtenue");
        QTest::addColumn<qreal>("hauteurMax");
        QTest::newRow("avant tout signalement") << QSizeF(1280, 820) << QSizeF(820, 640) << std::optional<qreal>()
                                                << QSizeF(820, 640) << 772.0;
        QTest::newRow("fenêtre moyenne") << QSizeF(1000, 600) << QSizeF(820, 640) << std::optional<qreal>()
                                         << QSizeF(820, 552) << 552.0;
        QTest::newRow("les minimums l'emportent") << QSizeF(500, 400) << QSizeF(820, 640) << std::optional<qreal>()
                                                  << QSizeF(480, 420) << 420.0;
        QTest::newRow("plus petite que le minimum") << QSizeF(500, 400) << QSizeF(300, 200) << std::optional<qreal>()
                                                    << QSizeF(300, 200) << 420.0;
        QTest::newRow("aperçu fixe") << QSizeF(500, 400) << QSizeF(820, 640) << std::optional<qreal>(500)
                                     << QSizeF(820, 500) << 420.0;
    }
    void feuilles()
    {
        QFETCH(QSizeF, fenetre);
        QFETCH(QSizeF, voulue);
        QFETCH(std::optional<qreal>, apercu);
        QFETCH(QSizeF, obtenue);
        QFETCH(qreal, hauteurMax);
        QCOMPARE(FenetrePrincipale::tailleFeuille(voulue.width(), voulue.height(), apercu, fenetre), obtenue);
        QCOMPARE(FenetrePrincipale::hauteurMaxFeuille(fenetre), hauteurMax);
        QCOMPARE(FenetrePrincipale::largeurFeuille(voulue.width(), fenetre), apercu ? std::min(voulue.width(), std::max(fenetre.width() - 48, 480.0)) : obtenue.width());
    }

    void signalementsDeTaille()
    {
        FenetrePrincipale f;
        QCOMPARE(f.taille(), QSizeF(1280, 820));
        QSignalSpy publie(&f, &FenetrePrincipale::tailleChange);
        f.signalerTaille(1283, 829);
        QCOMPARE(f.taille(), QSizeF(1280, 820));
        QCOMPARE(publie.count(), 0); // rounded, it is the size already held
        f.signalerTaille(1299, 839);
        QCOMPARE(publie.count(), 0);
        f.signalerTaille(0, 700);
        f.signalerTaille(900, -1);
        QCOMPARE(f.taille(), QSizeF(1280, 820));
        f.signalerTaille(1019, 619);
        QCOMPARE(f.taille(), QSizeF(1000, 600));
        QCOMPARE(publie.count(), 1);
        QCOMPARE(f.feuille(820, 640), QSizeF(820, 552));
        QCOMPARE(f.feuille(820, 640, 500), QSizeF(820, 500));
    }

    void colonnesDeLaGrille_data()
    {
        QTest::addColumn<int>("tuiles");
        QTest::addColumn<qreal>("largeur");
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<qreal>("largeurTuile");
        QTest::newRow("3 tuiles") << 3 << 640.0 << 3 << (640.0 - 24) / 3;
        QTest::newRow("7 tuiles : 3 + 3 + 1") << 7 << 640.0 << 3 << (640.0 - 24) / 3;
        QTest::newRow("4 tuiles : 2 rangées de 2") << 4 << 640.0 << 2 << 314.0;
        QTest::newRow("5 tuiles qui tiennent par 4 : 3 + 2") << 5 << 900.0 << 3 << (900.0 - 24) / 3;
        QTest::newRow("2 tuiles où 5 tiendraient") << 2 << 1100.0 << 2 << (1100.0 - 12) / 2;
        QTest::newRow("aucune tuile") << 0 << 640.0 << 1 << 640.0;
        QTest::newRow("largeur nulle") << 3 << 0.0 << 1 << 0.0;
        QTest::newRow("trop étroit pour une tuile") << 3 << 100.0 << 1 << 100.0;
    }
    void colonnesDeLaGrille()
    {
        QFETCH(int, tuiles);
        QFETCH(qreal, largeur);
        QFETCH(int, colonnes);
        QFETCH(qreal, largeurTuile);
        const int c = GrilleAdaptative::colonnes(tuiles, largeur, 200, 12);
        QCOMPARE(c, colonnes);
        QCOMPARE(GrilleAdaptative::largeurTuile(largeur, 12, c), largeurTuile);
    }

    void placementDeLaGrille()
    {
        // 7 tiles of growing heights on 3 columns: each row as tall as its
        // tallest tile, rows 12 apart.
        qreal total = -1;
        const QList<QRectF> r = GrilleAdaptative::placer(7, 640, 200, 12, [](int i, qreal) { return 10.0 * (i + 1); },
                                                         &total);
        QCOMPARE(r.size(), 7);
        const qreal w = (640.0 - 24) / 3;
        QCOMPARE(r[0], QRectF(0, 0, w, 30));
        QCOMPARE(r[2], QRectF(2 * (w + 12), 0, w, 30));
        QCOMPARE(r[3], QRectF(0, 42, w, 60));
        QCOMPARE(r[6], QRectF(0, 42 + 60 + 12, w, 70));
        QCOMPARE(total, 30 + 12 + 60 + 12 + 70.0);
        GrilleAdaptative::placer(0, 640, 200, 12, [](int, qreal) { return 1.0; }, &total);
        QCOMPARE(total, 0.0);
        // An unbounded width does not fail: one row.
        QCOMPARE(GrilleAdaptative::colonnes(4, std::numeric_limits<qreal>::infinity(), 200, 12), 4);
        QCOMPARE(GrilleAdaptative::colonnes(4, std::numeric_limits<qreal>::quiet_NaN(), 200, 12), 1);
    }

    void colonnesQuiTiennent_data()
    {
        QTest::addColumn<qreal>("disponible");
        QTest::addColumn<QStringList>("libelles");
        QTest::newRow("les deux tiennent") << 1000.0 << QStringList{"A", "B"};
        QTest::newRow("B seule") << 800.0 << QStringList{"B"};
        QTest::newRow("aucune") << 500.0 << QStringList{};
    }
    void colonnesQuiTiennent()
    {
        QFETCH(qreal, disponible);
        QFETCH(QStringList, libelles);
        QCOMPARE(libellesQuiTiennent({{"A", 100}, {"B", 120}}, disponible, 300, 330), libelles);
    }

    void titreDuMenu()
    {
        const QVariantList options{QVariantMap{{"valeur", "a"}, {"titre", "Alpha"}},
                                   QVariantMap{{"valeur", "b"}, {"titre", "Bêta"}},
                                   QVariantMap{{"valeur", "b"}, {"titre", "Bêta bis"}}};
        QCOMPARE(Composants::titreMenu(options, "b"), QStringLiteral("Bêta"));
        QCOMPARE(Composants::titreMenu(options, "z"), QStringLiteral("Choisir"));
        QCOMPARE(Composants::titreMenu({}, "a"), QStringLiteral("Choisir"));
        // Numbers from JavaScript match integers from C++, never texts.
        const QVariantList chiffres{QVariantMap{{"valeur", 2.0}, {"titre", "Deux"}}};
        QCOMPARE(Composants::titreMenu(chiffres, 2), QStringLiteral("Deux"));
        QCOMPARE(Composants::titreMenu(chiffres, "2"), QStringLiteral("Choisir"));
    }

    void reglesDesControles()
    {
        using C = Composants;
        QCOMPARE(C::dispositionOnglets(400, 300, 400), int(C::Large));
        QCOMPARE(C::dispositionOnglets(401, 300, 400), int(C::Serree));
        QCOMPARE(C::dispositionOnglets(500, 401, 400), int(C::Defilante));
        const QVariantMap compteurs{{"a", 0}, {"b", -2}, {"c", 1}, {"d", 12345}};
        QCOMPARE(C::compteOnglet(compteurs, "a"), 0);
        QCOMPARE(C::compteOnglet(compteurs, "b"), 0);
        QCOMPARE(C::compteOnglet(compteurs, "c"), 1);
        QCOMPARE(C::compteOnglet(compteurs, "d"), 12345);
        QCOMPARE(C::compteOnglet(compteurs, "x"), 0);
        QCOMPARE(C::texteMesure("ligne\n", "P"), QStringLiteral("ligne\n\n "));
        QCOMPARE(C::texteMesure("", "Votre texte"), QStringLiteral("Votre texte"));
        QCOMPARE(C::texteMesure("", ""), QStringLiteral(" "));
        QCOMPARE(C::hauteurMaxZone(90, -1), 480.0);
        QCOMPARE(C::hauteurMaxZone(90, 60), 90.0);
        QCOMPARE(C::texteSousChamp("Aide", ""), QStringLiteral("Aide"));
        QCOMPARE(C::texteSousChamp("Aide", "Erreur"), QStringLiteral("Erreur"));
        QCOMPARE(C::etatEtape(0, 0), int(C::Actuelle));
        QCOMPARE(C::etatEtape(0, 3), int(C::Faite));
        QCOMPARE(C::etatEtape(2, 3), int(C::Faite));
        QCOMPARE(C::etatEtape(0, -1), int(C::AVenir));
    }

    void entreesDeListe()
    {
        using C = Composants;
        const QStringList abc{"A", "B", "C"};
        QCOMPARE(C::retirerEntree(abc, 1), (QStringList{"A", "C"}));
        QCOMPARE(C::retirerEntree(abc, 3), abc);
        QCOMPARE(C::ecrireEntree(abc, 3, "D"), abc); // a row removed meanwhile
        QCOMPARE(C::lireEntree(abc, 3), QString());
        QCOMPARE(C::ecrireEntree(abc, 2, "Z"), (QStringList{"A", "B", "Z"}));
        QCOMPARE(C::ajouterEntree(C::ajouterEntree({})), (QStringList{"", ""}));
    }

    void palettes()
    {
        const PaletteSouffleur &jour = PaletteSouffleur::jour();
        const PaletteSouffleur &nuit = PaletteSouffleur::nuit();
        QVERIFY(jour.clair && !nuit.clair);
        QCOMPARE(&PaletteSouffleur::pour(true), &jour);
        // The numbered badge swaps its colours.
        QCOMPARE(jour.numeroFond, QColor(0x00, 0x44, 0xFF));
        QCOMPARE(jour.numeroTexte, QColor(Qt::white));
        QCOMPARE(nuit.numeroFond, jour.numeroTexte);
        QCOMPARE(nuit.numeroTexte, jour.numeroFond);
        QCOMPARE(nuit.ambre, nuit.ambreTexte);
        QVERIFY(jour.ambre != jour.ambreTexte);
        QCOMPARE(jour.bleu, nuit.bleu);
        QCOMPARE(jour.sousPilule.alpha(), 0);
        QCOMPARE(nuit.filetPilule.rgb(), QColor(Qt::white).rgb());
        QVERIFY(qAbs(nuit.filetPilule.alphaF() - 0.09) < 0.005);
        QCOMPARE(nuit.materiau, Materiau::FenetreHUD);
        QVERIFY(jour != nuit);
        QVERIFY(jour == PaletteSouffleur::jour());
    }
};

QTEST_GUILESS_MAIN(TstMiseEnPage)
#include "tst_miseenpage.moc"
