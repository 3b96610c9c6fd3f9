#include "ai/FluxZivel.h"

#include "ai/LigneEvenement.h"

#include "ai/EcritureJSON.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

const rapidjson::Value *membre(const rapidjson::Value &o, const char *cle)
{
    if (!o.IsObject())
        return nullptr;
    const auto it = o.FindMember(cle);
    return it == o.MemberEnd() ? nullptr : &it->value;
}

/// A string member as text; missing or of another kind: empty.
QString texte(const rapidjson::Value &o, const char *cle)
{
    const rapidjson::Value *v = membre(o, cle);
    return v && v->IsString() ? QString::fromUtf8(v->GetString(), qsizetype(v->GetStringLength())) : QString();
}

std::optional<int> entier(const rapidjson::Value &o, const char *cle)
{
    const rapidjson::Value *v = membre(o, cle);
    if (!v || !v->IsInt())
        return std::nullopt;
    return v->GetInt();
}

bool seulementBlancs(const QString &t)
{
    return retirerBlancs(t).isEmpty();
}

} // namespace

std::optional<FluxZivel::Evenement> FluxZivel::lire(QByteArrayView ligne)
{
    std::optional<rapidjson::Document> lu = donneesLigneEvenement(ligne, evenement);
    if (!lu)
        return std::nullopt;
    const rapidjson::Document &doc = *lu;
    const rapidjson::Value *t = membre(doc, "type");
    const QString type = t && t->IsString() ? texte(doc, "type") : evenement;

    if (type == QLatin1String("message_start")) {
        const rapidjson::Value *message = membre(doc, "message");
        const rapidjson::Value *m = message ? membre(*message, "model") : nullptr;
        if (m && m->IsString())
            modele = texte(*message, "model");
        else
            modele.reset();
    } else if (type == QLatin1String("content_block_start")) {
        const std::optional<int> index = entier(doc, "index");
        const rapidjson::Value *cb = membre(doc, "content_block");
        const rapidjson::Value *cbType = cb ? membre(*cb, "type") : nullptr;
        if (!index || !cb || !cb->IsObject() || !cbType || !cbType->IsString())
            return std::nullopt;
        Bloc b;
        b.type = texte(*cb, "type");
        if (b.type == QLatin1String("text")) {
            b.texte = texte(*cb, "text");
        } else if (b.type == QLatin1String("thinking")) {
            b.reflexion = texte(*cb, "thinking");
            b.signature = texte(*cb, "signature");
        } else if (b.type == QLatin1String("redacted_thinking")) {
            b.donnees = texte(*cb, "data");
        } else if (b.type == QLatin1String("tool_use")) {
            b.id = texte(*cb, "id");
            b.nom = texte(*cb, "name");
        } else {
            rapidjson::StringBuffer tampon;
            rapidjson::Writer<rapidjson::StringBuffer> ecrivain(tampon);
            if (cb->Accept(ecrivain))
                b.autre = QString::fromUtf8(tampon.GetString(), qsizetype(tampon.GetSize()));
        }
        m_blocs.insert(*index, b);
        if (b.type == QLatin1String("tool_use"))
            return Evenement::outil(*index, b.id, b.nom);
        if (b.type == QLatin1String("text") && !b.texte.isEmpty())
            return Evenement::texte(*index, b.texte);
    } else if (type == QLatin1String("content_block_delta")) {
        const std::optional<int> index = entier(doc, "index");
        const rapidjson::Value *delta = membre(doc, "delta");
        if (!index || !delta || !delta->IsObject())
            return std::nullopt;
        const auto it = m_blocs.find(*index);
        if (it == m_blocs.end())
            return std::nullopt;
        const QString typeDelta = texte(*delta, "type");
        if (typeDelta == QLatin1String("text_delta")) {
            const QString ajout = texte(*delta, "text");
            it->texte += ajout;
            if (!ajout.isEmpty())
                return Evenement::texte(*index, ajout);
        } else if (typeDelta == QLatin1String("thinking_delta")) {
            it->reflexion += texte(*delta, "thinking");
        } else if (typeDelta == QLatin1String("signature_delta")) {
            it->signature += texte(*delta, "signature");
        } else if (typeDelta == QLatin1String("input_json_delta")) {
            it->entreeBrute += texte(*delta, "partial_json");
        }
    } else if (type == QLatin1String("message_delta")) {
        const rapidjson::Value *delta = membre(doc, "delta");
        if (delta && delta->IsObject()) {
            const rapidjson::Value *r = membre(*delta, "stop_reason");
            if (r && r->IsString())
                stopReason = texte(*delta, "stop_reason");
        }
    } else if (type == QLatin1String("message_stop")) {
        termine = true;
    } else if (type == QLatin1String("error")) {
        const rapidjson::Value *e = membre(doc, "error");
        Erreur err{QStringLiteral("api_error"), QString()};
        if (e && e->IsObject()) {
            const rapidjson::Value *et = membre(*e, "type");
            if (et && et->IsString())
                err.type = texte(*e, "type");
            err.message = texte(*e, "message");
        }
        erreur = err;
    }
    return std::nullopt;
}

ResultatZivel FluxZivel::resultat() const
{
    ResultatZivel r;
    QStringList elements;
    const auto chaine = [](const QString &t) { return encoderChaineJSON(t); };
    for (auto it = m_blocs.cbegin(); it != m_blocs.cend(); ++it) {
        const Bloc &b = it.value();
        if (b.type == QLatin1String("text")) {
            if (b.texte.isEmpty())
                continue;
            elements << composerObjetJSON({{QStringLiteral("type"), chaine(QStringLiteral("text"))},
                                           {QStringLiteral("text"), chaine(b.texte)}});
            r.blocs.append({QStringLiteral("text"), b.texte, {}, {}, std::nullopt, {}});
        } else if (b.type == QLatin1String("thinking")) {
            elements << composerObjetJSON({{QStringLiteral("type"), chaine(QStringLiteral("thinking"))},
                                           {QStringLiteral("thinking"), chaine(b.reflexion)},
                                           {QStringLiteral("signature"), chaine(b.signature)}});
        } else if (b.type == QLatin1String("redacted_thinking")) {
            elements << composerObjetJSON({{QStringLiteral("type"), chaine(QStringLiteral("redacted_thinking"))},
                                           {QStringLiteral("data"), chaine(b.donnees)}});
        } else if (b.type == QLatin1String("tool_use")) {
            const QString brute = seulementBlancs(b.entreeBrute) ? QStringLiteral("{}") : b.entreeBrute;
            const std::optional<JSONValeur> entree = lireEntreeOutil(brute);
            elements << composerToolUse(b.id, b.nom, entree ? retirerBlancs(brute) : QStringLiteral("{}"));
            r.blocs.append({QStringLiteral("tool_use"), {}, b.id, b.nom, entree, b.entreeBrute});
        } else if (b.autre) {
            elements << *b.autre;
        }
    }
    if (!elements.isEmpty())
        r.message = composerObjetJSON({{QStringLiteral("role"), chaine(QStringLiteral("assistant"))},
                                       {QStringLiteral("content"), u'[' + elements.join(u',') + u']'}});
    r.stopReason = stopReason;
    return r;
}
