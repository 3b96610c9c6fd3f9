#include "ground/DocumentJSON.h"

#include "ground/EcrivainJSON.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/reader.h>

namespace {

// The SSE2 scans of the parser read whole aligned 16-byte blocks, up to the
// one holding the final NUL: the text must be readable that far.
constexpr qsizetype remplissage = 16;

// The recursive parse (the iterative one reads a large state about 10%
// slower): the guard below stops it at the depth limit before it goes deeper,
// so its recursion stays bounded whatever the input. Numbers come as their
// text and are converted by the guard: RapidJSON 1.1's own full-precision
// conversion reads a zero with a large exponent ("0e66") as any value at all.
constexpr unsigned drapeauxAnalyse = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseNumbersAsStringsFlag;

// Whether the first significant digit of a number out of the range of double
// stands at a positive power of ten: too big, rather than too small.
bool grandeurPositive(const char *p, const char *fin)
{
    if (p < fin && *p == '-')
        ++p;
    long long puissance = 0;
    bool significatif = false;
    for (; p < fin && *p >= '0' && *p <= '9'; ++p) {
        if (significatif)
            ++puissance;
        else if (*p != '0')
            significatif = true;
    }
    if (p < fin && *p == '.') {
        for (++p; p < fin && *p >= '0' && *p <= '9'; ++p) {
            if (!significatif) {
                --puissance;
                significatif = *p != '0';
            }
        }
    }
    long long exposant = 0;
    if (p < fin && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negatif = p < fin && *p == '-';
        if (p < fin && (*p == '-' || *p == '+'))
            ++p;
        for (; p < fin && *p >= '0' && *p <= '9'; ++p)
            exposant = std::min(exposant * 10 + (*p - '0'), 1'000'000'000LL);
        if (negatif)
            exposant = -exposant;
    }
    return puissance + exposant > 0;
}

// Forwards the parser's events to the document being built, refusing
// nesting deeper than the limit, and turning each number's text into the
// value RapidJSON would give: a whole number that fits 64 bits as an integer,
// anything else as the nearest double; beyond the range of double, null (no
// JSON form holds an infinity, so the state could never be written again).
class Garde
{
public:
    Garde(rapidjson::Document &document, int profondeurMax) : m_d(document), m_reste(profondeurMax) {}

    bool Null() { return m_d.Null(); }
    bool Bool(bool b) { return m_d.Bool(b); }
    bool Int(int i) { return m_d.Int(i); }
    bool Uint(unsigned i) { return m_d.Uint(i); }
    bool Int64(int64_t i) { return m_d.Int64(i); }
    bool Uint64(uint64_t i) { return m_d.Uint64(i); }
    bool Double(double x) { return std::isfinite(x) ? m_d.Double(x) : m_d.Null(); }
    // `s` ends with a NUL; the parser has checked its grammar.
    bool RawNumber(const char *s, rapidjson::SizeType n, bool)
    {
        const char *fin = s + n;
        // Short whole numbers, the most common, without a call.
        if (n <= 18) {
            const char *p = s + (s[0] == '-' ? 1 : 0);
            int64_t i = 0;
            while (p < fin && *p >= '0' && *p <= '9')
                i = i * 10 + (*p++ - '0');
            if (p == fin)
                return s[0] == '-' ? m_d.Int64(-i) : m_d.Uint64(uint64_t(i));
        }
        bool entier = true;
        for (const char *p = s; p < fin && entier; ++p)
            entier = *p != '.' && *p != 'e' && *p != 'E';
        if (entier) {
            if (s[0] == '-') {
                int64_t i = 0;
                if (std::from_chars(s, fin, i).ec == std::errc())
                    return m_d.Int64(i);
            } else {
                uint64_t u = 0;
                if (std::from_chars(s, fin, u).ec == std::errc())
                    return m_d.Uint64(u);
            }
        }
        double x = 0;
        const std::from_chars_result r = std::from_chars(s, fin, x);
        if (r.ec == std::errc::result_out_of_range)
            return grandeurPositive(s, fin) ? m_d.Null() : m_d.Double(s[0] == '-' ? -0.0 : 0.0);
        if (r.ec != std::errc())
            return m_d.Null();
        return Double(x);
    }
    bool String(const char *s, rapidjson::SizeType n, bool copie) { return m_d.String(s, n, copie); }
    bool Key(const char *s, rapidjson::SizeType n, bool copie) { return m_d.Key(s, n, copie); }
    bool StartObject() { return --m_reste >= 0 && m_d.StartObject(); }
    bool EndObject(rapidjson::SizeType n)
    {
        ++m_reste;
        return m_d.EndObject(n);
    }
    bool StartArray() { return --m_reste >= 0 && m_d.StartArray(); }
    bool EndArray(rapidjson::SizeType n)
    {
        ++m_reste;
        return m_d.EndArray(n);
    }

private:
    rapidjson::Document &m_d;
    int m_reste;
};

// `texte` ends with a NUL and is readable `remplissage` bytes past it.
std::optional<rapidjson::Document> analyserTexte(const char *texte, int profondeurMax, rapidjson::ParseErrorCode &erreur)
{
    rapidjson::Document doc;
    rapidjson::ParseResult resultat;
    auto lire = [&](rapidjson::Document &d) {
        Garde garde(d, profondeurMax);
        rapidjson::StringStream flux(texte);
        rapidjson::Reader lecteur;
        resultat = lecteur.Parse<drapeauxAnalyse>(flux, garde);
        return !resultat.IsError();
    };
    doc.Populate(lire);
    erreur = resultat.Code();
    if (resultat.IsError())
        return std::nullopt;
    return doc;
}

QByteArray copieRemplie(const char *debut, qsizetype taille)
{
    QByteArray copie;
    copie.reserve(taille + remplissage);
    copie.append(debut, taille);
    return copie;
}

int hexa4(const char *p, qsizetype n, qsizetype i)
{
    if (i + 4 > n)
        return -1;
    int v = 0;
    for (qsizetype k = i; k < i + 4; ++k) {
        const char c = p[k];
        const int chiffre = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'                ? c - 'a' + 10
            : c >= 'A' && c <= 'F'                ? c - 'A' + 10
                                                  : -1;
        if (chiffre < 0)
            return -1;
        v = v * 16 + chiffre;
    }
    return v;
}

// A number RapidJSON refuses as too big, or whose value no double holds.
bool nombreHorsLimites(const char *p, qsizetype n)
{
    qsizetype i = p[0] == '-' ? 1 : 0;
    qsizetype chiffresEntiers = 0;
    while (i < n && p[i] >= '0' && p[i] <= '9') {
        ++chiffresEntiers;
        ++i;
    }
    while (i < n && p[i] != 'e' && p[i] != 'E')
        ++i;
    bool exposantGrand = false;
    if (i < n) {
        ++i;
        if (i < n && (p[i] == '+' || p[i] == '-'))
            exposantGrand = p[i++] == '+' ? true : false;
        else
            exposantGrand = true;
        if (exposantGrand) {
            while (i < n && p[i] == '0')
                ++i;
            const qsizetype chiffres = n - i;
            exposantGrand = chiffres > 3 || (chiffres == 3 && std::string_view(p + i, 3) >= "309");
        }
    }
    if (chiffresEntiers >= 308 || exposantGrand)
        return true;
    return std::isinf(std::strtod(std::string(p, size_t(n)).c_str(), nullptr));
}

// The text with what RapidJSON refuses although the JSON grammar allows it
// made readable: a number beyond the range of double becomes null, a lone
// UTF-16 surrogate escape becomes U+FFFD. Every other byte stays as it was.
QByteArray assainir(const char *p, qsizetype n)
{
    QByteArray r;
    r.reserve(n + remplissage);
    qsizetype i = 0;
    while (i < n) {
        const char c = p[i];
        if (c == '"') {
            r.append(c);
            ++i;
            while (i < n && p[i] != '"') {
                if (p[i] != '\\' || i + 1 >= n) {
                    r.append(p[i++]);
                    continue;
                }
                if (p[i + 1] == 'u') {
                    const int point = hexa4(p, n, i + 2);
                    if (point >= 0xD800 && point <= 0xDBFF) {
                        const bool paire = i + 7 < n && p[i + 6] == '\\' && p[i + 7] == 'u';
                        const int suivant = paire ? hexa4(p, n, i + 8) : -1;
                        if (suivant >= 0xDC00 && suivant <= 0xDFFF) {
                            r.append(p + i, 12);
                            i += 12;
                            continue;
                        }
                    }
                    if (point >= 0xD800 && point <= 0xDFFF) {
                        r.append("\\ufffd");
                        i += 6;
                        continue;
                    }
                }
                r.append(p + i, 2);
                i += 2;
            }
            if (i < n)
                r.append(p[i++]);
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype j = i + 1;
            while (j < n && ((p[j] >= '0' && p[j] <= '9') || p[j] == '.' || p[j] == 'e' || p[j] == 'E' || p[j] == '+'
                             || p[j] == '-'))
                ++j;
            if (j - i >= 4 && nombreHorsLimites(p + i, j - i)) {
                r.append("null");
                r.append(j - i - 4, ' ');
            } else {
                r.append(p + i, j - i);
            }
            i = j;
            continue;
        }
        r.append(c);
        ++i;
    }
    return r;
}

// `texte` is readable `remplissage` bytes past its end when `rempli`.
std::optional<rapidjson::Document> analyser(const char *texte, qsizetype taille, bool rempli, int profondeurMax)
{
    // No JSON text holds a NUL byte (a string escapes it): the parse, which
    // ends at the first one, would take what comes before for the whole text.
    if (taille > 0 && std::memchr(texte, 0, size_t(taille)))
        return std::nullopt;
    QByteArray copie;
    if (!rempli) {
        copie = copieRemplie(texte, taille);
        texte = copie.constData();
    }
    rapidjson::ParseErrorCode erreur = rapidjson::kParseErrorNone;
    if (std::optional<rapidjson::Document> doc = analyserTexte(texte, profondeurMax, erreur))
        return doc;
    // Valid JSON that RapidJSON refuses: one such value must not cost the
    // whole document. Rare, so the common path never pays for it.
    if (erreur != rapidjson::kParseErrorNumberTooBig && erreur != rapidjson::kParseErrorStringUnicodeSurrogateInvalid)
        return std::nullopt;
    const QByteArray assaini = assainir(texte, taille);
    return analyserTexte(assaini.constData(), profondeurMax, erreur);
}

} // namespace

std::optional<rapidjson::Document> analyserJSON(QByteArrayView texte, int profondeurMax)
{
    return analyser(texte.data() ? texte.data() : "", texte.size(), false, profondeurMax);
}

std::optional<rapidjson::Document> analyserJSON(const QByteArray &texte, int profondeurMax)
{
    // Parsed in place when the array's own storage runs far enough past its
    // end (a copy of a large state would cost a few percent of its reading).
    return analyser(texte.constData(), texte.size(), texte.capacity() - texte.size() >= remplissage, profondeurMax);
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
        // Keys sort by the bytes written, not the bytes read: a key that is
        // not valid UTF-8 is written with U+FFFD, and a second rewrite must
        // give the same text.
        struct Membre
        {
            QString cle;
            QByteArray octets;
            const rapidjson::Value *valeur;
        };
        std::vector<Membre> membres;
        membres.reserve(v.MemberCount());
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            QString cle = texteDe(it->name);
            QByteArray octets = cle.toUtf8();
            membres.push_back({std::move(cle), std::move(octets), &it->value});
        }
        std::stable_sort(membres.begin(), membres.end(),
                         [](const Membre &a, const Membre &b) { return a.octets < b.octets; });
        s.push_back('{');
        bool premier = true;
        for (const Membre &m : membres) {
            if (!premier)
                s.push_back(',');
            premier = false;
            if (indente)
                indenter(s, niveau + 1);
            ajouterChaineJSON(s, m.cle);
            s.append(indente ? " : " : ":");
            reecrire(s, *m.valeur, indente, niveau + 1);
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
    std::optional<rapidjson::Document> doc = analyserJSON(texte, profondeurMaxEtat);
    if (!doc)
        return std::nullopt;
    std::string s;
    s.reserve(size_t(texte.size()) + size_t(texte.size()) / 4);
    reecrire(s, *doc, indente, 0);
    return QByteArray(s.data(), qsizetype(s.size()));
}
