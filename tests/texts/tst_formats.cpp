#include "support/EnvironnementTest.h"
#include "texts/FormatDate.h"
#include "texts/Formateurs.h"
#include "texts/LangueInterface.h"
#include "texts/Typographie.h"

#include <QTest>
#include <QTimeZone>

#include <clocale>

// The formatters of numbers, durations, relative dates and names.
class TstFormats : public QObject
{
    Q_OBJECT

    static void langue(const char *code)
    {
        LangueInterface l;
        l.courante = QString::fromLatin1(code);
        LangueInterface::definir(l);
    }
    static QString nbsp(QString s) { return s.replace(QLatin1Char('_'), QChar(0x00A0)); }
    static QDateTime paris(int a, int m, int j, int h, int min, int s = 0)
    {
        return QDateTime(QDate(a, m, j), QTime(h, min, s), QTimeZone("Europe/Paris"));
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void init() { langue("fr"); }
    void cleanup() { std::setlocale(LC_ALL, "C"); }

    // The numbers must not follow the process's C locale: Qt sets it from the
    // environment, and a French one would make printf write a comma.
    void nombres_data()
    {
        QTest::addColumn<QByteArray>("localeC");
        QTest::newRow("C") << QByteArray("C");
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8");
    }
    void nombres()
    {
        QFETCH(QByteArray, localeC);
        QVERIFY2(std::setlocale(LC_ALL, localeC.constData()), "locale manquante (scripts/setup.sh)");

        QCOMPARE(formaterNombre(3.0), u"3");
        QCOMPARE(formaterNombre(-3.0), u"-3");
        QCOMPARE(formaterNombre(2.96), u"3,0");
        QCOMPARE(formaterNombre(1234.5), u"1234,5");
        // Like printf's "%.1f": an exact tie goes to the even tenth, and 0.15,
        // stored just below, rounds down.
        QCOMPARE(formaterNombre(2.25), u"2,2");
        QCOMPARE(formaterNombre(-2.25), u"-2,2");
        QCOMPARE(formaterNombre(0.25), u"0,2");
        QCOMPARE(formaterNombre(0.35), u"0,3");
        QCOMPARE(formaterNombre(0.15), u"0,1");
        QCOMPARE(formaterNombre(-0.04), u"0,0");
        QCOMPARE(formaterNombre(1e20), u"100000000000000000000");
        QCOMPARE(formaterPourcentage(42.5), nbsp("43_%"));
        QCOMPARE(formaterPourcentage(-2.5), nbsp("-3_%"));
        QCOMPARE(formaterMontant(1234.5), nbsp("1_235_€"));
        QCOMPARE(formaterMontant(-0.5), nbsp("-1_€"));
        QCOMPARE(formaterMontant(1234567.0), nbsp("1_234_567_€"));
        QCOMPARE(formaterMontant(0.4), nbsp("0_€"));
        QCOMPARE(formaterMontant(std::nullopt), QString());
        QCOMPARE(formaterMontant(std::numeric_limits<double>::infinity()), QString());
        QCOMPARE(formaterMontant(std::numeric_limits<double>::quiet_NaN()), QString());

        langue("en");
        QCOMPARE(formaterNombre(2.96), u"3.0");
        QCOMPARE(formaterNombre(1234.5), u"1234.5");
        QCOMPARE(formaterPourcentage(42.5), u"43%");
        QCOMPARE(formaterMontant(1234.5), u"€1,235");
        QCOMPARE(formaterMontant(-1234567.0), u"-€1,234,567");
        // A formatted amount is already typographically right.
        langue("fr");
        QCOMPARE(ajouterEspacesInsecables(formaterMontant(1234567.0)), formaterMontant(1234567.0));
    }

    void durees_data()
    {
        QTest::addColumn<double>("secondes");
        QTest::addColumn<QString>("lisible");
        QTest::addColumn<QString>("chrono");
        QTest::newRow("0.4") << 0.4 << "0 s" << "00:00";
        QTest::newRow("-5") << -5.0 << "0 s" << "00:00";
        QTest::newRow("45") << 45.0 << "45 s" << "00:45";
        QTest::newRow("59.5") << 59.5 << "1 min" << "00:59";
        QTest::newRow("59.9") << 59.9 << "1 min" << "00:59";
        QTest::newRow("61") << 61.0 << "1 min 01" << "01:01";
        QTest::newRow("65") << 65.0 << "1 min 05" << "01:05";
        QTest::newRow("3599") << 3599.0 << "59 min 59" << "59:59";
        QTest::newRow("3600") << 3600.0 << "1 h 00" << "1:00:00";
        QTest::newRow("3661") << 3661.0 << "1 h 01" << "1:01:01";
        QTest::newRow("7199.6") << 7199.6 << "2 h 00" << "1:59:59";
        QTest::newRow("36125") << 36125.0 << "10 h 02" << "10:02:05";
    }
    void durees()
    {
        QFETCH(double, secondes);
        QFETCH(QString, lisible);
        QFETCH(QString, chrono);
        QCOMPARE(formaterDureeLisible(secondes), lisible);
        QCOMPARE(formaterChrono(secondes), chrono);
    }

    void dateRelative_data()
    {
        QTest::addColumn<QDateTime>("maintenant");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("anglais");
        const QDateTime midi = paris(2026, 3, 4, 12, 0);
        const auto iso = [](const QDateTime &d) { return d.toUTC().toString(Qt::ISODateWithMs); };
        QTest::newRow("jour-du-jour") << midi << "2026-03-04" << "aujourd'hui" << "today";
        QTest::newRow("29s") << midi << iso(midi.addSecs(-29)) << "à l'instant" << "just now";
        QTest::newRow("30s") << midi << iso(midi.addSecs(-30)) << "il y a 1 min" << "1 min ago";
        QTest::newRow("59min") << midi << iso(midi.addSecs(59 * 60)) << "dans 59 min" << "in 59 min";
        QTest::newRow("90min") << midi << iso(midi.addSecs(90 * 60)) << "dans 2 h" << "in 2 h";
        QTest::newRow("hier-minuit") << paris(2026, 3, 4, 0, 2) << iso(paris(2026, 3, 3, 23, 58))
                                     << "hier" << "yesterday";
        QTest::newRow("demain") << midi << "2026-03-05" << "demain" << "tomorrow";
        QTest::newRow("3j") << midi << "2026-03-01" << "il y a 3 j" << "3 d ago";
        QTest::newRow("10j") << midi << "2026-02-22" << "il y a 1 sem." << "1 wk ago";
        QTest::newRow("29j") << midi << "2026-02-03" << "il y a 4 sem." << "4 wk ago";
        QTest::newRow("30j") << midi << "2026-02-02" << "il y a 1 mois" << "1 mo ago";
        QTest::newRow("364j") << midi << iso(midi.addDays(-364)) << "il y a 12 mois" << "12 mo ago";
        QTest::newRow("365j") << midi << iso(midi.addDays(-365)) << "il y a 1 ans" << "1 yr ago";
        QTest::newRow("548j") << midi << iso(midi.addDays(-548)) << "il y a 2 ans" << "2 yr ago";
        QTest::newRow("futur-20j") << midi << "2026-03-24" << "dans 3 sem." << "in 3 wk";
        QTest::newRow("pas-une-date") << midi << "bientôt" << "" << "";
    }
    void dateRelative()
    {
        QFETCH(QDateTime, maintenant);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QFETCH(QString, anglais);
        QCOMPARE(formaterDateRelative(texte, maintenant), attendu);
        langue("en");
        QCOMPARE(formaterDateRelative(texte, maintenant), anglais);
        QCOMPARE(formaterDateRelative(std::nullopt, maintenant), QString());
    }

    void initiales_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("compose") << "jean-pierre dupont" << "JD";
        QTest::newRow("un-mot") << "élodie" << "ÉL";
        QTest::newRow("accent-decompose") << QString::fromUtf8("e\u0301lodie") << QString::fromUtf8("E\u0301L");
        QTest::newRow("apostrophe") << "O'Brien" << "OB";
        QTest::newRow("parentheses") << "Marie (RH)" << "MR";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("espaces") << "   " << "";
        QTest::newRow("ponctuation") << "!!  --" << "";
        QTest::newRow("chiffres") << "3M France" << "3F";
    }
    void initiales()
    {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QCOMPARE(calculerInitiales(nom), attendu);
    }

