// Capture through a private PulseAudio server that the test starts: generated
// French speech is played into its virtual microphone and output, captured on
// two channels, streamed to a loopback speech-to-text service, and the
// transcript comes back on the right voice, timed on the speech onsets, across
// a cut connection. Also the missing microphone, the unreachable and the lost
// server.

#include "audio/CaptureAudio.h"
#include "audio/Deepgram.h"
#include "audio/SourcePulse.h"
#include "support/EnvironnementTest.h"
#include "support/ServeurPulseLocal.h"
#include "support/ServeurWebSocketLocal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

#include <cmath>

using namespace kvtest;

namespace {

const QString voix = QStringLiteral(KV_VOIX);

/// Speech onsets (ms) of one channel of 16 kHz 16-bit interleaved audio: the
/// first 20 ms window loud enough after at least 600 ms of quiet.
struct Detecteur
{
    static constexpr int fenetre = 320;
    static constexpr double seuil = 1500;
    qint64 position = 0; ///< frames already read
    qint64 calme = 600;  ///< ms of quiet before the current position
    QList<qint64> debuts;

    /// Reads the new whole windows of `audio`; returns the new onsets.
    QList<qint64> lire(const QByteArray &audio, int canaux, int canal)
    {
        QList<qint64> nouveaux;
        const auto *s = reinterpret_cast<const qint16 *>(audio.constData());
        const qint64 trames = audio.size() / (2 * canaux);
        while (position + fenetre <= trames) {
            double somme = 0;
            for (int i = 0; i < fenetre; ++i) {
                const double x = s[(position + i) * canaux + canal];
                somme += x * x;
            }
            const bool fort = std::sqrt(somme / fenetre) > seuil;
            if (fort && calme >= 600) {
                nouveaux.append(position / 16);
                debuts.append(position / 16);
            }
            calme = fort ? 0 : calme + 20;
            position += fenetre;
        }
        return nouveaux;
    }
};

QString resultat(int canal, qint64 debutMs, const QString &texte)
{
    const QJsonObject o{{"type", "Results"}, {"is_final", true}, {"start", debutMs / 1000.0}, {"duration", 1.0},
                        {"channel_index", QJsonArray{canal, 2}},
                        {"channel", QJsonObject{{"alternatives", QJsonArray{QJsonObject{{"transcript", texte}, {"words", QJsonArray{}}}}}}}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::shared_ptr<SourcesPulse> sources(const ServeurPulseLocal &s)
{
    return std::make_shared<SourcesPulse>(s.adresse());
}

} // namespace

class TestCaptureAudio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        preparerEnvironnement();
        QVERIFY2(ServeurPulseLocal().disponible(), "pulseaudio et paplay sont nécessaires (scripts/setup.sh)");
        QVERIFY(QFile::exists(voix + "/micro.wav"));
    }

