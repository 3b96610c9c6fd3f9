#include "support/EnvironnementTest.h"
#include "ui/Polices.h"
#include "ui/Theme.h"

#include <QFile>
#include <QFontInfo>
#include <QTest>

// Colours, tints, fonts and animations of the theme.
class TstTheme : public QObject
{
    Q_OBJECT

    static QList<EtapeCatalogue> catalogueStandard()
    {
        QList<EtapeCatalogue> c;
        for (const char *id : {"nouveau", "contacte", "decouverte", "demo", "proposition", "negociation"})
            c.append({QString::fromLatin1(id), std::nullopt});
        return c;
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void cleanup() { Theme::definirCatalogueEtapes({}); }

    void teintesFixes()
    {
        QCOMPARE(Theme::teintePourEtape("gagne"), Theme::teinteGagne());
        QCOMPARE(Theme::teintePourEtape("demo"), Theme::teinteDemo());
        QCOMPARE(Theme::teintePourEtape("sommeil"), Theme::teinteSommeil());
        QCOMPARE(Theme::teintePourEtape("Gagne"), Theme::teinteNouveau());
        QCOMPARE(Theme::teintePourEtape(""), Theme::teinteNouveau());
        const TeinteEtape n = Theme::teinteNouveau();
        QCOMPARE(n.hexEncre(), u"#475569");
        QCOMPARE(n.hexFond(), u"#EEF2F6");
        QCOMPARE(n.rvbEncre(), 0x475569u);
        QCOMPARE(n.rvbVif(), 0x64748Bu);
        QCOMPARE(Theme::teinteContacte().hexEncre(), u"#0369A1");
    }

    void teintesDuCatalogue()
    {
        QList<EtapeCatalogue> c = catalogueStandard();
        c.append({"qualification", std::nullopt});
        c.append({"closing", false});
        c.append({"gagne", std::nullopt});
        c.append({"perdu", true});
        c.append({"sommeil", std::nullopt});
        // A step is outside the pipeline when the first row of its id says so.
        c.append({"archive", true});
        c.append({"archive", false});
        Theme::definirCatalogueEtapes([c] { return c; });
        // Eight ordinary steps: "qualification" is the 7th (index 6 of 8).
        QCOMPARE(Theme::teintePourEtape("qualification"), Theme::teinteProposition());
        QCOMPARE(Theme::teintePourEtape("closing"), Theme::teinteNegociation());
        QCOMPARE(Theme::teintePourEtape("archive"), Theme::teintePerdu());
        QCOMPARE(Theme::teintePourEtape("inconnue"), Theme::teinteNouveau());
    }

    void indexPalette_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QList<int>>("indexes");
        QTest::newRow("1") << 1 << QList<int>{0};
        QTest::newRow("2") << 2 << QList<int>{0, 5};
        QTest::newRow("3") << 3 << QList<int>{0, 3, 5};
        QTest::newRow("4") << 4 << QList<int>{0, 2, 3, 5};
        QTest::newRow("8") << 8 << QList<int>{0, 1, 1, 2, 3, 4, 4, 5};
    }
    void indexPalette()
    {
        QFETCH(int, nombre);
        QFETCH(QList<int>, indexes);
        for (int i = 0; i < nombre; ++i)
            QCOMPARE(Theme::indexPalette(i, nombre), indexes[i]);
        QCOMPARE(Theme::indexPalette(-3, nombre), 0);
        QCOMPARE(Theme::indexPalette(nombre + 4, nombre), indexes.last());
    }

    void nuances()
    {
        const TeinteEtape n = Theme::teinteNouveau();
        QCOMPARE(n.nuance(0, 5), 0xA2ACB9u);
        QCOMPARE(n.nuance(1, 5), 0x8390A2u);
        QCOMPARE(n.nuance(2, 5), 0x64748Bu);
        QCOMPARE(n.nuance(4, 5), 0x35404Fu);
        QCOMPARE(n.nuance(9, 5), 0x35404Fu);
        QCOMPARE(n.nuance(-2, 5), 0xA2ACB9u);
        QCOMPARE(n.nuance(3, 1), 0x64748Bu);
        QCOMPARE(n.nuance(0, 0), 0x64748Bu);
    }

