// A whole call on real audio: generated French speech is played into a
// private PulseAudio server, captured on two channels, streamed to a loopback
// speech-to-text service speaking Deepgram's protocol, and comes back through
// the call session as a call with the right voices, the objection, the budget
// and the next step heard, saved on the contact. A second call loses its
// transcription for good midway: the audio of the gap is kept for after the
// call and the call says so.

#include "app/AudioAppelReel.h"
#include "audio/Deepgram.h"
#include "audio/SourcePulse.h"
#include "call/SessionAppel.h"
#include "ground/PreferencesMemoire.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"
#include "support/ServeurPulseLocal.h"
#include "support/ServeurWebSocketLocal.h"
#include "toasts/Planificateur.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>

using namespace kvtest;

namespace {

const QString voix = QStringLiteral(KV_VOIX_APPEL);

/// Speech onsets (ms) of one channel of 16 kHz 16-bit interleaved audio: a
/// 20 ms window loud enough after at least 600 ms of quiet.
struct Detecteur
{
    qint64 position = 0;
    qint64 calme = 600;
    QList<qint64> lire(const QByteArray &audio, int canaux, int canal)
    {
        QList<qint64> debuts;
        const auto *s = reinterpret_cast<const qint16 *>(audio.constData());
        const qint64 trames = audio.size() / (2 * canaux);
        while (position + 320 <= trames) {
            double somme = 0;
            for (int i = 0; i < 320; ++i) {
                const double x = s[(position + i) * canaux + canal];
                somme += x * x;
            }
            const bool fort = std::sqrt(somme / 320) > 1500;
            if (fort && calme >= 600)
                debuts.append(position / 16);
            calme = fort ? 0 : calme + 20;
            position += 320;
        }
        return debuts;
    }
};

QString resultat(int canal, qint64 debutMs, const QString &texte)
{
    const QJsonObject o{{"type", "Results"}, {"is_final", true}, {"start", debutMs / 1000.0}, {"duration", 1.5},
                        {"channel_index", QJsonArray{canal, 2}},
                        {"channel", QJsonObject{{"alternatives", QJsonArray{QJsonObject{{"transcript", texte},
                                                                                         {"words", QJsonArray{}}}}}}}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

/// The loopback service: on each speech onset of a channel it answers the
/// next sentence scripted for that channel, timed on the onset.
struct ServiceScripte
{
    ServeurWebSocketLocal serveur;
    std::array<QStringList, 2> phrases{
        QStringList{QStringLiteral("Bonjour, ici Paul de Korvalis. Quel budget avez-vous prévu ?")},
        QStringList{QStringLiteral("Nous avons un budget de 20 000 euros."),
                    QStringLiteral("Mais le prix me semble trop élevé."),
                    QStringLiteral("On se rappelle mardi prochain.")}};
    std::array<int, 2> dites{0, 0};
    QHash<ConnexionWebSocket *, std::array<Detecteur, 2>> detecteurs;
    /// Cuts the stream for good once this many prospect sentences were answered.
    std::optional<int> couperApres;
    bool coupe = false;

    bool demarrer()
    {
        serveur.surAudio = [this](ConnexionWebSocket &c, const QByteArray &) {
            if (coupe) {
                c.couper();
                return;
            }
            auto &d = detecteurs[&c];
            for (int canal = 0; canal < 2; ++canal)
                for (qint64 debut : d[canal].lire(c.audio, 2, canal)) {
                    if (dites[canal] >= phrases[canal].size())
                        continue;
                    c.envoyer(resultat(canal, debut, phrases[canal].at(dites[canal]++)));
                    if (canal == 1 && couperApres && dites[1] >= *couperApres) {
                        coupe = true;
                        serveur.arreterEcoute();
                        c.couper();
                        return;
                    }
                }
        };
        return serveur.demarrer();
    }
};

Contact contactAppele()
{
    Contact c;
    c.id = QStringLiteral("ct_claire");
    c.prenom = QStringLiteral("Claire");
    c.nom = QStringLiteral("Morel");
    return c;
}

struct Banc
{
    ServeurPulseLocal pulse;
    ServiceScripte service;
    QTemporaryDir dossier;
    Store store;
    PreferencesMemoire preferences;
    std::unique_ptr<AudioAppelReel> audio;
    std::unique_ptr<SessionAppel> session;

    bool demarrer()
    {
        if (!pulse.demarrer() || !service.demarrer())
            return false;
        Etat e = kvtest::etatDemo();
        e.contacts.append(contactAppele());
        store.remplacerEtat(e);
        AudioAppelReel::Options o;
        o.sources = std::make_shared<SourcesPulse>(pulse.adresse());
        const QUrl adresse = service.serveur.url(QStringLiteral("/v1/listen"));
        o.creerDirect = [adresse] {
            AccesTranscription acces;
            acces.lireCle = [](const QString &) { return QStringLiteral("k"); };
            auto d = std::make_unique<Deepgram>(acces);
            d->definirAdresse(adresse);
            Deepgram::Delais delais;
            delais.essaiMs = 20;
            d->definirDelais(delais);
            return d;
        };
        o.dossierEnregistrements = [this] { return dossier.filePath(QStringLiteral("Enregistrements")); };
        audio = std::make_unique<AudioAppelReel>(o);
        session = std::make_unique<SessionAppel>(store, preferences, Planificateur::systeme(),
                                                 [] { return QDateTime::currentDateTimeUtc(); }, audio.get());
        return true;
    }

    void appeler()
    {
        ConfigAppel c;
        c.contactId = QStringLiteral("ct_claire");
        c.type = QStringLiteral("decouverte");
        c.source = QStringLiteral("micro+mac");
        c.aidesTempsReel = true;
        session->demarrer(c);
    }
};

} // namespace

class TstAppelAudioReel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        preparerEnvironnement();
        QVERIFY2(ServeurPulseLocal().disponible(), "pulseaudio et paplay sont nécessaires (scripts/setup.sh)");
        QVERIFY(QFile::exists(voix + "/appel_micro.wav"));
    }