    void deuxVoixDeBoutEnBout()
    {
        ServeurPulseLocal pulse;
        QVERIFY(pulse.demarrer());

        // The loopback service answers on the audio it got: one result per
        // speech onset and channel, timed on its own connection; it cuts the
        // first connection once the salesperson was answered.
        ServeurWebSocketLocal service;
        QVERIFY(service.demarrer());
        QHash<ConnexionWebSocket *, std::array<Detecteur, 2>> detecteurs;
        bool coupe = false;
        service.surAudio = [&](ConnexionWebSocket &c, const QByteArray &) {
            auto &d = detecteurs[&c];
            for (int canal = 0; canal < 2; ++canal)
                for (qint64 debut : d[canal].lire(c.audio, 2, canal))
                    c.envoyer(resultat(canal, debut, canal == 0 ? QStringLiteral("Bonjour, je suis Paul.")
                                                                : QStringLiteral("Bonjour Paul, je vous écoute.")));
            if (!coupe && !d[0].debuts.isEmpty() && c.audio.size() >= 2000 * 64) {
                coupe = true;
                c.couper();
            }
        };
        AccesTranscription acces;
        acces.lireCle = [](const QString &) { return QStringLiteral("k"); };
        Deepgram moteur(acces);
        moteur.definirAdresse(service.url("/v1/listen"));
        Deepgram::Delais d;
        d.essaiMs = 20;
        moteur.definirDelais(d);

        QMutex verrou;
        QByteArray flux; // the test's own copy of what the capture emitted
        CaptureAudio capture(sources(pulse));
        const auto canaux = capture.demarrer(QStringLiteral("micro+mac"), [&](const QByteArray &m) {
            {
                QMutexLocker l(&verrou);
                flux.append(m);
            }
            moteur.envoyer(m);
        });
        QVERIFY2(std::holds_alternative<int>(canaux),
                 std::holds_alternative<int>(canaux) ? "" : qPrintable(std::get<ErreurCaptureAudio>(canaux).message()));
        QCOMPARE(std::get<int>(canaux), 2);

        QStringList etats;
        QList<SegmentLive> segments;
        std::optional<std::optional<ErreurTranscription>> ouvert;
        moteur.demarrer("fr", 2, [&](const SegmentLive &s) { segments.append(s); },
                        [&](const QString &e) { etats.append(e); },
                        [&](const std::optional<ErreurTranscription> &e) { ouvert = e; });
        QTRY_VERIFY_WITH_TIMEOUT(ouvert.has_value(), 10000);
        QVERIFY(!ouvert->has_value());

        pulse.jouer(voix + "/micro.wav", "micro_virtuel");
        pulse.jouer(voix + "/prospect.wav", "sortie");

        auto de = [&](const QString &loc) {
            for (const auto &s : segments)
                if (s.locuteur == loc)
                    return std::optional(s);
            return std::optional<SegmentLive>();
        };
        QTRY_VERIFY_WITH_TIMEOUT(de("prospect").has_value(), 30000);
        QVERIFY(de("vous").has_value());
        QCOMPARE(de("vous")->texte, QStringLiteral("Bonjour, je suis Paul."));
        QCOMPARE(de("prospect")->texte, QStringLiteral("Bonjour Paul, je vous écoute."));
        QVERIFY(coupe);
        QCOMPARE(service.connexions().size(), 2);
        QVERIFY(etats.contains("reconnexion"));
        QCOMPARE(etats.count("ouvert"), 2);

        // The speech onsets in what the capture emitted: each voice in its
        // channel, the echo of the prospect under the threshold of the
        // microphone's.
        QByteArray copie;
        {
            QMutexLocker l(&verrou);
            copie = flux;
        }
        Detecteur vous, prospect;
        vous.lire(copie, 2, 0);
        prospect.lire(copie, 2, 1);
        QCOMPARE(vous.debuts.size(), 1);
        QCOMPARE(prospect.debuts.size(), 1);
        QVERIFY2(std::abs(de("vous")->debutMs - vous.debuts[0]) <= 300,
                 qPrintable(QStringLiteral("%1 / %2").arg(de("vous")->debutMs).arg(vous.debuts[0])));
        QVERIFY2(std::abs(de("prospect")->debutMs - prospect.debuts[0]) <= 300,
                 qPrintable(QStringLiteral("%1 / %2").arg(de("prospect")->debutMs).arg(prospect.debuts[0])));
        qInfo("écarts aux débuts de parole : vous %lld ms, prospect %lld ms",
              de("vous")->debutMs - vous.debuts[0], de("prospect")->debutMs - prospect.debuts[0]);
        // Both files start together, 3 s apart; the two players may start a
        // little apart on a loaded machine.
        QVERIFY(std::abs(prospect.debuts[0] - vous.debuts[0] - 3000) <= 600);

        bool fini = false;
        moteur.terminer([&] { fini = true; });
        capture.arreter();
        QTRY_VERIFY_WITH_TIMEOUT(fini, 10000);
        QCOMPARE(capture.niveaux(), NiveauxAudio{});
    }

    // The microphone alone: one channel, and no meter on the other side.
    void microSeul()
    {
        ServeurPulseLocal pulse;
        QVERIFY(pulse.demarrer());
        CaptureAudio capture(sources(pulse));
        QMutex verrou;
        QList<QByteArray> morceaux;
        const auto canaux = capture.demarrer("micro", [&](const QByteArray &m) {
            QMutexLocker l(&verrou);
            morceaux.append(m);
        });
        QCOMPARE(std::get<int>(canaux), 1);
        pulse.jouer(voix + "/micro.wav", "micro_virtuel");
        QTRY_VERIFY_WITH_TIMEOUT(capture.niveaux().vous > 0.1f, 15000);
        QCOMPARE(capture.niveaux().prospect, 0.0f);
        {
            QMutexLocker l(&verrou);
            QVERIFY(!morceaux.isEmpty());
            for (const auto &m : morceaux)
                QVERIFY(m.size() % 2 == 0 && m.size() >= 320 && m.size() <= 64000);
        }
        // Starting again while active stops first; a stop twice is harmless.
        QCOMPARE(std::get<int>(capture.demarrer("telephone", [](const QByteArray &) {})), 1);
        capture.arreter();
        capture.arreter();
        QVERIFY(!capture.actif());
    }

