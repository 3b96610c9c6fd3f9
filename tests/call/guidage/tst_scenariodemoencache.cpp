// The demo scenario is read once and kept; a failed read is tried again.

#include "call/guidage/ScenarioDemoEnCache.h"

#include "engine/Moteur.h"

#include <QTest>

namespace {

// Fails on the first read, answers on the next ones, and counts them.
const QString script = QStringLiteral(R"JS(
var Moteur = {
    lectures: 0,
    definirLangue: function (code) {},
    scenarioDemo: function () {
        this.lectures += 1;
        if (this.lectures === 1) return "{pas du json";
        return JSON.stringify({ contactId: "ct_demo", type: "decouverte", objectif: "Démo", methode: "simple",
                                tours: [{ locuteur: "prospect", texte: "Bonjour", pauseMs: 300 }] });
    },
    nombreLectures: function () { return String(this.lectures); }
};
)JS");

} // namespace

class TestScenarioDemoEnCache : public QObject
{
    Q_OBJECT

private slots:
    void lectureGardeeApresUnSucces()
    {
        Moteur moteur(SourceScript::texte(script), QStringLiteral("fr"));
        QVERIFY(moteur.estCharge());
        ScenarioDemoEnCache cache;
        QCOMPARE(cache.charger(moteur), std::nullopt);
        QVERIFY(!cache.cache());
        const auto s = cache.charger(moteur);
        QVERIFY(s);
        QCOMPARE(s->contactId, QStringLiteral("ct_demo"));
        QCOMPARE(s->tours.size(), 1);
        QCOMPARE(cache.charger(moteur), s);
        QCOMPARE(moteur.appelerTexte(QStringLiteral("nombreLectures")), QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(TestScenarioDemoEnCache)
#include "tst_scenariodemoencache.moc"
