// What the session makes of the pieces it hears, on the real rules script:
// objections and their automatic answer, the next step agreed, answers heard
// for the contact sheet, step questions ticked. And the transcription's life
// on an audio side the test drives: start failures, a start replaced by an
// end, a cut and its reconnection.

#include "call/SessionAppel.h"

#include "engine/Moteur.h"
#include "ground/PreferencesMemoire.h"
#include "store/Store.h"
#include "support/EtatDemo.h"
#include "support/PlanificateurManuel.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QDateTime origine = QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
const QString objection = QStringLiteral("Mais le prix me semble trop élevé.");

/// A transcription whose start and status the test decides.
class TranscripteurPilote final : public TranscripteurAppel
{
public:
    void demarrer(const QString &, int, RappelSegment s, RappelEtat e, RappelDemarrage f) override
    {
        surSegment = std::move(s);
        surEtat = std::move(e);
        fini = std::move(f);
    }
    void envoyer(const QByteArray &m) override { recus += m.size(); }
    void terminer(std::function<void()> f) override { f(); }
    void arreter() override { arrete = true; }
    qint64 synchroniser() override { return ecrits; }
    std::optional<AudioDiffere> audioDiffere() const override { return audio; }

    qint64 ecrits = -1;
    std::optional<AudioDiffere> audio;
    RappelSegment surSegment;
    RappelEtat surEtat;
    RappelDemarrage fini;
    std::atomic<qint64> recus = 0;
    bool arrete = false;
};

class CapturePilotee final : public CaptureAppel
{
public:
    explicit CapturePilotee(std::optional<QString> echec) : m_echec(std::move(echec)) {}
    std::variant<int, QString> demarrer(const QString &, std::function<void(const QByteArray &)> r) override
    {
        if (m_echec)
            return *m_echec;
        rappel = std::move(r);
        return 2;
    }
    void arreter() override { rappel = nullptr; }
    std::pair<float, float> niveaux() const override { return {0.5f, 0.25f}; }
    std::function<void(const QByteArray &)> rappel;

private:
    std::optional<QString> m_echec;
};

class AudioPilote final : public AudioAppel
{
public:
    bool microAutorise() override { return true; }
    bool ecranAutorise() override { return true; }
    std::unique_ptr<CaptureAppel> creerCapture() override
    {
        auto c = std::make_unique<CapturePilotee>(echecCapture);
        capture = c.get();
        return c;
    }
    std::unique_ptr<TranscripteurAppel> creerMoteur(const QString &) override
    {
        auto t = std::make_unique<TranscripteurPilote>();
        moteurs.append(t.get());
        return t;
    }
    std::unique_ptr<TranscripteurAppel> creerDiffere(const QString &id) override { return creerMoteur(id); }
    QString moteur() const override { return QStringLiteral("deepgram"); }
    void transcrireApres(const QString &, const AudioDiffere &, qint64 debut, qint64 fin, FinRattrapage fini) override
    {
        plages.append({debut, fin});
        fini(reponseRattrapage);
    }

    QList<std::pair<qint64, qint64>> plages;
    std::variant<QList<Segment>, QString> reponseRattrapage = QList<Segment>();

    std::optional<QString> echecCapture;
    CapturePilotee *capture = nullptr;
    QList<TranscripteurPilote *> moteurs;
};

