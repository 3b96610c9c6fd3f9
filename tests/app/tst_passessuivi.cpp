// The follow-up passes of a sales call, through the real AI client against a
// messages server on 127.0.0.1 and the real rules script's normalisation:
// when a pass is due, what it may propose, what a model answer changes, the
// proposed question's life, the advice's five minutes, step transitions, and
// an answer that comes after the call ended.

#include "ai/ClientIA.h"
#include "ai/FluxReponse.h"
#include "ai/HorlogeManuelle.h"
#include "ai/SourcesIA.h"
#include "app/ExecuteurClientIA.h"
#include "call/SessionEssai.h"
#include "call/aide/PassesSuivi.h"
#include "call/aide/PayloadLive.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "support/ServeurHttpLocal.h"

#include <QNetworkAccessManager>
#include <QTest>

using kvtest::ReponseHttp;
using kvtest::RequeteHttp;
using kvtest::ServeurHttpLocal;

namespace {
EtapeFramework etape(const QString &id, const QStringList &questions)
{
    EtapeFramework e;
    e.id = id;
    e.nom = id;
    e.questions = questions;
    return e;
}

QString motsDe(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m.append(QStringLiteral("mot"));
    return m.join(QLatin1Char(' '));
}
} // namespace

class TestPassesSuivi : public QObject
{
    Q_OBJECT

    struct Banc
    {
        HorlogeManuelle horloge;
        QNetworkAccessManager reseau;
        ServeurHttpLocal serveur;
        Moteur moteur{SourceScript::ressource(), QStringLiteral("fr")};
        Catalogue catalogue{JSONValeur(), QStringLiteral("fr")};
        Store store;
        std::unique_ptr<SourcesIA> sources;
        std::unique_ptr<ClientIA> client;
        std::unique_ptr<ExecuteurClientIA> executeur;
        SessionEssai session;
        PayloadLive payload{session, store, moteur};
        QSet<QString> questionsDeModele = {QStringLiteral("Quel est votre besoin ?")};
        std::unique_ptr<PassesSuivi> suivi;
        QString reponse = QStringLiteral("{}");
        bool retenir = false;
        QList<std::shared_ptr<ReponseHttp>> ouvertes;