    void motsEtHachage()
    {
        QCOMPARE(decouperMots(QStringLiteral("Jean-Pierre d'Arc")),
                 QStringList({"Jean", "Pierre", "d", "Arc"}));
        QCOMPARE(decouperMots(QStringLiteral("O'Neil")), QStringList({"O", "Neil"}));
        QVERIFY(decouperMots(QStringLiteral(" - \t-- ")).isEmpty());
        QCOMPARE(hachageNom(QString()), 2166136261u);
        // FNV-1a of "a" (0x61): (2166136261 ^ 0x61) * 16777619 mod 2^32.
        QCOMPARE(hachageNom(QStringLiteral("a")), 0xE40C292Cu);
        QVERIFY(hachageNom(QStringLiteral("Anne")) != hachageNom(QStringLiteral("anne")));
    }

    void nomAffiche()
    {
        QCOMPARE(nomAffichable("Léa", "", "Acme", "l@a.fr"), u"Léa");
        QCOMPARE(nomAffichable("Léa", "Roux", "Acme", ""), u"Léa Roux");
        QCOMPARE(nomAffichable("", "Roux", "", ""), u"Roux");
        QCOMPARE(nomAffichable("", "", "Acme", "l@a.fr"), u"Acme");
        QCOMPARE(nomAffichable("", "", "", "l@a.fr"), u"l@a.fr");
        QCOMPARE(nomAffichable(" ", "", "Acme", ""), u" "); // spaces count as present
    }

