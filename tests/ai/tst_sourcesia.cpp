// Where AI requests and transcription go, with a real relay server on
// 127.0.0.1 answering its status request, and the 30-second probe cache on a
// clock the test moves.

#include "HorlogeManuelle.h"
#include "ai/SourcesIA.h"
#include "support/ServeurHttpLocal.h"

#include <QNetworkAccessManager>
#include <QTest>

using kvtest::ServeurHttpLocal;

class TestSourcesIA : public QObject
{
    Q_OBJECT

    struct Banc
    {
        HorlogeManuelle horloge;
        QNetworkAccessManager reseau;
        ServeurHttpLocal serveur;
        bool connecte = false;
        QHash<QString, QString> cles;
        ServiceTranscription moteur = ServiceTranscription::Deepgram;
        QString relais;
        QByteArray reponseRelais = R"({"claude": true})";
        int statutRelais = 200;
        bool muet = false;
        std::unique_ptr<SourcesIA> sources;

        Banc()
        {
            serveur.demarrer();
            serveur.definirGestionnaire([this](const kvtest::RequeteHttp &, std::shared_ptr<kvtest::ReponseHttp> r) {
                if (!muet)
                    r->repondre(statutRelais, reponseRelais);
            });
            relais = serveur.url().toString();
            sources = std::make_unique<SourcesIA>(
                reseau, horloge,
                SourcesIA::Voisins{[this] { return connecte; }, [this](const QString &n) { return cles.value(n); },
                                   [this] { return moteur; }, [this] { return relais; }});
        }
        std::optional<QPair<SourceIA, SourceIA>> paire()
        {
            std::optional<QPair<SourceIA, SourceIA>> r;
            sources->determinerSources(nullptr, [&r](SourceIA ia, SourceIA stt) { r = qMakePair(ia, stt); });
            if (!QTest::qWaitFor([&r] { return r.has_value(); }, 5000))
                return std::nullopt;
            return r;
        }
    };

private Q_SLOTS:
    void adresseDuRelais_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu"); // empty: none
        QTest::newRow("vide") << "  \n" << "";
        QTest::newRow("sans schéma, /api/ final") << "  relais.exemple.fr/base/api/ \n" << "https://relais.exemple.fr/base";
        QTest::newRow("http reste http") << "http://10.0.0.2:8080//" << "http://10.0.0.2:8080";
        QTest::newRow("API en capitales") << "https://r.fr/API" << "https://r.fr";
        QTest::newRow("slash laissé devant /api") << "https://r.fr//api" << "https://r.fr/";
        QTest::newRow("schéma seul") << "https://" << "";
        QTest::newRow("illisible") << "https://exa mple.fr" << "";
    }
    void adresseDuRelais()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        const std::optional<QUrl> url = SourcesIA::adresseRelais(texte);
        QCOMPARE(url ? url->toString() : QString(), attendu);
    }

    void choixSansReseau()
    {
        Banc b;
        b.connecte = true;
        b.cles = {{QStringLiteral("anthropic"), QStringLiteral("k")}};
        QCOMPARE(b.paire(), std::optional(qMakePair(SourceIA::Cloud, SourceIA::Cloud)));
        b.connecte = false;
        b.cles.insert(QStringLiteral("deepgram"), QStringLiteral("d"));
        QCOMPARE(b.paire(), std::optional(qMakePair(SourceIA::Cle, SourceIA::Cle)));
        // Soniox never goes through the relay, even one offering Deepgram.
        b.moteur = ServiceTranscription::Soniox;
        b.reponseRelais = R"({"claude": true, "deepgram": true})";
        QCOMPARE(b.paire(), std::optional(qMakePair(SourceIA::Cle, SourceIA::Demo)));
        b.cles.clear();
        b.relais.clear();
        QCOMPARE(b.paire(), std::optional(qMakePair(SourceIA::Demo, SourceIA::Demo)));
        QCOMPARE(b.serveur.requetes().size(), 0);
    }

    void reponsesDuRelais_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<int>("moteur");
        QTest::addColumn<int>("ia");
        QTest::addColumn<int>("stt");
        QTest::newRow("claude seul") << 200 << QByteArray(R"({"claude": true})") << int(ServiceTranscription::Deepgram)
                                     << int(SourceIA::Relais) << int(SourceIA::Demo);
        QTest::newRow("nombre et texte") << 200 << QByteArray(R"({"claude": 1, "deepgram": "true"})")
                                         << int(ServiceTranscription::Deepgram) << int(SourceIA::Relais) << int(SourceIA::Relais);
        QTest::newRow("Soniox sans clé") << 200 << QByteArray(R"({"claude": 1, "deepgram": "true"})")
                                         << int(ServiceTranscription::Soniox) << int(SourceIA::Relais) << int(SourceIA::Demo);
        QTest::newRow("statut 500") << 500 << QByteArray(R"({"claude": true})") << int(ServiceTranscription::Deepgram)
                                    << int(SourceIA::Demo) << int(SourceIA::Demo);
        QTest::newRow("tableau") << 200 << QByteArray("[true]") << int(ServiceTranscription::Deepgram) << int(SourceIA::Demo)
                                 << int(SourceIA::Demo);
        QTest::newRow("pas du JSON") << 200 << QByteArray("oui") << int(ServiceTranscription::Deepgram) << int(SourceIA::Demo)
                                     << int(SourceIA::Demo);
        QTest::newRow("autres valeurs") << 200 << QByteArray(R"({"claude": "oui", "deepgram": null})")
                                        << int(ServiceTranscription::Deepgram) << int(SourceIA::Demo) << int(SourceIA::Demo);
    }
    void reponsesDuRelais()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, corps);
        QFETCH(int, moteur);
        QFETCH(int, ia);
        QFETCH(int, stt);
        Banc b;
        b.statutRelais = statut;
        b.reponseRelais = corps;
        b.moteur = ServiceTranscription(moteur);
        b.relais = QStringLiteral("  http://127.0.0.1:%1/api/ ").arg(b.serveur.port());
        QCOMPARE(b.paire(), std::optional(qMakePair(SourceIA(ia), SourceIA(stt))));
        QCOMPARE(b.serveur.requetes().size(), 1);
        QCOMPARE(b.serveur.requetes()[0].methode, QByteArray("GET"));
        QCOMPARE(b.serveur.requetes()[0].chemin, QByteArray("/api/etat"));
    }

    void relaisMuetApresTroisSecondes()
    {
        Banc b;
        b.muet = true;
        std::optional<SourceIA> ia;
        b.sources->determinerSourceIA(nullptr, [&ia](SourceIA s) { ia = s; });
        QTRY_COMPARE(b.serveur.requetes().size(), 1);
        b.horloge.avancer(2999);
        QTest::qWait(20);
        QVERIFY(!ia);
        b.horloge.avancer(1);
        QTRY_COMPARE(ia, std::optional(SourceIA::Demo));
    }

    void unSeulAppelPourTousEtCacheDeTrenteSecondes()
    {
        Banc b;
        QList<EtatRelais> etats;
        const QUrl a = b.serveur.url(QStringLiteral("/a"));
        const QUrl autre = b.serveur.url(QStringLiteral("/b"));
        for (int i = 0; i < 3; ++i)
            b.sources->sonderRelais(a, nullptr, [&etats](EtatRelais e) { etats << e; });
        QTRY_COMPARE(etats.size(), 3);
        QCOMPARE(b.serveur.requetes().size(), 1);
        QCOMPARE(etats[2], (EtatRelais{true, false}));

        b.horloge.avancer(29999);
        b.sources->sonderRelais(a, nullptr, [&etats](EtatRelais e) { etats << e; });
        QCOMPARE(etats.size(), 4);
        QCOMPARE(b.serveur.requetes().size(), 1);

        b.horloge.avancer(1);
        b.sources->sonderRelais(a, nullptr, [&etats](EtatRelais e) { etats << e; });
        QTRY_COMPARE(etats.size(), 5);
        QCOMPARE(b.serveur.requetes().size(), 2);

        // Only the last result is kept: A, then B, then A again asks A anew.
        b.sources->sonderRelais(autre, nullptr, [&etats](EtatRelais e) { etats << e; });
        QTRY_COMPARE(etats.size(), 6);
        b.sources->sonderRelais(a, nullptr, [&etats](EtatRelais e) { etats << e; });
        QTRY_COMPARE(etats.size(), 7);
        QCOMPARE(b.serveur.requetes().size(), 4);
        QCOMPARE(b.serveur.requetes()[2].chemin, QByteArray("/b/api/etat"));
    }
};

QTEST_GUILESS_MAIN(TestSourcesIA)
#include "tst_sourcesia.moc"
