// Deepgram's messages become transcript segments: sides by channel or by
// speaker, far-side voices numbered, times shifted by the connection's offset.

#include "audio/AnalyseDeepgram.h"
#include "support/EnvironnementTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QJsonObject mot(const QString &texte, double debut, double fin, QJsonValue speaker = QJsonValue::Undefined)
{
    QJsonObject o{{"word", texte.toLower()}, {"punctuated_word", texte}, {"start", debut}, {"end", fin}};
    if (!speaker.isUndefined())
        o.insert("speaker", speaker);
    return o;
}

QByteArray resultat(const QString &transcript, bool final, const QJsonArray &mots = {},
                    QJsonArray canal = {}, double debut = 0, double duree = 1)
{
    QJsonObject o{{"type", "Results"}, {"is_final", final}, {"start", debut}, {"duration", duree},
                  {"channel", QJsonObject{{"alternatives", QJsonArray{QJsonObject{{"transcript", transcript}, {"words", mots}}}}}}};
    if (!canal.isEmpty())
        o.insert("channel_index", canal);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonArray motsDe(const QList<int> &locuteurs)
{
    QJsonArray a;
    for (int i = 0; i < locuteurs.size(); ++i)
        a.append(mot(QStringLiteral("m%1").arg(i), i, i + 0.5, locuteurs[i]));
    return a;
}

} // namespace

class TestAnalyseDeepgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void messagesSansTexte_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("estResultat");
        QTest::newRow("pas du JSON") << QByteArray("{oups") << false;
        QTest::newRow("métadonnées") << QByteArray(R"({"type":"Metadata","request_id":"x"})") << false;
        QTest::newRow("sans type") << QByteArray(R"({"channel":{}})") << false;
        QTest::newRow("fin d'énoncé") << QByteArray(R"({"type":"UtteranceEnd"})") << false;
        QTest::newRow("transcript vide") << resultat(QStringLiteral("   "), true) << true;
    }
    void messagesSansTexte()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, estResultat);
        VoixProspect v;
        const auto r = analyserMessageDeepgram(message, 1, 0, v);
        QCOMPARE(r.estResultat, estResultat);
        QVERIFY(r.segments.isEmpty());
    }

    void egaliteDesSegments()
    {
        const SegmentLive a{"vous", "Oui", true, 10, 20, std::nullopt};
        SegmentLive b = a;
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        b.interlocuteur = 1;
        QVERIFY(!(a == b));
    }

    void temps()
    {
        VoixProspect v;
        const auto r = analyserMessageDeepgram(resultat(QStringLiteral(" Bonjour "), false, {}, {}, 2.0625, 0.5), 1, 90000, v);
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0], (SegmentLive{"vous", "Bonjour", false, 92063, 92563, std::nullopt}));
    }

    void unCanalParTours()
    {
        VoixProspect v;
        auto r = analyserMessageDeepgram(resultat("a b c d e", true, motsDe({0, 0, 1, 1, 0})), 1, 1000, v);
        QCOMPARE(r.segments.size(), 3);
        QCOMPARE(r.segments[0], (SegmentLive{"vous", "m0 m1", true, 1000, 2500, std::nullopt}));
        QCOMPARE(r.segments[1], (SegmentLive{"prospect", "m2 m3", true, 3000, 4500, std::nullopt}));
        QCOMPARE(r.segments[2].locuteur, QStringLiteral("vous"));
        // Provisional: the last word decides, with the whole transcript.
        r = analyserMessageDeepgram(resultat("a b", false, motsDe({0, 1})), 1, 0, v);
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0].locuteur, QStringLiteral("prospect"));
        QCOMPARE(r.segments[0].texte, QStringLiteral("a b"));
        // No speaker at all: the salesperson.
        QJsonArray sans{mot("x", 0, 1)};
        r = analyserMessageDeepgram(resultat("x", true, sans), 1, 0, v);
        QCOMPARE(r.segments[0].locuteur, QStringLiteral("vous"));
    }

    void deuxCanaux()
    {
        VoixProspect v;
        auto r = analyserMessageDeepgram(resultat("oui", true, motsDe({0}), QJsonArray{0, 2}), 2, 0, v);
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0].locuteur, QStringLiteral("vous"));
        r = analyserMessageDeepgram(resultat("oui", true, {}, QJsonArray{1, 2}), 2, 0, v);
        QCOMPARE(r.segments[0], (SegmentLive{"prospect", "oui", true, 0, 1000, std::nullopt}));
    }

    // Far-side voices get a number once heard for three words.
    void voixDuProspect()
    {
        VoixProspect v;
        const QJsonArray canal{1, 2};
        auto r = analyserMessageDeepgram(resultat("un deux trois quatre cinq", true, motsDe({3, 3, 3, 3, 3}), canal), 2, 0, v);
        QCOMPARE(v.numeros, (QMap<qint64, qint64>{{3, 1}}));
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0].interlocuteur, std::optional<qint64>(1));
        QCOMPARE(r.segments[0].texte, QStringLiteral("un deux trois quatre cinq"));

        // Speaker 5 over two words is not registered and joins voice 1.
        r = analyserMessageDeepgram(resultat("t", true, motsDe({3, 3, 3, 3, 5, 5}), canal), 2, 0, v);
        QCOMPARE(r.segments.size(), 1);
        QCOMPARE(r.segments[0].interlocuteur, std::optional<qint64>(1));
        QCOMPARE(v.numeros.size(), 1);

        // Speaker 7 over three words becomes voice 2, with its own segment.
        r = analyserMessageDeepgram(resultat("t", true, motsDe({3, 3, 3, 3, 7, 7, 7}), canal), 2, 0, v);
        QCOMPARE(r.segments.size(), 2);
        QCOMPARE(r.segments[0], (SegmentLive{"prospect", "m0 m1 m2 m3", true, 0, 3500, 1}));
        QCOMPARE(r.segments[1], (SegmentLive{"prospect", "m4 m5 m6", true, 4000, 6500, 2}));

        // Provisional segment of an unknown speaker: the next number, not kept.
        r = analyserMessageDeepgram(resultat("t", false, motsDe({9}), canal), 2, 0, v);
        QCOMPARE(r.segments[0].interlocuteur, std::optional<qint64>(3));
        QCOMPARE(v.numeros.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAnalyseDeepgram)
#include "tst_analysedeepgram.moc"
