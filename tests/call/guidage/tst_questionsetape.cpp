// The step questions shared by the prompts and the step guide: open and
// forgotten questions, qualification questions, the next-meeting sentence,
// the reminder of last time and the merging of question lists.

#include "call/guidage/QuestionsEtape.h"

#include <QTest>

using namespace questionsEtape;

namespace {

EtapeFramework etape(const QString &id, const QStringList &questions)
{
    EtapeFramework e;
    e.id = id;
    e.nom = id.toUpper();
    e.questions = questions;
    return e;
}

} // namespace

class TestQuestionsEtape : public QObject
{
    Q_OBJECT

private slots:
    void restantesEtQuestionOuverte()
    {
        const EtapeFramework e = etape("d", {"Q1", "  ", " Q2 ", "Q3"});
        const auto r = listerQuestionsRestantes(e, {"d#0"});
        QCOMPARE(r, (QList<QPair<qsizetype, QString>>{{2, "Q2"}, {3, "Q3"}}));
        QCOMPARE(choisirQuestionOuverte(etape("d", {"Q1", "Q2", "Q3"}), {}), QStringLiteral("Q2"));
        QCOMPARE(choisirQuestionOuverte(etape("d", {"Q1", "Q2", "Q3"}), {"d#0", "d#1"}), QStringLiteral("Q3"));
        QCOMPARE(choisirQuestionOuverte(std::nullopt, {}),
                 QStringLiteral("Et de votre côté, comment ça se passe aujourd'hui ?"));
    }

    void questionOubliee()
    {
        const QList<EtapeFramework> etapes = {etape("a", {"A1"}), etape("b", {"B1", " ", "B3"}), etape("c", {"C1"})};
        auto q = trouverQuestionOubliee(etapes, {"a"}, std::nullopt, QStringLiteral("c"), {"b#0"}, {});
        QCOMPARE(q, (std::optional<QuestionOubliee>(QuestionOubliee{"b", "B", 2, "B3"})));
        // A refused question is never reported.
        QCOMPARE(trouverQuestionOubliee(etapes, {"a"}, std::nullopt, QStringLiteral("c"), {"b#0"}, {"b#2"}), std::nullopt);
        // The only earlier step is complete.
        QCOMPARE(trouverQuestionOubliee(etapes, {"a"}, std::nullopt, QStringLiteral("b"), {}, {}), std::nullopt);
        // The first step reached: nothing before it.
        QCOMPARE(trouverQuestionOubliee(etapes, {}, std::nullopt, QStringLiteral("a"), {}, {}), std::nullopt);
        // The AI's step counts as reached.
        q = trouverQuestionOubliee(etapes, {}, QStringLiteral("b"), std::nullopt, {}, {});
        QCOMPARE(q->etapeId, QStringLiteral("a"));
    }

