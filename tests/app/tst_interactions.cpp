// The real main window driven as a new user would: clicks and keys on the
// real QML items of the shell (offer list, menus, sheets, search, toasts),
// failing on any QML warning raised on the way.

#include "app/Lanceur.h"
#include "app/Partages.h"
#include "app/navigation/Navigation.h"
#include "app/shell/BarreLaterale.h"
#include "app/shell/Racine.h"
#include "platform/CommandesApp.h"
#include "store/Store.h"
#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"
#include "support/LibellesFrancais.h"
#include "ground/LangueApp.h"
#include "toasts/Toasts.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

QQuickItem *chercher(QQuickItem *item, const std::function<bool(QQuickItem *)> &critere)
{
    if (critere(item))
        return item;
    for (QQuickItem *enfant : item->childItems())
        if (QQuickItem *t = chercher(enfant, critere))
            return t;
    return nullptr;
}

QList<QQuickItem *> tous(QQuickItem *item, const std::function<bool(QQuickItem *)> &critere)
{
    QList<QQuickItem *> liste;
    if (critere(item))
        liste << item;
    for (QQuickItem *enfant : item->childItems())
        liste << tous(enfant, critere);
    return liste;
}

bool visibleDansScene(QQuickItem *item)
{
    // Shown, and inside parents that have room for it (a closed list keeps
    // its rows in a view of no height).
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0 || (i != item && i->parentItem() && (i->width() <= 0 || i->height() <= 0)))
            return false;
    return true;
}

/// A label as the run's language shows it.
QString libelle(const char *contexte, const char *francais)
{
    return QCoreApplication::translate(contexte, francais);
}

QString gererOffres() { return libelle("VousVendezBarre", "Gérer les offres…"); }
QString priseEnMain() { return LangueApp::texteParCle("menu.priseEnMain", QStringLiteral("Prise en main")); }

} // namespace

