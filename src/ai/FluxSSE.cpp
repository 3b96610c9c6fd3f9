#include "ai/FluxSSE.h"

#include "ai/LigneEvenement.h"
#include "ground/DocumentJSON.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstring>

namespace {

QString texteBrutDe(const rapidjson::Value &v)
{
    return QString::fromUtf8(v.GetString(), qsizetype(v.GetStringLength()));
}

const rapidjson::Value *membre(const rapidjson::Value &o, const char *cle)
{
    if (!o.IsObject())
        return nullptr;
    const auto it = o.FindMember(cle);
    return it == o.MemberEnd() ? nullptr : &it->value;
}

bool estObjet(const rapidjson::Value *v) { return v && v->IsObject(); }
bool estTexte(const rapidjson::Value *v) { return v && v->IsString(); }
bool egal(const rapidjson::Value &v, const char *t)
{
    return v.IsString() && std::strcmp(v.GetString(), t) == 0 && std::strlen(t) == v.GetStringLength();
}

} // namespace

namespace {
void fusionnerUsageBrut(QMap<QString, qint64> &usage, const rapidjson::Value &u)
{
    static const char *const cles[] = {"input_tokens", "output_tokens", "cache_creation_input_tokens",
                                       "cache_read_input_tokens"};
    for (const char *cle : cles) {
        const rapidjson::Value *v = membre(u, cle);
        if (!v || !v->IsNumber())
            continue;
        if (v->IsInt64()) {
            usage[QString::fromLatin1(cle)] = v->GetInt64();
        } else if (v->IsUint64()) {
            continue; // past a 64-bit signed counter: keeps its previous value
        } else {
            const double x = v->GetDouble();
            if (std::isfinite(x) && x >= -9.2e18 && x <= 9.2e18)
                usage[QString::fromLatin1(cle)] = qint64(std::trunc(x));
        }
    }
}
} // namespace

void FluxSSE::fusionnerUsage(const JSONValeur &usage)
{
    const QByteArray texte = usage.donneesJSON();
    if (const std::optional<rapidjson::Document> doc = analyserJSON(texte); doc && doc->IsObject())
        fusionnerUsageBrut(this->usage, *doc);
}

std::optional<QString> FluxSSE::lireLigne(QByteArrayView ligne)
{
    std::optional<rapidjson::Document> lu = donneesLigneEvenement(ligne, evenement);
    if (!lu)
        return std::nullopt;
    const rapidjson::Document &doc = *lu;

    const rapidjson::Value *typeMembre = membre(doc, "type");
    const QByteArray typeEvenement = estTexte(typeMembre)
        ? QByteArray(typeMembre->GetString(), qsizetype(typeMembre->GetStringLength()))
        : evenement.toUtf8();
    if (typeEvenement != "ping")
        ++evenements;

    if (typeEvenement == "content_block_delta") {
        const rapidjson::Value *delta = membre(doc, "delta");
        if (!estObjet(delta))
            return std::nullopt;
        const rapidjson::Value *type = membre(*delta, "type");
        const rapidjson::Value *t = membre(*delta, "text");
        if (!type || !egal(*type, "text_delta") || !estTexte(t) || t->GetStringLength() == 0)
            return std::nullopt;
        const QString fragment = texteBrutDe(*t);
        texte += fragment;
        return fragment;
    }
    if (typeEvenement == "message_start") {
        const rapidjson::Value *message = membre(doc, "message");
        if (estObjet(message)) {
            const rapidjson::Value *u = membre(*message, "usage");
            if (estObjet(u))
                fusionnerUsageBrut(usage, *u);
        }
    } else if (typeEvenement == "message_delta") {
        const rapidjson::Value *delta = membre(doc, "delta");
        if (estObjet(delta)) {
            const rapidjson::Value *raison = membre(*delta, "stop_reason");
            if (estTexte(raison))
                stopReason = texteBrutDe(*raison);
        }
        const rapidjson::Value *u = membre(doc, "usage");
        if (estObjet(u))
            fusionnerUsageBrut(usage, *u);
    } else if (typeEvenement == "message_stop") {
        termine = true;
    } else if (typeEvenement == "error") {
        const rapidjson::Value *e = membre(doc, "error");
        ErreurFlux err{QStringLiteral("api_error"), QString()};
        if (estObjet(e)) {
            const rapidjson::Value *type = membre(*e, "type");
            const rapidjson::Value *message = membre(*e, "message");
            if (estTexte(type))
                err.type = texteBrutDe(*type);
            if (estTexte(message))
                err.message = texteBrutDe(*message);
        }
        erreur = err;
    }
    return std::nullopt;
}

QString nomDelai(DelaiFlux d)
{
    switch (d) {
    case DelaiFlux::PremierTexte: return QStringLiteral("premierTexte");
    case DelaiFlux::SansOctet: return QStringLiteral("sansOctet");
    case DelaiFlux::SansProgres: return QStringLiteral("sansProgres");
    case DelaiFlux::Total: return QStringLiteral("total");
    }
    return {};
}

QStringList tachesLiveIntegrees()
{
    return {QStringLiteral("objection"), QStringLiteral("questions"), QStringLiteral("recap"),
            QStringLiteral("libre")};
}

bool estTacheLive(const QString &tache, const QStringList &tachesLive)
{
    if (tache == QLatin1String("suivi"))
        return true;
    return (tachesLive.isEmpty() ? tachesLiveIntegrees() : tachesLive).contains(tache);
}

DelaisFlux DelaisFlux::pourTache(const QString &tache, const QStringList &tachesLive)
{
    if (estTacheLive(tache, tachesLive))
        return {30, 30, 60, 20};
    if (tache == QLatin1String("analyse") || tache == QLatin1String("argumentaire_ranger"))
        return {90, 180, 600, std::nullopt};
    if (tache == QLatin1String("framework_depuis_texte"))
        return {120, 180, 480, std::nullopt};
    return {45, 120, 240, std::nullopt};
}

qint64 DelaisFlux::tickMs() const
{
    const double tick = std::min(sansOctet, sansProgres) / 10.0;
    return qint64(std::llround(std::clamp(tick, 0.05, 0.5) * 1000.0));
}