    void questionSuggeree_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("sa propre question") << "Budget" << "" << QStringList{" ", " Combien ? "} << "Combien ?";
        QTest::newRow("budget") << "Enveloppe" << "budget" << QStringList{} << "Quel budget avez-vous prévu pour ce projet ?";
        QTest::newRow("acheteur") << "Acheteur économique" << "" << QStringList{} << "Qui d'autre participe à la décision ?";
        QTest::newRow("criteres") << "Critères de décision" << "" << QStringList{} << "Comment se passe une décision comme celle-ci chez vous ?";
        QTest::newRow("delai") << "Délai" << "" << QStringList{} << "Pour quand voulez-vous que ce soit en place ?";
        QTest::newRow("impact") << "Impact" << "" << QStringList{} << "Combien ça vous coûte aujourd'hui, à peu près ?";
        QTest::newRow("douleur") << "Douleur identifiée" << "" << QStringList{} << "Qu'est-ce qui vous pose le plus de problème aujourd'hui ?";
        QTest::newRow("inconnu") << "Taille équipe" << "" << QStringList{} << "Et côté taille équipe, où en êtes-vous ?";
        QTest::newRow("sigle inconnu") << "ROI" << "" << QStringList{} << "Et côté ROI, où en êtes-vous ?";
        QTest::newRow("sans nom") << " " << "" << QStringList{} << "Et de votre côté, comment ça se passe aujourd'hui ?";
    }
    void questionSuggeree()
    {
        QFETCH(QString, nom);
        QFETCH(QString, champ);
        QFETCH(QStringList, questions);
        QFETCH(QString, attendu);
        ItemQualification item;
        item.nom = nom;
        item.champ = champ;
        item.questions = questions;
        QCOMPARE(questionsEtape::questionSuggeree(item), attendu);
    }

    void creneau_data()
    {
        QTest::addColumn<QDateTime>("maintenant");
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("attendu");
        const auto quand = [](int jour, int h, int m) { return QDateTime(QDate(2026, 12, jour), QTime(h, m)); };
        // 18 December 2026 is a Friday.
        QTest::newRow("vendredi apres-midi") << quand(18, 15, 20) << false << "On se cale un point lundi à 16 h ?";
        QTest::newRow("mardi soir") << quand(15, 19, 0) << false << "On se cale un point demain à 10 h ?";
        QTest::newRow("8 h pile") << quand(15, 8, 0) << false << "On se cale un point demain à 10 h ?";
        QTest::newRow("8 h 01") << quand(15, 8, 1) << false << "On se cale un point demain à 9 h ?";
        QTest::newRow("17 h 01") << quand(15, 17, 1) << false << "On se cale un point demain à 10 h ?";
        QTest::newRow("anglais midi") << quand(18, 11, 30) << true << "On se cale un point on Monday à 12 pm ?";
        QTest::newRow("anglais apres-midi") << quand(15, 14, 0) << true << "On se cale un point demain à 2 pm ?";
    }
    void creneau()
    {
        QFETCH(QDateTime, maintenant);
        QFETCH(bool, anglais);
        QFETCH(QString, attendu);
        const QList<Qt::DayOfWeek> ouvres = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};
        QCOMPARE(proposerCreneau(maintenant, ouvres, anglais), attendu);
    }

    void dernierAppel()
    {
        Appel a;
        QCOMPARE(prochaineEtapeConvenue(a), std::nullopt);
        a.prochaineEtape = ProchaineAction{QStringLiteral("  Rappeler mardi "), QString()};
        QCOMPARE(prochaineEtapeConvenue(a), std::optional<QString>(QStringLiteral("Rappeler mardi")));
        Analyse analyse;
        analyse.prochainesEtapes = {ProchaineEtape{QStringLiteral(" "), {}, {}}, ProchaineEtape{QStringLiteral("Envoyer le devis"), {}, {}}};
        a.analyse = analyse;
        QCOMPARE(prochaineEtapeConvenue(a), std::optional<QString>(QStringLiteral("Envoyer le devis")));

        QCOMPARE(texteRappelDernierAppel(QStringLiteral("Démo de l'outil validée !!"), false),
                 QStringLiteral("La dernière fois, on avait convenu : démo de l'outil validée. Où en est-on ?"));
        QCOMPARE(texteRappelDernierAppel(QStringLiteral("POC signé…"), true),
                 QStringLiteral("Last time, we agreed: POC signé. Where do things stand?"));
    }

    void fusion()
    {
        QCOMPARE(fusionnerSansDoublons({"Quel est votre budget ?"}, {"quel est VOTRE budget", " "}, 1),
                 QStringList{"Quel est votre budget ?"});
        QCOMPARE(fusionnerSansDoublons({"A ?", "B ?", "C ?"}, {"D", "D", "C"}, 2), (QStringList{"A ?", "B ?", "D", "D", "C"}));
        QCOMPARE(normaliserQuestion(QStringLiteral("  Où   est-ce ?")), QStringLiteral("ou est ce"));
        QCOMPARE(formaterDateJour(QDateTime(QDate(2026, 3, 5), QTime(23, 59))), QStringLiteral("2026-03-05"));
    }
};

QTEST_GUILESS_MAIN(TestQuestionsEtape)
#include "tst_questionsetape.moc"
