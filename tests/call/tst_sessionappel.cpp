// The call session driven without audio: demo calls played through the same
// segment path as real transcription, on a clock the test advances, the
// start and end rules, pauses, calls left in progress by a crash, and the
// saving of the call in progress.

#include "call/SessionAppel.h"

#include "support/EtatDemo.h"
#include "support/PlanificateurManuel.h"
#include "ground/PreferencesMemoire.h"
#include "store/EcrivainEtat.h"
#include "store/Store.h"
#include "engine/EntreesCatalogue.h"
#include "engine/Moteur.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimeZone>

#include <atomic>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QDateTime origine = QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

struct Banc
{
    explicit Banc(const QString &fichier = QString(), Etat etat = kvtest::etatDemo())
        : store(fichier)
    {
        VoisinsStore v;
        v.horloge = [this] { return maintenant(); };
        store.definirVoisins(v);
        store.remplacerEtat(std::move(etat));
        session = std::make_unique<SessionAppel>(store, preferences, plan, [this] { return maintenant(); });
    }
    QDateTime maintenant() const
    {
        return origine.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(plan.maintenant()).count());
    }
    void avancer(std::chrono::milliseconds d)
    {
        // In small steps, as the event loop would run the planned actions.
        for (auto fait = 0ms; fait < d; fait += 100ms)
            plan.avancer(100ms);
    }
    Appel stocke() const { return *store.appel(session->appelIdTexte()); }

    Store store;
    PreferencesMemoire preferences;
    PlanificateurManuel plan;
    std::unique_ptr<SessionAppel> session;
};

ConfigAppel configDemo()
{
    ConfigAppel c;
    c.source = QStringLiteral("demo");
    return c;
}

ScenarioDemo scenario(std::initializer_list<std::pair<QString, QString>> tours)
{
    ScenarioDemo s;
    for (const auto &[locuteur, texte] : tours)
        s.tours.append(TourDemo{locuteur, texte, 100});
    return s;
}

Appel appelEnCours(const QString &id, const QString &majLe, QList<Segment> transcript = {})
{
    Appel a;
    a.id = id;
    a.statut = QStringLiteral("en_cours");
    a.debut = origine.addSecs(-3600).toString(Qt::ISODateWithMs);
    a.majLe = majLe;
    a.transcript = std::move(transcript);
    return a;
}

Segment segment(const QString &texte, qint64 finMs)
{
    Segment s;
    s.id = QStringLiteral("sg1");
    s.texte = texte;
    s.finMs = finMs;
    return s;
}

} // namespace