        Banc()
        {
            serveur.demarrer();
            serveur.definirGestionnaire([this](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                r->ouvrirFlux(200);
                if (retenir) {
                    r->envoyer(fluxTest::debut());
                    ouvertes.append(r);
                    return;
                }
                r->envoyer(fluxTest::reponse(reponse));
                r->fermer();
            });
            sources = std::make_unique<SourcesIA>(
                reseau, horloge,
                SourcesIA::Voisins{[] { return false; }, [](const QString &) { return QStringLiteral("k"); },
                                   [] { return ServiceTranscription::Deepgram; }, [] { return QString(); }});
            client = std::make_unique<ClientIA>(ClientIA::Voisins{
                &reseau, &horloge, &moteur, &catalogue, &store, sources.get(), nullptr,
                [](const QString &) { return QStringLiteral("k"); }, serveur.url(QStringLiteral("/v1/messages")),
                [] { return false; }, [] { return QStringLiteral("fr"); }});
            executeur = std::make_unique<ExecuteurClientIA>(*client);
            suivi = std::make_unique<PassesSuivi>(PassesSuivi::Voisins{
                &session, &payload, nullptr, executeur.get(), &store, &moteur,
                [this](const QString &q) { return questionsDeModele.contains(q); }});

            Contact c;
            c.id = QStringLiteral("ct_1");
            Appel a;
            a.id = QStringLiteral("ap_1");
            a.contactId = c.id;
            store.modifier([&](Etat &e) {
                e.contacts.append(c);
                e.appels.append(a);
            });
            session.descriptionV->type.clear();
            session.descriptionV->contactId = c.id;
            FrameworkVente f;
            f.etapes = {etape(QStringLiteral("accroche"), {QStringLiteral("Bonjour ?")}),
                        etape(QStringLiteral("besoin"), {QStringLiteral("Quel est votre besoin ?"),
                                                         QStringLiteral("Et ensuite ?")}),
                        etape(QStringLiteral("closing"), {QStringLiteral("On signe ?")})};
            session.frameworkV = f;
            session.dureeSec = 0;
        }
        void parler(int mots)
        {
            session.finalsV.append(SessionEssai::segment(QStringLiteral("prospect"), motsDe(mots),
                                                         session.finalsV.size() * 1000, session.finalsV.size() * 1000 + 900));
        }
        /// The call is at `sec` seconds, the monotonic clock too.
        void a(double sec)
        {
            session.dureeSec = sec;
            suivi->planifier(qint64(sec * 1000));
        }
        void couvrir()
        {
            for (const EtapeFramework &e : session.frameworkV->etapes)
                session.cochees.insert(e.id);
            session.levier = ProfilAcheteurDetecte{QStringLiteral("securite"), QString(), QString()};
        }
    };

private Q_SLOTS:
    void quandUnePasseDemarre()
    {
        // A guide to cover: the first pass waits 90 s of call even with many words said.
        Banc b;
        b.parler(200);
        b.a(89);
        QVERIFY(!b.suivi->enCours());
        b.a(90);
        QVERIFY(b.suivi->enCours());
        QTRY_VERIFY(!b.suivi->enCours());
        QCOMPARE(b.suivi->tours(), 1);
        // The next one needs 90 s more and 40 new words.
        b.a(200);
        QVERIFY(!b.suivi->enCours());
        b.parler(39);
        b.a(200);
        QVERIFY(!b.suivi->enCours());
        b.parler(1);
        b.a(179);
        QVERIFY(!b.suivi->enCours());
        b.a(180);
        QVERIFY(b.suivi->enCours());

        // A free call follows no guide: only advice makes passes, every five minutes.
        Banc libre;
        libre.session.descriptionV->type = QStringLiteral("libre");
        libre.store.modifier([](Etat &e) { e.reglages.souffleur.notifications.conseilsIA = false; });
        libre.parler(500);
        libre.a(1000);
        QVERIFY(!libre.suivi->enCours());
        libre.store.modifier([](Etat &e) { e.reglages.souffleur.notifications.conseilsIA = true; });
        libre.a(299);
        QVERIFY(!libre.suivi->enCours());
        libre.a(300);
        QVERIFY(libre.suivi->enCours());

        // A demonstration played three times faster plans passes three times faster.
        Banc demo;
        demo.session.vitesse = 3;
        demo.parler(100);
        demo.a(29);
        QVERIFY(!demo.suivi->enCours());
        demo.a(30);
        QVERIFY(demo.suivi->enCours());

        // A paused call, or one without its record, plans nothing.
        Banc pause;
        pause.parler(100);
        pause.session.enCoursV = false;
        pause.session.pauseV = true;
        pause.a(500);
        QVERIFY(!pause.suivi->enCours());
    }

    void guideCouvertPuisConseils()
    {
        Banc b;
        QVERIFY(b.suivi->guideASuivre());
        QVERIFY(!b.suivi->guideCouvert());
        b.couvrir();
        QVERIFY(b.suivi->guideCouvert());
        // A grid item still unanswered uncovers it; the contact's sheet can answer it.
        GrilleQualification g;
        ItemQualification budget;
        budget.id = QStringLiteral("budget");
        budget.nom = QStringLiteral("Budget");
        g.items = {budget};
        b.session.grille = g;
        QVERIFY(!b.suivi->guideCouvert());
        b.session.qualification = {QualificationAppel{QStringLiteral("budget"), QStringLiteral("20 k€"), QString(),
                                                      QStringLiteral("zivel"), 0}};
        QVERIFY(b.suivi->guideCouvert());
        // Without a lever, only a method that does not ask for one is covered.
        b.session.levier.reset();
        QVERIFY(!b.suivi->guideCouvert());
        b.session.frameworkV->profilAcheteur = false;
        QVERIFY(b.suivi->guideCouvert());

        // Covered: 300-second passes, none while the last advice is under five minutes old.
        b.parler(100);
        b.a(299);
        QVERIFY(!b.suivi->enCours());
        b.a(300);
        QVERIFY(b.suivi->enCours());
        QTRY_VERIFY(!b.suivi->enCours());
        b.session.dureeSec = 500;
        QVERIFY(b.suivi->proposerConseil(QStringLiteral("maintenant"), QStringLiteral("Reformulez"), 0, true));
        b.parler(100);
        b.a(601);
        QVERIFY(!b.suivi->enCours());
        b.a(800);
        QVERIFY(b.suivi->enCours());
    }