    void typographie_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("prix") << "Il coûte 12 500 € !" << "Il coûte 12_500_€_!";
        QTest::newRow("guillemets") << "« Bonjour »" << "«_Bonjour_»";
        QTest::newRow("ponctuation") << "Alors ? Oui ; non : peut-être %" << "Alors_? Oui_; non_: peut-être_%";
        QTest::newRow("grand-nombre") << "12 345 678" << "12_345_678";
        QTest::newRow("annees") << "2024 2025" << "2024 2025";
        QTest::newRow("telephone") << "06 12 34 56 78" << "06 12 34 56 78";
        QTest::newRow("quatre-chiffres") << "10 0000" << "10 0000";
        QTest::newRow("colle") << "Quoi?" << "Quoi?";
        QTest::newRow("deux-espaces") << "Quoi  ?" << "Quoi _?";
        QTest::newRow("debut") << " ?" << "_?";
        QTest::newRow("vide") << "" << "";
    }
    void typographie()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        const QString r = ajouterEspacesInsecables(texte);
        QCOMPARE(r, nbsp(attendu));
        QCOMPARE(ajouterEspacesInsecables(r), r);
    }

    void dates_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("heure");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("fr-courte") << QByteArray("fr") << int(StyleDate::DateCourte) << true << "3 mars";
        QTest::newRow("fr-longue") << QByteArray("fr") << int(StyleDate::DateLongue) << true
                                   << "mardi 3 mars 2026, 15:05";
        QTest::newRow("fr-longue-sans-heure") << QByteArray("fr") << int(StyleDate::DateLongue) << false
                                              << "mardi 3 mars 2026";
        QTest::newRow("fr-heure") << QByteArray("fr") << int(StyleDate::HeureSeule) << false << "15:05";
        QTest::newRow("fr-jour") << QByteArray("fr") << int(StyleDate::JourSemaine) << true << "mardi 3 mars";
        QTest::newRow("fr-date-heure") << QByteArray("fr") << int(StyleDate::DateEtHeure) << true
                                       << "3 mars, 15:05";
        QTest::newRow("fr-date-heure-sans") << QByteArray("fr") << int(StyleDate::DateEtHeure) << false
                                            << "3 mars";
        QTest::newRow("en-courte") << QByteArray("en") << int(StyleDate::DateCourte) << true << "Mar 3";
        QTest::newRow("en-longue") << QByteArray("en") << int(StyleDate::DateLongue) << false
                                   << "Tuesday, March 3, 2026";
        QTest::newRow("en-heure") << QByteArray("en") << int(StyleDate::HeureSeule) << true
                                  << QString::fromUtf8("3:05\u202FPM");
    }
    void dates()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, style);
        QFETCH(bool, heure);
        QFETCH(QString, attendu);
        langue(code.constData());
        const QDateTime date = paris(2026, 3, 3, 15, 5);
        QCOMPARE(formaterDate(date, StyleDate(style), heure, paris(2026, 6, 1, 9, 0)), attendu);
    }

    void anneeDeLaDateCourte()
    {
        const QDateTime premierJanvier = paris(2027, 1, 1, 10, 0);
        QCOMPARE(formaterDate(paris(2026, 12, 31, 18, 0), StyleDate::DateCourte, true, premierJanvier),
                 u"31 déc. 2026");
        QCOMPARE(formaterDate(paris(2028, 1, 1, 18, 0), StyleDate::DateEtHeure, true, premierJanvier),
                 u"1 janv. 2028, 18:00");
        QCOMPARE(formaterDate(paris(2027, 1, 1, 18, 0), StyleDate::DateEtHeure, false, premierJanvier),
                 u"1 janv.");
    }
};

QTEST_GUILESS_MAIN(TstFormats)
#include "tst_formats.moc"
