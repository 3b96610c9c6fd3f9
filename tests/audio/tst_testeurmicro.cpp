// Before a call: the permission banner and chips (always granted on Linux,
// but every state decided the same way), and the microphone test, its timing
// on counted ticks and its real input through a private PulseAudio server.

#include "audio/Autorisations.h"
#include "audio/ErreurCaptureAudio.h"
#include "audio/TesteurMicro.h"
#include "support/EnvironnementTest.h"
#include "support/ServeurPulseLocal.h"

#include <QtTest>

using namespace kvtest;
using A = AutorisationsPreVol;

namespace {

/// An input the test feeds by hand, block by block.
class SourceManuelle : public SourceTestMicro
{
public:
    std::variant<QString, ErreurTestMicro> resultat = QStringLiteral("Micro USB");
    std::variant<QString, ErreurTestMicro> demarrer(MesureMicro &) override { return resultat; }
    void arreter() override { ++arrets; }
    int arrets = 0;
};

void bloc(TesteurMicro &t, float amplitude)
{
    const std::vector<float> b(1024, amplitude);
    t.mesure().enregistrer(b.data(), qint64(b.size()));
}

} // namespace

class TestTesteurMicro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void banniere()
    {
        QVERIFY(!A::construire("demo", AutorisationMicro::Refusee, EtatEcran::Manquant, false, {}));
        QVERIFY(!A::construire("telephone", AutorisationMicro::Autorisee, EtatEcran::Manquant, false, {}));
        auto a = A::construire("micro+mac", AutorisationMicro::NonDeterminee, EtatEcran::Manquant, false, {});
        QCOMPARE(a->lignes.size(), 2);
        QCOMPARE(a->boutons[0].libelle, QStringLiteral("Autoriser le micro"));
        QCOMPARE(a->boutons[1].libelle, QStringLiteral("Ouvrir les réglages de l'écran"));
        QVERIFY(a->relancer);
        a = A::construire("micro+mac", AutorisationMicro::Refusee, EtatEcran::Autorise, false, {});
        QCOMPARE(a->boutons, (QList<A::Bouton>{{"Ouvrir Réglages Système", {A::GenreAction::Ouvrir, "Privacy_Microphone"}}}));
        a = A::construire("micro+mac", AutorisationMicro::Autorisee, EtatEcran::ARelancer, false, {});
        QCOMPARE(a->boutons[0].libelle, QStringLiteral("Relancer Korvalis"));
        QVERIFY(!a->relancer);
        const QString ecranRefuse = ErreurCaptureAudio{ErreurCaptureAudio::Cas::EcranRefuse}.message();
        a = A::construire("micro+mac", AutorisationMicro::Autorisee, EtatEcran::Autorise, false, ecranRefuse);
        QCOMPARE(a->bloquant, ecranRefuse);
        QVERIFY(a->lignes.isEmpty());
        QVERIFY(!A::construire("micro+mac", AutorisationMicro::Autorisee, EtatEcran::Autorise, false,
                               ErreurCaptureAudio{ErreurCaptureAudio::Cas::AucunMicro}.message()));
        const auto puces = A::resumerEtats("telephone", AutorisationMicro::Autorisee, EtatEcran::Manquant);
        QCOMPARE(puces.size(), 2);
        QCOMPARE(puces[1].texte, QStringLiteral("Son du Mac à autoriser"));
        QVERIFY(A::resumerEtats("demo", AutorisationMicro::Refusee, EtatEcran::Manquant).isEmpty());

        // Linux: nothing to grant, every source is ready once read.
        LectureAutorisations l;
        QVERIFY(!l.lu());
        QVERIFY(l.estPretPour("demo"));
        QVERIFY(!l.estPretPour("micro+mac"));
        l.rafraichir();
        QVERIFY(l.lu());
        QVERIFY(l.estPretPour("micro+mac") && l.estPretPour("telephone"));
        QVERIFY(!A::construire("micro+mac", l.micro(), l.ecran(), true, {}));
    }

    // Thresholds on counted ticks: the 9th tick with voice, the 40th without
    // buffer, the 141st of near-silence.
    void minutage()
    {
        auto *source = new SourceManuelle;
        TesteurMicro t(std::unique_ptr<SourceTestMicro>(source), false);
        t.demarrer();
        QCOMPARE(t.etat(), TesteurMicro::Etat::Ecoute);
        QCOMPARE(t.texte(), QStringLiteral("Parlez normalement : la barre doit bouger. Micro : Micro USB."));
        for (int i = 1; i <= 8; ++i) {
            bloc(t, 0.25f);
            t.avancer(0.05);
        }
        QCOMPARE(t.etat(), TesteurMicro::Etat::Ecoute);
        QVERIFY(std::abs(t.niveau() - 0.8f) < 1e-5);
        bloc(t, 0.25f);
        t.avancer(0.05);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Entendu);
        // Heard stays heard, even after a stop.
        t.arreter(true);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Entendu);
        QCOMPARE(source->arrets, 1);

        t.demarrer();
        for (int i = 1; i <= 39; ++i)
            t.avancer(0.05);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Ecoute);
        t.avancer(0.05);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Muet);
        bloc(t, 0.0f);
        t.avancer(0.05);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Ecoute);
        t.arreter(true);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Arrete);
        QCOMPARE(t.texte(), QStringLiteral("Test arrêté."));

        t.demarrer();
        for (int i = 1; i <= 140; ++i) {
            bloc(t, 0.001f);
            t.avancer(0.05);
        }
        QCOMPARE(t.etat(), TesteurMicro::Etat::Ecoute);
        bloc(t, 0.001f);
        t.avancer(0.05);
        QCOMPARE(t.etat(), TesteurMicro::Etat::Silence);
        // The automatic stop at 60 s keeps "silence".
        for (int i = 0; i < 1100 && t.ouvert(); ++i) {
            bloc(t, 0.001f);
            t.avancer(0.05);
        }
        QVERIFY(!t.ouvert());
        QCOMPARE(t.etat(), TesteurMicro::Etat::Silence);
        QCOMPARE(t.ton(), TesteurMicro::Ton::Info);

        source->resultat = ErreurTestMicro::AucunMicro;
        t.demarrer();
        QCOMPARE(t.etat(), TesteurMicro::Etat::AucunMicro);
        QCOMPARE(t.texte(), QStringLiteral("Aucun micro détecté. Branchez-en un, puis refaites le test."));
    }

    // The real input: speech played into the private server's microphone.
    void microReel()
    {
        ServeurPulseLocal pulse;
        QVERIFY(pulse.disponible());
        QVERIFY(pulse.demarrer());
        TesteurMicro t(std::make_unique<SourceMicroPulse>(pulse.adresse()));
        t.demarrer();
        QCOMPARE(t.etat(), TesteurMicro::Etat::Ecoute);
        QCOMPARE(t.nomMicro(), QStringLiteral("micro"));
        pulse.jouer(QStringLiteral(KV_VOIX) + "/micro.wav", "micro_virtuel");
        QTRY_COMPARE_WITH_TIMEOUT(t.etat(), TesteurMicro::Etat::Entendu, 15000);
        t.arreter(false);

        ServeurPulseLocal sansMicro(false);
        QVERIFY(sansMicro.demarrer());
        TesteurMicro u(std::make_unique<SourceMicroPulse>(sansMicro.adresse()));
        u.demarrer();
        QCOMPARE(u.etat(), TesteurMicro::Etat::AucunMicro);
    }
};

QTEST_GUILESS_MAIN(TestTesteurMicro)
#include "tst_testeurmicro.moc"
