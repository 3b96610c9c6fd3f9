#include "model/CouleurOffre.h"
#include "ground/DocumentJSON.h"
#include "model/Entreprise.h"
#include "support/EnvironnementTest.h"

#include <QTest>

static Entreprise entreprise(const QByteArray &json)
{
    std::optional<Entreprise> e = lireJSON<Entreprise>(json);
    if (!e)
        qFatal("company did not read: %s", json.constData());
    return *e;
}

static QByteArray ecrit(const auto &record)
{
    const std::string s = *ecrireJSON(record);
    return QByteArray(s.data(), qsizetype(s.size()));
}

class TstEntreprise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVide()
    {
        const Entreprise e = entreprise("{}");
        QCOMPARE(e, Entreprise());
        QCOMPARE(e.offre, Offre());
        QCOMPARE(e.offre.positionnement, Positionnement());
        QVERIFY(!e.relances && !e.argumentaire && !e.offreParDefaut);
        QCOMPARE(ecrit(e),
                 QByteArray("{\"nom\":\"\",\"site\":\"\",\"secteur\":\"\",\"description\":\"\","
                            "\"offre\":{\"nom\":\"\",\"description\":\"\",\"prix\":\"\",\"cycleVente\":\"\","
                            "\"promesse\":\"\",\"positionnement\":{\"avantage\":\"\",\"marche\":\"\","
                            "\"expertise\":\"\",\"aimer\":\"\"}},\"benefices\":[],\"differenciant\":\"\","
                            "\"preuves\":[],\"concurrents\":[],\"objectionsIgnorees\":[]}"));
        QVERIFY(!lireJSON<Entreprise>("[]"));
        QVERIFY(!lireJSON<Entreprise>("\"Lumen\""));
    }

    void allerRetour()
    {
        const QByteArray source =
            "{\"nom\":\"Lumen\",\"site\":\"https://lumen.example/\",\"secteur\":\"SaaS\","
            "\"description\":\"Deux phrases.\",\"offre\":{\"nom\":\"Pack Pro\",\"description\":\"d\","
            "\"prix\":\"99 € / mois\",\"cycleVente\":\"3 semaines\",\"promesse\":\"p\","
            "\"positionnement\":{\"avantage\":\"a\",\"marche\":\"m\",\"expertise\":\"x\",\"aimer\":\"l\"}},"
            "\"benefices\":[\"b1\",\"b2\"],\"differenciant\":\"a\",\"preuves\":[\"42 clients\"],"
            "\"concurrents\":[\"Orbis\"],\"relances\":{\"rythme\":[2,5]},"
            "\"objectionsIgnorees\":[\"trop cher\"],\"argumentaire\":{\"le\":\"2026-01-02\",\"parties\":[\"x\"]},"
            "\"offreParDefaut\":{\"nomCourt\":\"Pro\",\"couleur\":\"rose\",\"langue\":\"en\",\"registre\":\"tu\"}}";
        const Entreprise e = entreprise(source);
        QCOMPARE(e.offre.prix, QStringLiteral("99 € / mois"));
        QCOMPARE(e.relances->rythme, (QList<int>{2, 5}));
        QCOMPARE(e.argumentaire->parties, QStringList{"x"});
        QCOMPARE(e.offreParDefaut->registre, QStringLiteral("tu"));
        // The follow-up settings write their full form; everything else as read.
        const QByteArray une = ecrit(e);
        QVERIFY(une.startsWith(source.left(source.indexOf("\"relances\""))));
        QVERIFY(une.endsWith(source.mid(source.indexOf(",\"objectionsIgnorees\""))));
        QCOMPARE(entreprise(une), e);
        QCOMPARE(ecrit(entreprise(une)), une);
    }

    void lectureSouple_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("attendu");
        // The offer and the nested records fall back without failing the company.
        QTest::newRow("offre-texte") << QByteArray(R"({"nom":"Lumen","offre":"Pack"})") << "offre.nom" << "";
        QTest::newRow("offre-nombre-nom-lu") << QByteArray(R"({"nom":"Lumen","offre":3})") << "nom" << "Lumen";
        QTest::newRow("positionnement-tableau")
            << QByteArray(R"({"offre":{"nom":"P","positionnement":[1]}})") << "offre.nom" << "P";
        QTest::newRow("nombre-en-texte") << QByteArray(R"({"secteur":12})") << "secteur" << "12";
        QTest::newRow("relances-liste") << QByteArray(R"({"relances":[{"delai":3}]})") << "relances" << "absent";
        QTest::newRow("argumentaire-texte") << QByteArray(R"({"argumentaire":"x"})") << "argumentaire" << "absent";
        QTest::newRow("reperes-nombre") << QByteArray(R"({"offreParDefaut":1})") << "offreParDefaut" << "absent";
        QTest::newRow("benefices-lignes") << QByteArray(R"({"benefices":"un\n deux "})") << "benefices" << "un|deux";
        // The older advantage text is moved into the positioning.
        QTest::newRow("differenciant-remplace")
            << QByteArray(R"({"differenciant":" neuf ","offre":{"positionnement":{"avantage":"ancien"}}})")
            << "avantage" << " neuf ";
        QTest::newRow("differenciant-blanc")
            << QByteArray("{\"differenciant\":\" \\n \",\"offre\":{\"positionnement\":{\"avantage\":\"ancien\"}}}")
            << "avantage" << "ancien";
        QTest::newRow("differenciant-sans-offre") << QByteArray(R"({"differenciant":"d","offre":"x"})")
                                                  << "avantage" << "d";
    }
    void lectureSouple()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, champ);
        QFETCH(QString, attendu);
        const Entreprise e = entreprise(json);
        const auto present = [](const auto &o) { return o ? QStringLiteral("present") : QStringLiteral("absent"); };
        const QHash<QString, QString> valeurs{
            {"nom", e.nom},
            {"secteur", e.secteur},
            {"offre.nom", e.offre.nom},
            {"avantage", e.offre.positionnement.avantage},
            {"relances", present(e.relances)},
            {"argumentaire", present(e.argumentaire)},
            {"offreParDefaut", present(e.offreParDefaut)},
            {"benefices", e.benefices.join('|')},
        };
        QCOMPARE(valeurs.value(champ), attendu);
        if (!e.differenciant.trimmed().isEmpty())
            QCOMPARE(e.offre.positionnement.avantage, e.differenciant);
    }

    void reperes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("couleur");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("registre");
        QTest::addColumn<QByteArray>("reecrit");
        QTest::newRow("noir") << QByteArray(R"({"couleur":"noir"})") << "bleu" << "-" << "-"
                              << QByteArray(R"({"nomCourt":"","couleur":"bleu"})");
        QTest::newRow("sans-couleur") << QByteArray("{}") << "bleu" << "-" << "-"
                                      << QByteArray(R"({"nomCourt":"","couleur":"bleu"})");
        QTest::newRow("Violet-majuscule") << QByteArray(R"({"couleur":"Violet"})") << "bleu" << "-" << "-"
                                          << QByteArray(R"({"nomCourt":"","couleur":"bleu"})");
        QTest::newRow("turquoise") << QByteArray(R"({"couleur":"turquoise","registre":"vous"})") << "turquoise"
                                   << "-" << "vous"
                                   << QByteArray(R"({"nomCourt":"","couleur":"turquoise","registre":"vous"})");
        QTest::newRow("Vous-majuscule") << QByteArray(R"({"nomCourt":"P","couleur":"vert","registre":"Vous"})")
                                        << "vert" << "-" << "-"
                                        << QByteArray(R"({"nomCourt":"P","couleur":"vert"})");
        QTest::newRow("langue-vide") << QByteArray(R"({"couleur":"ambre","langue":""})") << "ambre" << "-" << "-"
                                     << QByteArray(R"({"nomCourt":"","couleur":"ambre"})");
        QTest::newRow("langue") << QByteArray(R"({"langue":"multi","registre":" tu"})") << "bleu" << "multi"
                                << "-" << QByteArray(R"({"nomCourt":"","couleur":"bleu","langue":"multi"})");
    }
    void reperes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, couleur);
        QFETCH(QString, langue);
        QFETCH(QString, registre);
        QFETCH(QByteArray, reecrit);
        const ReperesOffre r = *lireJSON<ReperesOffre>(json);
        QCOMPARE(r.couleur, couleur);
        QCOMPARE(r.langue.value_or("-"), langue);
        QCOMPARE(r.registre.value_or("-"), registre);
        QCOMPARE(ecrit(r), reecrit);
        QCOMPARE(*lireJSON<ReperesOffre>(reecrit), r);
    }

    void reperesHachage()
    {
        ReperesOffre a;
        ReperesOffre b;
        b.langue = QString();
        QVERIFY(a != b); // absent differs from present and empty
        QCOMPARE(qHash(a), qHash(ReperesOffre()));
        b = a;
        b.registre = QStringLiteral("tu");
        QVERIFY(qHash(a) != qHash(b));
    }

    void couleurs()
    {
        QStringList bruts;
        for (const CouleurOffre &c : CouleurOffre::toutes()) {
            bruts.append(c.brut());
            QCOMPARE(CouleurOffre::depuisBrut(c.brut()), std::optional<CouleurOffre>(c));
            QVERIFY(c.teinte().startsWith('#') && c.teinte().size() == 7);
        }
        QCOMPARE(bruts, (QStringList{"bleu", "violet", "vert", "ambre", "rose", "turquoise"}));
        QVERIFY(!CouleurOffre::depuisBrut("Bleu"));
        QVERIFY(!CouleurOffre::depuisBrut(" vert"));
        QCOMPARE(CouleurOffre(CouleurOffre::Ambre).libelle(), QStringLiteral("Ambre"));
        QCOMPARE(CouleurOffre(CouleurOffre::Rose).libelle("en"), QStringLiteral("Pink"));
    }

    void libellesOffreParDefaut_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("produit");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("deux") << "Lumen" << "Pack Pro" << QString::fromUtf8("Lumen \u00B7 Pack Pro");
        QTest::newRow("rognes") << " Lumen\n" << "  " << "Lumen";
        QTest::newRow("produit-seul") << "" << "Pack" << "Pack";
        QTest::newRow("vides") << " " << "" << "Offre 1";
        QTest::newRow("long") << QString(70, 'x') << "" << QString(60, 'x');
        // The cut counts characters as the user sees them.
        QTest::newRow("long-emoji") << QString(59, 'x') + QString::fromUtf8("👍🏽 fin") << ""
                                    << QString(59, 'x') + QString::fromUtf8("👍🏽");
    }
    void libellesOffreParDefaut()
    {
        QFETCH(QString, nom);
        QFETCH(QString, produit);
        QFETCH(QString, attendu);
        Entreprise e;
        e.nom = nom;
        e.offre.nom = produit;
        QCOMPARE(e.libelleOffre(), attendu);
        QCOMPARE(e.libelleCourtOffre(), attendu);
        e.offreParDefaut = ReperesOffre{QStringLiteral(" \n"), "bleu", {}, {}};
        QCOMPARE(e.libelleCourtOffre(), attendu);
        e.offreParDefaut->nomCourt = QStringLiteral(" Pro ");
        QCOMPARE(e.libelleCourtOffre(), QStringLiteral("Pro"));
    }

    void libelleAnglais()
    {
        QCOMPARE(Entreprise().libelleOffre("en"), QStringLiteral("Offer 1"));
    }
};

QTEST_GUILESS_MAIN(TstEntreprise)
#include "tst_entreprise.moc"
