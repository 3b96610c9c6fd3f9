// The echo filter: the prospect's voice heard again by the microphone is
// removed from the salesperson's segments, while the salesperson's own words,
// short replies and late repetitions stay.

#include "call/guidage/FiltreEcho.h"

#include <QTest>

Q_DECLARE_METATYPE(VerdictEcho)

namespace {

QStringList normes(const QString &texte)
{
    QStringList r;
    for (const auto &m : FiltreEcho::decouper(texte).mots)
        r.append(m.norme);
    return r;
}

} // namespace

class TestFiltreEcho : public QObject
{
    Q_OBJECT

private slots:
    void normaliser_data()
    {
        QTest::addColumn<QString>("brut");
        QTest::addColumn<QStringList>("mots");
        QTest::newRow("accents et casse") << QStringLiteral("Très") << QStringList{"tres"};
        QTest::newRow("apostrophe droite") << QStringLiteral("c'est") << QStringList{"cest"};
        QTest::newRow("apostrophe typographique") << QStringLiteral("aujourd\u2019hui") << QStringList{"aujourdhui"};
        QTest::newRow("trait d'union") << QStringLiteral("peut-être") << QStringList{"peut", "etre"};
        QTest::newRow("tiret seul") << QStringLiteral("-") << QStringList{};
        QTest::newRow("pleine chasse") << QStringLiteral("\uFF21\uFF22\uFF23") << QStringList{"abc"};
        QTest::newRow("ponctuation collee") << QStringLiteral("«noté»,") << QStringList{"note"};
    }
    void normaliser()
    {
        QFETCH(QString, brut);
        QFETCH(QStringList, mots);
        QCOMPARE(FiltreEcho::normaliser(brut), mots);
    }

    void motsPleinsEtOrigines()
    {
        const auto d = FiltreEcho::decouper(QStringLiteral("Euh, le  prix\tA4 peut-être ok"));
        QCOMPARE(d.bruts, (QStringList{"Euh,", "le", "prix", "A4", "peut-être", "ok"}));
        QList<bool> pleins;
        QList<qint64> origines;
        for (const auto &m : d.mots) {
            pleins.append(m.plein);
            origines.append(m.origine);
        }
        // "euh" is a filler; "a4" holds a digit; "le" and "ok" are too short.
        QCOMPARE(pleins, (QList<bool>{false, false, true, true, true, true, false}));
        QCOMPARE(origines, (QList<qint64>{0, 1, 2, 3, 4, 4, 5}));
        QCOMPARE(normes(QStringLiteral("Très bien, c'est noté")), normes(QStringLiteral("tres bien cest note")));
    }

