#include "support/PlanificateurManuel.h"
#include "support/EnvironnementTest.h"
#include "ui/CorpsBouton.h"
#include "ui/CorpsSecondaires.h"
#include "ui/CorpsVerre.h"
#include "ui/EtatBoutonGeneration.h"
#include "ui/PeintureVerre.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// The looks the button bodies derive from their options and state, and the
// states of the generate button.
class TstCorps : public QObject
{
    Q_OBJECT

    template <typename T>
    static void etat(T &c, bool actif, bool survol, bool appuye = false, bool reduire = false)
    {
        c.setProperty("actif", actif);
        c.setProperty("survol", survol);
        c.setProperty("appuye", appuye);
        c.setProperty("reduire", reduire);
    }
    static QColor transparent() { return QColor(0, 0, 0, 0); }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void boutonTailles_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<bool>("capsule");
        QTest::addColumn<qreal>("hauteur");
        QTest::addColumn<bool>("formeCapsule");
        QTest::newRow("petit") << int(TailleBouton::Petit) << false << 30.0 << false;
        QTest::newRow("normal-capsule") << int(TailleBouton::Normal) << true << 36.0 << true;
        QTest::newRow("cta") << int(TailleBouton::Cta) << false << 40.0 << true;
        QTest::newRow("grand") << int(TailleBouton::Grand) << false << 44.0 << true;
    }
    void boutonTailles()
    {
        QFETCH(int, taille);
        QFETCH(bool, capsule);
        QFETCH(qreal, hauteur);
        QFETCH(bool, formeCapsule);
        CorpsBouton c;
        c.setProperty("taille", taille);
        c.setProperty("capsule", capsule);
        QCOMPARE(c.hauteur(), hauteur);
        QCOMPARE(c.formeCapsule(), formeCapsule);
        QVERIFY(c.margeCote() > 0);
        c.setProperty("carre", true);
        QCOMPARE(c.margeCote(), 0.0);
    }

    void boutonCouleurs()
    {
        CorpsBouton c;
        c.setProperty("variante", int(VarianteBouton::Principal));
        c.setProperty("halo", true);
        etat(c, false, true);
        // Disabled: plain colours under the pointer, no shadow, no glow, half opacity.
        QCOMPARE(c.couleurFond(), QColor(0x0044FF));
        QCOMPARE(c.couleurOmbreContact(), transparent());
        QCOMPARE(c.couleurHalo(), transparent());
        QCOMPARE(c.opacite(), 0.5);
        etat(c, true, true, true);
        QCOMPARE(c.couleurFond(), QColor(0x0036CC));
        QCOMPARE(c.opacite(), 0.88);
        QCOMPARE(c.decalageY(), 0.5);
        QVERIFY(qAbs(c.couleurHalo().alphaF() - 0.3) < 0.005);
        QCOMPARE(c.poidsPolice(), int(QFont::DemiBold));

        c.setProperty("variante", int(VarianteBouton::Fantome));
        etat(c, true, false);
        QCOMPARE(c.couleurFond(), transparent());
        QCOMPARE(c.couleurTexte(), QColor(0x454B57));
        etat(c, true, true);
        QCOMPARE(c.couleurFond().rgb() & 0xFFFFFF, 0x0A0B0Fu);
        QVERIFY(qAbs(c.couleurFond().alphaF() - 0.04) < 0.005);
        QCOMPARE(c.couleurTexte(), QColor(0x0A0B0F));

        c.setProperty("variante", int(VarianteBouton::Neutre));
        etat(c, true, false);
        QCOMPARE(c.couleurFond(), QColor(Qt::white));
        QCOMPARE(c.couleurBord(), QColor(0xD9DEE7));
        etat(c, true, true);
        QCOMPARE(c.couleurFond(), QColor(0xF7F8FB));
        QCOMPARE(c.couleurBord(), QColor(0xC4CBD7));

        CorpsLigne ligne;
        etat(ligne, false, true);
        QCOMPARE(ligne.couleurFond(), QColor(0xF8F9FC)); // a disabled row still lights up
        etat(ligne, true, true, true);
        QCOMPARE(ligne.couleurFond(), QColor(0xF7F8FB)); // pressed wins
    }

    void verre()
    {
        CorpsVerre c;
        c.setProperty("petit", true);
        c.setProperty("grand", true);
        QCOMPARE(c.hauteur(), 44.0); // large wins over small
        QCOMPARE(c.margeCote(), 22.0);
        QCOMPARE(c.taillePolice(), 14.5);
        c.setProperty("grand", false);
        c.setProperty("rond", true);
        QCOMPARE(c.hauteur(), 30.0);
        QCOMPARE(c.margeCote(), 0.0);

        c.setProperty("genre", int(GenreVerre::Bleu));
        etat(c, false, true);
        QCOMPARE(c.couleurOmbre(), transparent());
        QCOMPARE(c.decalageY(), 0.0);
        QCOMPARE(c.opacite(), 0.5);
        etat(c, true, true);
        QCOMPARE(c.rayonOmbre(), 7.0);
        QCOMPARE(c.decalageOmbre(), 4.0);
        QCOMPARE(c.decalageY(), -1.0);
        c.setProperty("enCours", true);
        QVERIFY(qAbs(c.couleurOmbre().alphaF() - 0.22) < 0.005);
        etat(c, true, true, true, true);
        QCOMPARE(c.echelle(), 1.0); // reduced motion: no press scale, no lift
        QCOMPARE(c.decalageY(), 0.0);
        QCOMPARE(c.dureeSurvol(), 0);

        c.setProperty("genre", int(GenreVerre::Neutre));
        etat(c, true, false);
        QCOMPARE(c.couleurBord(), QColor(0xD6E1FF));
        etat(c, true, true);
        QCOMPARE(c.couleurBord(), QColor(0xC9D6FF));
        QCOMPARE(c.couleurTexte(), QColor(0x0A0B0F));

        // The shimmer sweeps from 1.1 widths left of centre to 1.1 right in 1.8 s.
        QVERIFY(qAbs(PeintureVerre::positionReflet(0) + 1.1) < 1e-9);
        QVERIFY(qAbs(PeintureVerre::positionReflet(0.9) - 0.0) < 1e-9);
        QVERIFY(qAbs(PeintureVerre::positionReflet(1.8) + 1.1) < 1e-9);
        QVERIFY(PeintureVerre::positionReflet(1.79) > 1.09);
        QCOMPARE(PeintureVerre::couleursBase(int(GenreVerre::Bleu), true).first(), QColor(0xC6F0FF));
        QCOMPARE(PeintureVerre::couleursBase(int(GenreVerre::Vert), true).first(), QColor(0xC2F7DF));
    }

    void secondaires()
    {
        CorpsDiscret discret;
        etat(discret, true, false);
        QCOMPARE(discret.couleurFond(), transparent());
        etat(discret, true, true);
        QCOMPARE(discret.couleurFond(), QColor(0xEEF0F5));
        etat(discret, false, true, true);
        QCOMPARE(discret.opacite(), 0.45);
        QCOMPARE(discret.couleurTexte(), QColor(0x454B57));

        CorpsIcone icone;
        icone.setProperty("taille", 36.0);
        QCOMPARE(icone.tailleIcone(), 14.0);
        icone.setProperty("taille", 35.5);
        QCOMPARE(icone.tailleIcone(), 12.5);

        CorpsLien lien;
        etat(lien, true, true, false, true);
        QCOMPARE(lien.decalageFleche(), 0.0);
        QCOMPARE(lien.couleurTexte(), QColor(0x0036CC));
        etat(lien, true, true);
        QCOMPARE(lien.decalageFleche(), 3.0);
        etat(lien, true, true, true);
        QCOMPARE(lien.opacite(), 0.7);

        CorpsRouge rouge;
        rouge.setProperty("petit", true);
        QCOMPARE(rouge.hauteur(), 30.0);
        QCOMPARE(rouge.margeCote(), 13.0);
        etat(rouge, true, true);
        QCOMPARE(rouge.couleurFond(), QColor(0xD93F3F));
        QCOMPARE(rouge.couleurTexte(), QColor(Qt::white));

        CorpsEnvoiVerre envoi;
        etat(envoi, true, true, true);
        QCOMPARE(envoi.couleurOmbre1(), transparent()); // not lit: no coloured shadow
        QCOMPARE(envoi.echelle(), 0.96);                // but it still shrinks while pressed
        QCOMPARE(envoi.decalageY(), 0.0);
        envoi.setProperty("allume", true);
        etat(envoi, true, true);
        QCOMPARE(envoi.rayonOmbre1(), 10.0);
        QCOMPARE(envoi.echelle(), 1.03);
        QCOMPARE(envoi.decalageY(), -1.0);
        etat(envoi, true, true, false, true);
        QCOMPARE(envoi.rayonOmbre1(), 10.0);
        QCOMPARE(envoi.echelle(), 1.0);
        QCOMPARE(envoi.decalageY(), 0.0);
    }

    void generation()
    {
        PlanificateurManuel horloge;
        EtatBoutonGeneration e;
        e.definirPlanificateur(horloge);
        QSignalSpy declenche(&e, &EtatBoutonGeneration::declenche);
        QSignalSpy succes(&e, &EtatBoutonGeneration::succes);
        QVERIFY(e.cliquer());
        e.setEnCours(true);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::EnCours));
        QVERIFY(!e.cliquer()); // running: a click does nothing
        e.setEnCours(false);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::Fait));
        QVERIFY(!e.cliquer());
        QCOMPARE(declenche.size(), 1);
        QCOMPARE(succes.size(), 1);
        horloge.avancer(2199ms);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::Fait));
        horloge.avancer(1ms);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::Repos));

        // A failed run goes straight back to rest.
        bool reussi = false;
        e.definirReussi([&] { return reussi; });
        e.setEnCours(true);
        e.setEnCours(false);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::Repos));
        QCOMPARE(succes.size(), 1);

        // Two successes 1 s apart: the first one's end clears the second early.
        reussi = true;
        e.setEnCours(true);
        e.setEnCours(false);
        horloge.avancer(1s);
        e.setEnCours(true);
        e.setEnCours(false);
        horloge.avancer(1200ms);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::Repos));

        // A frozen state wins; only the fall of the running flag plays anything.
        e.setEtatFige(int(EtatGeneration::Fait));
        e.setEnCours(true);
        QCOMPARE(e.etatAffiche(), int(EtatGeneration::Fait));
        e.setEnCours(false);
        QCOMPARE(succes.size(), 3);
        QCOMPARE(e.apparition(false), 2);
        QCOMPARE(e.apparition(true), 1);
        e.setProperty("reduire", true);
        QCOMPARE(e.apparition(true), 2);
        e.setEtatFige(int(EtatGeneration::Aucun));
        QCOMPARE(e.apparition(true), 0);
    }
};

QTEST_MAIN(TstCorps)
#include "tst_corps.moc"
