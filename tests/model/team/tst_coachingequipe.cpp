// Weekly local objectives measured on the user's own calls of the week.

#include "model/team/CoachingEquipe.h"

#include <QTest>

namespace {

Appel appel(const QString &debut, qint64 partVous, std::optional<qint64> score = std::nullopt,
            std::optional<QString> compte = std::nullopt)
{
    Appel a;
    a.debut = debut;
    Metriques m;
    m.partVous = partVous;
    m.questionsVous = 4;
    a.metriques = m;
    if (score) {
        Analyse an;
        an.score = *score;
        an.dimensions.insert(QStringLiteral("ecoute"), ScoreDimension{*score, {}, {}});
        a.analyse = an;
    }
    a.compteId = compte;
    return a;
}

ObjectifLocal objectif(const QString &type, double cible, bool actif = true)
{
    ObjectifLocal o;
    o.id = QStringLiteral("ob_") + type;
    o.type = type;
    o.cible = cible;
    o.actif = actif;
    return o;
}

} // namespace

class TestCoachingEquipe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectifsDeLaSemaine()
    {
        Etat etat = Etat::initial();
        etat.reglages.commercial.prenom = QStringLiteral("Julien");
        etat.objectifs = {objectif(QStringLiteral("appels_semaine"), 1),
                          objectif(QStringLiteral("part_parole_max"), 35),
                          objectif(QStringLiteral("score_moyen"), 60, false),
                          objectif(QStringLiteral("competence"), 50)};
        etat.objectifs[3].competence = QStringLiteral("ecoute");
        // Wednesday 7 January 2026; its week runs from Monday 5 to Monday 12 (Paris time).
        const QDateTime mercredi(QDate(2026, 1, 7), QTime(12, 0));
        const QList<Appel> appels{
            appel(QStringLiteral("2026-01-05T09:00:00.000Z"), 33, 70),
            appel(QStringLiteral("2026-01-11T22:30:00.000Z"), 34),           // Sunday night, same week
            appel(QStringLiteral("2026-01-11T23:30:00.000Z"), 90),           // Monday 00:30 in Paris: next week
            appel(QStringLiteral("2026-01-06T09:00:00.000Z"), 34, std::nullopt, QStringLiteral("autre")),
            appel(QStringLiteral("illisible"), 10)};
        const ObjectifsSemaine s = CoachingEquipe::objectifsLocaux(etat, appels, mercredi, QStringLiteral("moi"));
        QCOMPARE(s.debut, QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
        QCOMPARE(s.objectifs.size(), 3); // the paused one is left out

        const ObjectifEquipe &appelsSemaine = s.objectifs.at(0);
        QCOMPARE(appelsSemaine.libelle, QStringLiteral("1 appel dans la semaine"));
        const std::optional<ProgressionObjectif> moi = appelsSemaine.trouverMaProgression();
        QVERIFY(moi);
        QCOMPARE(moi->nom, QStringLiteral("Julien"));
        QCOMPARE(moi->valeur, std::optional<double>(2));
        QVERIFY(moi->atteint);

        const ProgressionObjectif parole = *s.objectifs.at(1).trouverMaProgression();
        QCOMPARE(parole.valeur, std::optional<double>(33.5));
        QVERIFY(parole.atteint); // a maximum: at most the target
        QCOMPARE(s.objectifs.at(2).libelle, QStringLiteral("Écoute : au moins 50/100"));
        QCOMPARE(s.objectifs.at(2).trouverMaProgression()->valeur, std::optional<double>(70));
    }

    void semaineSansAppel()
    {
        Etat etat = Etat::initial();
        etat.objectifs = {objectif(QStringLiteral("questions_par_appel"), 1),
                          objectif(QStringLiteral("appels_semaine"), 3)};
        const ObjectifsSemaine s = CoachingEquipe::objectifsLocaux(etat, {}, QDateTime::currentDateTime());
        QCOMPARE(s.objectifs.at(0).libelle, QStringLiteral("Poser 1 question par appel"));
        QVERIFY(!s.objectifs.at(0).trouverMaProgression()->valeur);
        QCOMPARE(s.objectifs.at(1).trouverMaProgression()->valeur, std::optional<double>(0));
        QVERIFY(!s.objectifs.at(1).trouverMaProgression()->atteint);
        QCOMPARE(s.objectifs.at(1).trouverMaProgression()->nom, QStringLiteral("Vous"));
    }
};

QTEST_GUILESS_MAIN(TestCoachingEquipe)
#include "tst_coachingequipe.moc"