    void contraste()
    {
        QCOMPARE(Theme::luminanceRelative(0xFFFFFF), 1.0);
        QCOMPARE(Theme::luminanceRelative(0x000000), 0.0);
        const auto ratio = [](quint32 c) { return 1.05 / (Theme::luminanceRelative(c) + 0.05); };
        QVERIFY(qAbs(ratio(0x64748B) - 4.76) < 0.01);
        QVERIFY(qAbs(ratio(0xA2ACB9) - 2.30) < 0.01);
        QCOMPARE(Theme::texteSurCouleur(0x64748B), QColor(Qt::white));
        QCOMPARE(Theme::texteSurCouleur(0xA2ACB9), QColor(0x0A0B0F));
        QCOMPARE(Theme::teinteNouveau().texteSurNuance(0, 5), QColor(0x0A0B0F));
    }

    void couleurScore()
    {
        QCOMPARE(Theme::couleurScore(75, false), QColor(0x1FAE7C));
        QCOMPARE(Theme::couleurScore(74, false), QColor(0xE9A23B));
        QCOMPARE(Theme::couleurScore(55, false), QColor(0xE9A23B));
        QCOMPARE(Theme::couleurScore(54, false), QColor(0xE45C5C));
        QCOMPARE(Theme::couleurScore(90, true), QColor(0xD9DEE7));
        QCOMPARE(Theme::couleurScore(QVariant()), QColor(0xD9DEE7));
        QCOMPARE(Theme::couleurScore(QVariant(80)), QColor(0x1FAE7C));
    }

    void couleursNommees()
    {
        Theme *t = Theme::partage();
        QCOMPARE(t->property("texte").value<QColor>(), QColor(0x0A0B0F));
        QCOMPARE(t->property("encre").value<QColor>(), QColor(0x0A0B0F));
        QCOMPARE(t->property("fondDoux").value<QColor>(), QColor(0xF7F8FB));
        QCOMPARE(t->property("survolLigne").value<QColor>(), QColor(0xF8F9FC));
        QCOMPARE(t->property("bleuBordure").value<QColor>(), QColor(0xC9D6FF));
        const QColor voile = t->property("voile").value<QColor>();
        QCOMPARE(voile.rgb() & 0xFFFFFF, 0x0A0B0Fu);
        QVERIFY(qAbs(voile.alphaF() - 0.04) < 0.005);
    }

    // The faces are registered once per process: from a folder holding the two
    // role files, a broken font and a text file (both skipped); a second call
    // reads nothing.
    void polices()
    {
        kvtest::DossierTemporaire dossier;
        for (const char *nom : {"Nexa-Heavy.otf", "Nexa-ExtraLight.otf"})
            QVERIFY2(QFile::copy(QStringLiteral(":/Polices/") + nom, dossier.fichier(nom)),
                     "police absente des ressources");
        QFile casse(dossier.fichier("Cassee.TTF"));
        QVERIFY(casse.open(QIODevice::WriteOnly));
        casse.write("pas une police");
        casse.close();
        QFile notes(dossier.fichier("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        QCOMPARE(faceNexaHeavy().famille, u"Nexa-Heavy");
        QVERIFY(enregistrerPolices(dossier.chemin()));
        QCOMPARE(faceNexaHeavy().famille, u"League Spartan");
        QCOMPARE(faceNexaHeavy().poids, QFont::Black);
        QCOMPARE(faceNexaExtraLight().famille, u"League Spartan");
        QCOMPARE(faceNexaExtraLight().poids, QFont::ExtraLight);
        QVERIFY(!enregistrerPolices(dossier.chemin()));

        const QFontInfo titre(Theme::partage()->policeTitre());
        QCOMPARE(titre.family(), u"League Spartan");
        QCOMPARE(titre.pixelSize(), 28);
        QCOMPARE(QFontInfo(Theme::police(13.5)).pixelSize(), 14);
    }

    void animations()
    {
        const QEasingCurve rapide = Theme::courbeEaseOut();
        QCOMPARE(rapide.valueForProgress(0), 0.0);
        QCOMPARE(rapide.valueForProgress(1), 1.0);
        QVERIFY(rapide.valueForProgress(0.5) > 0.6); // fast start, slow end

        const QEasingCurve souple = Theme::courbeRessortPour(0.32, 0.86);
        QCOMPARE(souple.valueForProgress(1), 1.0);
        QVERIFY(qAbs(souple.valueForProgress(0)) < 1e-9);
        const QEasingCurve rebond = Theme::courbeRessortPour(0.34, 0.42);
        double maximum = 0;
        for (int i = 0; i <= 100; ++i)
            maximum = std::max(maximum, rebond.valueForProgress(i / 100.0));
        QVERIFY(maximum > 1.1); // a bouncy spring overshoots
        QVERIFY(Theme::dureeRessortPour(0.32, 0.86) > 320 && Theme::dureeRessortPour(0.32, 0.86) < 600);
    }
};

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