    void erreursDOuverture()
    {
        // No input device: the default source is the output's monitor.
        ServeurPulseLocal sansMicro(false);
        QVERIFY(sansMicro.demarrer());
        CaptureAudio c1(sources(sansMicro));
        auto r = c1.demarrer("micro+mac", [](const QByteArray &) {});
        QCOMPARE(std::get<ErreurCaptureAudio>(r).cas, ErreurCaptureAudio::Cas::AucunMicro);
        QVERIFY(!c1.actif());
        QVERIFY(!SourcePulse::microPresent(sansMicro.adresse()));

        CaptureAudio c2(std::make_shared<SourcesPulse>(QStringLiteral("unix:/nulle/part")));
        r = c2.demarrer("micro+mac", [](const QByteArray &) {});
        QCOMPARE(std::get<ErreurCaptureAudio>(r).cas, ErreurCaptureAudio::Cas::SonMacIndisponible);
        r = c2.demarrer("micro", [](const QByteArray &) {});
        QCOMPARE(std::get<ErreurCaptureAudio>(r).cas, ErreurCaptureAudio::Cas::MicroIndisponible);
    }

    // A new default input restarts the microphone on it; the stream goes on.
    void changementDeMicro()
    {
        ServeurPulseLocal pulse;
        QVERIFY(pulse.demarrer());
        CaptureAudio capture(sources(pulse));
        capture.definirDelais({10, 10});
        std::atomic<int> morceaux{0};
        QCOMPARE(std::get<int>(capture.demarrer("micro", [&](const QByteArray &) { ++morceaux; })), 1);
        QCOMPARE(capture.nomMicro(), QStringLiteral("micro"));
        QVERIFY(pulse.pactl({"load-module", "module-remap-source", "source_name=casque", "master=micro_virtuel.monitor"}));
        QVERIFY(pulse.pactl({"set-default-source", "casque"}));
        QTRY_COMPARE_WITH_TIMEOUT(capture.nomMicro(), QStringLiteral("casque"), 10000);
        pulse.jouer(voix + "/micro.wav", "micro_virtuel");
        QTRY_VERIFY_WITH_TIMEOUT(capture.niveaux().vous > 0.1f, 15000);
        capture.arreter();
    }

    // A lost server fails both streams: the computer's sound is reported at
    // once, the microphone after its three reopenings; chunks keep coming.
    void serveurPerdu()
    {
        ServeurPulseLocal pulse;
        QVERIFY(pulse.demarrer());
        QVERIFY(SourcePulse::microPresent(pulse.adresse()));
        CaptureAudio capture(sources(pulse));
        capture.definirDelais({10, 10});
        QMutex verrou;
        QStringList fins;
        std::atomic<int> morceaux{0};
        capture.surFin = [&](const QString &s) {
            QMutexLocker l(&verrou);
            fins.append(s);
        };
        QCOMPARE(std::get<int>(capture.demarrer("micro+mac", [&](const QByteArray &) { ++morceaux; })), 2);
        QTRY_VERIFY_WITH_TIMEOUT(morceaux > 0, 5000);
        pulse.tuer();
        auto copie = [&] { QMutexLocker l(&verrou); return fins; };
        QTRY_VERIFY_WITH_TIMEOUT(copie().contains("micro") && copie().contains("mac"), 10000);
        QCOMPARE(copie().count("micro"), 1);
        const int avant = morceaux;
        QTRY_VERIFY_WITH_TIMEOUT(morceaux > avant + 2, 5000);
        capture.arreter();
    }
};

QTEST_GUILESS_MAIN(TestCaptureAudio)
#include "tst_captureaudio.moc"
