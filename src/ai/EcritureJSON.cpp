#include "ai/EcritureJSON.h"

#include "ground/DocumentJSON.h"

namespace {
bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
} // namespace

QString retirerBlancs(const QString &texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && estBlanc(texte[debut]))
        ++debut;
    while (fin > debut && estBlanc(texte[fin - 1]))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString encoderChaineJSON(const QString &texte)
{
    QString r;
    r.reserve(texte.size() + 2);
    r += u'"';
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c.isHighSurrogate()) {
            if (i + 1 >= texte.size() || !texte[i + 1].isLowSurrogate())
                return QStringLiteral("\"\"");
            r += c;
            r += texte[++i];
            continue;
        }
        if (c.isLowSurrogate())
            return QStringLiteral("\"\"");
        switch (c.unicode()) {
        case '"': r += QLatin1String("\\\""); break;
        case '\\': r += QLatin1String("\\\\"); break;
        case '\n': r += QLatin1String("\\n"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\t': r += QLatin1String("\\t"); break;
        case '\b': r += QLatin1String("\\b"); break;
        case '\f': r += QLatin1String("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    r += u'"';
    return r;
}

QString composerObjetJSON(const QList<QPair<QString, QString>> &membres)
{
    QString r = QStringLiteral("{");
    bool premier = true;
    for (const auto &[cle, valeur] : membres) {
        if (!premier)
            r += u',';
        premier = false;
        r += encoderChaineJSON(cle);
        r += u':';
        r += valeur;
    }
    r += u'}';
    return r;
}

QString composerToolUse(const QString &id, const QString &nom, const QString &entree)
{
    return composerObjetJSON({{QStringLiteral("type"), encoderChaineJSON(QStringLiteral("tool_use"))},
                              {QStringLiteral("id"), encoderChaineJSON(id)},
                              {QStringLiteral("name"), encoderChaineJSON(nom)},
                              {QStringLiteral("input"), entree}});
}

QString composerToolResult(const QString &id, const QString &contenu, bool erreur)
{
    QList<QPair<QString, QString>> membres = {
        {QStringLiteral("type"), encoderChaineJSON(QStringLiteral("tool_result"))},
        {QStringLiteral("tool_use_id"), encoderChaineJSON(id)},
        {QStringLiteral("content"), encoderChaineJSON(contenu)}};
    if (erreur)
        membres.append({QStringLiteral("is_error"), QStringLiteral("true")});
    return composerObjetJSON(membres);
}

std::optional<JSONValeur> lireEntreeOutil(const QString &texte)
{
    const QByteArray octets = retirerBlancs(texte).toUtf8();
    std::optional<rapidjson::Document> doc = analyserJSON(octets);
    if (!doc || !doc->IsObject())
        return std::nullopt;
    std::optional<JSONValeur> v = JSONValeur::depuisJSON(*doc);
    if (!v || v->genre() != JSONValeur::Genre::Objet)
        return std::nullopt;
    return v;
}
