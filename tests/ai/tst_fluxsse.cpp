// The line-level reading of streamed answers: lines cut out of chunks split
// anywhere, each line's effect on the stream state, and the task limits.

#include "ai/FluxSSE.h"
#include "ai/LecteurLignes.h"

#include <QTest>

class TestFluxSSE : public QObject
{
    Q_OBJECT

private:
    static QList<QByteArray> lignes(const QByteArray &flux, qsizetype taille)
    {
        LecteurLignes lecteur;
        QList<QByteArray> sortie;
        const auto garder = [&sortie](QByteArrayView l) {
            sortie.append(l.toByteArray());
            return true;
        };
        for (qsizetype i = 0; i < flux.size(); i += taille)
            lecteur.ajouter(QByteArrayView(flux).sliced(i, std::min(taille, flux.size() - i)), garder);
        lecteur.finir(garder);
        return sortie;
    }

private Q_SLOTS:
    void lignesDecoupeesNImporteOu_data()
    {
        QTest::addColumn<QByteArray>("flux");
        QTest::addColumn<QList<QByteArray>>("attendu");
        QTest::newRow("LF") << QByteArray("a\nb\n\nc\n") << QList<QByteArray>{"a", "b", "", "c"};
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n\r\nc\r\n") << QList<QByteArray>{"a", "b", "", "c"};
        QTest::newRow("CR seul") << QByteArray("a\rb\r\rc") << QList<QByteArray>{"a", "b", "", "c"};
        QTest::newRow("dernière ligne sans fin") << QByteArray("data: x\ndata: é")
                                                 << QList<QByteArray>{"data: x", "data: é"};
        QTest::newRow("UTF-8 multi-octets") << QByteArray("é€😀\r\nfin")
                                            << QList<QByteArray>{"é€😀", "fin"};
    }
    void lignesDecoupeesNImporteOu()
    {
        QFETCH(QByteArray, flux);
        QFETCH(QList<QByteArray>, attendu);
        // Every chunk size, down to one byte: a CR and its LF, or the bytes
        // of one character, end up in different chunks.
        for (qsizetype taille = 1; taille <= flux.size(); ++taille)
            QCOMPARE(lignes(flux, taille), attendu);
    }

    void lecteurArreteSurDemande()
    {
        LecteurLignes lecteur;
        QList<QByteArray> vues;
        QVERIFY(!lecteur.ajouter("a\nstop\nc\n", [&vues](QByteArrayView l) {
            vues.append(l.toByteArray());
            return l != "stop";
        }));
        QCOMPARE(vues, (QList<QByteArray>{"a", "stop"}));
    }

