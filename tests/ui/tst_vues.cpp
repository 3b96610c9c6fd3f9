#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"
#include "ui/AccesNavigation.h"
#include "ui/Polices.h"
#include "toasts/Toasts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

// Components in a window: what they measure and how they answer the pointer
// and the keyboard.
class TstVues : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> vue(const QByteArray &corps, QStringList &avertissements)
    {
        auto v = std::make_unique<QQuickView>();
        const QByteArray chemin = qgetenv("QML_IMPORT_PATH");
        for (const QByteArray &p : chemin.split(':'))
            if (!p.isEmpty())
                v->engine()->addImportPath(QString::fromLocal8Bit(p));
        connect(v->engine(), &QQmlEngine::warnings, this, [&](const QList<QQmlError> &erreurs) {
            for (const QQmlError &e : erreurs)
                avertissements << e.toString();
        });
        QQmlComponent c(v->engine());
        c.setData("import QtQuick\nimport Korvalis.Ui\nimport Korvalis.Style as Style\nItem { width: 800; height: 600\n" + corps
                      + "\n}",
                  QUrl(QStringLiteral("qrc:/test/Vue.qml")));
        if (c.isError()) {
            for (const QQmlError &e : c.errors())
                avertissements << e.toString();
            return v;
        }
        auto *racine = qobject_cast<QQuickItem *>(c.create());
        v->setContent(QUrl(), nullptr, racine);
        v->resize(800, 600);
        v->show();
        if (!QTest::qWaitForWindowExposed(v.get()))
            avertissements << QStringLiteral("la fenêtre ne s'est pas affichée");
        return v;
    }
    /// Through the visual tree, so that the delegates of views are found too.
    static QQuickItem *trouver(QQuickItem *item, const std::function<bool(QQuickItem *)> &critere)
    {
        if (critere(item))
            return item;
        for (QQuickItem *enfant : item->childItems())
            if (QQuickItem *t = trouver(enfant, critere))
                return t;
        return nullptr;
    }
    static QQuickItem *trouver(QQuickView &v, const char *nom)
    {
        return trouver(v.rootObject(), [nom](QQuickItem *i) { return i->objectName() == QLatin1String(nom); });
    }
    static QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        enregistrerPolices();
    }
    void cleanup()
    {
        while (!Toasts::partage()->toasts().isEmpty())
            Toasts::partage()->retirer(Toasts::partage()->toasts().first().id.toString(QUuid::WithoutBraces));
    }

    void tailles()
    {
        QStringList avert;
        auto v = vue("Column {"
                     " StyleBouton { objectName: 'petit'; icone: 'plus'; carre: true; taille: TailleBouton.Petit }"
                     " StyleBouton { objectName: 'grand'; icone: 'plus'; carre: true; taille: TailleBouton.Grand }"
                     " StyleVerre { objectName: 'rond'; icone: 'sparkles'; rond: true; petit: true }"
                     " StyleRouge { objectName: 'rouge'; text: 'Supprimer'; petit: true }"
                     " ChoixListe { objectName: 'nu'; valeur: 'x'; options: [] }"
                     " ChoixListe { objectName: 'capsule'; valeur: 'x'; capsule: true; options: [] }"
                     " EtatVide { objectName: 'avec'; titre: 'T'; texte: 'X'; libelleAction: 'Go'; action: function() {} }"
                     " EtatVide { objectName: 'sans'; titre: 'T'; texte: 'X'; libelleAction: 'Go' }"
                     "}",
                     avert);
        QVERIFY2(avert.isEmpty(), qPrintable(avert.join('\n')));
        QCOMPARE(trouver(*v, "petit")->size(), QSizeF(30, 30));
        QCOMPARE(trouver(*v, "grand")->size(), QSizeF(44, 44));
        QCOMPARE(trouver(*v, "rond")->size(), QSizeF(30, 30));
        QCOMPARE(trouver(*v, "rouge")->height(), 30.0);
        QCOMPARE(trouver(*v, "nu")->height(), 22.0);
        QCOMPARE(trouver(*v, "capsule")->height(), 28.0);
        // No action, no button and no gap for it.
        QVERIFY(trouver(*v, "avec")->implicitHeight() > trouver(*v, "sans")->implicitHeight() + 30);
    }

    void boutonGeneration()
    {
        QStringList avert;
        auto v = vue("BoutonGeneration { objectName: 'b'; property int lances: 0; titre: 'Générer'; "
                     "titreEnCours: 'Génération en cours…'; titreFait: 'Prêt'; onLancer: lances++ }",
                     avert);
        QVERIFY2(avert.isEmpty(), qPrintable(avert.join('\n')));
        QQuickItem *b = trouver(*v, "b");
        const qreal largeur = b->width();
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(b->property("lances").toInt(), 1);
        b->setProperty("enCoursGeneration", true);
        QCOMPARE(b->width(), largeur); // one width in every state
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(b->property("lances").toInt(), 1);
        b->setProperty("enCoursGeneration", false);
        QCOMPARE(b->property("genre").toInt(), 2); // green while done
        QCOMPARE(b->width(), largeur);
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, centre(b));
        QCOMPARE(b->property("lances").toInt(), 1);
    }

    void logo()
    {
        QStringList avert;
        auto v = vue("Column {"
                     " LogoKorvalis { objectName: 'normal'; hauteur: 20; taillePolice: 17 }"
                     " LogoKorvalis { objectName: 'double'; hauteur: 40; taillePolice: 17 }"
                     " LogoKorvalis { objectName: 'grandNom'; hauteur: 20; taillePolice: 34 }"
                     " LogoKorvalis { objectName: 'marque'; hauteur: 20; avecNom: false }"
                     "}",
                     avert);
        QVERIFY2(avert.isEmpty(), qPrintable(avert.join('\n')));
        struct Mesure
        {
            QSizeF marque;
            qreal ecart;
            QSizeF nom;
            qreal retraitNom;
        };
        auto mesurer = [&](const char *nom) {
            QQuickItem *logo = trouver(*v, nom);
            const QList<QQuickItem *> parties = logo->childItems();
            QQuickItem *marque = parties.at(0);
            QQuickItem *texte = parties.at(1);
            return Mesure{marque->size(), texte->x() - marque->width(), texte->isVisible() ? texte->size() : QSizeF(),
                          texte->property("topPadding").toReal()};
        };
        // The shipped mark is square: as wide as it is high.
        const Mesure normal = mesurer("normal");
        QCOMPARE(normal.marque, QSizeF(20, 20));
        QCOMPARE(normal.ecart, 10.0);
        QCOMPARE(normal.retraitNom, 0.12 * 17);
        const Mesure deux = mesurer("double");
        QCOMPARE(deux.marque, QSizeF(40, 40));
        QCOMPARE(deux.ecart, 20.0);
        QCOMPARE(deux.nom, normal.nom);
        // The font size changes the name and its inset only.
        const Mesure grandNom = mesurer("grandNom");
        QCOMPARE(grandNom.marque, normal.marque);
        QCOMPARE(grandNom.ecart, normal.ecart);
        QVERIFY(grandNom.nom.width() > 1.8 * normal.nom.width());
        QCOMPARE(grandNom.retraitNom, 0.12 * 34);
        // Without the name, the mark alone.
        QCOMPARE(trouver(*v, "marque")->width(), 20.0);
    }

    void bulleAide()
    {
        // The application style's help bubble: under its control, centred,
        // wrapping long texts past 280 points.
        QStringList avert;
        auto v = vue("Rectangle { x: 300; y: 100; width: 80; height: 30;"
                     " Style.ToolTip { objectName: 'courte'; text: 'Planning'; visible: true } }"
                     "Rectangle { x: 300; y: 300; width: 80; height: 30;"
                     " Style.ToolTip { objectName: 'longue'; visible: true; text: 'Zivel : demandez tout sur vos appels,"
                     " votre pipeline et vos chiffres (Ctrl+J)' } }",
                     avert);
        QVERIFY2(v->rootObject(), qPrintable(avert.join('\n')));
        QObject *courte = v->rootObject()->findChild<QObject *>("courte");
        QObject *longue = v->rootObject()->findChild<QObject *>("longue");
        QVERIFY(courte && longue);
        QTRY_COMPARE(courte->property("opened").toBool(), true);
        QCOMPARE(courte->property("y").toReal(), 36.0);
        QCOMPARE(courte->property("x").toReal(), std::round((80 - courte->property("width").toReal()) / 2));
        QVERIFY(courte->property("width").toReal() < 120);
        QCOMPARE(longue->property("width").toReal(), 280.0);
        const auto hauteurTexte = [](QObject *bulle) {
            return bulle->property("contentItem").value<QQuickItem *>()->height();
        };
        QVERIFY(hauteurTexte(longue) > 1.8 * hauteurTexte(courte)); // two lines
        QVERIFY2(avert.isEmpty(), qPrintable(avert.join('\n')));
    }

    void retour()
    {
        int retours = 0;
        AccesNavigation::definirRetour([&] { ++retours; });
        QStringList avert;
        auto v = vue("EnTetePage { titre: 'Fiche'; retour: true }", avert);
        QVERIFY2(avert.isEmpty(), qPrintable(avert.join('\n')));
        QQuickItem *bouton = trouver(v->rootObject(), [](QQuickItem *i) {
            return QString::fromLatin1(i->metaObject()->className()).startsWith("BoutonRetour");
        });
        QVERIFY(bouton);
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, centre(bouton));
        QCOMPARE(retours, 1);
        AccesNavigation::definirRetour({});
    }

    void toasts()
    {
        QStringList avert;
        auto v = vue("MouseArea { objectName: 'page'; anchors.fill: parent; property int clics: 0; onClicked: clics++ }"
                     "CoucheToasts { anchors.fill: parent }",
                     avert);
        QVERIFY2(avert.isEmpty(), qPrintable(avert.join('\n')));
        QQuickItem *page = trouver(*v, "page");
        // An empty layer lets every click through, even in the toasts' corner.
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, QPoint(700, 560));
        QCOMPARE(page->property("clics").toInt(), 1);

        Toasts *t = Toasts::partage();
        QStringList annulees;
        t->afficher("Contact supprimé", Toasts::Ok, Toasts::Bouton{"Annuler", [&] { annulees << "a"; }},
                    std::nullopt, true, 10);
        t->afficher("Enregistré", Toasts::Ok);
        QTRY_VERIFY2(trouver(*v, "carteToast") != nullptr, qPrintable(avert.join(QLatin1Char(10))));
        // Command-Z undoes the undo offer; the other toast stays.
        QTest::keyClick(v.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(annulees, QStringList({"a"}));
        QCOMPARE(t->toasts().size(), 1);
        // A click on a toast dismisses it. The card slides in from below the
        // window: it is clicked once it is wholly in view.
        QQuickItem *carte = nullptr;
        const QRectF fenetre(QPointF(0, 0), v->size());
        QTRY_VERIFY((carte = trouver(*v, "carteToast")) && carte->isVisible() && carte->opacity() == 1.0
                    && fenetre.contains(carte->mapRectToScene(carte->boundingRect())));
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, centre(carte));
        QVERIFY(t->toasts().isEmpty());
        QCOMPARE(page->property("clics").toInt(), 1);
    }
};

QTEST_MAIN(TstVues)
#include "tst_vues.moc"
