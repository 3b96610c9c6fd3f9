#include "support/EnvironnementTest.h"
#include "ui/composants/FichiersDeposes.h"
#include "ui/composants/ZoneDepotFichiers.h"

#include <QMimeData>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>

// Files dragged from the desktop onto a zone: the answer to the drop, the
// reading of the items in order, and real drop events carrying file URLs.
class TstDepots : public QObject
{
    Q_OBJECT

    /// Runs the routine and waits for its action, if it comes.
    static std::optional<QList<QUrl>> deposer(const QList<ElementDepose> &elements, bool actif, bool unSeul,
                                              bool *reponse = nullptr)
    {
        std::optional<QList<QUrl>> recu;
        const bool r = accepterFichiersDeposes(elements, actif, unSeul, [&](QList<QUrl> urls) { recu = urls; });
        if (reponse)
            *reponse = r;
        // Each item is read in a later turn of the main thread's loop: give
        // the reading more turns than it has items.
        for (int i = 0; i < 4 * (elements.size() + 2) && !recu; ++i)
            QCoreApplication::processEvents();
        return recu;
    }
    static ElementDepose fichier(const char *url) { return ElementDepose::immediat(true, QUrl(QString::fromUtf8(url))); }

    /// A drag then a drop of this data on the window, at the zone's centre.
    static bool lacher(QQuickWindow &fenetre, QMimeData *donnees)
    {
        const QPoint p(100, 100);
        QDragEnterEvent entree(p, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&fenetre, &entree);
        QDropEvent lache(QPointF(p), Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&fenetre, &lache);
        return lache.isAccepted();
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void lecturesDUneValeur_data()
    {
        QTest::addColumn<QVariant>("valeur");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("rien") << QVariant() << QUrl();
        QTest::newRow("octets") << QVariant(QByteArray("file:///tmp/offre.pdf")) << QUrl("file:///tmp/offre.pdf");
        QTest::newRow("octets vides") << QVariant(QByteArray()) << QUrl();
        QTest::newRow("octets illisibles") << QVariant(QByteArray("file:///a b%zz")) << QUrl();
        QTest::newRow("URL") << QVariant(QUrl("file:///tmp/a.csv")) << QUrl("file:///tmp/a.csv");
        QTest::newRow("texte") << QVariant(QString("file:///tmp/Compte rendu.docx"))
                               << QUrl("file:///tmp/Compte rendu.docx");
        QTest::newRow("texte qui n'est pas une URL") << QVariant(QString("pas une adresse")) << QUrl();
        QTest::newRow("autre chose") << QVariant(42) << QUrl();
    }
    void lecturesDUneValeur()
    {
        QFETCH(QVariant, valeur);
        QFETCH(QUrl, url);
        const std::optional<QUrl> lue = lireURLDeposee(valeur);
        QCOMPARE(lue.has_value(), !url.isEmpty());
        if (lue)
            QCOMPARE(*lue, url);
    }

    void reponsesAuDepot()
    {
        bool reponse = true;
        // Inactive zone: refused, and the page hears nothing.
        QVERIFY(!deposer({fichier("file:///a")}, false, false, &reponse));
        QVERIFY(!reponse);
        QVERIFY(!deposer({}, true, false, &reponse));
        QVERIFY(!reponse);
        // Nothing that carries a file URL: accepted, but no action.
        QVERIFY(!deposer({ElementDepose::immediat(false, QUrl("https://exemple.fr")),
                          ElementDepose::immediat(true, QVariant())},
                         true, false, &reponse));
        QVERIFY(reponse);
    }

    void ordreEtPremierSeul()
    {
        const QList<ElementDepose> trois{fichier("file:///1"), fichier("file:///2"), fichier("file:///3")};
        QCOMPARE(*deposer(trois, true, true), QList<QUrl>{QUrl("file:///1")});
        QCOMPARE(deposer(trois, true, false)->size(), 3);
        // One unreadable item among readable ones is skipped.
        QCOMPARE(*deposer({fichier("file:///1"), ElementDepose::immediat(true, QByteArray("%%%")), fichier("file:///3")},
                          true, false),
                 (QList<QUrl>{QUrl("file:///1"), QUrl("file:///3")}));
    }

    void elementsLusUnParUnMemeDepuisUnAutreFil()
    {
        // The first item answers later, from another thread; the second at
        // once. The order of the drop holds, and the action runs on the main
        // thread.
        QThread *principal = QThread::currentThread();
        ElementDepose lent{true, [](std::function<void(const QVariant &)> fin) {
                               std::thread([fin] {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                   fin(QUrl("file:///lent"));
                                   fin(QUrl("file:///deux-fois")); // only the first answer counts
                               }).detach();
                           }};
        std::optional<QList<QUrl>> recu;
        QThread *fil = nullptr;
        QVERIFY(accepterFichiersDeposes({lent, fichier("file:///vite")}, true, false, [&](QList<QUrl> urls) {
            recu = urls;
            fil = QThread::currentThread();
        }));
        QVERIFY(!recu); // answered before any item is read
        QTRY_VERIFY(recu.has_value());
        QCOMPARE(*recu, (QList<QUrl>{QUrl("file:///lent"), QUrl("file:///vite")}));
        QCOMPARE(fil, principal);
    }

    void vraisEvenementsDeDepot()
    {
        QQuickWindow fenetre;
        fenetre.resize(200, 200);
        auto *zone = new ZoneDepotFichiers(fenetre.contentItem());
        zone->setSize(QSizeF(200, 200));
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QSignalSpy deposes(zone, &ZoneDepotFichiers::deposes);
        QSignalSpy refuses(zone, &ZoneDepotFichiers::refuse);

        QMimeData donnees;
        donnees.setUrls({QUrl::fromLocalFile("/tmp/Grille tarifaire.pdf"), QUrl("https://exemple.fr/page"),
                         QUrl::fromLocalFile("/tmp/notes.txt")});
        QVERIFY(lacher(fenetre, &donnees));
        QTRY_COMPARE(deposes.count(), 1);
        QCOMPARE(deposes.first().first().value<QList<QUrl>>(),
                 (QList<QUrl>{QUrl::fromLocalFile("/tmp/Grille tarifaire.pdf"), QUrl::fromLocalFile("/tmp/notes.txt")}));

        zone->setUnSeul(true);
        QVERIFY(lacher(fenetre, &donnees));
        QTRY_COMPARE(deposes.count(), 2);
        QCOMPARE(deposes.last().first().value<QList<QUrl>>(), QList<QUrl>{QUrl::fromLocalFile("/tmp/Grille tarifaire.pdf")});

        // A file URL dragged as plain text.
        QMimeData texte;
        texte.setText(QStringLiteral("file:///tmp/contacts.csv"));
        QVERIFY(lacher(fenetre, &texte));
        QTRY_COMPARE(deposes.count(), 3);
        QCOMPARE(deposes.last().first().value<QList<QUrl>>(), QList<QUrl>{QUrl("file:///tmp/contacts.csv")});

        zone->setActif(false);
        QVERIFY(!lacher(fenetre, &donnees));
        QCOMPARE(refuses.count(), 1);
        QTest::qWait(20);
        QCOMPARE(deposes.count(), 3);
    }
};

QTEST_MAIN(TstDepots)
#include "tst_depots.moc"
