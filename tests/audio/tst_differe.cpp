// Audio kept for after the call: the writer's file, the replay of a byte range
// through a live engine served on 127.0.0.1, the merge into the call, a cut
// replay that keeps the rest for later, and the backend credential session.

#include "audio/AppelsDuStore.h"
#include "audio/EcrivainAudioDiffere.h"
#include "audio/SecoursTranscription.h"
#include "audio/TranscriptionCloud.h"
#include "audio/TranscriptionDifferee.h"
#include "support/EnvironnementTest.h"
#include "support/ServeurWebSocketLocal.h"
#include "store/Store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kvtest;
using namespace TranscriptionDifferee;

namespace {

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString resultat(int canal, double debut, double duree, const QString &texte)
{
    return QStringLiteral(R"({"type":"Results","is_final":true,"start":%1,"duration":%2,"channel_index":[%3,2],"channel":{"alternatives":[{"transcript":"%4"}]}})")
        .arg(debut).arg(duree).arg(canal).arg(texte);
}

Segment segment(const QString &id, qint64 debut)
{
    Segment s;
    s.id = id;
    s.texte = id;
    s.debutMs = debut;
    s.finMs = debut + 10;
    return s;
}

} // namespace

class TestDiffere : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void ecrivain()
    {
        DossierTemporaire d;
        const QString chemin = d.fichier("Enregistrements/ap1.differe.pcm");
        {
            QDir().mkpath(d.fichier("Enregistrements"));
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("AAAA");
        }
        EcrivainAudioDiffere e(chemin);
        QStringList etats;
        std::optional<std::optional<ErreurTranscription>> ouvert;
        e.demarrer("fr", 2, {}, [&](const QString &x) { etats.append(x); },
                   [&](const std::optional<ErreurTranscription> &x) { ouvert = x; });
        QTRY_VERIFY(ouvert.has_value());
        QVERIFY(!ouvert->has_value());
        QCOMPARE(etats, QStringList{"ouvert"});
        QCOMPARE(e.ecrits(), 4);
        e.envoyer("BB");
        e.envoyer(QByteArray());
        e.envoyer("CC");
        QVERIFY(e.synchroniser());
        QCOMPARE(e.ecrits(), 8);
        e.arreter();
        e.envoyer("DD");
        bool fini = false;
        e.terminer([&] { fini = true; });
        QTRY_VERIFY(fini);
        QCOMPARE(lire(chemin), QByteArray("AAAABBCC"));
        QVERIFY(!e.synchroniser());
    }

    // A write that fails is reported, not silently dropped.
    void ecritureImpossible()
    {
        EcrivainAudioDiffere e(QStringLiteral("/dev/full"));
        QStringList etats;
        QString erreur;
        e.surErreur = [&](const QString &t) { erreur = t; };
        bool ouvert = false;
        e.demarrer("fr", 1, {}, [&](const QString &x) { etats.append(x); }, [&](const auto &) { ouvert = true; });
        QTRY_VERIFY(ouvert);
        e.envoyer(QByteArray(64000, 'x'));
        QTRY_COMPARE(erreur, texteEcritureImpossible());
        QCOMPARE(etats, (QStringList{"ouvert", "coupee"}));
        QCOMPARE(e.ecrits(), 0);

        DossierTemporaire d;
        QFile bloque(d.fichier("fichier"));
        QVERIFY(bloque.open(QIODevice::WriteOnly));
        bloque.close();
        EcrivainAudioDiffere sousFichier(d.fichier("fichier/sous/ap.differe.pcm"));
        QVERIFY(!sousFichier.ouvrir().isEmpty());
    }

    void plages_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<qint64>("faits");
        QTest::addColumn<int>("canaux");
        QTest::addColumn<qint64>("debut");
        QTest::addColumn<qint64>("fin");
        QTest::newRow("deux canaux") << qint64(1001) << qint64(0) << 2 << qint64(0) << qint64(1000);
        QTest::newRow("au-delà") << qint64(1000) << qint64(1500) << 1 << qint64(1000) << qint64(1000);
        QTest::newRow("négatif") << qint64(1000) << qint64(-8) << 1 << qint64(0) << qint64(1000);
        QTest::newRow("trame entamée") << qint64(1000) << qint64(7) << 2 << qint64(4) << qint64(1000);
    }
    void plages()
    {
        QFETCH(qint64, taille);
        QFETCH(qint64, faits);
        QFETCH(int, canaux);
        QFETCH(qint64, debut);
        QFETCH(qint64, fin);
        QCOMPARE(plageATranscrire(taille, faits, canaux), (Plage{debut, fin}));
    }

    void fusion()
    {
        const auto r = fusionnerSegments({segment("a", 0), segment("b", 500)}, {segment("b", 500), segment("c", 500), segment("d", 100)});
        QStringList ids;
        for (const auto &s : r)
            ids.append(s.id);
        QCOMPARE(ids, (QStringList{"a", "d", "b", "c"}));
    }

    // A call whose second half was kept: the replay starts at 1 s, the segments
    // are shifted and named after it, merged, and the file is deleted.
    void appelEntier()
    {
        ServeurWebSocketLocal service;
        QVERIFY(service.demarrer());
        service.surAudio = [](ConnexionWebSocket &c, const QByteArray &) {
            if (c.audio.size() >= 64000 && c.binaires == 5)
                c.envoyer(resultat(0, 0.5, 0.4, "Suite de l'appel."));
        };
        service.surTexte = [](ConnexionWebSocket &c, const QString &t) {
            if (t.contains("CloseStream")) {
                c.envoyer(resultat(1, 1.5, -1, "Très bien."));
                c.fermer();
            }
        };
        DossierTemporaire d;
        QDir().mkpath(d.fichier("Enregistrements"));
        {
            QFile f(d.fichier("Enregistrements/ap1.differe.pcm"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(64000 * 3 + 3, '\0'));
        }
        Contexte ctx;
        ctx.creerMoteur = [&] {
            AccesTranscription a;
            a.lireCle = [](const QString &) { return QStringLiteral("k"); };
            auto m = std::make_unique<Deepgram>(a);
            m->definirAdresse(service.url("/v1/listen"));
            return std::unique_ptr<MoteurTranscription>(std::move(m));
        };
        ctx.pauseMs = 1;
        ctx.silenceMs = 100;
        ctx.verificationMs = 10;
        QHash<QString, Appels::Entree> appels;
        appels["ap1"] = {AudioDiffere{"ap1.differe.pcm", 2, "fr", 64000}, {segment("sg1", 200)}};
        std::optional<AudioDiffere> resteApplique = AudioDiffere{};
        Appels depot{[&](const QString &id) { return appels.contains(id) ? std::optional(appels[id]) : std::nullopt; },
                     [&](const QString &id, const QList<Segment> &s, const std::optional<AudioDiffere> &reste) {
                         appels[id].segments = s;
                         resteApplique = reste;
                     },
                     d.fichier("Enregistrements")};
        QObject proprietaire;
        std::optional<std::optional<ErreurTranscription>> fini;
        transcrireAppel(ctx, depot, "ap1", &proprietaire, [&](const auto &e) { fini = e; });
        QTRY_VERIFY_WITH_TIMEOUT(fini.has_value(), 10000);
        QVERIFY2(!fini->has_value(), fini->has_value() ? qPrintable(fini->value().texte()) : "");
        QCOMPARE(service.derniere()->audio.size(), 64000 * 2);
        const auto &s = appels["ap1"].segments;
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[1].id, QStringLiteral("sd1000_1"));
        QCOMPARE(s[1].debutMs, 1500);
        QCOMPARE(s[1].finMs, 1900);
        QCOMPARE(s[1].locuteur, QStringLiteral("vous"));
        // An end before the start is raised to it.
        QCOMPARE(s[2].finMs, s[2].debutMs);
        QCOMPARE(s[2].locuteur, QStringLiteral("prospect"));
        QVERIFY(!resteApplique.has_value());
        QVERIFY(!QFile::exists(d.fichier("Enregistrements/ap1.differe.pcm")));

        // The file is gone: said so, and the call is left as it was.
        fini.reset();
        transcrireAppel(ctx, depot, "ap1", &proprietaire, [&](const auto &e) { fini = e; });
        QTRY_VERIFY(fini.has_value());
        QCOMPARE(fini->value().texte(), QStringLiteral("L'audio de cet appel est introuvable sur ce Mac."));
        QCOMPARE(appels["ap1"].segments.size(), 3);
    }

    // The service goes away mid-replay: what came back is kept, and the call
    // keeps its file, done up to the last settled segment.
    void replayCoupe()
    {
        ServeurWebSocketLocal service;
        QVERIFY(service.demarrer());
        service.surAudio = [&](ConnexionWebSocket &c, const QByteArray &) {
            if (c.binaires == 2) {
                c.envoyer(resultat(0, 0.1, 0.2, "Début."));
            } else if (c.binaires == 4) {
                service.arreterEcoute();
                c.couper();
            }
        };
        DossierTemporaire d;
        const QString chemin = d.fichier("ap2.differe.pcm");
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(32000 * 4, '\0'));
        }
        Contexte ctx;
        ctx.creerMoteur = [&] {
            AccesTranscription a;
            auto m = std::make_unique<Deepgram>(a);
            m->definirAdresse(service.url("/v1/listen"));
            Deepgram::Delais dl;
            dl.essaiMs = 5;
            m->definirDelais(dl);
            return std::unique_ptr<MoteurTranscription>(std::move(m));
        };
        ctx.pauseMs = 1;
        ctx.silenceMs = 100;
        ctx.verificationMs = 10;
        QHash<QString, Appels::Entree> appels;
        appels["ap2"] = {AudioDiffere{"ap2.differe.pcm", 1, "fr", 0}, {}};
        std::optional<AudioDiffere> reste;
        Appels depot{[&](const QString &id) { return std::optional(appels[id]); },
                     [&](const QString &id, const QList<Segment> &s, const std::optional<AudioDiffere> &r) {
                         appels[id].segments = s;
                         reste = r;
                     },
                     d.chemin()};
        QObject proprietaire;
        std::optional<std::optional<ErreurTranscription>> fini;
        transcrireAppel(ctx, depot, "ap2", &proprietaire, [&](const auto &e) { fini = e; });
        QTRY_VERIFY_WITH_TIMEOUT(fini.has_value(), 10000);
        QVERIFY(!fini->has_value());
        QCOMPARE(appels["ap2"].segments.size(), 1);
        QVERIFY(reste.has_value());
        QCOMPARE(reste->octetsTranscrits, 300 * 32);
        QVERIFY(QFile::exists(chemin));
    }

    // The calls as the Store holds them: a call without deferred audio is
    // not read; applying replaces the transcript and the entry.
    void appelsDuStoreEnMemoire()
    {
        Store store;
        Appel sans;
        sans.id = "ap_sans";
        store.ajouterAppel(sans);
        Appel avec;
        avec.id = "ap_avec";
        avec.audioDiffere = AudioDiffere{"ap_avec.differe.pcm", 1, "fr", 0};
        avec.transcript = {segment("sg1", 0)};
        store.ajouterAppel(avec);
        const Appels a = appelsDuStore(store, "/tmp/x");
        QVERIFY(!a.lire("ap_sans").has_value());
        QVERIFY(!a.lire("ap_inconnu").has_value());
        QCOMPARE(a.lire("ap_avec")->segments.size(), 1);
        a.appliquer("ap_avec", {segment("sg1", 0), segment("sd0_1", 5)}, AudioDiffere{"ap_avec.differe.pcm", 1, "fr", 320});
        QCOMPARE(store.appel("ap_avec")->transcript.size(), 2);
        QCOMPARE(store.appel("ap_avec")->audioDiffere->octetsTranscrits, 320);
        a.appliquer("ap_avec", {}, std::nullopt);
        QVERIFY(!store.appel("ap_avec")->audioDiffere.has_value());
    }

    // A live transcription that gives up loses nothing: from the drop on, the
    // audio goes to the call's file at its place on the call's timeline.
    void secoursApresCoupure()
    {
        ServeurWebSocketLocal service;
        QVERIFY(service.demarrer());
        DossierTemporaire d;
        const QString chemin = d.fichier("Enregistrements/ap3.differe.pcm");
        AccesTranscription a;
        auto direct = std::make_unique<Deepgram>(a);
        direct->definirAdresse(service.url("/v1/listen"));
        Deepgram::Delais dl;
        dl.essaiMs = 5;
        direct->definirDelais(dl);
        SecoursTranscription s(std::move(direct), chemin);
        QStringList etats;
        bool ouvert = false;
        s.demarrer("fr", 1, {}, [&](const QString &e) { etats.append(e); }, [&](const auto &) { ouvert = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ouvert, 5000);
        auto morceau = [](int i) { return QByteArray(3200, char(i % 250 + 1)); };
        for (int i = 0; i < 70; ++i)
            s.envoyer(morceau(i));
        QTRY_COMPARE_WITH_TIMEOUT(service.derniere()->audio.size(), 70 * 3200, 5000);
        QVERIFY(!s.audioDiffere().has_value());
        service.arreterEcoute();
        service.derniere()->couper();
        QTRY_COMPARE_WITH_TIMEOUT(etats.last(), QStringLiteral("coupee"), 5000);
        for (int i = 70; i < 80; ++i)
            s.envoyer(morceau(i));
        bool fini = false;
        s.terminer([&] { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini, 5000);
        const auto reste = s.audioDiffere();
        QVERIFY(reste.has_value());
        QCOMPARE(reste->fichier, QStringLiteral("ap3.differe.pcm"));
        QCOMPARE(reste->octetsTranscrits, 224000 - 160000);
        const QByteArray contenu = lire(chemin);
        QCOMPARE(contenu.size(), 80 * 3200);
        QCOMPARE(contenu.left(64000), QByteArray(64000, '\0'));
        QCOMPARE(contenu.mid(64000, 3200), morceau(20));
        QCOMPARE(contenu.right(3200), morceau(79));
    }

    // The backend credential: body, session carried over, checks of the
    // reply, the older function for Deepgram, and the error wording.
    void cloud()
    {
        QList<QPair<QString, QJsonObject>> requetes;
        QList<std::variant<QJsonValue, ErreurFonction>> reponses;
        AppelFonction appel = [&](const QString &nom, const QJsonObject &corps, int, auto rendre) {
            requetes.append({nom, corps});
            rendre(reponses.takeFirst());
        };
        QStringList signalements;
        SignalementService signaler = [&](const QString &source, const QString &m, const QJsonObject &) {
            signalements.append(source + " " + m);
        };
        TranscriptionCloud t(appel, signaler, "ap9", 3, "de", ServiceTranscription::Deepgram, false);
        auto demander = [&] {
            std::optional<Resultat<TranscriptionCloud::Jeton>> r;
            t.demanderJeton([&](const auto &x) { r = x; });
            return r;
        };
        reponses.append(QJsonObject{{"access_token", "a1"}, {"session_id", "s1"}, {"diarisation", "false"}});
        auto r = demander();
        QCOMPARE(std::get<TranscriptionCloud::Jeton>(*r).jeton, QStringLiteral("a1"));
        QCOMPARE(QJsonDocument(requetes[0].second).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"appelId":"ap9","canaux":2,"diarisation":true,"langue":"fr","moteur":"deepgram","session_id":null})"));
        QVERIFY(!t.diarisation());
        reponses.append(QJsonObject{{"access_token", "a2"}, {"session_id", "s2"}, {"moteur", "soniox"}});
        r = demander();
        QCOMPARE(std::get<ErreurTranscription>(*r).texte(), TexteTranscription::neDemarrePas());
        QCOMPARE(requetes[1].second.value("session_id").toString(), QStringLiteral("s1"));

        // 404 from an older server: once more on its predecessor, without "moteur".
        reponses.append(ErreurFonction{ErreurFonction::Genre::Fonction, 404, "introuvable", "Not found"});
        reponses.append(QJsonObject{{"access_token", "a3"}, {"session_id", "s3"}});
        r = demander();
        QCOMPARE(requetes.last().first, QStringLiteral("deepgram-jeton"));
        QVERIFY(!requetes.last().second.contains("moteur"));
        QCOMPARE(t.sessionId(), std::optional<QString>("s3"));

        reponses.append(ErreurFonction{ErreurFonction::Genre::Reseau, 0, {}, {}});
        r = demander();
        QCOMPARE(std::get<ErreurTranscription>(*r).texte(), QStringLiteral("Pas de connexion. Zivel et la transcription ont besoin d'internet."));
        reponses.append(ErreurFonction{ErreurFonction::Genre::Fonction, 503, "trop_de_sessions", "Trop de sessions."});
        r = demander();
        QCOMPARE(std::get<ErreurTranscription>(*r).texte(), QStringLiteral("Trop de sessions."));
        QVERIFY(signalements.isEmpty());
        reponses.append(ErreurFonction{ErreurFonction::Genre::Fonction, 500, "erreur_base", "Erreur."});
        r = demander();
        QCOMPARE(signalements, QStringList{"websocket_deepgram transcription-jeton (deepgram) : erreur_base (500)"});

        // After the call, for Soniox: the deferred flag, the default address.
        TranscriptionCloud s(appel, signaler, "ap9", 1, "en", ServiceTranscription::Soniox, true);
        reponses.append(QJsonObject{{"access_token", "k"}, {"session_id", "x"}, {"url_websocket", "pas une adresse"}});
        std::optional<Resultat<CleSoniox>> c;
        s.cleSoniox([&](const auto &x) { c = x; });
        QCOMPARE(std::get<CleSoniox>(*c).url, Soniox::adresseMonde());
        QVERIFY(requetes.last().second.value("differe").toBool());
        reponses.append(ErreurFonction{ErreurFonction::Genre::Fonction, 404, "inconnu", "x"});
        c.reset();
        s.cleSoniox([&](const auto &x) { c = x; });
        QCOMPARE(std::get<ErreurTranscription>(*c).texte(),
                 QStringLiteral("La transcription en différé sera disponible après la mise à jour du serveur."));

        TranscriptionCloud deconnecte({}, {}, "ap9", 1, "fr", ServiceTranscription::Deepgram, false);
        std::optional<Resultat<TranscriptionCloud::Jeton>> d;
        deconnecte.demanderJeton([&](const auto &x) { d = x; });
        QTRY_VERIFY(d.has_value());
        QCOMPARE(std::get<ErreurTranscription>(*d).texte(), QStringLiteral("Connectez-vous pour lancer la transcription."));
    }
};

QTEST_GUILESS_MAIN(TestDiffere)
#include "tst_differe.moc"