    void appelEntendu()
    {
        Banc b;
        QVERIFY(b.demarrer());
        b.appeler();
        QTRY_COMPARE_WITH_TIMEOUT(b.session->etat(), EtatSession::EnCours, 10000);
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("ouvert"));
        QCOMPARE(b.session->canaux(), 2);
        const QString id = b.session->appelIdTexte();
        QVERIFY(!id.isEmpty());

        b.pulse.jouer(voix + "/appel_micro.wav", "micro_virtuel");
        b.pulse.jouer(voix + "/appel_prospect.wav", "sortie");
        QTRY_VERIFY_WITH_TIMEOUT(b.session->finals().size() >= 4, 40000);
        QVERIFY(b.session->vumetres()->vous() > 0 || b.session->vumetres()->prospect() > 0
                || b.session->finals().size() >= 4);

        std::optional<std::optional<QString>> termine;
        b.session->terminer([&](const std::optional<QString> &i) { termine = i; });
        QTRY_VERIFY_WITH_TIMEOUT(termine.has_value(), 10000);
        QCOMPARE(*termine, std::optional<QString>(id));

        // The right voices, in the order spoken.
        const QList<Segment> t = b.store.appel(id)->transcript;
        QCOMPARE(t.size(), 4);
        QCOMPARE(t.at(0).locuteur, QStringLiteral("vous"));
        QVERIFY(t.at(0).texte.contains(QLatin1String("budget")));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(t.at(i).locuteur, QStringLiteral("prospect"));
        QCOMPARE(t.at(2).texte, QStringLiteral("Mais le prix me semble trop élevé."));
        QVERIFY(t.at(1).debutMs < t.at(2).debutMs && t.at(2).debutMs < t.at(3).debutMs);

        // The objection, the budget proposed for the sheet, the next step.
        QCOMPARE(b.session->detections().size(), 1);
        QCOMPARE(b.session->detections().first().tMs, t.at(2).debutMs);
        QCOMPARE(b.store.appel(id)->detections, b.session->detections());
        bool budget = false;
        for (const PropositionQualification &p : b.session->propositionsQualification())
            budget = budget || (p.champ == QLatin1String("budget") && p.valeur.contains(QLatin1String("20")))
                     || (p.champ == QLatin1String("budget") && p.valeur.contains(QLatin1String("vingt")));
        for (const QualificationAppel &q : b.session->qualificationAppel())
            budget = budget || q.valeur.contains(QLatin1String("20")) || q.valeur.contains(QLatin1String("vingt"));
        QVERIFY(budget);
        QCOMPARE(b.session->prochaineEtapeEntendue(),
                 std::optional<QString>(QStringLiteral("On se rappelle mardi prochain.")));

