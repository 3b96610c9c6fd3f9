// The in-call prompt queue: which prompts a snapshot of the call proposes,
// their wording, and how the queue picks and spaces its bubbles.

#include "model/call/NotificationsAppel.h"

#include <QTest>

using G = NotificationAppel::Genre;

namespace {

NotificationAppel prompt(G genre, const QString &cle, const QString &texte = QStringLiteral("t"))
{
    return {genre, cle, texte, std::nullopt};
}

QStringList ids(const QList<NotificationAppel> &liste)
{
    QStringList r;
    for (const auto &n : liste)
        r.append(n.id());
    return r;
}

} // namespace

class TestNotificationsAppel : public QObject
{
    Q_OBJECT

private slots:
    void conseilEtRessourceLimitesDansLeTemps_data()
    {
        QTest::addColumn<qint64>("maintenant");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("conseil en avance") << qint64(9999) << QStringList{};
        QTest::newRow("tout neuf") << qint64(10000) << QStringList{"conseil|10000", "ressource|r1|10000"};
        QTest::newRow("conseil a 119 999") << qint64(129999) << QStringList{"conseil|10000", "ressource|r1|10000"};
        QTest::newRow("conseil a 120 000") << qint64(130000) << QStringList{"ressource|r1|10000"};
        QTest::newRow("ressource a 299 999") << qint64(309999) << QStringList{"ressource|r1|10000"};
        QTest::newRow("ressource a 300 000") << qint64(310000) << QStringList{};
    }
    void conseilEtRessourceLimitesDansLeTemps()
    {
        QFETCH(qint64, maintenant);
        QFETCH(QStringList, attendus);
        EntreeNotifications e;
        e.maintenantMs = maintenant;
        e.conseil = ConseilAppel{QStringLiteral("decouverte"), QStringLiteral("Creusez le besoin"), 10000};
        e.ressource = RessourceAppel{QStringLiteral("r1"), QStringLiteral("Étude de cas"), QStringLiteral(" "), 10000};
        const auto c = e.listerCandidates();
        QCOMPARE(ids(c), attendus);
        if (c.size() == 2) {
            QCOMPARE(c.at(1).texte, QStringLiteral("Vous avez une ressource pour ça : Étude de cas"));
            QCOMPARE(c.at(1).ressourceId, std::optional<QString>(QStringLiteral("r1")));
            QVERIFY(c.at(0).estEcriteParIA() && c.at(1).estEcriteParIA());
        }
    }

    void reglagesCoupesEtTextesGuides()
    {
        EntreeNotifications e;
        e.maintenantMs = 1200000;
        e.coaching = {{CoachingAlerte::Genre::SansQuestion, QStringLiteral("Aucune question depuis 4 min"), 0}};
        e.prochaineEtapeSeuilMs = 1200000;
        e.questionOubliee = QuestionOubliee{QStringLiteral("decouverte"), QStringLiteral("Découverte"), 2, QStringLiteral("Qui décide ?")};
        e.qualificationManquante = {QStringLiteral("Budget")};

        auto c = e.listerCandidates();
        QCOMPARE(ids(c), (QStringList{"sansQuestion|0", "prochaineEtape|1", "questionOubliee|decouverte#2", "qualification|1"}));
        QCOMPARE(c.at(0).texte, QStringLiteral("Aucune question depuis 4 min"));
        QCOMPARE(c.at(1).texte, QStringLiteral("Pas encore de prochaine étape datée"));
        QCOMPARE(c.at(2).texte, QStringLiteral("Pensez à poser : « Qui décide ? » (étape Découverte)"));
        QCOMPARE(c.at(3).texte, QStringLiteral("Il vous manque encore le budget"));

        e.guide = true;
        e.creneau = QStringLiteral("On se cale un point demain à 10 h ?");
        e.questionQualification = QStringLiteral("Quel budget ?");
        c = e.listerCandidates();
        QCOMPARE(c.at(0).texte, QStringLiteral("Posez : « Et de votre côté, comment ça se passe aujourd'hui ? »"));
        QCOMPARE(c.at(1).texte, QStringLiteral("Proposez : « On se cale un point demain à 10 h ? »"));
        QCOMPARE(c.at(2).texte, QStringLiteral("Posez : « Qui décide ? »"));
        QCOMPARE(c.at(3).texte, QStringLiteral("Demandez : « Quel budget ? »"));

        e.prochaineEtapeDatee = true;
        e.reglages.tempsParole = false;
        e.reglages.questionOubliee = false;
        e.reglages.qualification = false;
        QVERIFY(e.listerCandidates().isEmpty());
    }

    void qualificationParTranchesDeDixMinutes_data()
    {
        QTest::addColumn<qint64>("maintenant");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("9:59") << qint64(599999) << QStringList{};
        QTest::newRow("10:00") << qint64(600000) << QStringList{"qualification|0"};
        QTest::newRow("19:59") << qint64(1199999) << QStringList{"qualification|0"};
        QTest::newRow("20:00") << qint64(1200000) << QStringList{"qualification|1"};
    }
    void qualificationParTranchesDeDixMinutes()
    {
        QFETCH(qint64, maintenant);
        QFETCH(QStringList, attendus);
        EntreeNotifications e;
        e.maintenantMs = maintenant;
        e.qualificationManquante = {QStringLiteral("Budget")};
        QCOMPARE(ids(e.listerCandidates()), attendus);
    }