    void semblables_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("pluriel long") << "propositions" << "proposition" << true;
        QTest::newRow("sept lettres") << "dossier" << "dossiers" << true;
        QTest::newRow("cinq lettres") << "appel" << "appels" << true;
        QTest::newRow("trop court") << "prix" << "pris" << false;
        QTest::newRow("deux ecarts a six") << "reunion" << "reunir" << false;
        QTest::newRow("deux ecarts a dix") << "commercial" << "commerciaux" << true;
        QTest::newRow("longueurs trop differentes") << "commercial" << "commercialisation" << false;
        QTest::newRow("egaux courts") << "ok" << "ok" << true;
    }
    void semblables()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, attendu);
        QCOMPARE(FiltreEcho::semblables(a, b), attendu);
        QCOMPARE(FiltreEcho::semblables(b, a), attendu);
    }

    void alignementEtBlocs()
    {
        const auto a = FiltreEcho::decouper(QStringLiteral("x le budget y est valide")).mots;
        const auto b = FiltreEcho::decouper(QStringLiteral("le budget est valide")).mots;
        const auto paires = FiltreEcho::aligner(a, b);
        QCOMPARE(paires, (std::vector<FiltreEcho::Paire>{{1, 0}, {2, 1}, {4, 2}, {5, 3}}));
        // One unmatched word on either side keeps a run; two break it.
        QCOMPARE(FiltreEcho::blocs(paires).size(), size_t(1));
        QCOMPARE(FiltreEcho::blocs({{0, 0}, {3, 1}}).size(), size_t(2));
        QCOMPARE(FiltreEcho::chercherSuite(b, a), std::nullopt);
        QCOMPARE(FiltreEcho::chercherSuite(FiltreEcho::decouper(QStringLiteral("est valide")).mots, a),
                 std::optional<qsizetype>(4));
    }

    void recomposer_data()
    {
        QTest::addColumn<QStringList>("bruts");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("tiret puis majuscule") << QStringList{"-", "et", "voilà"} << QStringLiteral("Et voilà");
        QTest::newRow("points de suspension") << QStringList{"…,", "\tbon"} << QStringLiteral("Bon");
        QTest::newRow("rien a faire") << QStringList{"Oui", "merci"} << QStringLiteral("Oui merci");
        QTest::newRow("que de la ponctuation") << QStringList{".", "!"} << QString();
    }
    void recomposer()
    {
        QFETCH(QStringList, bruts);
        QFETCH(QString, attendu);
        QCOMPARE(FiltreEcho::recomposer(bruts), attendu);
    }

    void tempsDesMots()
    {
        QCOMPARE(FiltreEcho::tempsMots(2, 1000, 2000), (std::vector<double>{1250, 1750}));
        QCOMPARE(FiltreEcho::tempsMots(2, 1000, 500), (std::vector<double>{1000, 1000}));
        QVERIFY(FiltreEcho::tempsMots(0, 0, 1000).empty());
    }

    // Each row records one far-side piece, then judges one microphone segment.
    void verdicts_data()
    {
        QTest::addColumn<QString>("loin");
        QTest::addColumn<qint64>("loinDebut");
        QTest::addColumn<qint64>("loinFin");
        QTest::addColumn<bool>("loinFinal");
        QTest::addColumn<QString>("proche");
        QTest::addColumn<qint64>("procheDebut");
        QTest::addColumn<qint64>("procheFin");
        QTest::addColumn<VerdictEcho>("attendu");

        const QString phrase = QStringLiteral("le budget est validé par la direction");
        QTest::newRow("reponse courte repetee")
            << "oui d'accord" << 1000ll << 2000ll << true << "Oui, d'accord." << 1000ll << 2000ll << VerdictEcho::garder();
        QTest::newRow("phrase repetee aussitot")
            << phrase << 10000ll << 12000ll << true << phrase << 10300ll << 12300ll << VerdictEcho::retirer();
        QTest::newRow("phrase repetee par un morceau provisoire")
            << phrase << 10000ll << 12000ll << false << phrase << 10300ll << 12300ll << VerdictEcho::retirer();
        QTest::newRow("repetee trop tard")
            << phrase << 10000ll << 12000ll << true << phrase << 16001ll << 18000ll << VerdictEcho::garder();
        QTest::newRow("repetee avec trop de retard")
            << "budget valide direction generale" << 10000ll << 11000ll << true
            << "budget valide direction generale" << 13000ll << 14000ll << VerdictEcho::garder();
        QTest::newRow("un seul mot") << "budget" << 1000ll << 1500ll << true << "budget" << 1000ll << 1500ll
                                     << VerdictEcho::garder();
        QTest::newRow("deux mots courts repetes")
            << "on verra demain" << 1000ll << 2000ll << true << "on verra" << 1000ll << 1667ll << VerdictEcho::retirer();
        QTest::newRow("echo apres les mots du commercial")
            << "le budget est validé par la direction générale" << 10000ll << 13000ll << true
            << "le budget est validé par la direction générale - et je voulais vous présenter notre offre commerciale"
            << 10200ll << 16200ll << VerdictEcho::remplacer(QStringLiteral("Et je voulais vous présenter notre offre commerciale"), 13200, 16200);
        QTest::newRow("echo ne laissant qu'une hesitation")
            << phrase << 10000ll << 12000ll << true << QStringLiteral("euh bon ok ") + phrase << 9600ll << 12300ll
            << VerdictEcho::retirer();
        QTest::newRow("rien de commun")
            << phrase << 10000ll << 12000ll << true << "nous pouvons commencer la semaine prochaine" << 10000ll << 12000ll
            << VerdictEcho::garder();
        QTest::newRow("texte vide") << phrase << 10000ll << 12000ll << true << " ... " << 10000ll << 12000ll
                                    << VerdictEcho::garder();
    }
    void verdicts()
    {
        QFETCH(QString, loin);
        QFETCH(qint64, loinDebut);
        QFETCH(qint64, loinFin);
        QFETCH(bool, loinFinal);
        QFETCH(QString, proche);
        QFETCH(qint64, procheDebut);
        QFETCH(qint64, procheFin);
        QFETCH(VerdictEcho, attendu);
        FiltreEcho f;
        QCOMPARE(f.filtrer(proche, procheDebut, procheFin), VerdictEcho::garder());
        f.ajouter(loin, loinDebut, loinFin, loinFinal);
        const FiltreEcho avant = f;
        const VerdictEcho v = f.filtrer(proche, procheDebut, procheFin);
        QCOMPARE(static_cast<int>(v.genre), static_cast<int>(attendu.genre));
        QCOMPARE(v, attendu);
        QVERIFY(f.finals() == avant.finals() && f.enCours() == avant.enCours());
    }

    void morceauxGardes()
    {
        FiltreEcho f;
        f.ajouter(QStringLiteral("provisoire"), 0, 100, false);
        f.ajouter(QStringLiteral("provisoire plus long"), 0, 300, false);
        QCOMPARE(f.enCours()->texte, QStringLiteral("provisoire plus long"));
        f.ajouter(QStringLiteral("ancien"), 1000, 5000, true);
        QVERIFY(!f.enCours());
        f.ajouter(QStringLiteral("limite"), 5000, 6000, true);
        // An end before the start is read as the start.
        f.ajouter(QStringLiteral("inverse"), 21000, 20000, true);
        QCOMPARE(f.finals().back().finMs, qint64(21000));
        // 21000 - 15000 = 6000: "limite" stays, "ancien" (5000) goes.
        QCOMPARE(f.finals().size(), size_t(2));
        QCOMPARE(f.finals().front().texte, QStringLiteral("limite"));
        f.ajouter(QStringLiteral("nouveau"), 21000, 21001, true);
        QCOMPARE(f.finals().front().texte, QStringLiteral("inverse"));
    }
};

QTEST_GUILESS_MAIN(TestFiltreEcho)
#include "tst_filtreecho.moc"
