#include "app/RaccourcisAppel.h"
#include "platform/RaccourcisGlobauxFactice.h"
#include "support/EnvironnementTest.h"

#include <QSignalSpy>
#include <QTest>


namespace {

const QKeyCombination ctrl1(Qt::ControlModifier, Qt::Key_1);
const QKeyCombination ctrlAlt1(Qt::ControlModifier | Qt::AltModifier, Qt::Key_1);
const QKeyCombination ctrlAltS(Qt::ControlModifier | Qt::AltModifier, Qt::Key_S);
const QKeyCombination ctrlAltN(Qt::ControlModifier | Qt::AltModifier, Qt::Key_N);

struct Banc
{
    RaccourcisGlobauxFactice globaux;
    LiensServices liens;
    QStringList faits;
    bool prospection = false;
    std::unique_ptr<RaccourcisAppel> raccourcis;

    Banc()
    {
        RaccourcisAppel::Actions a;
        a.lancerAide = [this](const QString &tache, const QString &q) { faits.append(tache + q); };
        a.basculerSouffleur = [this] { faits.append("souffleur"); };
        a.marquerMoment = [this] { faits.append("moment"); };
        a.prospectionActive = [this] { return prospection; };
        a.passerAuSuivant = [this] { faits.append("suivant"); };
        raccourcis = std::make_unique<RaccourcisAppel>(globaux, liens, a);
    }
    void presser(QKeyCombination c)
    {
        QSignalSpy presse(&globaux, &RaccourcisGlobaux::raccourciPresse);
        globaux.presser(c);
        presse.wait(1000);
    }
};

} // namespace

class TestRaccourcisAppel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void enregistrerUneFois()
    {
        Banc b;
        b.raccourcis->enregistrer();
        b.raccourcis->enregistrer();
        QCOMPARE(b.globaux.enregistrements, 1);
        QCOMPARE(b.globaux.tenus.size(), 8);
        QVERIFY(b.raccourcis->actifs());
        b.raccourcis->retirer();
        QVERIFY(!b.raccourcis->actifs());
        QVERIFY(b.globaux.tenus.isEmpty());
    }

    void prospectionDecideeAuDebut()
    {
        Banc b;
        b.raccourcis->enregistrer();
        b.prospection = true; // too late for this call
        QVERIFY(std::none_of(b.globaux.tenus.cbegin(), b.globaux.tenus.cend(),
                             [](const RaccourciGlobal &r) { return r.action == 6; }));
        b.raccourcis->retirer();
        b.raccourcis->enregistrer();
        QCOMPARE(b.globaux.tenus.size(), 9);
        b.liens.definirEtatAppel(EtatSession::EnCours);
        b.presser(ctrlAltN);
        QCOMPARE(b.faits, QStringList{"suivant"});
    }

    void aideSelonLaPhase_data()
    {
        QTest::addColumn<EtatSession>("phase");
        QTest::addColumn<QStringList>("faits");
        QTest::newRow("en cours") << EtatSession::EnCours << QStringList{"objection", "objection"};
        QTest::newRow("pause") << EtatSession::Pause << QStringList{"objection", "objection"};
        QTest::newRow("connexion") << EtatSession::Connexion << QStringList{};
        QTest::newRow("terminé") << EtatSession::Termine << QStringList{};
    }

    void aideSelonLaPhase()
    {
        QFETCH(EtatSession, phase);
        QFETCH(QStringList, faits);
        Banc b;
        b.liens.definirEtatAppel(phase);
        b.raccourcis->enregistrer();
        b.presser(ctrl1);
        b.presser(ctrlAlt1);
        QCOMPARE(b.faits, faits);
    }

    void souffleurEtMoment()
    {
        Banc b;
        b.raccourcis->enregistrer();
        b.presser(ctrlAltS);
        b.presser(ctrlAltS);
        b.raccourcis->executer(5);
        b.raccourcis->executer(9);
        QCOMPARE(b.faits, (QStringList{"souffleur", "souffleur", "moment"}));
    }

    void pressionApresLeRetraitIgnoree()
    {
        Banc b;
        b.liens.definirEtatAppel(EtatSession::EnCours);
        b.raccourcis->enregistrer();
        QSignalSpy presse(&b.globaux, &RaccourcisGlobaux::raccourciPresse);
        b.globaux.presser(ctrl1); // delivered on the next turn...
        b.raccourcis->retirer();  // ...after the call ended
        QVERIFY(presse.wait(1000));
        QVERIFY(b.faits.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRaccourcisAppel)
#include "tst_raccourcisappel.moc"