class TstSessionAppel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void appelDemoEntier()
    {
        Banc b;
        QSignalSpy etats(b.session.get(), &SessionAppel::etatChange);
        b.session->demarrer(configDemo());
        QCOMPARE(b.session->etat(), EtatSession::EnCours);
        QCOMPARE(etats.size(), 2);
        QCOMPARE(etats.at(0).at(0).value<EtatSession>(), EtatSession::Inactif);
        QCOMPARE(etats.at(0).at(1).value<EtatSession>(), EtatSession::Connexion);
        QCOMPARE(etats.at(1).at(0).value<EtatSession>(), EtatSession::Connexion);
        QCOMPARE(etats.at(1).at(1).value<EtatSession>(), EtatSession::EnCours);
        const QString id = b.session->appelIdTexte();
        QVERIFY(id.startsWith(QLatin1String("ap_")));
        QCOMPARE(b.preferences.texte(SessionAppel::cleAppelIci), id);
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("demo"));
        // The script's demo call is made with its demo contact.
        const ScenarioDemo demo = b.store.moteur().appelerEnregistrement<ScenarioDemo>(QStringLiteral("scenarioDemo"));
        QCOMPARE(b.session->config()->contactId, demo.contactId);

        b.avancer(5s);
        // The meters move while the demo's voices speak.
        QVERIFY(b.session->vumetres()->vous() > 0 || b.session->vumetres()->prospect() > 0);
        b.avancer(10min);
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("demo_fini"));
        QCOMPARE(b.session->etatTranscription(), QStringLiteral("Appel simulé terminé"));
        const QList<Segment> finals = b.session->finals();
        QCOMPARE(finals.size(), demo.tours.size());
        for (qsizetype i = 0; i < finals.size(); ++i) {
            QCOMPARE(finals.at(i).locuteur, demo.tours.at(i).locuteur);
            QCOMPARE(finals.at(i).texte, demo.tours.at(i).texte.simplified());
            QVERIFY(finals.at(i).id.startsWith(QLatin1String("sg")));
            QVERIFY(i == 0 || finals.at(i).id != finals.at(i - 1).id);
            if (i > 0)
                QVERIFY(finals.at(i).debutMs > finals.at(i - 1).finMs);
        }
        QVERIFY(b.session->interims().isEmpty());
        // The price worry of the prospect is heard as an objection.
        QVERIFY(!b.session->detections().isEmpty());
        QVERIFY(b.session->derniereDetection().has_value());
        // The demo booked for next week is heard as the next step.
        QVERIFY(b.session->prochaineEtapeEntendue().has_value());
        QVERIFY(b.session->prochaineEtapeEntendue()->contains(QLatin1String("semaine prochaine")));
        // The running call was written into its record meanwhile.
        QCOMPARE(b.stocke().transcript.size(), finals.size());
        QCOMPARE(b.stocke().statut, QStringLiteral("en_cours"));

        std::optional<QString> termine;
        b.session->terminer([&](const std::optional<QString> &i) { termine = i; });
        QCOMPARE(termine, std::optional<QString>(id));
        QCOMPARE(b.session->etat(), EtatSession::Termine);
        const Appel a = b.stocke();
        QCOMPARE(a.statut, QStringLiteral("analyse_en_cours"));
        QCOMPARE(a.transcript, finals);
        QCOMPARE(a.detections, b.session->detections());
        QVERIFY(a.duree >= 60);
        QVERIFY(!b.preferences.contient(SessionAppel::cleAppelIci));
        QVERIFY(b.session->appelEnregistre());
        QVERIFY(b.session->syntheseFin().has_value());
        QCOMPARE(b.session->syntheseFin()->appelId, id);
        // Time stands still after the end.
        const double duree = b.session->calculerDureeEcoulee();
        b.avancer(5s);
        QCOMPARE(b.session->calculerDureeEcoulee(), duree);
    }

    void motsDuTourPuisFinal()
    {
        Banc b;
        b.session->scenarioProchain = scenario({{QStringLiteral("prospect"), QStringLiteral("  un deux  trois. ")}});
        QList<SegmentLive> vus;
        connect(b.session.get(), &SessionAppel::transcriptChange, b.session.get(), [&] {
            const auto it = b.session->interims().constFind(QStringLiteral("prospect"));
            if (it != b.session->interims().constEnd())
                vus.append(*it);
        });
        b.session->demarrer(configDemo());
        b.avancer(5s);
        QCOMPARE(vus.size(), 3);
        QCOMPARE(vus.at(0).texte, QStringLiteral("un"));
        QCOMPARE(vus.at(2).texte, QStringLiteral("un deux trois."));
        // Word delays: 100 ms of pause, then 238, 286 and 534 ms.
        QCOMPARE(vus.at(0).debutMs, 100);
        QCOMPARE(vus.at(0).finMs, 338);
        QCOMPARE(vus.at(2).finMs, 1158);
        QCOMPARE(b.session->finals().size(), 1);
        const Segment f = b.session->finals().first();
        QCOMPARE(f.texte, QStringLiteral("un deux trois."));
        QCOMPARE(f.debutMs, 100);
        QCOMPARE(f.finMs, 1158);
    }

    void vitesseEtPauseDeLaDemo()
    {
        Banc b;
        b.session->scenarioProchain = scenario({{QStringLiteral("vous"), QStringLiteral("bonjour")}});
        b.session->vitesseDemo = 2;
        b.session->demarrer(configDemo());
        b.avancer(300ms);
        // Halved waits: 50 ms of pause and 179 ms for the word.
        QCOMPARE(b.session->interims().value(QStringLiteral("vous")).finMs, 229);
        QVERIFY(b.session->finals().isEmpty());
        b.session->mettreEnPause();
        QCOMPARE(b.session->etat(), EtatSession::Pause);
        const double fige = b.session->calculerDureeEcoulee();
        b.avancer(30s);
        QCOMPARE(b.session->calculerDureeEcoulee(), fige);
        QVERIFY(b.session->finals().isEmpty());
        b.session->reprendre();
        b.avancer(1s);
        QCOMPARE(b.session->finals().size(), 1);
        QVERIFY(b.session->calculerDureeEcoulee() < 2);
    }

    void arretGuideAttendLUtilisateur()
    {
        Banc b;
        b.session->guidePrepare = SessionAppel::ScenarioGuide{
            scenario({{QStringLiteral("vous"), QStringLiteral("un")}, {QStringLiteral("prospect"), QStringLiteral("deux")}}),
            1, 1.0};
        b.session->demarrer(configDemo());
        QVERIFY(b.session->appelGuide());
        QVERIFY(!b.session->differe());
        b.avancer(5s);
        QVERIFY(b.session->attenteGuide());
        QCOMPARE(b.session->finals().size(), 1);
        b.session->definirAttenteGuide(false);
        b.avancer(5s);
        QCOMPARE(b.session->finals().size(), 2);
    }

    void demarrageRefuseOuAccepte()
    {
        Banc b;
        b.session->demarrer(configDemo());
        const qint64 g = b.session->generation();
        b.session->mettreEnPause();
        b.session->demarrer(configDemo());
        QCOMPARE(b.session->erreur(),
                 std::optional<QString>(QStringLiteral("Un appel est déjà en cours. Terminez-le avant d'en lancer un autre.")));
        QCOMPARE(b.session->etat(), EtatSession::Pause);
        QCOMPARE(b.session->generation(), g);
        b.avancer(1min);
        b.session->reprendre();
        b.avancer(2min);
        QVERIFY(!b.session->finals().isEmpty());
        b.session->terminer();
        const QString premier = b.session->appelIdTexte();

        // A second call on the same session sees nothing of the first.
        b.session->demarrer(configDemo());
        QCOMPARE(b.session->etat(), EtatSession::EnCours);
        QCOMPARE(b.session->generation(), g + 1);
        QVERIFY(b.session->appelIdTexte() != premier);
        QVERIFY(b.session->finals().isEmpty());
        QVERIFY(b.session->detections().isEmpty());
        QVERIFY(!b.session->erreur());
        QVERIFY(!b.session->syntheseFin());
        QCOMPARE(b.session->calculerDureeEcoulee(), 0.0);
    }

    void appelReelSansAutorisation_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::newRow("ordinateur") << "micro+mac" << "decouverte";
        QTest::newRow("telephone") << "micro" << "telephone";
        QTest::newRow("entrainement sans script") << "entrainement" << "decouverte";
    }
    void appelReelSansAutorisation()
    {
        QFETCH(QString, source);
        QFETCH(QString, type);
        Banc b;
        ConfigAppel c;
        c.source = source;
        c.type = type;
        b.session->demarrer(c);
        QCOMPARE(b.session->etat(), EtatSession::Inactif);
        QVERIFY(b.session->erreurTexte().startsWith(QLatin1String("Autorisez le micro")));
        QVERIFY(!b.session->config());
    }

    void resolutionDeLaDescription()
    {
        Banc b;
        ConfigAppel c = configDemo();
        c.type = QStringLiteral("inconnu");
        c.objectif = QStringLiteral(" \n ");
        c.contactId = QStringLiteral("ct_absent");
        b.session->demarrer(c);
        const ConfigAppel r = *b.session->config();
        QCOMPARE(r.type, QStringLiteral("decouverte"));
        QCOMPARE(r.objectif, TypeAppel::trouver(QStringLiteral("decouverte"))->objectif);
        QVERIFY(!r.objectif.isEmpty());
        QCOMPARE(r.enregistrer, std::optional<bool>(false));
        QCOMPARE(r.contactId, QStringLiteral("ct_absent"));
        QVERIFY(!r.langue.isEmpty());
    }

    void appelsInterrompus_data()
    {
        QTest::addColumn<QString>("majLe");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<bool>("ici");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("statut");
        const QString il60 = origine.addSecs(-60).toString(Qt::ISODateWithMs);
        const QString il91 = origine.addSecs(-91).toString(Qt::ISODateWithMs);
        const QString il1 = origine.addSecs(-1).toString(Qt::ISODateWithMs);
        QTest::newRow("recent") << il60 << il60 << false << "bonjour" << "en_cours";
        QTest::newRow("ancien") << il91 << il91 << false << "bonjour" << "analyse_en_cours";
        QTest::newRow("majLe illisible, debut recent") << "x" << il60 << false << "bonjour" << "en_cours";
        QTest::newRow("rien de lisible") << "x" << "y" << false << "bonjour" << "analyse_en_cours";
        QTest::newRow("ouvert ici") << il1 << il1 << true << "bonjour" << "analyse_en_cours";
        QTest::newRow("rien dit") << il91 << il91 << false << " \t " << "erreur";
        QTest::newRow("saut de ligne") << il91 << il91 << false << "\n" << "analyse_en_cours";
    }
    void appelsInterrompus()
    {
        QFETCH(QString, majLe);
        QFETCH(QString, debut);
        QFETCH(bool, ici);
        QFETCH(QString, texte);
        QFETCH(QString, statut);
        Etat e = kvtest::etatDemo();
        Appel a = appelEnCours(QStringLiteral("ap_x"), majLe, {segment(texte, 4200)});
        a.debut = debut;
        e.appels.append(a);
        PreferencesMemoire prefs;
        Banc b(QString(), e);
        if (ici) {
            b.preferences.definir(SessionAppel::cleAppelIci, QStringLiteral("ap_x"));
            b.session->cloreAppelsInterrompus();
        }
        const Appel apres = *b.store.appel(QStringLiteral("ap_x"));
        QCOMPARE(apres.statut, statut);
        if (statut == QLatin1String("erreur"))
            QCOMPARE(apres.erreur, std::optional<QString>(QStringLiteral(
                                       "L'appel a été interrompu avant la première phrase (app fermée).")));
        if (statut != QLatin1String("en_cours"))
            QVERIFY(!b.preferences.contient(SessionAppel::cleAppelIci));
    }

    void appelRecentFermePlusTard()
    {
        Etat e = kvtest::etatDemo();
        e.appels.append(appelEnCours(QStringLiteral("ap_r"), origine.addSecs(-60).toString(Qt::ISODateWithMs),
                                     {segment(QStringLiteral("allô"), 900)}));
        Banc b(QString(), e);
        QCOMPARE(b.store.appel(QStringLiteral("ap_r"))->statut, QStringLiteral("en_cours"));
        b.avancer(106s);
        QCOMPARE(b.store.appel(QStringLiteral("ap_r"))->statut, QStringLiteral("analyse_en_cours"));
    }

    void cleIciGardeeSurLAppelCourant()
    {
        Banc b;
        b.session->demarrer(configDemo());
        b.avancer(2s);
        b.session->cloreAppelsInterrompus();
        QCOMPARE(b.preferences.texte(SessionAppel::cleAppelIci), b.session->appelIdTexte());
        QCOMPARE(b.stocke().statut, QStringLiteral("en_cours"));
        // A key left on a call that no longer exists goes.
        b.preferences.definir(SessionAppel::cleAppelIci, QStringLiteral("ap_disparu"));
        b.session->cloreAppelsInterrompus();
        QVERIFY(!b.preferences.contient(SessionAppel::cleAppelIci));
    }

    void echecDEcritureMontre()
    {
        QTemporaryDir dossier;
        Banc b(dossier.filePath(QStringLiteral("etat.json")));
        std::atomic_bool casse = true;
        b.store.definirEcriture([&](const Etat &e, const QString &chemin) {
            return casse ? QStringLiteral("Disque plein.") : EcrivainEtat::ecrireFichier(e, chemin);
        });
        b.session->demarrer(configDemo());
        b.avancer(30s);
        // The store's delayed write of the call in progress fails: the call
        // screens say so at once, and stop saying so once a write succeeds.
        b.store.sauvegarder(true);
        QVERIFY(b.session->erreurEnregistrement().contains(QLatin1String("Disque plein.")));
        casse = false;
        b.avancer(5s);
        b.store.sauvegarder(true);
        QVERIFY(b.session->erreurEnregistrement().isEmpty());
        casse = true;
        b.avancer(5s);
        b.session->terminer();
        QCOMPARE(b.session->etat(), EtatSession::Termine);
        QVERIFY(!b.session->appelEnregistre());
        QVERIFY(b.session->erreurEnregistrement().contains(QLatin1String("Disque plein.")));

        // The same call written well is reported saved, with no warning.
        casse = false;
        b.session->demarrer(configDemo());
        b.avancer(30s);
        b.session->terminer();
        QVERIFY(b.session->appelEnregistre());
        QVERIFY(b.session->erreurEnregistrement().isEmpty());
        QCOMPARE(Store::charger(b.store.fichier()).appels.last().statut, QStringLiteral("analyse_en_cours"));
    }

    void finPendantLaConnexionNeGardeRien()
    {
        Banc b;
        b.session->demarrer(configDemo());
        b.avancer(3s);
        QVERIFY(!b.session->finals().isEmpty() || !b.session->interims().isEmpty());
        const qint64 g = b.session->generation();
        b.session->terminer();
        b.session->terminer(); // a second end changes nothing
        QCOMPARE(b.session->etat(), EtatSession::Termine);
        QCOMPARE(b.session->generation(), g);
        const qsizetype n = b.session->finals().size();
        b.avancer(1min);
        QCOMPARE(b.session->finals().size(), n); // the player stopped with the call
    }

    void echoDuProspectRetireEtCompte()
    {
        // The microphone hears the prospect again a moment later: that piece
        // is dropped on arrival and counted, the salesperson's own words stay.
        Banc b;
        b.session->scenarioProchain = scenario({});
        b.session->demarrer(configDemo());
        const QString phrase = QStringLiteral("Honnêtement le tarif annuel dépasse largement notre enveloppe prévue");
        b.session->recevoirSegment({QStringLiteral("prospect"), phrase, true, 1000, 4000, std::nullopt});
        b.session->recevoirSegment({QStringLiteral("vous"), phrase, true, 1150, 4150, std::nullopt});
        b.session->recevoirSegment({QStringLiteral("vous"), QStringLiteral("Je comprends, parlons du retour sur investissement."),
                                    true, 6000, 8000, std::nullopt});
        QCOMPARE(b.session->finals().size(), 2);
        QCOMPARE(b.session->finals().at(0).locuteur, QStringLiteral("prospect"));
        QVERIFY(b.session->finals().at(1).texte.startsWith(QLatin1String("Je comprends")));
        QCOMPARE(b.session->echosArrivee(), 1);
        b.session->terminer();
        QCOMPARE(b.stocke().echosRetires, std::optional<qint64>(1));
        QCOMPARE(b.stocke().transcript.size(), 2);
    }

    void momentMarque()
    {
        Banc b;
        QVERIFY(!b.session->marquerMoment(QStringLiteral("x")));
        b.session->demarrer(configDemo());
        b.avancer(12345ms);
        const std::optional<MomentMarque> m = b.session->marquerMoment(QStringLiteral("  prix  "));
        QVERIFY(m);
        QCOMPARE(m->note, std::optional<QString>(QStringLiteral("prix")));
        QVERIFY(m->id.startsWith(QLatin1String("mm_")));
        QCOMPARE(b.stocke().momentsMarques.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstSessionAppel)
#include "tst_sessionappel.moc"