struct Banc
{
    Banc()
    {
        VoisinsStore v;
        v.horloge = [this] { return maintenant(); };
        store.definirVoisins(v);
        Etat e = kvtest::etatDemo();
        Contact c;
        c.id = QStringLiteral("ct_ecoute");
        c.prenom = QStringLiteral("Claire");
        e.contacts.append(c);
        e.reglages.methode = QStringLiteral("aucune");
        store.remplacerEtat(e);
        session = std::make_unique<SessionAppel>(store, preferences, plan, [this] { return maintenant(); }, &audio);
        session->demanderAideObjection = [this](const Detection &d) { aidesDemandees.append(d); };
    }
    QDateTime maintenant() const
    {
        return origine.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(plan.maintenant()).count());
    }
    void avancer(std::chrono::milliseconds d)
    {
        for (auto fait = 0ms; fait < d; fait += 100ms)
            plan.avancer(100ms);
    }
    /// A demo call with nothing to play: the test speaks in its place.
    void appelDemo(const QString &type = QStringLiteral("decouverte"))
    {
        session->scenarioProchain = ScenarioDemo();
        ConfigAppel c;
        c.source = QStringLiteral("demo");
        c.type = type;
        c.contactId = QStringLiteral("ct_ecoute");
        session->demarrer(c);
    }
    /// The prospect says `texte`, ending now.
    void prospect(const QString &texte, qint64 dureeMs = 1500)
    {
        const qint64 fin = session->maintenantMs();
        session->recevoirSegment({QStringLiteral("prospect"), texte, true, fin - dureeMs, fin, std::nullopt});
    }
    void modeAide(const QString &mode)
    {
        store.modifier([&](Etat &e) { e.reglages.souffleur.modeAide = mode; });
    }

    Store store;
    PreferencesMemoire preferences;
    PlanificateurManuel plan;
    AudioPilote audio;
    std::unique_ptr<SessionAppel> session;
    QList<Detection> aidesDemandees;
};

} // namespace