    void commentairesPingsEtEvenements()
    {
        FluxSSE f;
        QVERIFY(!f.lireLigne(QByteArrayView(": commentaire")));
        QVERIFY(!f.lireLigne(QByteArrayView("event: \tping ")));
        QCOMPARE(f.evenement, QStringLiteral("ping"));
        QVERIFY(!f.lireLigne(QByteArrayView(R"(data: {"type":"ping"})")));
        QCOMPARE(f.evenements, 0);
        QVERIFY(!f.lireLigne(QByteArrayView("data: pas du json")));
        QVERIFY(!f.lireLigne(QByteArrayView("data: [1,2]")));
        QVERIFY(!f.lireLigne(QByteArrayView("id: 4")));
        // A server's data nested past every reader's depth limit is refused,
        // never parsed down to the bottom of the stack.
        const QByteArray profond = "data: {\"a\":" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}";
        QVERIFY(!f.lireLigne(QByteArrayView(profond)));
        QCOMPARE(f.evenements, 0);
        QVERIFY(f.texte.isEmpty());
        QVERIFY(!f.termine && !f.erreur);
    }

    void textesEtNomDEvenement()
    {
        FluxSSE f;
        f.lireLigne(QByteArrayView("event: content_block_delta"));
        // No "type" in the object: the event name supplies it.
        QCOMPARE(f.lireLigne(QByteArrayView("data: {\"delta\":{\"type\":\"text_delta\",\"text\":\"{\\\"a\\\":\"}}")),
                 std::optional<QString>(QStringLiteral("{\"a\":")));
        QCOMPARE(f.lireLigne(QString::fromUtf8(
                     "data:{\"type\":\"content_block_delta\",\"delta\":{\"type\":\"text_delta\",\"text\":\"\\\"é\\\"}\"}}")),
                 std::optional<QString>(QStringLiteral("\"é\"}")));
        // An empty text is counted but adds nothing.
        QVERIFY(!f.lireLigne(QByteArrayView(R"(data: {"type":"content_block_delta","delta":{"type":"text_delta","text":""}})")));
        // A tool input delta is not answer text.
        QVERIFY(!f.lireLigne(QByteArrayView(R"(data: {"type":"content_block_delta","delta":{"type":"input_json_delta","partial_json":"x"}})")));
        QCOMPARE(f.texte, QStringLiteral("{\"a\":\"é\"}"));
        QCOMPARE(f.evenements, 4);
    }

    void usageArretEtFin()
    {
        FluxSSE f;
        f.lireLigne(QByteArrayView(R"(data: {"type":"message_start","message":{"usage":{"input_tokens":12,"autre":3}}})"));
        f.lireLigne(QByteArrayView(R"(data: {"type":"message_delta","delta":{"stop_reason":"end_turn"},"usage":{"output_tokens":40}})"));
        f.lireLigne(QByteArrayView(R"(data: {"type":"message_delta","delta":{"stop_reason":null},"usage":{"output_tokens":55.7,"cache_read_input_tokens":"9"}})"));
        QCOMPARE(f.stopReason, std::optional<QString>(QStringLiteral("end_turn")));
        const QMap<QString, qint64> attendu{{QStringLiteral("input_tokens"), 12}, {QStringLiteral("output_tokens"), 55}};
        QCOMPARE(f.usage, attendu);
        QVERIFY(!f.termine);
        f.lireLigne(QByteArrayView(R"(data: {"type":"message_stop"})"));
        QVERIFY(f.termine);

        f.fusionnerUsage(JSONValeur::objet({{QStringLiteral("cache_creation_input_tokens"), 7}}));
        QCOMPARE(f.usage.value(QStringLiteral("cache_creation_input_tokens")), 7);
    }

    void evenementsDErreur_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("complet") << QByteArray(R"(data: {"type":"error","error":{"type":"overloaded_error","message":"Surchargé"}})")
                                 << "overloaded_error" << "Surchargé";
        QTest::newRow("sans objet") << QByteArray(R"(data: {"type":"error"})") << "api_error" << "";
        QTest::newRow("champs d'autres types") << QByteArray(R"(data: {"type":"error","error":{"type":5,"message":[]}})")
                                               << "api_error" << "";
    }
    void evenementsDErreur()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(QString, type);
        QFETCH(QString, message);
        FluxSSE f;
        f.lireLigne(QByteArrayView(ligne));
        QCOMPARE(f.erreur, std::optional<ErreurFlux>(ErreurFlux{type, message}));
        QVERIFY(!f.termine);
    }

    void limitesParTache_data()
    {
        QTest::addColumn<QString>("tache");
        QTest::addColumn<QStringList>("live");
        QTest::addColumn<double>("sansOctet");
        QTest::addColumn<double>("sansProgres");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("premier"); // -1: none
        QTest::newRow("objection intégrée") << "objection" << QStringList() << 30. << 30. << 60. << 20.;
        QTest::newRow("suivi") << "suivi" << QStringList{"x"} << 30. << 30. << 60. << 20.;
        QTest::newRow("liste du moteur") << "conseil" << QStringList{"conseil"} << 30. << 30. << 60. << 20.;
        QTest::newRow("hors liste du moteur") << "objection" << QStringList{"conseil"} << 45. << 120. << 240. << -1.;
        QTest::newRow("analyse") << "analyse" << QStringList() << 90. << 180. << 600. << -1.;
        QTest::newRow("rangement") << "argumentaire_ranger" << QStringList() << 90. << 180. << 600. << -1.;
        QTest::newRow("import de méthode") << "framework_depuis_texte" << QStringList() << 120. << 180. << 480. << -1.;
        QTest::newRow("autre") << "brief" << QStringList() << 45. << 120. << 240. << -1.;
    }
    void limitesParTache()
    {
        QFETCH(QString, tache);
        QFETCH(QStringList, live);
        QFETCH(double, sansOctet);
        QFETCH(double, sansProgres);
        QFETCH(double, total);
        QFETCH(double, premier);
        const DelaisFlux d = DelaisFlux::pourTache(tache, live);
        QCOMPARE(d.sansOctet, sansOctet);
        QCOMPARE(d.sansProgres, sansProgres);
        QCOMPARE(d.total, total);
        QCOMPARE(d.premierTexte, premier < 0 ? std::nullopt : std::optional<double>(premier));
        QCOMPARE(d.tickMs(), 500);
        QCOMPARE((DelaisFlux{0.2, 5, 10, std::nullopt}).tickMs(), 50);
        QCOMPARE((DelaisFlux{2, 3, 10, std::nullopt}).tickMs(), 200);
    }
};

QTEST_GUILESS_MAIN(TestFluxSSE)
#include "tst_fluxsse.moc"
