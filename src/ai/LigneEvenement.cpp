#include "ai/LigneEvenement.h"

#include "ground/DocumentJSON.h"

namespace {

QByteArrayView sansBlancs(QByteArrayView t)
{
    while (!t.isEmpty() && (t.front() == ' ' || t.front() == '\t'))
        t = t.sliced(1);
    while (!t.isEmpty() && (t.back() == ' ' || t.back() == '\t'))
        t.chop(1);
    return t;
}

} // namespace

std::optional<rapidjson::Document> donneesLigneEvenement(QByteArrayView ligne, QString &evenement)
{
    if (ligne.isEmpty() || ligne.front() == ':')
        return std::nullopt;
    if (ligne.startsWith("event:")) {
        evenement = QString::fromUtf8(sansBlancs(ligne.sliced(6)));
        return std::nullopt;
    }
    if (!ligne.startsWith("data:"))
        return std::nullopt;
    std::optional<rapidjson::Document> doc = analyserJSON(sansBlancs(ligne.sliced(5)));
    if (!doc || !doc->IsObject())
        return std::nullopt;
    return doc;
}
