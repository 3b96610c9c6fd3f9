// The English labels file: every label of the interface has its English,
// the file follows the sources, a translation keeps its placeholders, and the
// compiled labels (by French text and by key) answer in an English run only.

#include "ground/LangueApp.h"
#include "support/EnvironnementTest.h"
#include "texts/LangueInterface.h"
#include "texts/Traductions.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString fichierTs = QStringLiteral(KV_RACINE "/traductions/korvalis_en.ts");

struct Entree
{
    QString contexte;
    QString id;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList traductions; // one, or one per plural form
};

QList<Entree> lire(const QString &chemin)
{
    QList<Entree> entrees;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return entrees;
    QXmlStreamReader xml(&f);
    QString contexte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            contexte = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Entree e;
            e.contexte = contexte;
            e.id = xml.attributes().value(QLatin1String("id")).toString();
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    e.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    e.type = xml.attributes().value(QLatin1String("type")).toString();
                } else if (xml.name() == QLatin1String("numerusform")) {
                    e.traductions << xml.readElementText();
                }
            }
            entrees << e;
        }
    }
    return entrees;
}

/// The translation of a single-form entry (read apart: a plain <translation>
/// holds text, not <numerusform> children).
QHash<QString, QString> traductionsSimples(const QString &chemin)
{
    QHash<QString, QString> table;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&f);
    QString contexte, source, id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            contexte = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            table.insert(contexte + u'|' + id + u'|' + source,
                         xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return table;
}

QString nom(const Entree &e)
{
    return e.contexte + QStringLiteral(" · ") + (e.id.isEmpty() ? e.source : e.id);
}

/// The placeholders a text carries, sorted: "%1", "%n", "%lld", "%@"...
QStringList marques(const QString &texte)
{
    static const QRegularExpression re(QStringLiteral("%(?:\\d+|n|lld|@)"));
    QStringList m;
    for (auto it = re.globalMatch(texte); it.hasNext();)
        m << it.next().captured();
    m.sort();
    return m;
}

void langue(const char *code)
{
    LangueInterface l;
    l.courante = QString::fromLatin1(code);
    LangueInterface::definir(l);
}

} // namespace

class TstTraductions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void cleanup() { langue("fr"); }

    void chaqueLibelleATonAnglais()
    {
        const QList<Entree> entrees = lire(fichierTs);
        QVERIFY2(entrees.size() > 100, qPrintable(fichierTs));
        const QHash<QString, QString> simples = traductionsSimples(fichierTs);
        QStringList sansAnglais;
        QStringList marquesPerdues;
        for (const Entree &e : entrees) {
            QStringList textes = e.traductions;
            if (textes.isEmpty())
                textes << simples.value(e.contexte + u'|' + e.id + u'|' + e.source);
            const bool vide = std::any_of(textes.cbegin(), textes.cend(),
                                          [](const QString &t) { return t.trimmed().isEmpty(); });
            if (!e.type.isEmpty() || vide) {
                sansAnglais << nom(e);
                continue;
            }
            // A plural form names its count with %n; the others must keep
            // every placeholder the French has, or the number or name is lost.
            for (const QString &t : std::as_const(textes))
                if (e.traductions.isEmpty() ? marques(t) != marques(e.source)
                                            : !t.contains(QLatin1String("%n")))
                    marquesPerdues << nom(e) + QStringLiteral(" → ") + t;
        }
        QVERIFY2(sansAnglais.isEmpty(),
                 qPrintable(QStringLiteral("Libellés sans anglais (lancez scripts/traductions.sh puis traduisez) :\n")
                            + sansAnglais.join(u'\n')));
        QVERIFY2(marquesPerdues.isEmpty(), qPrintable(marquesPerdues.join(u'\n')));
    }

    void fichierAJourDesSources()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString copie = dossier.filePath(QStringLiteral("korvalis_en.ts"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUPDATE"), QStringLiteral(KV_LUPDATE));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"), {QStringLiteral(KV_RACINE "/scripts/traductions.sh"), copie});
        QVERIFY(p.waitForFinished(120000));
        const QByteArray avertissements = p.readAllStandardError();
        QVERIFY2(p.exitCode() == 0, avertissements.constData());
        // A label lupdate cannot read (a tr() outside any class, a text built
        // at run time) never reaches the file: its warning fails the check.
        QVERIFY2(avertissements.trimmed().isEmpty(), avertissements.constData());
        QFile avant(fichierTs), apres(copie);
        QVERIFY(avant.open(QIODevice::ReadOnly) && apres.open(QIODevice::ReadOnly));
        const QByteArray a = avant.readAll(), b = apres.readAll();
        if (a != b) {
            // Name the entries that differ, not only the fact.
            QStringList nouveaux;
            QSet<QString> connus;
            for (const Entree &e : lire(fichierTs))
                connus.insert(nom(e));
            QSet<QString> actuels;
            for (const Entree &e : lire(copie)) {
                actuels.insert(nom(e));
                if (!connus.contains(nom(e)))
                    nouveaux << QStringLiteral("+ ") + nom(e);
            }
            for (const QString &n : std::as_const(connus))
                if (!actuels.contains(n))
                    nouveaux << QStringLiteral("- ") + n;
            QFAIL(qPrintable(QStringLiteral("traductions/korvalis_en.ts n'est plus à jour des sources : "
                                            "lancez scripts/traductions.sh et traduisez.\n")
                             + nouveaux.join(u'\n')));
        }
    }

    void libellesSelonLaLangue_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("pluriel");
        QTest::newRow("fr") << "fr" << "Fichier" << "Nouvel appel" << "et 3 autres invités";
        QTest::newRow("en") << "en" << "File" << "New call" << "and 3 other guests";
    }

    // Labels by French text, by key and with a plural, as the shell's
    // language makes them; French again once English is removed.
    void libellesSelonLaLangue()
    {
        QFETCH(QString, langue);
        QFETCH(QString, menu);
        QFETCH(QString, cle);
        QFETCH(QString, pluriel);
        ::langue("en");
        ::langue(langue.toLatin1().constData());
        QCOMPARE(Traductions::anglaisInstalle(), langue == QLatin1String("en"));
        QCOMPARE(QCoreApplication::translate("CommandesApp", "Fichier"), menu);
        QCOMPARE(LangueApp::texteParCle("menu.nouvelAppel", QStringLiteral("Nouvel appel")), cle);
        QCOMPARE(QCoreApplication::translate("CarteRendezVous", "et %n autres invités", nullptr, 3), pluriel);
    }
};

QTEST_GUILESS_MAIN(TstTraductions)
#include "tst_traductions.moc"