    void texteQualificationManquante_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("deux connus") << QStringList{"Budget", "Décideur"} << false
                                     << QStringLiteral("Il vous manque encore le budget et le décideur");
        QTest::newRow("cinq connus") << QStringList{"Budget", "Délai", "Champion", "Impact", "Situation"} << false
                                     << QStringLiteral("Il vous manque encore le budget, le délai, le champion et 2 autres");
        QTest::newRow("un de plus") << QStringList{"Budget", "Délai", "Champion", "Impact"} << false
                                    << QStringLiteral("Il vous manque encore le budget, le délai, le champion et 1 autre");
        QTest::newRow("un inconnu") << QStringList{"Budget", "Taille équipe"} << false
                                    << QStringLiteral("Il vous manque encore : Budget et Taille équipe");
        QTest::newRow("cle normalisee") << QStringList{"  Critères   DE décision "} << false
                                        << QStringLiteral("Il vous manque encore les critères de décision");
        QTest::newRow("anglais sigle") << QStringList{"Budget", "ROI"} << true << QStringLiteral("Still missing: budget and ROI");
        QTest::newRow("anglais reste") << QStringList{"Budget", "Need", "Timing", "Authority"} << true
                                       << QStringLiteral("Still missing: budget, need, timing, and 1 more");
        QTest::newRow("noms vides") << QStringList{" ", ""} << false << QString();
    }
    void texteQualificationManquante()
    {
        QFETCH(QStringList, noms);
        QFETCH(bool, anglais);
        QFETCH(QString, attendu);
        QCOMPARE(textesNotifications::texteQualificationManquante(noms, anglais), attendu);
    }

    void filtreDoublonsEtPriorite()
    {
        FileNotificationsAppel f;
        f.actualiser({prompt(G::PartParole, "5"), prompt(G::Qualification, "0"), prompt(G::Conseil, "1", "premier"),
                      prompt(G::Conseil, "1", "second"), prompt(G::Conseil, "2", ""), prompt(G::Monologue, "3")},
                     60000);
        QCOMPARE(ids(f.actives), (QStringList{"conseil|1", "monologue|3", "qualification|0", "partParole|5"}));
        QCOMPARE(f.actives.front().texte, QStringLiteral("premier"));
        QCOMPARE(f.bulleId, std::optional<QString>(QStringLiteral("conseil|1")));
        QCOMPARE(ids(f.listerSansBulle()), (QStringList{"monologue|3", "qualification|0", "partParole|5"}));
    }

    void dureeEtEspacementDesBulles()
    {
        FileNotificationsAppel f;
        const QList<NotificationAppel> deux = {prompt(G::Conseil, "1"), prompt(G::ProchaineEtape, "1")};
        f.actualiser(deux, 60000);
        QCOMPARE(f.trouverBulle()->id(), QStringLiteral("conseil|1"));
        f.actualiser(deux, 67999);
        QCOMPARE(f.bulleId, std::optional<QString>(QStringLiteral("conseil|1")));
        f.actualiser(deux, 68000);
        QVERIFY(!f.bulleId);
        f.actualiser(deux, 104999);
        QVERIFY(!f.bulleId);
        f.actualiser(deux, 105000);
        QCOMPARE(f.bulleId, std::optional<QString>(QStringLiteral("prochaineEtape|1")));
        // The bubble's prompt goes away: the bubble ends with it.
        f.actualiser({prompt(G::Conseil, "1")}, 106000);
        QVERIFY(!f.trouverBulle());
        QVERIFY(!f.bulleId);
        QCOMPARE(ids(f.listerSansBulle()), QStringList{"conseil|1"});
        // Every prompt has been a bubble once: nothing more to show.
        f.actualiser(deux, 200000);
        QVERIFY(!f.bulleId);
        QCOMPARE(f.montrees.size(), 2);
    }

    void reposParGenre()
    {
        FileNotificationsAppel f;
        f.actualiser({prompt(G::Monologue, "0")}, 0);
        QCOMPARE(f.bulleId, std::optional<QString>(QStringLiteral("monologue|0")));
        const QList<NotificationAppel> suite = {prompt(G::Monologue, "50000"), prompt(G::Conseil, "44000")};
        f.actualiser(suite, 45000);
        QCOMPARE(f.bulleId, std::optional<QString>(QStringLiteral("conseil|44000")));
        f.actualiser({prompt(G::Monologue, "50000")}, 179999);
        QVERIFY(!f.bulleId);
        f.actualiser({prompt(G::Monologue, "50000")}, 180000);
        QCOMPARE(f.bulleId, std::optional<QString>(QStringLiteral("monologue|50000")));
    }
};

QTEST_GUILESS_MAIN(TestNotificationsAppel)
#include "tst_notificationsappel.moc"