class TstEcouteAppel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void objectionPuisReponseAutomatique()
    {
        Banc b;
        b.appelDemo();
        b.avancer(10s);
        b.prospect(objection);
        QCOMPARE(b.session->detections().size(), 1);
        QCOMPARE(b.session->derniereDetection(), std::optional<Detection>(b.session->detections().first()));
        // Not while the prospect may still be speaking...
        b.avancer(500ms);
        QVERIFY(b.aidesDemandees.isEmpty());
        // ...but once they were quiet for a second.
        b.avancer(1s);
        QCOMPARE(b.aidesDemandees.size(), 1);
        QCOMPARE(b.aidesDemandees.first().tMs, b.session->detections().first().tMs);
        QCOMPARE(b.session->reponsesAutoMs().size(), 1);
        QVERIFY(!b.session->reponseAutoEnAttente());
    }

    void discretNeRepondPas()
    {
        Banc b;
        b.modeAide(QStringLiteral("discret"));
        b.appelDemo();
        b.avancer(10s);
        b.prospect(objection);
        b.avancer(5s);
        QCOMPARE(b.session->detections().size(), 1);
        QVERIFY(b.session->derniereDetection().has_value());
        QVERIFY(b.aidesDemandees.isEmpty());
    }

    void reponsesEspaceesDe45s()
    {
        // A second objection whose answer would come 44 s after the first
        // answer is dropped, not delayed.
        Banc b;
        b.appelDemo();
        b.avancer(10s);
        b.prospect(objection);
        b.avancer(2s);
        QCOMPARE(b.aidesDemandees.size(), 1);
        b.avancer(40s);
        b.prospect(QStringLiteral("Franchement c'est beaucoup trop cher pour nous."));
        b.avancer(30s);
        QCOMPARE(b.session->detections().size(), 2);
        QCOMPARE(b.aidesDemandees.size(), 1);
    }

    void objectionsRapprochees_data()
    {
        QTest::addColumn<qint64>("ecart");
        QTest::addColumn<int>("detections");
        QTest::newRow("9 999 ms") << qint64(9999) << 1;
        QTest::newRow("10 000 ms") << qint64(10000) << 2;
    }
    void objectionsRapprochees()
    {
        QFETCH(qint64, ecart);
        QFETCH(int, detections);
        Banc b;
        b.appelDemo();
        b.session->recevoirSegment({QStringLiteral("prospect"), objection, true, 1000, 2000, std::nullopt});
        b.session->recevoirSegment({QStringLiteral("prospect"), objection, true, 1000 + ecart, 2000 + ecart, std::nullopt});
        QCOMPARE(b.session->detections().size(), detections);
    }

    void prochaineEtapeEntendue_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("entendue");
        QTest::newRow("rappel demain") << "On se rappelle demain." << true;
        QTest::newRow("rappel le jour meme") << "On se rappelle aujourd'hui." << false;
        QTest::newRow("jour sans rendez-vous") << "Je suis libre mardi." << false;
        QTest::newRow("rdv mardi prochain") << "On se cale un rendez-vous mardi prochain." << true;
    }
    void prochaineEtapeEntendue()
    {
        QFETCH(QString, phrase);
        QFETCH(bool, entendue);
        Banc b;
        b.appelDemo();
        b.avancer(3s);
        b.prospect(phrase);
        QCOMPARE(b.session->prochaineEtapeEntendue().has_value(), entendue);
        if (entendue)
            QCOMPARE(*b.session->prochaineEtapeEntendue(), phrase);
    }

    void budgetProposeUneFois()
    {
        Banc b;
        b.appelDemo();
        b.avancer(3s);
        b.prospect(QStringLiteral("Nous avons un budget de 20 000 euros."));
        b.avancer(20s);
        b.prospect(QStringLiteral("NOUS AVONS UN BUDGET DE 20 000 EUROS."));
        QCOMPARE(b.session->propositionsQualification().size(), 1);
        const PropositionQualification p = b.session->propositionsQualification().first();
        QCOMPARE(p.champ, QStringLiteral("budget"));
        QVERIFY(p.valeur.contains(QLatin1String("20")));
        QVERIFY(p.id.startsWith(QLatin1Char('q')));
        QVERIFY(p.item.isEmpty());
    }

    void appelClientSansQualification()
    {
        Banc b;
        b.appelDemo(QStringLiteral("point_client"));
        b.avancer(3s);
        b.prospect(QStringLiteral("Nous avons un budget de 20 000 euros."));
        QVERIFY(b.session->propositionsQualification().isEmpty());
    }

    void questionsEtapeCochees_data()
    {
        QTest::addColumn<QString>("suffixe");
        QTest::addColumn<bool>("cochee");
        QTest::newRow("rang 1") << "#1" << true;
        QTest::newRow("rang vide") << "#" << false;
        QTest::newRow("rang non numerique") << "#a" << false;
        QTest::newRow("deux dieses") << "#1#2" << false;
        QTest::newRow("rang hors liste") << "#999" << false;
    }
    void questionsEtapeCochees()
    {
        QFETCH(QString, suffixe);
        QFETCH(bool, cochee);
        Banc b;
        b.store.modifier([](Etat &e) { e.reglages.methode = kvtest::etatDemo().reglages.methode; });
        b.appelDemo();
        const QList<EtapeFramework> etapes = b.session->listerEtapes();
        const auto etape = std::find_if(etapes.cbegin(), etapes.cend(),
                                        [](const EtapeFramework &e) { return e.questions.size() >= 2; });
        if (etape == etapes.cend())
            QSKIP("la méthode de démonstration n'a pas d'étape à deux questions");
        const QString id = etape->id + suffixe;
        QCOMPARE(b.session->cocherQuestionsEtape({id}), cochee ? QStringList{id} : QStringList());
        QCOMPARE(b.session->questionsEtapeAuto().contains(id), cochee);
        if (cochee) {
            QVERIFY(b.store.appel(b.session->appelIdTexte())->questionsEtapeCochees->contains(id));
            // Never twice.
            QVERIFY(b.session->cocherQuestionsEtape({id}).isEmpty());
        }
    }

    void grilleCocheeALaMainPuisEntendue()
    {
        Banc b;
        b.store.modifier([](Etat &e) { e.reglages.methode = kvtest::etatDemo().reglages.methode; });
        b.appelDemo();
        const std::optional<GrilleQualification> grille = b.session->guidage().trouverGrilleQualification();
        QVERIFY(grille.has_value());
        const auto item = std::find_if(grille->items.cbegin(), grille->items.cend(),
                                       [](const ItemQualification &i) { return i.champ == QLatin1String("budget"); });
        if (item == grille->items.cend())
            QSKIP("la grille de démonstration n'a pas d'élément budget");
        b.avancer(4s);
        b.session->basculerQualification(item->id);
        QCOMPARE(b.session->trouverQualification(item->id)->source, QStringLiteral("main"));
        QCOMPARE(b.session->trouverQualification(item->id)->tMs, 4000);
        // The prospect states it: the value and proof are heard, the source
        // stays the hand's, and the sheet is offered the answer.
        b.prospect(QStringLiteral("Nous avons un budget de 20 000 euros."));
        const QualificationAppel q = *b.session->trouverQualification(item->id);
        QVERIFY(q.valeur.contains(QLatin1String("20")));
        QCOMPARE(q.source, QStringLiteral("main"));
        QCOMPARE(b.store.appel(b.session->appelIdTexte())->qualification->size(), 1);
        QCOMPARE(b.session->propositionsQualification().size(), 1);
        QCOMPARE(b.session->propositionsQualification().first().item, item->id);
        b.session->basculerQualification(item->id);
        QVERIFY(!b.session->trouverQualification(item->id));
    }

    void coachingChaqueSeconde()
    {
        // Two minutes of the salesperson alone raise the monologue alert.
        Banc b;
        b.appelDemo();
        QSignalSpy notifications(b.session.get(), &SessionAppel::notificationsChange);
        b.session->recevoirSegment({QStringLiteral("vous"), QStringLiteral("Je vous présente notre solution en détail"),
                                    false, 0, 1000, std::nullopt});
        for (int i = 1; i <= 120; ++i) {
            b.avancer(1s);
            b.session->recevoirSegment({QStringLiteral("vous"), QStringLiteral("Je vous présente notre solution en détail"),
                                        false, 0, i * 1000, std::nullopt});
        }
        QVERIFY(!notifications.isEmpty());
        QVERIFY(std::any_of(b.session->coaching().cbegin(), b.session->coaching().cend(),
                            [](const CoachingAlerte &a) { return a.type == CoachingAlerte::Genre::Monologue; }));
        b.session->terminer();
        QVERIFY(b.session->coaching().isEmpty());
    }

    void notesDeLAppelSurLeContact()
    {
        Banc b;
        b.appelDemo();
        b.avancer(5s);
        for (const QString &t : {QStringLiteral("Rappeler Olivier"), QString(), QStringLiteral("Envoyer la grille tarifaire")})
            b.session->guidage().notes.append(NoteAppel{QStringLiteral("na_%1").arg(t.size()), 1000, t});
        const qsizetype avant = b.store.etat().interactions.size();
        b.session->terminer();
        QCOMPARE(b.store.etat().interactions.size(), avant + 1);
        const Interaction i = b.store.etat().interactions.last();
        QCOMPARE(i.contactId, QStringLiteral("ct_ecoute"));
        QCOMPARE(i.type, QStringLiteral("note"));
        QVERIFY(i.titre.startsWith(QStringLiteral("Notes de l'appel du ")));
        QCOMPARE(i.resume, QStringLiteral("Rappeler Olivier\nEnvoyer la grille tarifaire"));
    }

    void tutoiementEntenduPuisRetenu()
    {
        Banc b;
        b.appelDemo();
        QCOMPARE(*b.session->registre().valeur, QStringLiteral("vous"));
        const QStringList phrases{QStringLiteral("Salut Claire, tu as deux minutes ?"),
                                  QStringLiteral("Oui vas-y, je t'écoute, tu m'appelles pour quoi ?"),
                                  QStringLiteral("Je voulais te montrer ce qu'on fait, tu vas voir c'est rapide.")};
        for (int i = 0; i < phrases.size(); ++i) {
            b.avancer(3s);
            const qint64 fin = b.session->maintenantMs();
            b.session->recevoirSegment({i % 2 ? QStringLiteral("prospect") : QStringLiteral("vous"), phrases.at(i), true,
                                        fin - 2000, fin, std::nullopt});
        }
        b.avancer(1100ms);
        QVERIFY(b.session->registreDetecte().has_value());
        QCOMPARE(b.session->registreDetecte()->registre, QStringLiteral("tu"));
        QCOMPARE(*b.session->registre().valeur, QStringLiteral("tu"));
        b.session->terminer();
        const std::optional<RegistreContact> memoire = b.store.contact(QStringLiteral("ct_ecoute"))->registre;
        QVERIFY(memoire.has_value());
        QCOMPARE(memoire->appelId, std::optional<QString>(b.session->appelIdTexte()));
    }

    void derniersMotsDuProspect()
    {
        Banc b;
        b.appelDemo();
        auto dit = [&](const QString &qui, const QString &texte, bool final, qint64 debut, std::optional<qint64> voix = {}) {
            b.session->recevoirSegment({qui, texte, final, debut, debut + 500, voix});
        };
        QCOMPARE(b.session->texteDernierProspect(), QString());
        dit(QStringLiteral("prospect"), QStringLiteral("C'est trop"), true, 1000);
        dit(QStringLiteral("prospect"), QStringLiteral("cher   pour nous."), true, 2000);
        // A run of the same voice reads as one, white space collapsed.
        QCOMPARE(b.session->texteDernierProspect(), QStringLiteral("C'est trop cher pour nous."));
        // The words being spoken continue it.
        dit(QStringLiteral("prospect"), QStringLiteral("vraiment"), false, 3000);
        QCOMPARE(b.session->texteDernierProspect(), QStringLiteral("C'est trop cher pour nous. vraiment"));
        // After the salesperson spoke, the prospect's new words count once
        // they are more than two.
        dit(QStringLiteral("vous"), QStringLiteral("Je comprends."), true, 4000);
        dit(QStringLiteral("prospect"), QStringLiteral("Et donc"), false, 5000);
        QCOMPARE(b.session->texteDernierProspect(), QStringLiteral("C'est trop cher pour nous."));
        dit(QStringLiteral("prospect"), QStringLiteral("Et donc on attend"), false, 5000);
        QCOMPARE(b.session->texteDernierProspect(), QStringLiteral("Et donc on attend"));
        // At most the last 60 words.
        QStringList mots;
        for (int i = 0; i < 70; ++i)
            mots << QStringLiteral("m%1").arg(i);
        dit(QStringLiteral("prospect"), mots.join(u' '), true, 6000);
        QCOMPARE(b.session->texteDernierProspect(), QStringLiteral("…") + mots.mid(10).join(u' '));
    }

    void registreChoisiSansContact()
    {
        Banc b;
        b.session->scenarioProchain = ScenarioDemo();
        ConfigAppel c;
        c.source = QStringLiteral("demo");
        c.contactId = QStringLiteral("ct_inconnu");
        b.session->demarrer(c);
        b.session->choisirRegistre(QStringLiteral("tu"));
        QCOMPARE(*b.session->registre().valeur, QStringLiteral("tu"));
        b.session->choisirRegistre(QStringLiteral("n'importe"));
        QCOMPARE(*b.session->registre().valeur, QStringLiteral("vous"));
    }

    void scenarioAuNomDuContact()
    {
        Banc b;
        const std::optional<ScenarioDemo> s = b.session->personnaliserScenarioDemo(QStringLiteral("ct_ecoute"));
        QVERIFY(s.has_value());
        const QString tout = [&] {
            QStringList t;
            for (const TourDemo &tour : s->tours)
                t.append(tour.texte);
            return t.join(QLatin1Char(' '));
        }();
        QVERIFY(tout.contains(QLatin1String("Claire")));
        QVERIFY(!tout.contains(QLatin1String("Nadia")));
        // The scenario's own contact keeps its name.
        const std::optional<ScenarioDemo> propre = b.session->personnaliserScenarioDemo(s->contactId);
        QVERIFY(propre->tours.first().texte.contains(QLatin1String("Nadia")));
    }

    // ---- The transcription's life ----

    void echecsDeDemarrage_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QString>("moteur");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("capture") << "Le micro est introuvable." << "" << "Le micro est introuvable.";
        QTest::newRow("moteur") << "" << "La clé Deepgram est refusée." << "La clé Deepgram est refusée.";
        QTest::newRow("moteur sans texte") << "" << "" << "L'appel n'a pas pu démarrer. Réessayez.";
    }
    void echecsDeDemarrage()
    {
        QFETCH(QString, capture);
        QFETCH(QString, moteur);
        QFETCH(QString, erreur);
        Banc b;
        if (!capture.isEmpty())
            b.audio.echecCapture = capture;
        ConfigAppel c;
        b.session->demarrer(c);
        if (capture.isEmpty()) {
            QCOMPARE(b.session->etat(), EtatSession::Connexion);
            QCOMPARE(b.session->codeTranscription(), QStringLiteral("connexion"));
            b.audio.moteurs.last()->fini(moteur);
        }
        QCOMPARE(b.session->etat(), EtatSession::Inactif);
        QCOMPARE(b.session->erreurTexte(), erreur);
        QVERIFY(!b.session->config());
        QVERIFY(b.session->appelIdTexte().isEmpty());
        QVERIFY(b.store.etat().appels.size() == kvtest::etatDemo().appels.size());
    }

    void demarrageRemplaceParLaFin()
    {
        Banc b;
        b.session->demarrer(ConfigAppel());
        TranscripteurPilote *moteur = b.audio.moteurs.last();
        b.session->terminer();
        QCOMPARE(b.session->etat(), EtatSession::Inactif);
        // The engine opens too late: it is stopped and nothing is opened.
        moteur->fini(std::nullopt);
        QVERIFY(moteur->arrete);
        QCOMPARE(b.session->etat(), EtatSession::Inactif);
        QVERIFY(b.session->appelIdTexte().isEmpty());
        moteur->surSegment({QStringLiteral("vous"), QStringLiteral("trop tard"), true, 0, 100, std::nullopt});
        QVERIFY(b.session->finals().isEmpty());
    }

    void coupurePuisReprise()
    {
        Banc b;
        b.session->demarrer(ConfigAppel());
        TranscripteurPilote *premier = b.audio.moteurs.last();
        premier->fini(std::nullopt);
        QCOMPARE(b.session->etat(), EtatSession::EnCours);
        QCOMPARE(b.session->etatTranscription(), QStringLiteral("Transcription en direct"));
        b.audio.capture->rappel(QByteArray(3200, 'a'));
        QCOMPARE(premier->recus.load(), 3200);

        premier->surEtat(QStringLiteral("ferme")); // changes nothing
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("ouvert"));
        premier->surEtat(QStringLiteral("coupee"));
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("coupee"));
        QCOMPARE(b.session->erreurTexte(), QStringLiteral("La transcription est coupée. L'appel continue : vérifiez "
                                                          "votre connexion, puis relancez la transcription."));
        QCOMPARE(b.session->etat(), EtatSession::EnCours);
        b.audio.capture->rappel(QByteArray(3200, 'a')); // dropped: no target
        QCOMPARE(premier->recus.load(), 3200);

        // Reconnected during a pause: attached, but muted until the resume.
        b.avancer(30s);
        b.session->mettreEnPause();
        std::optional<bool> relance;
        b.session->relancerTranscription([&](bool ok) { relance = ok; });
        TranscripteurPilote *second = b.audio.moteurs.last();
        QVERIFY(second != premier);
        second->fini(std::nullopt);
        QCOMPARE(relance, std::optional<bool>(true));
        QVERIFY(!b.session->erreur());
        b.audio.capture->rappel(QByteArray(3200, 'a'));
        QCOMPARE(second->recus.load(), 0);
        b.session->reprendre();
        b.audio.capture->rappel(QByteArray(3200, 'a'));
        QCOMPARE(second->recus.load(), 3200);
        // The new engine counts from zero: its pieces are moved to call time.
        second->surSegment({QStringLiteral("vous"), QStringLiteral("Je reprends."), true, 500, 900, std::nullopt});
        QCOMPARE(b.session->finals().last().debutMs, 30500);
        // A cut reported while ending is ignored.
        b.session->terminer();
        second->surEtat(QStringLiteral("coupee"));
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("inactif"));
    }

    void rattrapageDUnAppelDiffere()
    {
        Banc b;
        ConfigAppel c;
        c.aidesTempsReel = false;
        b.session->demarrer(c);
        TranscripteurPilote *ecrivain = b.audio.moteurs.last();
        ecrivain->audio = AudioDiffere{QStringLiteral("x.differe.pcm"), 2, QStringLiteral("fr"), 0};
        ecrivain->fini(std::nullopt);
        QVERIFY(b.session->differe());
        QCOMPARE(b.session->codeTranscription(), QStringLiteral("differe"));

        // What was written is transcribed whole frames at a time.
        ecrivain->ecrits = 64003;
        Segment s1;
        s1.id = QStringLiteral("sd0_1");
        s1.locuteur = QStringLiteral("prospect");
        s1.texte = QStringLiteral("Bonjour.");
        s1.debutMs = 300;
        b.audio.reponseRattrapage = QList<Segment>{s1};
        std::optional<std::optional<QString>> echec;
        b.session->rattraperTranscription([&](std::optional<QString> e) { echec = e; });
        QCOMPARE(echec, std::optional<std::optional<QString>>(std::optional<QString>()));
        QCOMPARE(b.audio.plages, (QList<std::pair<qint64, qint64>>{{0, 64000}}));
        QCOMPARE(b.store.appel(b.session->appelIdTexte())->audioDiffere->octetsTranscrits, 64000);

        // Nothing new: nothing asked.
        b.session->rattraperTranscription([](std::optional<QString>) {});
        QCOMPARE(b.audio.plages.size(), 1);

        // A failure is shown, in the default words when the engine has none.
        ecrivain->ecrits = 96000;
        b.audio.reponseRattrapage = QString();
        b.session->rattraperTranscription([&](std::optional<QString> e) { echec = e; });
        QCOMPARE(b.audio.plages.last(), (std::pair<qint64, qint64>{64000, 96000}));
        QCOMPARE(*echec, std::optional<QString>(
                             QStringLiteral("La transcription de ce qui est déjà enregistré a échoué. Réessayez.")));
        QCOMPARE(b.session->erreurTexte(), **echec);

        // The call's transcript is what was caught up.
        b.session->terminer();
        QCOMPARE(b.session->finals().size(), 1);
        QCOMPARE(b.session->finals().first().id, QStringLiteral("sd0_1"));
        const Appel a = *b.store.appel(b.session->appelIdTexte());
        QCOMPARE(a.differe, std::optional<bool>(true));
        QCOMPARE(a.transcript.size(), 1);
        QCOMPARE(a.audioDiffere->octetsTranscrits, 64000);
    }

    void perteDeLaCapture()
    {
        Banc b;
        b.session->demarrer(ConfigAppel());
        b.audio.moteurs.last()->fini(std::nullopt);
        b.audio.capture->surFin(QStringLiteral("mac"));
        QCoreApplication::processEvents();
        QVERIFY(b.session->erreurTexte().startsWith(QStringLiteral("Le son du Mac n'est plus capté")));
    }
};

QTEST_GUILESS_MAIN(TstEcouteAppel)
#include "tst_ecouteappel.moc"
