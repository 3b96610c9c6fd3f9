#include "support/EnvironnementTest.h"
#include "support/LibellesFrancais.h"
#include "texts/LangueInterface.h"
#include "ui/Polices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

// The gallery of the design system, in a real window: every page loads in
// French and English without a QML warning, and its controls are driven as a
// person would, by pointer and keyboard.
class TstGalerie : public QObject
{
    Q_OBJECT

    QStringList m_avertissements;
    std::unique_ptr<QQuickView> m_vue;

    QQuickItem *galerie() const { return m_vue->rootObject(); }
    QObject *etat() const { return galerie()->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly); }

    void ouvrir(int page, const QString &langue = QStringLiteral("fr"), QSize taille = {1080, 700})
    {
        m_avertissements.clear();
        // The components' own labels follow the gallery's language.
        LangueInterface l;
        l.courante = langue;
        LangueInterface::definir(l);
        m_vue = std::make_unique<QQuickView>();
        for (const QByteArray &p : qgetenv("QML_IMPORT_PATH").split(':'))
            if (!p.isEmpty())
                m_vue->engine()->addImportPath(QString::fromLocal8Bit(p));
        connect(m_vue->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &erreurs) {
            for (const QQmlError &e : erreurs)
                m_avertissements << e.toString();
        });
        m_vue->setInitialProperties({{"page", page}, {"langue", langue}});
        m_vue->setResizeMode(QQuickView::SizeRootObjectToView);
        m_vue->setSource(QUrl::fromLocalFile(QFINDTESTDATA("galerie/Galerie.qml")));
        for (const QQmlError &e : m_vue->errors())
            m_avertissements << e.toString();
        m_vue->resize(taille);
        m_vue->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_vue.get()));
        QVERIFY2(galerie(), qPrintable(m_avertissements.join('\n')));
    }
    QQuickItem *trouver(const char *nom) const
    {
        return trouverDans(galerie(), QString::fromLatin1(nom));
    }
    static QQuickItem *trouverDans(QQuickItem *item, const QString &nom)
    {
        if (item->objectName() == nom)
            return item;
        for (QQuickItem *enfant : item->childItems())
            if (QQuickItem *t = trouverDans(enfant, nom))
                return t;
        return nullptr;
    }
    /// Items of popups live under the window's overlay.
    QQuickItem *trouverPartout(const char *nom) const
    {
        return trouverDans(m_vue->contentItem(), QString::fromLatin1(nom));
    }
    /// An item of an open popup (a closed one leaves the scene).
    bool montre(const char *nom) const
    {
        QQuickItem *i = trouverPartout(nom);
        return i && i->isVisible();
    }
    void cliquer(QQuickItem *item)
    {
        QVERIFY(item);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_vue.get(), Qt::LeftButton, {}, centre);
    }
    QVariant valeur(const char *nom) const
    {
        // The gallery's state object holds the values the controls show.
        for (QObject *o : galerie()->children())
            if (o->property(nom).isValid())
                return o->property(nom);
        return {};
    }
    void taper(const char *texte)
    {
        for (const char *c = texte; *c; ++c)
            QTest::keyClick(m_vue.get(), *c);
    }
    void sansAvertissement() { QVERIFY2(m_avertissements.isEmpty(), qPrintable(m_avertissements.join('\n'))); }

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        enregistrerPolices();
    }
    void cleanup()
    {
        m_vue.reset();
        LangueInterface::definir({});
    }

    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QSize>("taille");
        for (int page = 0; page < 3; ++page)
            for (const char *langue : {"fr", "en"})
                QTest::addRow("page %d %s", page, langue) << page << QString::fromLatin1(langue) << QSize(1080, 700);
        QTest::newRow("grande fenêtre") << 1 << "fr" << QSize(1600, 1000);
        QTest::newRow("fenêtre étroite") << 2 << "fr" << QSize(500, 700);
    }
    void pages()
    {
        QFETCH(int, page);
        QFETCH(QString, langue);
        QFETCH(QSize, taille);
        ouvrir(page, langue, taille);
        if (!galerie())
            QFAIL("la galerie ne s'est pas chargée");
        QTest::qWait(50);
        sansAvertissement();
        // In English no French is left, but the people's names of the
        // gallery's sample data.
        if (langue == QLatin1String("en")) {
            const QStringList francais = kvtest::textesFrancaisVisibles(galerie(), [](const QString &t) {
                return t.contains(QStringLiteral("Lefèvre")) || t.contains(QStringLiteral("Inès"));
            });
            QVERIFY2(francais.isEmpty(), qPrintable(francais.join(u'\n')));
        }
    }

    void menuAuClavierEtALaSouris()
    {
        ouvrir(0);
        if (!galerie())
            QFAIL("la galerie ne s\'est pas chargée");
        QQuickItem *boite = trouver("boiteMenu");
        cliquer(boite);
        QTRY_VERIFY(montre("option2"));
        cliquer(trouverPartout("option2"));
        QCOMPARE(valeur("choix").toString(), QStringLiteral("grand"));
        QTRY_VERIFY(!montre("option2"));
        // From the keyboard: Space opens on the current choice, Up moves, Return picks.
        QTRY_VERIFY(boite->hasActiveFocus());
        QTest::keyClick(m_vue.get(), Qt::Key_Space);
        QTRY_VERIFY(montre("option2"));
        QTest::keyClick(m_vue.get(), Qt::Key_Up);
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QCOMPARE(valeur("choix").toString(), QStringLiteral("equipe"));
        // Escape closes without changing the choice, and the next click opens again.
        QTest::keyClick(m_vue.get(), Qt::Key_Space);
        QTRY_VERIFY(montre("option0"));
        QTest::keyClick(m_vue.get(), Qt::Key_Escape);
        QTRY_VERIFY(!montre("option0"));
        QCOMPARE(valeur("choix").toString(), QStringLiteral("equipe"));
        cliquer(boite);
        QTRY_VERIFY(montre("option0"));
        sansAvertissement();
    }

    void saisiesEtEffacement()
    {
        ouvrir(0);
        if (!galerie())
            QFAIL("la galerie ne s\'est pas chargée");
        QQuickItem *nom = trouver("champNom");
        cliquer(nom->childItems().at(1)); // the box, below the label
        QTest::keyClick(m_vue.get(), Qt::Key_End);
        taper(" Jr");
        QVERIFY(valeur("nom").toString().endsWith(" Jr"));
        // The search field's clear button empties the query and leaves.
        QCOMPARE(valeur("recherche").toString(), QStringLiteral("relance"));
        QQuickItem *effacer = trouver("effacerRecherche");
        QVERIFY(effacer && effacer->isVisible());
        cliquer(effacer);
        QCOMPARE(valeur("recherche").toString(), QString());
        QVERIFY(!effacer->isVisible());
        // The text area grows with its lines.
        QQuickItem *zone = trouver("zone");
        const qreal avant = zone->height();
        cliquer(zone->childItems().at(1));
        for (int i = 0; i < 8; ++i) {
            taper("ligne");
            QTest::keyClick(m_vue.get(), Qt::Key_Return);
        }
        QTRY_VERIFY(zone->height() > avant);
        QCOMPARE(valeur("notes").toString().count('\n'), 8);
        sansAvertissement();
    }

    void editeurDeListe()
    {
        ouvrir(0);
        if (!galerie())
            QFAIL("la galerie ne s\'est pas chargée");
        QCOMPARE(valeur("liste").toStringList().size(), 2);
        cliquer(trouver("ajouter"));
        QCOMPARE(valeur("liste").toStringList(), (QStringList{"Gagner du temps sur les plannings", "", ""}));
        cliquer(trouver("retirer0"));
        QTRY_COMPARE(valeur("liste").toStringList(), (QStringList{"", ""}));
        sansAvertissement();
    }

    void selecteursOngletsCartesEtEtapes()
    {
        ouvrir(1);
        if (!galerie())
            QFAIL("la galerie ne s\'est pas chargée");
        cliquer(trouver("segment1"));
        QCOMPARE(valeur("vue").toString(), QStringLiteral("liste"));
        QQuickItem *segments = trouver("segments");
        segments->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_vue.get(), Qt::Key_Right);
        QCOMPARE(valeur("vue").toString(), QStringLiteral("carte"));
        QTest::keyClick(m_vue.get(), Qt::Key_Right); // already the last
        QCOMPARE(valeur("vue").toString(), QStringLiteral("carte"));

        QQuickItem *onglets = trouver("onglets");
        cliquer(trouverDans(onglets, "onglet1"));
        QCOMPARE(valeur("onglet").toString(), QStringLiteral("objections"));
        onglets->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_vue.get(), Qt::Key_Left);
        QCOMPARE(valeur("onglet").toString(), QStringLiteral("synthese"));

        cliquer(trouver("carteUne"));
        QCOMPARE(valeur("carte").toString(), QStringLiteral("une"));
        trouver("cartePlusieurs")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_vue.get(), Qt::Key_Space);
        QCOMPARE(valeur("carte").toString(), QStringLiteral("plusieurs"));

        // Only steps already passed answer a click.
        QQuickItem *stepper = trouver("stepper");
        cliquer(trouverDans(stepper, "etape3"));
        QCOMPARE(valeur("etape").toInt(), 2);
        cliquer(trouverDans(stepper, "etape0"));
        QCOMPARE(valeur("etape").toInt(), 0);

        QQuickItem *bascule = trouverDans(trouver("interrupteur"), "bascule");
        cliquer(bascule);
        QCOMPARE(valeur("notifications").toBool(), false);
        QTest::keyClick(m_vue.get(), Qt::Key_Space);
        QCOMPARE(valeur("notifications").toBool(), true);
        sansAvertissement();
    }

    void defilementSeulementSiBesoin()
    {
        ouvrir(0);
        if (!galerie())
            QFAIL("la galerie ne s'est pas chargée");
        QQmlComponent c(m_vue->engine());
        c.setData("import QtQuick\nimport Korvalis.Ui\nItem { width: 400; height: 300\n"
                  " DefilantSiBesoin { objectName: 'court'; width: 400; height: 300; Rectangle { implicitHeight: 100 } }\n"
                  " DefilantSiBesoin { objectName: 'long'; width: 400; height: 300; Rectangle { implicitHeight: 900 } }\n"
                  " FeuilleDefilante { objectName: 'feuille'; largeur: 820; Rectangle { implicitHeight: 5000 } } }",
                  QUrl("qrc:/test/Defilant.qml"));
        std::unique_ptr<QObject> racine(c.create());
        QVERIFY2(racine, qPrintable(c.errorString()));
        auto *court = racine->findChild<QObject *>("court");
        auto *long_ = racine->findChild<QObject *>("long");
        QVERIFY(!court->property("defile").toBool());
        QVERIFY(!court->property("interactive").toBool());
        QVERIFY(long_->property("defile").toBool());
        // The sheet follows the window's size (1280 × 820 until it reports one).
        auto *feuille = racine->findChild<QObject *>("feuille");
        QCOMPARE(feuille->property("width").toReal(), 820.0);
        QCOMPARE(feuille->property("height").toReal(), 772.0);
        sansAvertissement();
    }

    void tabulationMontreLeFocus()
    {
        ouvrir(1);
        if (!galerie())
            QFAIL("la galerie ne s\'est pas chargée");
        // Tab goes from control to control, and the one reached shows its ring.
        QStringList atteints;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(m_vue.get(), Qt::Key_Tab);
            QQuickItem *focus = m_vue->activeFocusItem();
            QVERIFY(focus);
            atteints << focus->objectName();
        }
        QVERIFY2(atteints.contains("bascule") && atteints.contains("segments") && atteints.contains("onglets")
                     && atteints.contains("carteUne"),
                 qPrintable(atteints.join(',')));
        trouver("carteUne")->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *carte = trouver("carteUne");
        bool anneau = false;
        std::function<void(QQuickItem *)> chercher = [&](QQuickItem *i) {
            if (QByteArray(i->metaObject()->className()).startsWith("AnneauFocus") && i->isVisible())
                anneau = true;
            for (QQuickItem *e : i->childItems())
                chercher(e);
        };
        chercher(carte);
        QVERIFY(anneau);
        // Shift+Tab goes back.
        QTest::keyClick(m_vue.get(), Qt::Key_Backtab);
        QVERIFY(m_vue->activeFocusItem() != carte);
        sansAvertissement();
    }
};

QTEST_MAIN(TstGalerie)
#include "tst_galerie.moc"
