// Soniox: the token reader (utterance ends, sides, far-side voices, errors)
// and the engine's streams against a websocket server on 127.0.0.1
// (configuration message, channel split, status folding, end of audio,
// refusals, reconnection).

#include "audio/Soniox.h"
#include "support/EnvironnementTest.h"
#include "support/ServeurWebSocketLocal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace kvtest;

namespace {

QJsonObject jeton(const QString &texte, double debut, double fin, bool final, QJsonValue speaker = QJsonValue::Undefined)
{
    QJsonObject o{{"text", texte}, {"start_ms", debut}, {"end_ms", fin}, {"is_final", final}};
    if (!speaker.isUndefined())
        o.insert("speaker", speaker);
    return o;
}

QByteArray message(const QJsonArray &jetons, bool fini = false)
{
    QJsonObject o{{"tokens", jetons}};
    if (fini)
        o.insert("finished", true);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonArray mots(const QStringList &textes, int speaker, double debut)
{
    QJsonArray a;
    for (const auto &t : textes) {
        a.append(jeton(" " + t, debut, debut + 100, true, speaker));
        debut += 120;
    }
    return a;
}

FluxSoniox::Delais delaisCourts()
{
    FluxSoniox::Delais d;
    d.ouvertureMs = 1000;
    d.confirmationMs = 30;
    d.keepAliveMs = 50;
    d.silenceMs = 40;
    d.fermetureMs = 200;
    d.essaiMs = 20;
    return d;
}

} // namespace

class TestSoniox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<bool>("estResultat");
        QTest::newRow("pas du JSON") << QByteArray("nope") << false;
        QTest::newRow("sans jetons") << QByteArray(R"({"finished":true})") << false;
        QTest::newRow("jetons pas objets") << QByteArray(R"({"tokens":[1,2]})") << false;
        QTest::newRow("liste vide") << QByteArray(R"({"tokens":[]})") << true;
    }
    void lecture()
    {
        QFETCH(QByteArray, texte);
        QFETCH(bool, estResultat);
        AnalyseurSoniox a;
        const auto r = a.analyser(texte, 0);
        QCOMPARE(r.estResultat, estResultat);
        QVERIFY(r.segments.isEmpty());
    }

    void erreur()
    {
        AnalyseurSoniox a;
        const auto r = a.analyser(R"({"error_code":401,"error_type":"unauthenticated","tokens":[{"text":"x","is_final":true}]})", 0);
        QVERIFY(r.erreur.has_value());
        QCOMPARE(*r.erreur, (AnalyseurSoniox::Erreur{401, "unauthenticated", ""}));
        QVERIFY(r.segments.isEmpty());
        QCOMPARE(messageErreurSoniox(402, SourceCle::Cle), QStringLiteral("Le crédit de votre clé de transcription est épuisé. Rechargez-le, puis réessayez."));
        QCOMPARE(messageErreurSoniox(402, SourceCle::Cloud), QStringLiteral("La transcription n'est pas disponible pour le moment. Réessayez plus tard."));
        QVERIFY(estErreurDefinitive(402, "x"));
        QVERIFY(!estErreurDefinitive(401, "temp_api_key_session_expired"));
        QVERIFY(!estErreurDefinitive(500, "x"));
    }

    // An utterance ends on the marker, at the end of a sentence with nothing
    // provisional, at 8 s, or at the end of the stream.
    void finsDEnonce()
    {
        AnalyseurSoniox a;
        a.role = RoleFluxSoniox::Vous;
        auto r = a.analyser(message({jeton(" Bonjour", 0, 300, true), jeton(" à", 320, 400, true),
                                     jeton(" tous.", 420, 700, true), jeton(" je", 720, 800, false)}), 0);
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0], (SegmentLive{"vous", "Bonjour à tous. je", false, 0, 800, std::nullopt}));
        r = a.analyser(message({}), 0);
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0], (SegmentLive{"vous", "Bonjour à tous.", true, 0, 700, std::nullopt}));

        r = a.analyser(message({jeton(" Oui", 1234.5, 1500, true), jeton("<end>", 1500, 1500, true)}), 10000);
        QCOMPARE(r.segments, (QList<SegmentLive>{{"vous", "Oui", true, 11235, 11500, std::nullopt}}));
        // A provisional marker closes nothing.
        r = a.analyser(message({jeton(" Non", 0, 100, true), jeton("<end>", 100, 100, false)}), 0);
        QVERIFY(!r.segments.first().final);
        r = a.analyser(message({jeton(" long", 200, 8000, true), jeton(" x", 8000, 8100, false)}), 0);
        QVERIFY(r.segments.first().final);
        r = a.analyser(message({jeton(" fin", 0, 10, true)}, true), 0);
        QVERIFY(r.fini);
        QVERIFY(r.segments.first().final);
    }

    void fluxMixte()
    {
        AnalyseurSoniox a;
        a.role = RoleFluxSoniox::Mixte;
        auto r = a.analyser(message({jeton(" Bonjour.", 0, 100, true, 1), jeton(" Oui", 200, 300, true, "2"),
                                     jeton(" bien", 300, 400, true), jeton(" sûr.", 400, 500, true, 2)}), 0);
        QCOMPARE(r.segments.size(), 2);
        QCOMPARE(r.segments[0].locuteur, QStringLiteral("vous"));
        QCOMPARE(r.segments[1], (SegmentLive{"prospect", "Oui bien sûr.", true, 200, 500, std::nullopt}));
        QCOMPARE(lireLocuteur(QJsonValue("")), std::nullopt);
        QCOMPARE(lireLocuteur(QJsonValue("a")), std::nullopt);
    }

    void voixProspect()
    {
        AnalyseurSoniox a;
        a.role = RoleFluxSoniox::Prospect;
        auto r = a.analyser(message(mots({"un", "deux", "trois", "quatre", "cinq."}, 4, 0)), 0);
        QCOMPARE(r.segments.last().interlocuteur, std::optional<qint64>(1));
        r = a.analyser(message(mots({"oui", "d'accord."}, 6, 1000)), 0);
        QCOMPARE(r.segments.last().interlocuteur, std::optional<qint64>(1));
        r = a.analyser(message(mots({"trois", "mots", "ici."}, 6, 2000)), 0);
        QCOMPARE(r.segments.last().interlocuteur, std::optional<qint64>(2));
        QCOMPARE(a.voix.numeros, (QMap<qint64, qint64>{{4, 1}, {6, 2}}));
        r = a.analyser(message({jeton(" hmm", 0, 10, false, 7)}), 0);
        QCOMPARE(r.segments.last().interlocuteur, std::optional<qint64>(3));
        QCOMPARE(a.voix.numeros.size(), 2);
    }

    void configuration()
    {
        QCOMPARE(messageConfigurationSoniox("fr", false),
                 QStringLiteral(R"({"audio_format":"pcm_s16le","enable_endpoint_detection":true,"enable_speaker_diarization":false,"language_hints":["fr"],"max_endpoint_delay_ms":1000,"model":"stt-rt-v5","num_channels":1,"sample_rate":16000})"));
        QVERIFY(messageConfigurationSoniox("multi", true).contains(R"("language_hints":["fr","en"])"));
        QVERIFY(messageConfigurationSoniox("de", true).contains(R"("language_hints":["fr"])"));
        const QByteArray dix("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10);
        const auto [a, b] = Soniox::separerCanaux(dix);
        QCOMPARE(a, QByteArray("\x01\x02\x05\x06", 4));
        QCOMPARE(b, QByteArray("\x03\x04\x07\x08", 4));
    }

    // Two voices: two streams sharing one backend fetch, each with its own
    // channel and configuration; results reach the session; the end of audio
    // is an empty message and the service's "finished" closes each stream.
    void deuxFlux()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        serveur.surTexte = [](ConnexionWebSocket &c, const QString &t) {
            if (t.isEmpty())
                c.envoyer(QString::fromUtf8(message({jeton(" Merci.", 0, 300, true)}, true)));
        };
        Soniox s{AccesTranscription{}};
        s.definirDelais(delaisCourts());
        int appels = 0;
        s.fournisseurCle = [&](auto rendre) {
            ++appels;
            rendre(CleSoniox{"temp", serveur.url("/transcribe-websocket"), SourceCle::Cloud});
        };
        QStringList etats;
        QList<SegmentLive> segments;
        std::optional<std::optional<ErreurTranscription>> ouvert;
        s.demarrer("fr", 2, [&](const SegmentLive &x) { segments.append(x); }, [&](const QString &e) { etats.append(e); },
                   [&](const std::optional<ErreurTranscription> &e) { ouvert = e; });
        QTRY_VERIFY_WITH_TIMEOUT(ouvert.has_value(), 5000);
        QVERIFY(!ouvert->has_value());
        QCOMPARE(appels, 1);
        QCOMPARE(serveur.connexions().size(), 2);
        for (const auto &c : serveur.connexions())
            QCOMPARE(c->autorisation, QByteArray("Bearer temp"));
        QByteArray morceau;
        for (int i = 0; i < 1600; ++i)
            morceau.append("\x01\x00\x02\x00", 4);
        s.envoyer(morceau);
        QTRY_VERIFY_WITH_TIMEOUT(serveur.connexions()[0]->audio.size() == 3200 && serveur.connexions()[1]->audio.size() == 3200, 5000);
        // Which connection is which: by the diarisation of its configuration.
        for (const auto &c : serveur.connexions()) {
            const bool vous = c->textes.first().contains(R"("enable_speaker_diarization":false)");
            QCOMPARE(c->audio.at(0), vous ? '\x01' : '\x02');
        }
        // Keep-alives while no audio flows.
        QTRY_VERIFY_WITH_TIMEOUT(serveur.connexions()[0]->textes.contains(R"({"type":"keepalive"})"), 5000);
        bool fini = false;
        s.terminer([&] { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini, 5000);
        QCOMPARE(segments.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(etats, (QStringList{"connexion", "ouvert", "ferme"}), 5000);
    }

    // Refused by the service before the confirmation: the code's sentence;
    // without a key: the no-key sentence.
    void refus()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        serveur.surTexte = [](ConnexionWebSocket &c, const QString &) {
            c.envoyer(R"({"error_code":401,"error_type":"unauthenticated","error_message":"bad"})");
            c.fermer();
        };
        AccesTranscription acces;
        acces.lireCle = [](const QString &n) { return n == "soniox" ? QStringLiteral("cle") : QString(); };
        Soniox s(acces);
        s.definirAdresses(serveur.url("/transcribe-websocket"), serveur.url("/transcribe-websocket"));
        s.definirDelais(delaisCourts());
        QStringList etats;
        std::optional<std::optional<ErreurTranscription>> ouvert;
        s.demarrer("fr", 1, [](const SegmentLive &) {}, [&](const QString &e) { etats.append(e); },
                   [&](const std::optional<ErreurTranscription> &e) { ouvert = e; });
        QTRY_VERIFY_WITH_TIMEOUT(ouvert.has_value(), 5000);
        QCOMPARE(ouvert->value().texte(), messageErreurSoniox(401, SourceCle::Cle));
        QTRY_COMPARE_WITH_TIMEOUT(etats, (QStringList{"connexion", "ferme"}), 5000);

        Soniox sansCle{AccesTranscription{}};
        ouvert.reset();
        sansCle.demarrer("fr", 1, [](const SegmentLive &) {}, [](const QString &) {},
                         [&](const std::optional<ErreurTranscription> &e) { ouvert = e; });
        QTRY_VERIFY_WITH_TIMEOUT(ouvert.has_value(), 5000);
        QCOMPARE(ouvert->value(), ErreurTranscription::indisponible());
        bool fini = false;
        sansCle.terminer([&] { fini = true; });
        QTRY_VERIFY(fini);
    }

    // A dropped stream reconnects with the timeline continued; a definitive
    // error cuts the whole engine.
    void reconnexionEtCoupure()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        Soniox s{AccesTranscription{}};
        s.definirDelais(delaisCourts());
        QDateTime maintenant = QDateTime::currentDateTimeUtc();
        s.definirHorloge([&] { return maintenant; });
        int appels = 0;
        bool refuser = false;
        s.fournisseurCle = [&](auto rendre) {
            ++appels;
            if (refuser)
                rendre(ErreurTranscription::avecTexte("non"));
            else
                rendre(CleSoniox{"t", serveur.url("/"), SourceCle::Cloud});
        };
        QStringList etats;
        QList<SegmentLive> segments;
        std::optional<std::optional<ErreurTranscription>> ouvert;
        s.demarrer("fr", 1, [&](const SegmentLive &x) { segments.append(x); }, [&](const QString &e) { etats.append(e); },
                   [&](const std::optional<ErreurTranscription> &e) { ouvert = e; });
        QTRY_VERIFY_WITH_TIMEOUT(ouvert.has_value(), 5000);
        QCOMPARE(appels, 1);
        s.envoyer(QByteArray(32000, '\0'));
        QTRY_COMPARE_WITH_TIMEOUT(serveur.derniere()->audio.size(), 32000, 5000);
        serveur.derniere()->couper();
        QTRY_COMPARE_WITH_TIMEOUT(serveur.connexions().size(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(etats.last(), QStringLiteral("ouvert"), 5000);
        QVERIFY(etats.contains("reconnexion"));
        // Within 20 s of the fetch, the reconnection reused its key.
        QCOMPARE(appels, 1);
        serveur.derniere()->envoyer(QString::fromUtf8(message({jeton(" Suite.", 100, 200, true)})));
        QTRY_COMPARE_WITH_TIMEOUT(segments.size(), 1, 5000);
        QCOMPARE(segments[0].debutMs, 1100);

        // 25 s later a drop asks again; a refused fetch is not kept, so each
        // try asks anew (two refused, the third served).
        maintenant = maintenant.addSecs(25);
        refuser = true;
        serveur.derniere()->couper();
        QTRY_VERIFY_WITH_TIMEOUT(appels == 3, 5000);
        refuser = false;
        QTRY_COMPARE_WITH_TIMEOUT(serveur.connexions().size(), 3, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(etats.last(), QStringLiteral("ouvert"), 5000);
        QCOMPARE(appels, 4);

        serveur.derniere()->envoyer(R"({"error_code":402,"error_type":"payment"})");
        serveur.derniere()->fermer();
        QTRY_COMPARE_WITH_TIMEOUT(etats.last(), QStringLiteral("coupee"), 5000);
        QCOMPARE(etats.count("reconnexion"), 1 + 3);
        QCOMPARE(serveur.connexions().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSoniox)
#include "tst_soniox.moc"
