#include "support/EnvironnementTest.h"
#include "ui/Avatars.h"
#include "ui/CheminSvg.h"
#include "ui/CadrePage.h"
#include "ui/CocheVerre.h"
#include "ui/ControleurChoixListe.h"
#include "ui/EnTeteCarteLayout.h"
#include "texts/Formateurs.h"
#include "ui/Icone.h"
#include "texts/LangueInterface.h"
#include "ui/OmbrePortee.h"
#include "ui/PeintureDrapeau.h"
#include "ui/Puces.h"
#include "ui/Scores.h"
#include "ui/Theme.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

// The derived values behind the score, chip, avatar, page, card and picker
// views, and the shapes they paint.
class TstModeles : public QObject
{
    Q_OBJECT

    static QVariantMap option(const char *id, const char *titre)
    {
        return {{"id", QString::fromUtf8(id)}, {"titre", QString::fromUtf8(titre)}, {"detail", QString()}};
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void cleanup() { LangueInterface::definir({}); }

    void scores_data()
    {
        QTest::addColumn<QVariant>("score");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QColor>("couleurTexte");
        QTest::addColumn<QColor>("disque");
        QTest::addColumn<qreal>("fraction");
        QTest::newRow("75") << QVariant(75) << "75" << QColor(0x0A7A54) << QColor(0xE9F7F0) << 0.75;
        QTest::newRow("74") << QVariant(74) << "74" << QColor(0x8F5A00) << QColor(0xFFF6E5) << 0.74;
        QTest::newRow("55") << QVariant(55) << "55" << QColor(0x8F5A00) << QColor(0xFFF6E5) << 0.55;
        QTest::newRow("54") << QVariant(54) << "54" << QColor(0xB23131) << QColor(0xFDEFEF) << 0.54;
        QTest::newRow("absent") << QVariant() << "…" << QColor(0x454B57) << QColor(0xF7F8FB) << 0.0;
        QTest::newRow("negatif") << QVariant(-5) << "-5" << QColor(0xB23131) << QColor(0xFDEFEF) << 0.0;
        QTest::newRow("130") << QVariant(130) << "130" << QColor(0x0A7A54) << QColor(0xE9F7F0) << 1.0;
    }
    void scores()
    {
        QFETCH(QVariant, score);
        QFETCH(QString, texte);
        QFETCH(QColor, couleurTexte);
        QFETCH(QColor, disque);
        QFETCH(qreal, fraction);
        ModeleScore m;
        m.setScore(score);
        QCOMPARE(m.texte(), texte);
        QCOMPARE(m.couleurTexte(), couleurTexte);
        QCOMPARE(m.couleurDisque(), disque);
        QCOMPARE(m.fraction(), fraction);
        QCOMPARE(m.couleurContour().alpha() == 0, !score.isValid());
    }

    void anneau()
    {
        ModeleScore m;
        m.setProperty("taille", 40.0);
        QCOMPARE(m.epaisseurAnneau(), 4.0); // 3.4 raised to the minimum
        m.setProperty("taille", 100.0);
        QCOMPARE(m.epaisseurAnneau(), 9.0); // 8.5 rounds away from zero
        m.setProperty("epaisseur", 6);
        QCOMPARE(m.epaisseurAnneau(), 6.0);
        m.setScore(80);
        m.setProperty("taille", 88.0);
        QVERIFY(m.afficheSur100());
        m.setProperty("taille", 87.0);
        QVERIFY(!m.afficheSur100());
        QCOMPARE(m.aide(), u"Score 80 sur 100");
        m.setScore(QVariant());
        QCOMPARE(m.aide(), u"Score en attente");
        QCOMPARE(m.tailleChiffresAnneau(), 0.24 * 87);
        QCOMPARE(ModeleScore::largeurBarre(1, 200, 8), 8.0);
        QCOMPARE(ModeleScore::largeurBarre(0, 200, 8), 0.0);
        QCOMPARE(ModeleScore::largeurBarre(150, 200, 8), 200.0);
        QCOMPARE(ModeleScore::largeurBarre(50, 200, 8), 100.0);
        QCOMPARE(ModeleScore::largeurVumetre(1.5, 200), 200.0);
        QCOMPARE(ModeleScore::largeurVumetre(-0.2, 200), 0.0);
        QCOMPARE(ModeleScore::largeurVumetre(0.01, 200), 2.0);
    }

    void puces()
    {
        QCOMPARE(couleursTon(TonPuce::Etape, "demo"), std::make_pair(QColor(0x6D28D9), QColor(0xF1ECFE)));
        QCOMPARE(couleursTon(TonPuce::Etape, "inconnue").first, QColor(0x475569));
        QCOMPARE(couleursTon(TonPuce::Bleu), std::make_pair(QColor(0x0036CC), QColor(0xEEF3FF)));
        QCOMPARE(couleursTon(TonPuce::Gris), std::make_pair(QColor(0x454B57), QColor(0xF7F8FB)));
        QCOMPARE(couleursTon(TonPuce::Personnalise, {}, Qt::red, Qt::yellow),
                 std::make_pair(QColor(Qt::red), QColor(Qt::yellow)));
    }

    void avatars()
    {
        ModeleAvatar a;
        a.setProperty("nom", "  Léa Roux\t");
        QCOMPARE(a.nomPropre(), u"Léa Roux");
        QCOMPARE(a.initiales(), u"LR");
        const int index = a.indexCouleur();
        QCOMPARE(index, int(hachageNom("léa roux") % 9));
        const QColor fond = a.couleurFond();
        a.setProperty("nom", "LÉA ROUX");
        QCOMPARE(a.couleurFond(), fond); // the same person in another case
        a.setProperty("nom", " -- ");
        QCOMPARE(a.initiales(), QString());
        QCOMPARE(a.couleurFond(), QColor(0xF7F8FB));
        QCOMPARE(a.nomPropre(), u"--");

        QCOMPARE(ModeleAvatar::retraitSquelette(0, 3), 0.0);
        QCOMPARE(ModeleAvatar::retraitSquelette(1, 3), 28.0);
        QCOMPARE(ModeleAvatar::retraitSquelette(2, 3), 90.0);
        QCOMPARE(ModeleAvatar::retraitSquelette(0, 1), 90.0);
        QCOMPARE(ModeleAvatar::retraitSquelette(0, 0), 0.0); // the single row is full width
    }

    void page_data()
    {
        QTest::addColumn<bool>("integree");
        QTest::addColumn<bool>("defilement");
        QTest::addColumn<bool>("bulle");
        QTest::addColumn<bool>("dansConteneur");
        QTest::addColumn<qreal>("conteneur");
        QTest::addColumn<qreal>("haut");
        QTest::addColumn<qreal>("bas");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("largeur");
        // A 1600-point window and a 1180-point column.
        QTest::newRow("simple") << false << true << false << false << 0.0 << 36.0 << 40.0 << 210.0 << 1180.0;
        QTest::newRow("bulle") << false << true << true << false << 0.0 << 36.0 << 82.0 << 210.0 << 1180.0;
        QTest::newRow("bulle-fixe") << false << false << true << false << 0.0 << 36.0 << 40.0 << 210.0 << 1180.0;
        QTest::newRow("integree") << true << true << false << false << 0.0 << 18.0 << 40.0 << 210.0 << 1180.0;
        QTest::newRow("conteneur-large") << false << true << false << false << 1400.0 << 36.0 << 40.0 << 100.0 << 1180.0;
        QTest::newRow("conteneur-etroit") << false << true << false << false << 900.0 << 36.0 << 40.0 << 210.0 << 1180.0;
        QTest::newRow("dans-conteneur") << false << true << true << true << 0.0 << 0.0 << 0.0 << 0.0 << 1180.0;
    }
    void page()
    {
        QFETCH(bool, integree);
        QFETCH(bool, defilement);
        QFETCH(bool, bulle);
        QFETCH(bool, dansConteneur);
        QFETCH(qreal, conteneur);
        QFETCH(qreal, haut);
        QFETCH(qreal, bas);
        QFETCH(qreal, x);
        QFETCH(qreal, largeur);
        CadrePage c;
        c.setProperty("integree", integree);
        c.setProperty("defilement", defilement);
        c.setProperty("bulleAide", bulle);
        c.setProperty("dansConteneur", dansConteneur);
        c.setProperty("conteneur", conteneur);
        c.setProperty("largeurDisponible", 1600.0);
        QCOMPARE(c.margeHaut(), haut);
        QCOMPARE(c.margeBas(), bas);
        QCOMPARE(c.xColonne(), x);
        QCOMPARE(c.largeurColonne(), largeur);
        QCOMPARE(c.defile(), defilement && !dansConteneur);
        QCOMPARE(c.margeCote(), dansConteneur ? 0.0 : 32.0);
        c.setProperty("largeurDisponible", 800.0);
        QCOMPARE(c.largeurColonne(), 800.0);
    }

    void enTeteCarte()
    {
        // Title 200 wide ideally, actions 100 x 30, texts 20 + 16 high.
        const auto h1 = [](qreal) { return 20.0; };
        const auto h2 = [](qreal w) { return w < 250 ? 32.0 : 16.0; }; // the subtitle wraps when narrow
        const QSizeF actions(100, 30);
        MesureEnTete m = EnTeteCarteLayout::mesurer(312, 12, 200, actions, h1, h2);
        QVERIFY(m.enLigne); // exactly 200 + 12 + 100
        QCOMPARE(m.largeurTextes, 200.0);
        QCOMPARE(EnTeteCarteLayout::hauteur(m), 52.0);
        PlacementEnTete p = EnTeteCarteLayout::placer(QRectF(0, 0, 312, 52), m);
        QCOMPARE(p.actions, QPointF(212, 11)); // centred against the taller texts
        QCOMPARE(p.sousTitre, QPointF(0, 20));

        m = EnTeteCarteLayout::mesurer(311, 12, 200, actions, h1, h2);
        QVERIFY(!m.enLigne);
        QCOMPARE(m.largeurTextes, 311.0);
        QCOMPARE(EnTeteCarteLayout::hauteur(m), 20.0 + 16 + 12 + 30);
        p = EnTeteCarteLayout::placer(QRectF(0, 0, 311, 0), m);
        QCOMPARE(p.actions, QPointF(0, 48));

        // No actions (0.5 wide or less): the texts keep the whole width.
        m = EnTeteCarteLayout::mesurer(150, 12, 200, QSizeF(0.4, 10), h1, h2);
        QVERIFY(m.enLigne);
        QCOMPARE(m.largeurTextes, 150.0);
        // Taller actions on the line: the texts are centred against them.
        m = EnTeteCarteLayout::mesurer(600, 12, 200, QSizeF(100, 60), h1, h2);
        p = EnTeteCarteLayout::placer(QRectF(0, 0, 600, 60), m);
        QCOMPARE(p.titre, QPointF(0, 12));
        QCOMPARE(EnTeteCarteLayout::hauteur(m), 60.0);
    }

    void choixListe()
    {
        ControleurChoixListe c;
        c.setProperty("options", QVariantList{option("a", "Appel"), option("b", "Visio")});
        c.setProperty("valeur", "b");
        QCOMPARE(c.titre(), u"Visio");
        c.setProperty("valeur", "z");
        QCOMPARE(c.titre(), u"z");
        QSignalSpy choix(&c, &ControleurChoixListe::choix);
        c.choisir("z");
        QCOMPARE(choix.size(), 0);
        c.choisir("a");
        QCOMPARE(choix.size(), 1);
        QCOMPARE(choix.first().first().toString(), u"a");
    }

    void langue()
    {
        LangueInterface l;
        l.courante = "en";
        l.choixAuDemarrage = "auto";
        l.langueSysteme = [] { return QStringLiteral("fr-FR"); };
        LangueInterface::definir(l);
        // Started automatically on an English system: auto shows English.
        QCOMPARE(ControleurLangue::langueDuChoix("auto"), u"en");
        // Started in forced English on a French system: auto shows French.
        l.choixAuDemarrage = "en";
        LangueInterface::definir(l);
        QCOMPARE(ControleurLangue::langueDuChoix("auto"), u"fr");
        QCOMPARE(ControleurLangue::langueDuChoix("fr"), u"fr");

        ControleurLangue c;
        c.setProperty("choix", "auto");
        QCOMPARE(c.nomLangue(), u"Français");
        QVERIFY(c.automatique());
        QCOMPARE(c.aide(), u"Automatic: the system language");
        QSignalSpy modifie(&c, &ControleurLangue::choixModifie);
        c.choisir("auto");
        QCOMPARE(modifie.size(), 0);
        c.choisir("en");
        QCOMPARE(modifie.size(), 1);
        QCOMPARE(ControleurLangue::nomDe("en"), u"English");
        QCOMPARE(ControleurLangue::nomDe("EN"), u"Français");
    }

    void coche()
    {
        const QList<QPointF> p = CocheVerre::points(QRectF(0, 0, 13, 13));
        QCOMPARE(p[0], QPointF(1.56, 6.76));
        QCOMPARE(p[1], QPointF(5.2, 10.14));
        QCOMPARE(p[2], QPointF(11.7, 3.12));
        QCOMPARE(CocheVerre::chemin(QRectF(0, 0, 13, 13), 1).currentPosition(), p[2]);
        QCOMPARE(CocheVerre::chemin(QRectF(0, 0, 13, 13), 0).elementCount(), 1);
        // Half-way along the mark lies on its second stroke.
        const QPointF milieu = CocheVerre::chemin(QRectF(0, 0, 13, 13), 0.5).currentPosition();
        QVERIFY(milieu.x() > p[1].x() && milieu.x() < p[2].x());
    }

    void drapeaux()
    {
        const auto peindre = [](const QString &langue) {
            QImage image(44, 44, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            PeintureDrapeau::dessiner(&p, langue, 40);
            return image;
        };
        const QImage fr = peindre("fr");
        const auto proche = [](QRgb a, QColor b) {
            return qAbs(qRed(a) - b.red()) < 40 && qAbs(qGreen(a) - b.green()) < 40 && qAbs(qBlue(a) - b.blue()) < 40;
        };
        QVERIFY(proche(fr.pixel(10, 30), QColor(0x0035FF)));
        QVERIFY(proche(fr.pixel(34, 30), QColor(0xFF2A2A)));
        QCOMPARE(peindre("EN"), fr);
        QCOMPARE(peindre("auto"), fr);
        const QImage en = peindre("en");
        QVERIFY(proche(en.pixel(22, 32), QColor(0xFF1E3C))); // the red cross
        const QRgb champ = en.pixel(7, 30); // a blue field between the stripes
        QVERIFY(qBlue(champ) > qRed(champ) + 100 && qBlue(champ) > qGreen(champ) + 80);
        QCOMPARE(qAlpha(fr.pixel(0, 0)), 0); // outside the ring
    }

    void ombre()
    {
        const QImage vide = OmbrePortee::dessiner(QSizeF(100, 40), 14, QColor(0, 0, 0, 0), 12, QPointF(0, 8));
        QCOMPARE(vide.pixel(vide.width() / 2, vide.height() - 2), 0u);
        const QImage o = OmbrePortee::dessiner(QSizeF(100, 40), 14, QColor(10, 11, 15, 255), 12, QPointF(0, 8));
        const qreal m = OmbrePortee::margePour(12, QPointF(0, 8));
        QCOMPARE(o.width(), int(100 + 2 * m));
        // Below the shape (the shadow falls 8 points down) is darker than above it.
        const int x = o.width() / 2;
        QVERIFY(qAlpha(o.pixel(x, int(m + 40 + 4))) > qAlpha(o.pixel(x, int(m - 4))));
        QCOMPARE(qAlpha(o.pixel(0, 0)), 0);
    }

    void icones()
    {
        for (const char *nom : {"checkmark", "chevron.down", "chevron.left", "arrow.right", "sparkle", "person",
                                "globe", "checkmark.circle.fill", "exclamationmark.triangle.fill",
                                "info.circle.fill", "xmark", "mic", "paperclip", "phone.fill", "person.fill",
                                "gearshape", "chevron.up.chevron.down", "square.stack.3d.up",
                                "arrow.down.circle.fill"})
            QVERIFY2(Icone::connue(QString::fromLatin1(nom)), nom);
        QVERIFY(!Icone::connue("n.existe.pas"));
    }

    // A symbol read from path data is painted where the data puts it: a
    // stroked frame of the shell's set covers its box, an unknown name only
    // its small ring.
    void iconePeinte()
    {
        auto encre = [](const QString &nom) {
            QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            Icone icone;
            icone.setNom(nom);
            icone.setSize(QSizeF(48, 48));
            QPainter peintre(&image);
            icone.paint(&peintre);
            return image;
        };
        const QImage calendrier = encre(QStringLiteral("calendar"));
        QVERIFY(qAlpha(calendrier.pixel(8, 30)) > 0);  // left side of the frame, at x = 3.5 of 24
        QCOMPARE(qAlpha(calendrier.pixel(24, 30)), 0); // inside the frame
        const QImage inconnue = encre(QStringLiteral("inconnu"));
        QCOMPARE(qAlpha(inconnue.pixel(8, 30)), 0);
    }

    void cheminSvg_data()
    {
        QTest::addColumn<QString>("donnees");
        QTest::addColumn<QRectF>("cadre");
        QTest::addColumn<QPointF>("fin");
        QTest::newRow("lignes absolues et relatives") << "M2 2h10v10H2z" << QRectF(2, 2, 10, 10) << QPointF(2, 2);
        QTest::newRow("paires répétées après M") << "m1 1 4 0 0 4" << QRectF(1, 1, 4, 4) << QPointF(5, 5);
        QTest::newRow("nombres collés") << "M0 0L-.5.5 10-1e1" << QRectF(-0.5, -10, 10.5, 10.5) << QPointF(10, -10);
        // Clockwise on screen from the left to the right end: over the top.
        QTest::newRow("demi-cercle") << "M2 12a10 10 0 0 1 20 0" << QRectF(2, 2, 20, 10) << QPointF(22, 12);
        QTest::newRow("drapeaux collés") << "M2 12a10 10 0 0020 0" << QRectF(2, 12, 20, 10) << QPointF(22, 12);
        QTest::newRow("rayon trop petit agrandi") << "M0 0A1 1 0 0 1 10 0" << QRectF(0, -5, 10, 5) << QPointF(10, 0);
        QTest::newRow("courbes") << "M0 0C0 10 10 10 10 0s10-10 10 0" << QRectF(0, -7.5, 20, 15) << QPointF(20, 0);
        QTest::newRow("lecture arrêtée au premier défaut") << "M0 0L10 0X5 5" << QRectF(0, 0, 10, 0) << QPointF(10, 0);
        QTest::newRow("vide") << "" << QRectF() << QPointF();
    }

    void cheminSvg()
    {
        QFETCH(QString, donnees);
        QFETCH(QRectF, cadre);
        QFETCH(QPointF, fin);
        const QPainterPath chemin = ::cheminSvg(donnees);
        const QRectF lu = chemin.boundingRect();
        const auto proche = [](qreal a, qreal b) { return std::abs(a - b) < 0.05; };
        QVERIFY2(proche(lu.left(), cadre.left()) && proche(lu.top(), cadre.top()) && proche(lu.width(), cadre.width())
                     && proche(lu.height(), cadre.height()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(lu.left()).arg(lu.top()).arg(lu.width()).arg(lu.height())));
        QVERIFY(proche(chemin.currentPosition().x(), fin.x()) && proche(chemin.currentPosition().y(), fin.y()));
    }
};

QTEST_MAIN(TstModeles)
#include "tst_modeles.moc"
