#include "ground/DocumentJSON.h"

#include "ground/EcrivainJSON.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <rapidjson/error/en.h>

std::optional<rapidjson::Document> analyserJSON(QByteArrayView texte)
{
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(texte.data(), size_t(texte.size()));
    if (doc.HasParseError())
        return std::nullopt;
    return doc;
}

std::optional<rapidjson::Document> analyserJSON(const QByteArray &texte)
{
    // A NUL inside the text would end the NUL-terminated parse early: such a
    // text takes the counted path, which refuses it.
    if (std::memchr(texte.constData(), 0, size_t(texte.size())))
        return analyserJSON(QByteArrayView(texte));
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(texte.constData());
    if (doc.HasParseError())
        return std::nullopt;
    return doc;
}

namespace {

void indenter(std::string &s, int niveau)
{
    s.push_back('\n');
    s.append(size_t(niveau) * 2, ' ');
}

void reecrire(std::string &s, const rapidjson::Value &v, bool indente, int niveau)
{
    if (v.IsObject()) {
        std::vector<const rapidjson::Value::Member *> membres;
        membres.reserve(v.MemberCount());
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
            membres.push_back(&*it);
        std::stable_sort(membres.begin(), membres.end(), [](auto *a, auto *b) {
            return std::string_view(a->name.GetString(), a->name.GetStringLength())
                < std::string_view(b->name.GetString(), b->name.GetStringLength());
        });
        s.push_back('{');
        bool premier = true;
        for (const auto *m : membres) {
            if (!premier)
                s.push_back(',');
            premier = false;
            if (indente)
                indenter(s, niveau + 1);
            ajouterChaineJSON(s, texteDe(m->name));
            s.append(indente ? " : " : ":");
            reecrire(s, m->value, indente, niveau + 1);
        }
        if (indente && !membres.empty())
            indenter(s, niveau);
        s.push_back('}');
    } else if (v.IsArray()) {
        s.push_back('[');
        bool premier = true;
        for (const auto &e : v.GetArray()) {
            if (!premier)
                s.push_back(',');
            premier = false;
            if (indente)
                indenter(s, niveau + 1);
            reecrire(s, e, indente, niveau + 1);
        }
        if (indente && !v.Empty())
            indenter(s, niveau);
        s.push_back(']');
    } else if (v.IsString()) {
        ajouterChaineJSON(s, texteDe(v));
    } else if (v.IsNumber()) {
        EcrivainJSON e;
        e.nombre(v.GetDouble());
        s.append(e.resultat());
    } else if (v.IsBool()) {
        s.append(v.GetBool() ? "true" : "false");
    } else {
        s.append("null");
    }
}

} // namespace

std::optional<QByteArray> reformaterJSON(QByteArrayView texte, bool indente)
{
    std::optional<rapidjson::Document> doc = analyserJSON(texte);
    if (!doc)
        return std::nullopt;
    std::string s;
    s.reserve(size_t(texte.size()) + size_t(texte.size()) / 4);
    reecrire(s, *doc, indente, 0);
    return QByteArray(s.data(), qsizetype(s.size()));
}