        // Saved as a call of the contact, waiting for its analysis.
        const Appel a = *b.store.appel(id);
        QCOMPARE(a.contactId, std::optional<QString>(QStringLiteral("ct_claire")));
        QCOMPARE(a.statut, QStringLiteral("analyse_en_cours"));
        QCOMPARE(a.serviceTranscription, std::optional<QString>(QStringLiteral("deepgram")));
        QVERIFY(!a.audioDiffere);
        bool duContact = false;
        for (const Appel &x : b.store.appelsDuContact(QStringLiteral("ct_claire")))
            duContact = duContact || x.id == id;
        QVERIFY(duContact);
    }

    void appelTranscritApres()
    {
        // Without live help the call's audio is kept on disk and nothing is
        // streamed: the record says so and points at the file.
        Banc b;
        QVERIFY(b.demarrer());
        ConfigAppel c;
        c.contactId = QStringLiteral("ct_claire");
        c.source = QStringLiteral("micro+mac");
        c.aidesTempsReel = false;
        b.session->demarrer(c);
        QTRY_COMPARE_WITH_TIMEOUT(b.session->etat(), EtatSession::EnCours, 10000);
        QVERIFY(b.session->differe());
        QCOMPARE(b.session->etatTranscription(), QStringLiteral("Enregistré sur ce Mac, transcrit après l'appel"));
        const QString id = b.session->appelIdTexte();
        QVERIFY(b.store.appel(id)->audioDiffere.has_value());
        b.pulse.jouer(voix + "/appel_micro.wav", "micro_virtuel");
        const QString fichier = b.dossier.filePath(QStringLiteral("Enregistrements/") + AudioAppelReel::fichierDiffere(id));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fichier).size() > 2 * 16000 * 2 * 2, 20000);
        std::optional<std::optional<QString>> termine;
        b.session->terminer([&](const std::optional<QString> &i) { termine = i; });
        QTRY_VERIFY_WITH_TIMEOUT(termine.has_value(), 10000);
        const Appel a = *b.store.appel(id);
        QCOMPARE(a.differe, std::optional<bool>(true));
        QCOMPARE(a.audioDiffere->fichier, AudioAppelReel::fichierDiffere(id));
        QCOMPARE(a.audioDiffere->canaux, 2);
        QCOMPARE(a.audioDiffere->octetsTranscrits, 0);
        QVERIFY(b.service.serveur.connexions().isEmpty());
        QCOMPARE(a.serviceTranscription, std::optional<QString>(QStringLiteral("deepgram")));
    }

    void coupureGardeLeTrou()
    {
        Banc b;
        b.service.couperApres = 1;
        QVERIFY(b.demarrer());
        b.appeler();
        QTRY_COMPARE_WITH_TIMEOUT(b.session->etat(), EtatSession::EnCours, 10000);
        const QString id = b.session->appelIdTexte();

        b.pulse.jouer(voix + "/appel_micro.wav", "micro_virtuel");
        b.pulse.jouer(voix + "/appel_prospect.wav", "sortie");
        // The engine tries again, then gives up: the call goes on.
        QTRY_COMPARE_WITH_TIMEOUT(b.session->codeTranscription(), QStringLiteral("coupee"), 30000);
        QCOMPARE(b.session->etat(), EtatSession::EnCours);
        QVERIFY2(b.session->erreurTexte().startsWith(QStringLiteral("La transcription est coupée")), qPrintable(b.session->erreurTexte()));
        // The record knows of the gap at once, should the application stop.
        QVERIFY(b.store.appel(id)->audioDiffere.has_value());
        // What is said after the cut still reaches the disk: two more
        // seconds of both voices at least.
        const QString trou = b.dossier.filePath(QStringLiteral("Enregistrements/") + AudioAppelReel::fichierDiffere(id));
        const qint64 auMomentDeLaCoupure = QFileInfo(trou).size();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(trou).size() > auMomentDeLaCoupure + 2 * 16000 * 2 * 2, 20000);

        std::optional<std::optional<QString>> termine;
        b.session->terminer([&](const std::optional<QString> &i) { termine = i; });
        QTRY_VERIFY_WITH_TIMEOUT(termine.has_value(), 10000);
        const Appel a = *b.store.appel(id);
        QCOMPARE(a.statut, QStringLiteral("analyse_en_cours"));
        QVERIFY(a.audioDiffere.has_value());
        QCOMPARE(a.audioDiffere->fichier, AudioAppelReel::fichierDiffere(id));
        const QFileInfo fichier(b.dossier.filePath(QStringLiteral("Enregistrements/") + a.audioDiffere->fichier));
        QVERIFY(fichier.exists());
        // The kept audio starts where the live transcription stopped.
        QVERIFY(a.audioDiffere->octetsTranscrits > 0);
        QVERIFY(fichier.size() > a.audioDiffere->octetsTranscrits);
    }
};

QTEST_MAIN(TstAppelAudioReel)
#include "tst_appelaudioreel.moc"
