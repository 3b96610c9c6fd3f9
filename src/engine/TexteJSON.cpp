#include "engine/TexteJSON.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using Ecrivain = rapidjson::Writer<rapidjson::StringBuffer>;

std::string_view nomDe(const rapidjson::Value &nom)
{
    return {nom.GetString(), nom.GetStringLength()};
}

// Writes a parsed tree with every object's members in byte order of their
// names. The states sent to the script weigh megabytes: the strings go
// through as UTF-8, with no conversion.
void ecrireTrie(const rapidjson::Value &v, Ecrivain &e, std::vector<const rapidjson::Value::Member *> &tampon)
{
    if (v.IsObject()) {
        const size_t debut = tampon.size();
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
            tampon.push_back(&*it);
        std::stable_sort(tampon.begin() + std::ptrdiff_t(debut), tampon.end(),
                         [](auto *a, auto *b) { return nomDe(a->name) < nomDe(b->name); });
        const std::vector<const rapidjson::Value::Member *> membres(tampon.begin() + std::ptrdiff_t(debut),
                                                                     tampon.end());
        tampon.resize(debut);
        e.StartObject();
        for (const auto *m : membres) {
            e.Key(m->name.GetString(), m->name.GetStringLength());
            ecrireTrie(m->value, e, tampon);
        }
        e.EndObject();
    } else if (v.IsArray()) {
        e.StartArray();
        for (const auto &element : v.GetArray())
            ecrireTrie(element, e, tampon);
        e.EndArray();
    } else {
        v.Accept(e);
    }
}

} // namespace

QString ErreurEncodageJSON::texte() const
{
    return QCoreApplication::translate("ErreurMoteur",
                                       "Une donnée contient un nombre qui ne s'écrit pas en JSON.");
}

const char *ErreurEncodageJSON::what() const noexcept
{
    return "Une donnée contient un nombre qui ne s'écrit pas en JSON.";
}

QString texteJSONTrie(const std::string &json)
{
    // Records write their fields in declaration order; one rewrite sorts them.
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(json.data(), json.size());
    if (doc.HasParseError())
        return QStringLiteral("null");
    rapidjson::StringBuffer sortie;
    sortie.Reserve(json.size() + 16);
    Ecrivain e(sortie);
    std::vector<const rapidjson::Value::Member *> tampon;
    ecrireTrie(doc, e, tampon);
    return QString::fromUtf8(sortie.GetString(), qsizetype(sortie.GetSize()));
}