class TestInteractions : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire m_dossier;
    QSet<QUuid> m_vus;
    std::unique_ptr<kvtest::ChargeurQml> m_collecte;
    std::unique_ptr<Lanceur> m_lanceur;
    QQuickWindow *m_fenetre = nullptr;

    Partages &partages() { return m_lanceur->partages(); }
    QQuickItem *nomme(const char *nom)
    {
        return chercher(m_fenetre->contentItem(), [nom](QQuickItem *i) { return i->objectName() == QLatin1String(nom); });
    }
    QQuickItem *texte(const QString &t)
    {
        return chercher(m_fenetre->contentItem(), [&t](QQuickItem *i) {
            return i->property("text").toString() == t && visibleDansScene(i);
        });
    }
    void cliquer(QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(m_fenetre, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    void sansAvertissement()
    {
        QCoreApplication::processEvents();
        QVERIFY2(m_collecte->avertissements().isEmpty(), qPrintable(m_collecte->avertissements().join('\n')));
    }
    QQuickItem *titreMenu(const QString &titre)
    {
        return chercher(m_fenetre->contentItem(), [&titre](QQuickItem *i) {
            return QByteArray(i->metaObject()->className()).contains("MenuBarItem") && i->property("text").toString() == titre;
        });
    }
    /// Every toast posted so far (a toast may leave before it is counted).
    QStringList m_messages;
    int toasts() const { return int(m_messages.size()); }

private slots:
    // One application for the whole run, as a user would have it.
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_collecte = std::make_unique<kvtest::ChargeurQml>();
        const QString fichier = m_dossier.fichier("etat.json");
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kvtest::etatDemoJSON());
        f.close();
        Lanceur::Options options;
        options.instanceUnique = false;
        options.fichierEtat = fichier;
        m_lanceur = std::make_unique<Lanceur>(options);
        QSignalSpy demarre(m_lanceur.get(), &Lanceur::demarre);
        QCOMPARE(m_lanceur->preparer(), std::optional<int>());
        QVERIFY(demarre.wait(10000));
        m_fenetre = qobject_cast<QQuickWindow *>(m_lanceur->qml().rootObjects().value(0));
        QVERIFY(m_fenetre);
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        partages().store().modifier([](Etat &e) {
            OffreVente planning;
            planning.id = QStringLiteral("of_planning");
            planning.nom = QStringLiteral("Planning Pro pour les équipes terrain");
            OffreVente paie;
            paie.id = QStringLiteral("of_paie");
            paie.nom = QStringLiteral("Paie Express");
            paie.couleur = QStringLiteral("vert");
            paie.ordre = 1;
            e.offres = {planning, paie};
            e.reglages.offreAffichee = paie.id;
        });
        QTRY_VERIFY(nomme("selecteurOffre") && nomme("selecteurOffre")->isVisible());
        connect(Toasts::partage(), &Toasts::listeChangee, this, [this] {
            for (const auto &t : Toasts::partage()->toasts())
                if (!m_vus.contains(t.id)) {
                    m_vus.insert(t.id);
                    m_messages << t.message;
                }
        });
        // The loading screen fades out before the shell takes clicks.
        QTest::qWait(800);
    }
    void cleanup()
    {
        while (!Toasts::partage()->toasts().isEmpty())
            Toasts::partage()->retirer(Toasts::partage()->toasts().first().id.toString(QUuid::WithoutBraces));
    }
    void cleanupTestCase()
    {
        m_lanceur.reset();
        m_collecte.reset();
    }

    void listeDesOffres()
    {
        QQuickItem *selecteur = nomme("selecteurOffre");
        cliquer(nomme("zoneOffre"));
        QTRY_VERIFY(m_fenetre->findChild<QObject *>("listeOffres")
                    && m_fenetre->findChild<QObject *>("listeOffres")->property("opened").toBool());
        QQuickItem *rangee = nullptr;
        QTRY_VERIFY((rangee = texte(QStringLiteral("Planning Pro pour les équipes terrain"))));
        // The list opens beside the picker, over none of the sidebar's
        // entries, and shows the offer's whole name.
        const QRectF cadreSelecteur = selecteur->mapRectToScene(QRectF(0, 0, selecteur->width(), selecteur->height()));
        const QRectF cadreRangee = rangee->mapRectToScene(QRectF(0, 0, rangee->width(), rangee->height()));
        QVERIFY2(cadreRangee.left() >= cadreSelecteur.right(), "la liste recouvre le sélecteur");
        QVERIFY(!rangee->property("truncated").toBool());
        cliquer(rangee);
        QCOMPARE(partages().store().etat().reglages.offreAffichee, QStringLiteral("of_planning"));
        QTRY_VERIFY(!texte(gererOffres()));
        // Reopened by the keyboard and closed by Escape.
        nomme("zoneOffre")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_fenetre, Qt::Key_Space);
        QTRY_VERIFY(texte(gererOffres()));
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
        QTRY_VERIFY(!texte(gererOffres()));
        sansAvertissement();
    }

    void menusApresEchap()
    {
        QQuickItem *aide = titreMenu(libelle("CommandesApp", "Aide"));
        QVERIFY(aide);
        cliquer(aide);
        QTRY_VERIFY(texte(priseEnMain()));
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
        QTRY_VERIFY(!texte(priseEnMain()));
        // The next click on a title opens its menu.
        cliquer(aide);
        QTRY_VERIFY(texte(priseEnMain()));
        // A command whose feature is not there yet says so.
        const int avant = toasts();
        cliquer(texte(priseEnMain()));
        QTRY_COMPARE(toasts(), avant + 1);
        QQuickItem *appel = titreMenu(libelle("CommandesApp", "Appel"));
        cliquer(appel);
        QTRY_VERIFY(texte(libelle("CommandesApp", "Afficher Zivel")));
        cliquer(texte(libelle("CommandesApp", "Afficher Zivel")));
        QTRY_COMPARE(toasts(), avant + 2);
        sansAvertissement();
    }

    void feuillesFermeesParEchapEtClicDehors()
    {
        partages().racine().ouvrirFeuille(Racine::Feuille::VideoDemo);
        QTRY_VERIFY(nomme("fermerFeuille") && visibleDansScene(nomme("fermerFeuille")));
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
        QTRY_COMPARE(partages().racine().feuille(), QString());
        partages().racine().ouvrirFeuille(Racine::Feuille::NouvelleOffre);
        QTRY_VERIFY(visibleDansScene(nomme("fermerFeuille")));
        QTest::mouseClick(m_fenetre, Qt::LeftButton, {}, QPoint(m_fenetre->width() - 20, m_fenetre->height() - 20));
        QTRY_COMPARE(partages().racine().feuille(), QString());
        // Reopened after being closed so, and closed by its button.
        partages().racine().ouvrirFeuille(Racine::Feuille::VideoDemo);
        QTRY_VERIFY(visibleDansScene(nomme("fermerFeuille")));
        cliquer(nomme("fermerFeuille"));
        QTRY_COMPARE(partages().racine().feuille(), QString());
        sansAvertissement();
    }

    void rechercheEtToasts()
    {
        const int avant = toasts();
        cliquer(nomme("boutonRecherche"));
        QTRY_COMPARE(toasts(), avant + 1);
        QCOMPARE(partages().navigation().ecran(), Ecran::crm());
        sansAvertissement();
    }

    void rienDeCoupeALaTailleMinimale()
    {
        m_fenetre->resize(m_fenetre->minimumSize());
        QTRY_COMPARE(m_fenetre->width(), m_fenetre->minimumWidth());
        QTest::qWait(50);
        QQuickItem *touche = nomme("toucheRecherche");
        QVERIFY(touche);
        QVERIFY2(visibleDansScene(touche), "la touche de la recherche est masquée");
        QQuickItem *barre = nomme("selecteurOffre")->parentItem();
        while (barre->parentItem() && barre->width() < 150)
            barre = barre->parentItem();
        QStringList coupes;
        for (QQuickItem *t : tous(barre, [](QQuickItem *i) { return QByteArray(i->metaObject()->className()) == "QQuickText"; }))
            // The user's own names (the offer shown) may be long: those end
            // with an ellipsis; the application's labels never do.
            if (visibleDansScene(t) && t->property("truncated").toBool()
                && !t->property("text").toString().startsWith(QStringLiteral("Planning Pro")))
                coupes << t->property("text").toString();
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(" | ")));
        sansAvertissement();
    }

    // An English run leaves no French label on the shell, its menus open;
    // the user's own offers stay as written.
    void aucunLibelleFrancaisEnAnglais()
    {
        if (LangueApp::courante() != QLatin1String("en"))
            QSKIP("Run in French: the English run checks this.");
        const auto donnees = [this](const QString &t) {
            for (const OffreVente &o : partages().store().etat().offres)
                if (t.contains(o.nom))
                    return true;
            return t == partages().store().etat().reglages.commercial.nomComplet();
        };
        QStringList francais = kvtest::textesFrancaisVisibles(m_fenetre->contentItem(), donnees);
        for (const char *menu : {"Korvalis", "Fichier", "Appel", "Aller", "Aide"}) {
            QQuickItem *titre = titreMenu(libelle("CommandesApp", menu));
            QVERIFY2(titre, menu);
            cliquer(titre);
            QTest::qWait(100);
            francais << kvtest::textesFrancaisVisibles(m_fenetre->contentItem(), donnees);
            QTest::keyClick(m_fenetre, Qt::Key_Escape);
        }
        cliquer(nomme("zoneOffre"));
        QTRY_VERIFY(texte(gererOffres()));
        francais << kvtest::textesFrancaisVisibles(m_fenetre->contentItem(), donnees);
        QTest::keyClick(m_fenetre, Qt::Key_Escape);
        francais.removeDuplicates();
        QVERIFY2(francais.isEmpty(), qPrintable(francais.join(u'\n')));
        sansAvertissement();
    }

    void fermetureAvecUneBulleAffichee()
    {
        QQuickItem *recherche = nomme("boutonRecherche");
        QTest::mouseMove(m_fenetre, recherche->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(texte(partages().barreLaterale().property("aideRecherche").toString()), 3000);
        m_fenetre->close();
        m_lanceur.reset();
        m_fenetre = nullptr;
        QCoreApplication::processEvents();
        QVERIFY2(m_collecte->avertissements().isEmpty(), qPrintable(m_collecte->avertissements().join('\n')));
    }
};

QTEST_MAIN(TestInteractions)
#include "tst_interactions.moc"
