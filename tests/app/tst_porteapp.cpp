// The running application with a backend address in its settings: the main
// window opens on the gate's sign-in screen, a person signs in by typing and
// clicking, and the shell takes the gate's place. Any QML warning fails.

#include "app/Lanceur.h"
#include "app/Partages.h"
#include "app/navigation/Navigation.h"
#include "cloud/compte/Compte.h"
#include "app/shell/Racine.h"
#include "ground/Preferences.h"
#include "support/BackendLocal.h"
#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

QQuickItem *chercher(QQuickItem *item, const std::function<bool(QQuickItem *)> &critere)
{
    if (!item)
        return nullptr;
    if (critere(item))
        return item;
    for (QQuickItem *enfant : item->childItems())
        if (QQuickItem *t = chercher(enfant, critere))
            return t;
    return nullptr;
}

bool visible(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0)
            return false;
    return true;
}

// Fully shown: no ancestor is still fading in.
bool opaque(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (i->opacity() < 1)
            return false;
    return item != nullptr;
}

const QStringList clesCloud = {QStringLiteral("KVSupabaseURL"), QStringLiteral("KVSupabaseAnonKey"),
                               QStringLiteral("cloud.dejaConnecte")};

} // namespace

class TstPorteApp : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire m_dossier;
    std::unique_ptr<kvtest::ChargeurQml> m_collecte;
    std::unique_ptr<kvtest::BackendLocal> m_backend;
    std::unique_ptr<Lanceur> m_lanceur;
    QQuickWindow *m_fenetre = nullptr;

    QQuickItem *nomme(const QString &nom)
    {
        return chercher(m_fenetre->contentItem(), [&nom](QQuickItem *i) { return i->objectName() == nom && visible(i); });
    }
    void cliquer(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_fenetre, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    void saisir(const QString &champ, const QString &texte)
    {
        QQuickItem *c = nomme(champ);
        QVERIFY2(c, qPrintable(champ));
        QQuickItem *saisie = chercher(c, [](QQuickItem *i) { return i->inherits("QQuickTextInput"); });
        QVERIFY(saisie);
        cliquer(saisie);
        QTRY_VERIFY(saisie->hasActiveFocus());
        for (const QChar ch : texte)
            QTest::sendKeyEvent(QTest::Click, m_fenetre, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
    }

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_collecte = std::make_unique<kvtest::ChargeurQml>();
        m_backend = std::make_unique<kvtest::BackendLocal>();
        QVERIFY(m_backend->demarrer());
        m_backend->ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
        m_backend->reponsesRpc.insert(QStringLiteral("mon_compte"),
                                      R"({"compte":{"id":"u1","email":"ana@exemple.fr"},"organisation":{"id":"o1","nom":"Acme"}})");
        const QString fichier = m_dossier.fichier("etat.json");
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kvtest::etatDemoJSON());
        f.close();
        Lanceur::Options options;
        options.instanceUnique = false;
        options.fichierEtat = fichier;
        const QString url = m_backend->url();
        options.preparerPartages = [url](Partages &p) {
            for (const QString &cle : clesCloud)
                p.preferences().retirer(cle);
            p.preferences().definir(QStringLiteral("KVSupabaseURL"), url);
            p.preferences().definir(QStringLiteral("KVSupabaseAnonKey"), QStringLiteral("cle-publique"));
        };
        m_lanceur = std::make_unique<Lanceur>(options);
        QSignalSpy demarre(m_lanceur.get(), &Lanceur::demarre);
        QCOMPARE(m_lanceur->preparer(), std::optional<int>());
        QVERIFY(demarre.wait(10000));
        m_fenetre = qobject_cast<QQuickWindow *>(m_lanceur->qml().rootObjects().value(0));
        QVERIFY(m_fenetre);
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    }
    void cleanupTestCase()
    {
        if (m_lanceur)
            for (const QString &cle : clesCloud)
                m_lanceur->partages().preferences().retirer(cle);
        m_lanceur.reset();
        QVERIFY2(m_collecte->avertissements().isEmpty(), qPrintable(m_collecte->avertissements().join('\n')));
        m_collecte.reset();
    }

    void connexionPuisCoque()
    {
        Racine &racine = m_lanceur->partages().racine();
        QTRY_COMPARE(racine.porte(), QStringLiteral("connexion"));
        // First launch on this machine: sign-up; the link switches to sign-in.
        QTRY_VERIFY(nomme(QStringLiteral("lienBascule")));
        // The gate fades in before it takes clicks.
        QTRY_VERIFY(opaque(nomme(QStringLiteral("lienBascule"))));
        cliquer(nomme(QStringLiteral("lienBascule")));
        QTRY_VERIFY(!nomme(QStringLiteral("champPrenom")));
        saisir(QStringLiteral("champEmail"), QStringLiteral("ana@exemple.fr"));
        saisir(QStringLiteral("champMotDePasse"), QStringLiteral("secret-ana-1"));
        QTest::keyClick(m_fenetre, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(racine.porte(), QStringLiteral("app"), 10000);
        QCOMPARE(m_backend->compter("POST", "/auth/v1/token"), 1);
        QTRY_VERIFY(!nomme(QStringLiteral("formulaireConnexion")));
        QTRY_VERIFY(m_lanceur->partages().preferences().booleen(QStringLiteral("cloud.dejaConnecte")));
    }

    // Signed in, the settings offer the account's deletion; its sheet opens
    // over the page and closes without deleting anything.
    void reglagesOuvrentLaSuppression()
    {
        m_backend->reponsesFonctions.insert(QStringLiteral("compte"), R"({"possible":true,"appels":3})");
        m_lanceur->partages().navigation().aller(Ecran::reglages());
        QTRY_VERIFY(nomme(QStringLiteral("boutonSupprimerCompte")));
        cliquer(nomme(QStringLiteral("boutonSupprimerCompte")));
        QTRY_VERIFY(nomme(QStringLiteral("fermerSuppression")));
        QTRY_VERIFY(nomme(QStringLiteral("champSaisieSuppression")));
        cliquer(nomme(QStringLiteral("fermerSuppression")));
        QTRY_VERIFY(!nomme(QStringLiteral("fermerSuppression")));
        QCOMPARE(m_lanceur->partages().racine().porte(), QStringLiteral("app"));
        QCOMPARE(m_lanceur->partages().compte().emailCourant(), std::optional<QString>(QStringLiteral("ana@exemple.fr")));
    }
};

QTEST_MAIN(TstPorteApp)
#include "tst_porteapp.moc"