    void questionAutorisee_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("autorisee");
        QTest::newRow("question de modèle à venir") << QString() << true;
        QTest::newRow("question écrite par l'utilisateur") << QStringLiteral("propre") << false;
        QTest::newRow("étape toute posée") << QStringLiteral("posee") << true;
        QTest::newRow("guidage du brief") << QStringLiteral("brief") << true;
        QTest::newRow("questions du brief écrites à la main") << QStringLiteral("briefMain") << false;
        QTest::newRow("mode discret") << QStringLiteral("discret") << false;
        QTest::newRow("réunion") << QStringLiteral("reunion") << false;
        QTest::newRow("différé") << QStringLiteral("differe") << false;
        QTest::newRow("appel guidé") << QStringLiteral("guide") << false;
        QTest::newRow("entraînement") << QStringLiteral("entrainement") << false;
        QTest::newRow("sans méthode") << QStringLiteral("sansMethode") << false;
        QTest::newRow("sans étape courante") << QStringLiteral("sansEtape") << false;
    }
    void questionAutorisee()
    {
        QFETCH(QString, cas);
        QFETCH(bool, autorisee);
        Banc b;
        b.session.courante = b.session.frameworkV->etapes.at(1);
        BriefEtape guide;
        guide.etapeId = QStringLiteral("besoin");
        if (cas == QLatin1String("propre"))
            b.session.questions.insert(QStringLiteral("besoin"), {QStringLiteral("Ma question à moi ?")});
        else if (cas == QLatin1String("posee"))
            b.session.questionsCochees = {QStringLiteral("besoin#0"), QStringLiteral("besoin#1")};
        else if (cas == QLatin1String("brief"))
            b.session.questions.insert(QStringLiteral("besoin"), {QStringLiteral("Ma question à moi ?")}),
                b.session.briefs.insert(QStringLiteral("besoin"), guide);
        else if (cas == QLatin1String("briefMain"))
            guide.questionsALaMain = true, b.session.briefs.insert(QStringLiteral("besoin"), guide);
        else if (cas == QLatin1String("discret"))
            b.store.modifier([](Etat &e) { e.reglages.souffleur.modeAide = QStringLiteral("discret"); });
        else if (cas == QLatin1String("reunion"))
            b.session.descriptionV->type = QStringLiteral("reunion");
        else if (cas == QLatin1String("differe"))
            b.session.differeV = true;
        else if (cas == QLatin1String("guide"))
            b.session.appelGuideV = true;
        else if (cas == QLatin1String("entrainement"))
            b.session.descriptionV->source = QStringLiteral("entrainement");
        else if (cas == QLatin1String("sansMethode"))
            b.session.frameworkV.reset();
        else if (cas == QLatin1String("sansEtape"))
            b.session.courante.reset();
        QCOMPARE(b.suivi->questionAutorisee(), autorisee);
    }

    void passeAppliquee()
    {
        Banc b;
        b.session.courante = b.session.frameworkV->etapes.at(1);
        b.session.refuses = {QStringLiteral("closing")};
        b.session.etapeChoisie = QStringLiteral("accroche");
        // The engine keeps the open questions of the steps the call's context knows.
        b.session.contexte = JSONValeur::objet({{QStringLiteral("framework"), *JSONValeur::depuisTexte(QStringLiteral(
            "{\"etapes\":[{\"id\":\"accroche\"},{\"id\":\"besoin\"},{\"id\":\"closing\"}]}"))}});
        b.reponse = QStringLiteral(
            "{\"tempsFaits\":[\"accroche\",\"closing\",\"inconnue\"],\"tempsEnCours\":\"besoin\","
            "\"rappel\":\"Parlez du budget\",\"levier\":{\"levier\":\"securite\",\"second\":\"\",\"preuve\":\"peur\"},"
            "\"conseil\":{\"moment\":\"maintenant\",\"texte\":\"Reformulez son besoin\"},"
            "\"prochaineQuestion\":{\"texte\":\"Quel budget ?\",\"proposeePosee\":false},"
            "\"questionsPosees\":[1]}");
        b.parler(100);
        b.a(120);
        QVERIFY(b.suivi->enCours());
        QTRY_VERIFY(!b.suivi->enCours());
        // What the pass was allowed to propose went with the request.
        const QByteArray corps = b.serveur.requetes().last().corps;
        QVERIFY(corps.contains("conseilPermis") && corps.contains("questionPermise") && corps.contains("questionPrevue"));

        QCOMPARE(b.session.cochees, QSet<QString>{QStringLiteral("accroche")});
        QCOMPARE(b.session.tempsAutoV, QSet<QString>{QStringLiteral("accroche")});
        QVERIFY(!b.session.etapeChoisie);
        QCOMPARE(b.session.enregistrementsEtapes, 1);
        QCOMPARE(b.suivi->tempsEnCoursIA(), QStringLiteral("besoin"));
        QCOMPARE(b.suivi->rappel(), QStringLiteral("Parlez du budget"));
        QCOMPARE(b.suivi->levier()->levier, QStringLiteral("securite"));
        QCOMPARE(b.suivi->conseil()->texte, QStringLiteral("Reformulez son besoin"));
        QCOMPARE(b.session.notificationsMs, QList<qint64>{120000});
        QCOMPARE(*b.suivi->questionProposee(),
                 (QuestionProposee{QStringLiteral("besoin"), QStringLiteral("Quel budget ?"), 120000}));
        QCOMPARE(b.session.questionsCocheesParIA, QStringList{QStringLiteral("besoin#0")});
        QCOMPARE(b.suivi->tours(), 1);
        const std::optional<Appel> stocke = b.store.appel(QStringLiteral("ap_1"));
        QCOMPARE(stocke->suivi->tours, 1);
        QCOMPARE(stocke->suivi->rappel, QStringLiteral("Parlez du budget"));
        QCOMPARE(stocke->suivi->tempsAuto, QStringList{QStringLiteral("accroche")});
        QVERIFY(b.store.contact(QStringLiteral("ct_1"))->profilAcheteur.has_value());

        // An empty result still counts and clears the reminder.
        b.suivi->appliquer(ResultatSuivi(), std::nullopt);
        QCOMPARE(b.suivi->tours(), 2);
        QVERIFY(b.suivi->rappel().isEmpty());
        QVERIFY(!b.suivi->tempsEnCoursIA());
        QVERIFY(b.suivi->questionProposee());
    }

    void vieDeLaQuestionProposee()
    {
        auto proposer = [](const QString &texte, bool posee = false) {
            ResultatSuivi r;
            r.prochaineQuestion = ProchaineQuestionSuivi{texte, posee};
            return r;
        };
        Banc b;
        b.session.courante = b.session.frameworkV->etapes.at(1);
        b.session.dureeSec = 100;
        b.suivi->appliquer(proposer(QStringLiteral("Quel budget ?")), QStringLiteral("besoin"));
        QCOMPARE(b.suivi->questionProposee()->tMs, 100000);
        // The same question written otherwise keeps the first one and its time.
        b.session.dureeSec = 200;
        b.suivi->appliquer(proposer(QStringLiteral("quel BUDGET?")), QStringLiteral("besoin"));
        QCOMPARE(*b.suivi->questionProposee(),
                 (QuestionProposee{QStringLiteral("besoin"), QStringLiteral("Quel budget ?"), 100000}));
        // Proposed for another step than the one the pass asked about: kept as it is.
        b.suivi->appliquer(proposer(QStringLiteral("Autre ?")), QStringLiteral("accroche"));
        QCOMPARE(b.suivi->questionProposee()->texte, QStringLiteral("Quel budget ?"));
        // Three minutes old: gone, the new one takes its place.
        b.session.dureeSec = 280;
        b.suivi->appliquer(proposer(QStringLiteral("Qui décide ?")), QStringLiteral("besoin"));
        QCOMPARE(b.suivi->questionProposee()->texte, QStringLiteral("Qui décide ?"));
        // A different one within 30 s does not replace it; after 30 s it does.
        b.session.dureeSec = 300;
        b.suivi->appliquer(proposer(QStringLiteral("Quand ?")), QStringLiteral("besoin"));
        QCOMPARE(b.suivi->questionProposee()->texte, QStringLiteral("Qui décide ?"));
        b.session.dureeSec = 310;
        b.suivi->appliquer(proposer(QStringLiteral("Quand ?")), QStringLiteral("besoin"));
        QCOMPARE(b.suivi->questionProposee()->texte, QStringLiteral("Quand ?"));
        // Asked: dropped.
        b.suivi->appliquer(proposer(QString(), true), QStringLiteral("besoin"));
        QVERIFY(!b.suivi->questionProposee());
        // The step changed: dropped.
        b.suivi->appliquer(proposer(QStringLiteral("Quand ?")), QStringLiteral("besoin"));
        b.session.courante = b.session.frameworkV->etapes.at(2);
        b.suivi->appliquer(ResultatSuivi(), std::nullopt);
        QVERIFY(!b.suivi->questionProposee());
    }

    void conseilsEtTransitions()
    {
        Banc b;
        b.session.dureeSec = 60;
        QVERIFY(b.suivi->proposerConseil(QStringLiteral("m"), QStringLiteral("  Premier  "), 0, true));
        QCOMPARE(b.suivi->conseil()->texte, QStringLiteral("Premier"));
        QVERIFY(!b.suivi->proposerConseil(QStringLiteral("m"), QStringLiteral("Quatre minutes"), 300000 - 60000 + 59999, false));
        QVERIFY(!b.suivi->proposerConseil(QStringLiteral("m"), QStringLiteral("  "), 0, true));
        QVERIFY(b.suivi->proposerConseil(QStringLiteral("m"), QStringLiteral("Cinq minutes"), 360000, false));
        QCOMPARE(b.suivi->conseil()->tMs, 360000);
        QCOMPARE(b.session.notificationsMs, (QList<qint64>{60000, 360000}));

        // Leaving a ticked step publishes the move; leaving one not ticked does not.
        b.session.courante = b.session.frameworkV->etapes.at(0);
        b.session.dureeSec = 90;
        b.session.courante = b.session.frameworkV->etapes.at(0);
        b.session.cochees.clear();
        b.suivi->signalerTransition(QStringLiteral("accroche"));
        QVERIFY(!b.suivi->transition());
        b.session.cocherEtapeAuto(QStringLiteral("accroche"));
        b.session.courante = b.session.frameworkV->etapes.at(1);
        b.suivi->signalerTransition(QStringLiteral("accroche"));
        QCOMPARE(*b.suivi->transition(), (TransitionGuide{QStringLiteral("besoin"), 90000}));
        b.session.courante = b.session.frameworkV->etapes.at(2);
        b.suivi->signalerTransition(QStringLiteral("besoin"));
        QCOMPARE(b.suivi->transition()->etapeId, QStringLiteral("besoin"));
    }

    void reponseApresLaFinDeLAppel()
    {
        Banc b;
        b.retenir = true;
        b.parler(100);
        b.a(120);
        QTRY_COMPARE(b.ouvertes.size(), 1);
        b.session.generationV = 2;
        b.ouvertes.first()->envoyer(fluxTest::delta(QStringLiteral("{\"rappel\":\"trop tard\"}")) + fluxTest::fin());
        b.ouvertes.first()->fermer();
        QTRY_VERIFY(!b.client->findChild<TacheIA *>());
        QTest::qWait(0);
        QCOMPARE(b.suivi->tours(), 0);
        QVERIFY(b.suivi->rappel().isEmpty());
        QVERIFY(b.suivi->enCours()); // the next call's reset clears it
        b.suivi->reinitialiser();
        QVERIFY(!b.suivi->enCours());
    }
};

QTEST_GUILESS_MAIN(TestPassesSuivi)
#include "tst_passessuivi.moc"
