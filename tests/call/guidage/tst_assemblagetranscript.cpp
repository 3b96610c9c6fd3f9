// The live transcript assembly: voices, times, provisional and settled pieces,
// echo removed on arrival and on a second look, deferred calls and meetings.

#include "call/guidage/AssemblageTranscript.h"

#include <QTest>

namespace {

// Stands for the rules engine: a question is a question mark.
int compterQuestions(const QString &t)
{
    return int(t.count(QLatin1Char('?')));
}

SegmentLive piece(const QString &locuteur, const QString &texte, bool final, qint64 debut, qint64 fin,
                  std::optional<qint64> interlocuteur = std::nullopt)
{
    return SegmentLive{locuteur, texte, final, debut, fin, interlocuteur};
}

ContexteSegment appelDeuxVoix()
{
    ContexteSegment c;
    c.canaux = 2;
    c.source = QStringLiteral("micro+mac");
    c.filtrageEcho = true;
    c.chercherProchaineEtape = true;
    c.maintenant = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
    return c;
}

const QString phrase = QStringLiteral("le budget est validé par la direction");

} // namespace

class TestAssemblageTranscript : public QObject
{
    Q_OBJECT

    AssemblageTranscript assemblage{compterQuestions};

private slots:
    void piecesSansTexteOuHorsAppel()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        auto s = assemblage.recevoir(e, piece("vous", " \n ", true, 0, 10), ctx);
        QVERIFY(!s.transcriptChange);
        QVERIFY(e.activite.isEmpty());
        ctx.actif = false;
        assemblage.recevoir(e, piece("vous", "Bonjour", true, 0, 10), ctx);
        QVERIFY(e.finals.isEmpty());
        // While the end is in progress pieces still settle.
        ctx.arretEnCours = true;
        s = assemblage.recevoir(e, piece("vous", "Au revoir", true, 0, 10), ctx);
        QCOMPARE(e.finals.size(), 1);
        QCOMPARE(s.nouveauFinal->id, QStringLiteral("sg1"));
    }

    void voixTempsEtInterlocuteur()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        ctx.decalageMs = -500;
        assemblage.recevoir(e, piece("S2", " Bonjour à vous ", true, 200, 100, 0), ctx);
        assemblage.recevoir(e, piece("prospect", "Oui", true, 1000, 2000, 2), ctx);
        QCOMPARE(e.finals.size(), 2);
        const Segment &a = e.finals.at(0);
        QCOMPARE(a.locuteur, QStringLiteral("prospect"));
        QCOMPARE(a.texte, QStringLiteral("Bonjour à vous"));
        QCOMPARE(a.debutMs, qint64(0));
        QCOMPARE(a.finMs, qint64(0));
        QCOMPARE(a.interlocuteur, std::nullopt);
        QCOMPARE(e.finals.at(1).interlocuteur, std::optional<qint64>(2));
        QCOMPARE(e.finals.at(1).debutMs, qint64(500));
        QCOMPARE(e.activite.value("prospect"), ctx.maintenant);
    }

    void provisoiresParVoix()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        assemblage.recevoir(e, piece("vous", "Je vous", false, 0, 500), ctx);
        assemblage.recevoir(e, piece("prospect", "Oui", false, 0, 500), ctx);
        QCOMPARE(e.interims.size(), 2);
        assemblage.recevoir(e, piece("vous", "Je vous appelle", true, 0, 900), ctx);
        QCOMPARE(e.interims.keys(), QStringList{"prospect"});

        // One mixed channel: a final piece closes both provisional pieces.
        ctx.canaux = 1;
        ctx.filtrageEcho = false;
        assemblage.recevoir(e, piece("vous", "Donc", false, 1000, 1200), ctx);
        assemblage.recevoir(e, piece("prospect", "D'accord merci", true, 1000, 1500), ctx);
        QVERIFY(e.interims.isEmpty());
        // ...except in the demo, whose two voices are apart.
        ctx.source = QStringLiteral("demo");
        assemblage.recevoir(e, piece("vous", "Alors", false, 2000, 2200), ctx);
        assemblage.recevoir(e, piece("prospect", "Bien", true, 2000, 2200), ctx);
        QCOMPARE(e.interims.keys(), QStringList{"vous"});
    }

    void echoRetireALArrivee()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        assemblage.recevoir(e, piece("prospect", phrase, true, 10000, 12000), ctx);
        // The provisional echo disappears, the settled one is dropped unnumbered.
        assemblage.recevoir(e, piece("vous", phrase, false, 10300, 12300), ctx);
        QVERIFY(!e.interims.contains("vous"));
        auto s = assemblage.recevoir(e, piece("vous", phrase, true, 10300, 12300), ctx);
        QVERIFY(!s.nouveauFinal);
        QCOMPARE(e.echosArrivee, qint64(1));
        QCOMPARE(e.finals.size(), 1);
        s = assemblage.recevoir(e, piece("vous", "Très bien, et quel est votre calendrier ?", true, 14000, 16000), ctx);
        QCOMPARE(s.nouveauFinal->id, QStringLiteral("sg2"));
        QCOMPARE(e.derniereQuestionMs, qint64(14000));
        QCOMPARE(e.echosRetires(), std::optional<qint64>(1));

        // Without echo filtering (microphone alone) the same words stay.
        EtatTranscript seul;
        ctx.filtrageEcho = false;
        assemblage.recevoir(seul, piece("prospect", phrase, true, 10000, 12000), ctx);
        assemblage.recevoir(seul, piece("vous", phrase, true, 10300, 12300), ctx);
        QCOMPARE(seul.finals.size(), 2);
        QCOMPARE(seul.echosRetires(), std::nullopt);
    }

    void echoPartielMarqueLaPhrase()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        assemblage.recevoir(e, piece("prospect", "le budget est validé par la direction générale", true, 10000, 13000), ctx);
        auto s = assemblage.recevoir(
            e,
            piece("vous", "le budget est validé par la direction générale - et je voulais vous présenter notre offre commerciale",
                  true, 10200, 16200),
            ctx);
        QCOMPARE(s.nouveauFinal->texte, QStringLiteral("Et je voulais vous présenter notre offre commerciale"));
        QCOMPARE(s.nouveauFinal->debutMs, qint64(13200));
        QVERIFY(e.phrasesEcho.contains(s.nouveauFinal->id));
    }

    void secondRegardSurLEcho()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        // The salesperson's microphone hears the prospect before the far side's
        // own piece arrives.
        assemblage.recevoir(e, piece("vous", "Et vous, qui décide ?", true, 1000, 2000), ctx);
        assemblage.recevoir(e, piece("vous", phrase, true, 10300, 12300), ctx);
        assemblage.recevoir(e, piece("vous", QStringLiteral("Quel budget ? ") + phrase, false, 10300, 13300), ctx);
        QCOMPARE(e.finals.size(), 2);
        e.derniereQuestionMs = 10300; // as if the echo had counted as a question
        const auto s = assemblage.recevoir(e, piece("prospect", phrase, true, 10000, 12000), ctx);
        QVERIFY(s.detecterProspect);
        QVERIFY(s.echosRevus);
        QCOMPARE(e.finals.size(), 2); // the far piece in, the echo out
        QCOMPARE(e.finals.back().locuteur, QStringLiteral("prospect"));
        QVERIFY(e.phrasesEcho.contains("sg2"));
        QCOMPARE(e.derniereQuestionMs, qint64(1000));
        QCOMPARE(e.echosRetires(), std::optional<qint64>(1));
    }

    void appelDiffere()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        ctx.differe = true;
        auto s = assemblage.recevoir(e, piece("vous", "Bonjour", false, 0, 100), ctx);
        QVERIFY(!s.transcriptChange && e.interims.isEmpty());
        s = assemblage.recevoir(e, piece("prospect", "Bonjour", true, 0, 100, 1), ctx);
        QVERIFY(!s.nouveauFinal && !s.planifierSauvegarde);
        QVERIFY(e.finals.isEmpty());
        QCOMPARE(e.segmentsDifferes.size(), 1);
        QCOMPARE(e.segmentsDifferes.front().id, QStringLiteral("sg1"));
        QCOMPARE(e.segmentsDifferes.front().interlocuteur, std::optional<qint64>(1));
    }

    void suitesSelonLeTypeDAppel()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        ctx.reunion = true;
        auto s = assemblage.recevoir(e, piece("vous", "Des questions ?", true, 5000, 6000), ctx);
        QVERIFY(s.planifierSauvegarde && s.planifierRegistre && s.detecterProchaineEtape);
        QCOMPARE(e.derniereQuestionMs, qint64(0));
        s = assemblage.recevoir(e, piece("prospect", "Le prix est trop élevé", true, 7000, 8000), ctx);
        QVERIFY(!s.detecterProspect);

        ctx.reunion = false;
        ctx.chercherProchaineEtape = false;
        s = assemblage.recevoir(e, piece("prospect", "Le prix est trop élevé", true, 9000, 10000), ctx);
        QVERIFY(s.detecterProspect && !s.detecterProchaineEtape);
    }

    void entrainement()
    {
        EtatTranscript e;
        auto ctx = appelDeuxVoix();
        ctx.entrainement = true;
        assemblage.recevoir(e, piece("prospect", "Je me présente", true, 0, 1000), ctx);
        QCOMPARE(e.finals.back().locuteur, QStringLiteral("vous"));
        QCOMPARE(e.derniereParoleVous, std::optional<QDateTime>(ctx.maintenant));
        ctx.injectionEntrainement = true;
        assemblage.recevoir(e, piece("vous", "Je vous écoute", true, 2000, 3000), ctx);
        QCOMPARE(e.finals.back().locuteur, QStringLiteral("prospect"));
    }
};

QTEST_GUILESS_MAIN(TestAssemblageTranscript)
#include "tst_assemblagetranscript.moc"
