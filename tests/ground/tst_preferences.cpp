#include "ground/PreferencesMemoire.h"
#include "ground/PreferencesQSettings.h"
#include "support/EnvironnementTest.h"

#include <QTest>

#include <memory>

// The same behaviour is asked of the QSettings file and of the memory store
// the tests hand to services.
class TestPreferences : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire m_dossier;

    std::unique_ptr<Preferences> ouvrir(bool fichier)
    {
        if (fichier)
            return std::make_unique<PreferencesQSettings>(m_dossier.fichier(QStringLiteral("prefs.ini")));
        return std::make_unique<PreferencesMemoire>();
    }

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void init() { QFile::remove(m_dossier.fichier(QStringLiteral("prefs.ini"))); }

    void valeurs_data()
    {
        QTest::addColumn<bool>("fichier");
        QTest::newRow("QSettings") << true;
        QTest::newRow("mémoire") << false;
    }

    void valeurs()
    {
        QFETCH(bool, fichier);
        auto prefs = ouvrir(fichier);
        QVERIFY(!prefs->contient(QStringLiteral("kv.demarrage.defautApplique")));
        QCOMPARE(prefs->booleen(QStringLiteral("kv.demarrage.defautApplique"), true), true);
        QCOMPARE(prefs->texte(QStringLiteral("KVLangueInterface")), std::nullopt);

        prefs->definir(QStringLiteral("kv.demarrage.defautApplique"), true);
        prefs->definir(QStringLiteral("kv.demarrage.relanceDiscrete"), false);
        prefs->definir(QStringLiteral("KVLangueInterface"), QStringLiteral("en"));
        prefs->definir(QStringLiteral("kv.texte"), QStringLiteral("oui"));
        QVERIFY(prefs->booleen(QStringLiteral("kv.demarrage.defautApplique")));
        QVERIFY(!prefs->booleen(QStringLiteral("kv.demarrage.relanceDiscrete"), true));
        QCOMPARE(prefs->booleen(QStringLiteral("kv.texte"), true), true); // not a Bool: the default
        QCOMPARE(prefs->booleen(QStringLiteral("kv.texte"), false), false);
        QCOMPARE(prefs->texte(QStringLiteral("KVLangueInterface")), QStringLiteral("en"));

        prefs->retirer(QStringLiteral("kv.demarrage.relanceDiscrete"));
        QVERIFY(!prefs->contient(QStringLiteral("kv.demarrage.relanceDiscrete")));
    }

    void fichierRelu()
    {
        // Each change is on disk at once: a second reader sees it without
        // the first one closing.
        PreferencesQSettings premier(m_dossier.fichier(QStringLiteral("prefs.ini")));
        premier.definir(QStringLiteral("kv.demarrage.defautApplique"), true);
        premier.definir(QStringLiteral("KVLangueInterface"), QStringLiteral("fr"));
        premier.definir(QStringLiteral("kv.a.retirer"), QStringLiteral("x"));
        premier.retirer(QStringLiteral("kv.a.retirer"));

        PreferencesQSettings second(m_dossier.fichier(QStringLiteral("prefs.ini")));
        QVERIFY(second.booleen(QStringLiteral("kv.demarrage.defautApplique")));
        QCOMPARE(second.texte(QStringLiteral("KVLangueInterface")), QStringLiteral("fr"));
        QVERIFY(!second.contient(QStringLiteral("kv.a.retirer")));
    }

    void nombreNonTexte()
    {
        PreferencesMemoire prefs;
        prefs.definir(QStringLiteral("KVLangueInterface"), 3);
        QCOMPARE(prefs.texte(QStringLiteral("KVLangueInterface")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
