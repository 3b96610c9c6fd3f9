#include "ai/Marques.h"

#include <QCoreApplication>

namespace {
constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;
}

const QRegularExpression &detecteurMarques()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\b(Claude|Anthropic|Opus|Sonnet|Haiku|Soniox|Deepgram|OpenAI|ChatGPT|GPT|Gemini|Mistral|AssemblyAI)\b)"),
        unicode);
    return re;
}

bool nommeUneMarque(const QString &texte)
{
    return detecteurMarques().match(texte).hasMatch();
}

QString neutraliserMarques(const QString &texte)
{
    static const QRegularExpression vendeurIA(
        QStringLiteral(R"(\b(?:Claude|Anthropic)(?:\s+(?:Haiku|Sonnet|Opus))?(?:\s+\d+(?:\.\d+)?)?)"), unicode);
    static const QRegularExpression familleIA(
        QStringLiteral(R"(\b(?:Haiku|Sonnet|Opus)(?:\s+\d+(?:\.\d+)?)?)"), unicode);
    static const QRegularExpression transcription(
        QStringLiteral(R"(\b(?:Deepgram|Soniox)(?:\s+Nova-\d+)?)"), unicode);
    QString t = texte;
    t.replace(vendeurIA, QStringLiteral("Zivel"));
    t.replace(familleIA, QStringLiteral("Zivel"));
    t.replace(transcription, QStringLiteral("transcription"));
    return t;
}

QString nommerModele(const QString &identifiant)
{
    const QString id = identifiant.toLower();
    if (id.contains(QLatin1String("opus")))
        return QCoreApplication::translate("Marques", "Analyse avancée");
    if (id.contains(QLatin1String("haiku")))
        return QCoreApplication::translate("Marques", "Analyse rapide");
    return QCoreApplication::translate("Marques", "Analyse");
}
