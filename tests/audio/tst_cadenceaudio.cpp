// The platform-free core of the capture: pending buffers, the 100 ms clock,
// level meters, the mix, the 16-bit encoding and the rate converter.

#include "audio/CaptureAudio.h"
#include "audio/ConvertisseurAudio.h"
#include "support/EnvironnementTest.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

/// No sources: the emission is driven by hand.
class SansSources : public FabriqueSourcesAudio
{
public:
    std::unique_ptr<SourceAudio> micro() override { return nullptr; }
    std::unique_ptr<SourceAudio> sonSysteme() override { return nullptr; }
};

constexpr qint64 ms = 1000000;

qint16 echantillon(const QByteArray &b, qsizetype i)
{
    return qint16(quint16(uchar(b[2 * i])) | (quint16(uchar(b[2 * i + 1])) << 8));
}

} // namespace

class TestCadenceAudio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void tamponGardeLesPlusRecents()
    {
        TamponAudio t;
        std::vector<float> bloc(20000);
        for (size_t i = 0; i < bloc.size(); ++i)
            bloc[i] = float(i);
        t.ajouter(bloc);
        QCOMPARE(t.enAttente(), 9600);
        std::vector<float> sortie;
        QCOMPARE(t.prendre(1, sortie), 1);
        QCOMPARE(sortie[0], 20000.0f - 9600.0f);

        TamponAudio u;
        u.ajouter(std::vector<float>(1000, 0.5f));
        QCOMPARE(u.prendre(1600, sortie), 1000);
        QCOMPARE(sortie.size(), size_t(1600));
        QCOMPARE(sortie[999], 0.5f);
        QCOMPARE(sortie[1000], 0.0f);
        QCOMPARE(sortie[1599], 0.0f);
        u.vider();
        QCOMPARE(u.enAttente(), 0);
    }

    // The clock emits 200 ms behind real time, 1,600 frames a tick, with the
    // same number of frames for both voices; a stall catches up by 32,000.
    void horlogeEtDeuxCanaux()
    {
        CaptureAudio c(std::make_shared<SansSources>());
        QList<QByteArray> morceaux;
        c.preparerEmission(2, [&](const QByteArray &m) { morceaux.append(m); }, 0);
        c.tamponVous().ajouter(std::vector<float>(1600, 0.5f));
        c.tamponProspect().ajouter(std::vector<float>(1000, -0.5f));
        c.emettre(100 * ms);
        c.emettre(200 * ms);
        QVERIFY(morceaux.isEmpty());
        c.emettre(300 * ms);
        QCOMPARE(morceaux.size(), 1);
        QCOMPARE(morceaux[0].size(), 1600 * 2 * 2);
        QCOMPARE(echantillon(morceaux[0], 0), qint16(16383));
        QCOMPARE(echantillon(morceaux[0], 1), qint16(-16384));
        // The late source is padded with zeros in its own channel.
        QCOMPARE(echantillon(morceaux[0], 2 * 1200 + 1), qint16(0));
        QCOMPARE(echantillon(morceaux[0], 2 * 1200), qint16(16383));
        const NiveauxAudio n = c.niveaux();
        QVERIFY(n.vous > 0 && n.prospect > 0);

        // A silent tick: the meters fall to 0.65 of their value.
        c.emettre(400 * ms);
        QCOMPARE(morceaux.size(), 2);
        QCOMPARE(c.niveaux().vous, 0.65f * n.vous);

        // A 10 s stall: each tick emits at most 32,000 frames.
        c.emettre(10400 * ms);
        QCOMPARE(morceaux.last().size(), 32000 * 4);
    }

    void unCanal()
    {
        CaptureAudio c(std::make_shared<SansSources>());
        QList<QByteArray> morceaux;
        c.preparerEmission(1, [&](const QByteArray &m) { morceaux.append(m); }, 0);
        c.tamponVous().ajouter(std::vector<float>(1600, 0.25f));
        c.emettre(300 * ms);
        QCOMPARE(morceaux.size(), 1);
        QCOMPARE(morceaux[0].size(), 1600 * 2);
        QCOMPARE(c.niveaux().prospect, 0.0f);
        QVERIFY(c.niveaux().vous > 0);
        // A tick too close to the previous one (under 160 frames) emits nothing.
        c.emettre(305 * ms);
        QCOMPARE(morceaux.size(), 1);
    }

    void arretViderEtMixage()
    {
        CaptureAudio c(std::make_shared<SansSources>());
        int morceaux = 0;
        std::vector<float> mix;
        c.preparerEmission(2, [&](const QByteArray &) { ++morceaux; }, 0);
        c.definirMixage([&](const std::vector<float> &m) { mix = m; });
        c.tamponVous().ajouter(std::vector<float>(1600, 0.7f));
        c.tamponProspect().ajouter(std::vector<float>(1600, 0.6f));
        c.emettre(300 * ms);
        QCOMPARE(mix.size(), size_t(1600));
        QCOMPARE(mix[0], 1.0f);
        c.arreter();
        QCOMPARE(c.niveaux(), NiveauxAudio{});
        c.emettre(600 * ms);
        QCOMPARE(morceaux, 1);
        QCOMPARE(c.tamponVous().enAttente(), 0);
    }

    void encodage16_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("attendu");
        QTest::newRow("1.5") << 1.5f << 32767;
        QTest::newRow("1") << 1.0f << 32767;
        QTest::newRow("-1") << -1.0f << -32768;
        QTest::newRow("-2") << -2.0f << -32768;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
        QTest::newRow("inf") << std::numeric_limits<float>::infinity() << 0;
        QTest::newRow("0.5") << 0.5f << 16383;
        QTest::newRow("-0.5") << -0.5f << -16384;
    }
    void encodage16()
    {
        QFETCH(float, x);
        QFETCH(int, attendu);
        const QByteArray b = CaptureAudio::versPCM16({x}, nullptr);
        QCOMPARE(b.size(), 2);
        QCOMPARE(int(echantillon(b, 0)), attendu);
    }

    void mixage()
    {
        const std::vector<float> moins{-0.6f}, plus{0.6f};
        QCOMPARE(CaptureAudio::mixer({-0.7f}, &moins)[0], -1.0f);
        QCOMPARE(CaptureAudio::mixer({0.7f}, &plus)[0], 1.0f);
        const std::vector<float> mac(1000, 0.1f);
        const auto m = CaptureAudio::mixer(std::vector<float>(1600, 0.2f), &mac);
        QCOMPARE(m.size(), size_t(1600));
        QCOMPARE(m[999], 0.3f);
        QCOMPARE(m[1000], 0.2f);
        QCOMPARE(CaptureAudio::mixer({0.4f}, nullptr)[0], 0.4f);
        // A shorter computer block in the chunk: zeros in its channel.
        const std::vector<float> court{0.5f};
        const QByteArray b = CaptureAudio::versPCM16({0.1f, 0.1f}, &court);
        QCOMPARE(b.size(), 8);
        QCOMPARE(echantillon(b, 3), qint16(0));
    }

    void niveau_data()
    {
        QTest::addColumn<float>("amplitude");
        QTest::addColumn<qint64>("reels");
        QTest::addColumn<float>("attendu");
        QTest::newRow("0.01") << 0.01f << qint64(1600) << 0.16f;
        QTest::newRow("fort") << 0.390625f << qint64(1600) << 1.0f;
        QTest::newRow("aucun réel") << 0.5f << qint64(0) << 0.0f;
        QTest::newRow("silence") << 0.0f << qint64(1600) << 0.0f;
    }
    void niveau()
    {
        QFETCH(float, amplitude);
        QFETCH(qint64, reels);
        QFETCH(float, attendu);
        QVERIFY(std::abs(CaptureAudio::niveauSonore(std::vector<float>(1600, amplitude), reels) - attendu) < 1e-4);
    }

    // 48 kHz stereo becomes 16 kHz mono whatever the block sizes, and a tone
    // keeps its frequency.
    void conversion()
    {
        const int n = 48000;
        std::vector<float> stereo(size_t(n) * 2);
        for (int i = 0; i < n; ++i) {
            const float v = 0.5f * float(std::sin(2 * M_PI * 440.0 * i / 48000.0));
            stereo[size_t(2 * i)] = v;
            stereo[size_t(2 * i + 1)] = v;
        }
        ConvertisseurAudio entier({48000, 2});
        std::vector<float> a;
        entier.convertir(stereo.data(), n, a);
        ConvertisseurAudio morceaux({48000, 2});
        std::vector<float> b;
        for (int debut = 0; debut < n; debut += 2048)
            morceaux.convertir(stereo.data() + 2 * debut, std::min(2048, n - debut), b);
        QVERIFY(std::abs(qint64(a.size()) - 16000) <= 1);
        QCOMPARE(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            QVERIFY(std::abs(a[i] - b[i]) < 1e-5f);
        int passages = 0;
        for (size_t i = 1; i < a.size(); ++i)
            if ((a[i - 1] < 0) != (a[i] < 0))
                ++passages;
        QVERIFY2(std::abs(passages - 880) <= 4, qPrintable(QString::number(passages)));

        // 16-bit input with its channels averaged.
        ConvertisseurAudio entiers({16000, 2});
        const int16_t paire[] = {16384, -16384, 8192, 8192};
        std::vector<float> c;
        entiers.convertir(paire, 2, c);
        QCOMPARE(c.size(), size_t(2));
        QCOMPARE(c[0], 0.0f);
        QCOMPARE(c[1], 0.25f);
    }
};

QTEST_GUILESS_MAIN(TestCadenceAudio)
#include "tst_cadenceaudio.moc"
