#include "ground/EcrivainJSON.h"

#include "ground/DecodageSouple.h"

#include <charconv>
#include <cmath>

namespace {
void ajouterEntier(std::string &s, long long n)
{
    char tampon[24];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, n);
    s.append(tampon, r.ptr);
}
} // namespace

void EcrivainJSON::separateur()
{
    if (m_apresCle) {
        m_apresCle = false;
        return;
    }
    if (!m_niveaux.empty()) {
        if (m_niveaux.back())
            m_sortie.push_back(',');
        m_niveaux.back() = 1;
    }
}

void EcrivainJSON::debutObjet()
{
    separateur();
    m_sortie.push_back('{');
    m_niveaux.push_back(0);
}

void EcrivainJSON::finObjet()
{
    m_sortie.push_back('}');
    m_niveaux.pop_back();
}

void EcrivainJSON::debutTableau()
{
    separateur();
    m_sortie.push_back('[');
    m_niveaux.push_back(0);
}

void EcrivainJSON::finTableau()
{
    m_sortie.push_back(']');
    m_niveaux.pop_back();
}

void EcrivainJSON::cle(std::string_view nom)
{
    separateur();
    m_sortie.push_back('"');
    m_sortie.append(nom); // keys of records are plain ASCII names
    m_sortie.append("\":");
    m_apresCle = true;
}

void EcrivainJSON::cle(const QString &nom)
{
    separateur();
    ajouterChaineJSON(m_sortie, nom);
    m_sortie.push_back(':');
    m_apresCle = true;
}

void EcrivainJSON::texte(const QString &t)
{
    separateur();
    ajouterChaineJSON(m_sortie, t);
}

void EcrivainJSON::texteUtf8(std::string_view t)
{
    texte(QString::fromUtf8(t.data(), qsizetype(t.size())));
}

void EcrivainJSON::nombre(double x)
{
    separateur();
    if (!std::isfinite(x)) {
        m_ok = false;
        m_sortie.append("null");
        return;
    }
    constexpr double deuxPuissance53 = 9007199254740992.0;
    if (std::round(x) == x && std::fabs(x) < deuxPuissance53) {
        ajouterEntier(m_sortie, static_cast<long long>(x));
        return;
    }
    ajouterNombreTexte(m_sortie, x);
}

void EcrivainJSON::entier(qint64 n)
{
    separateur();
    ajouterEntier(m_sortie, static_cast<long long>(n));
}

void EcrivainJSON::booleen(bool b)
{
    separateur();
    m_sortie.append(b ? "true" : "false");
}

void EcrivainJSON::null()
{
    separateur();
    m_sortie.append("null");
}

void EcrivainJSON::brut(std::string_view json)
{
    separateur();
    m_sortie.append(json);
}

void ajouterChaineJSON(std::string &s, const QString &t)
{
    static const char hex[] = "0123456789abcdef";
    const char16_t *p = reinterpret_cast<const char16_t *>(t.utf16());
    const char16_t *fin = p + t.size();
    // Most texts are plain printable ASCII: copy those in one pass.
    const size_t debut = s.size();
    s.resize(debut + size_t(t.size()) + 2);
    char *o = s.data() + debut;
    *o++ = '"';
    while (p < fin) {
        const char16_t c = *p;
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\')
            break;
        *o++ = char(c);
        ++p;
    }
    if (p == fin) {
        *o = '"';
        return;
    }
    s.resize(size_t(o - s.data()));
    while (p < fin) {
        char32_t c = *p++;
        if (c < 0x80) {
            switch (c) {
            case '"': s.append("\\\""); break;
            case '\\': s.append("\\\\"); break;
            case '\n': s.append("\\n"); break;
            case '\r': s.append("\\r"); break;
            case '\t': s.append("\\t"); break;
            case '\b': s.append("\\b"); break;
            case '\f': s.append("\\f"); break;
            default:
                if (c < 0x20) {
                    s.append("\\u00");
                    s.push_back(hex[c >> 4]);
                    s.push_back(hex[c & 0xF]);
                } else {
                    s.push_back(char(c));
                }
            }
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && p < fin && *p >= 0xDC00 && *p <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        if (c < 0x800) {
            s.push_back(char(0xC0 | (c >> 6)));
            s.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            s.push_back(char(0xE0 | (c >> 12)));
            s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(char(0x80 | (c & 0x3F)));
        } else {
            s.push_back(char(0xF0 | (c >> 18)));
            s.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    s.push_back('"');
}
