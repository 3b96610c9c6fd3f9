#include "ground/DecodageSouple.h"

#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool estEspaceOuTab(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString rognerEspacesEtTabs(const QString &t)
{
    qsizetype debut = 0, fin = t.size();
    while (debut < fin && estEspaceOuTab(t.at(debut)))
        ++debut;
    while (fin > debut && estEspaceOuTab(t.at(fin - 1)))
        --fin;
    return (debut == 0 && fin == t.size()) ? t : t.mid(debut, fin - debut);
}

namespace {

bool estSautDeLigne(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028
        || c == 0x2029;
}

} // namespace

// ---- Texts ----

namespace {

// A small direct-mapped cache of short texts, one per thread: a state holds
// hundreds of thousands of coded values ("prospect", "decouverte", "fr"...),
// and sharing them saves as many allocations when a large state is read.
struct CacheTextesCourts
{
    static constexpr size_t longueurMax = 16;
    static constexpr size_t taille = 1024;
    struct Entree
    {
        char octets[longueurMax];
        unsigned char longueur = 0xFF; // none yet
        QString texte;
    };
    Entree entrees[taille];

    QString texte(const char *octets, size_t longueur)
    {
        // At most 16 bytes: two words, mixed.
        uint64_t a = 0, b = 0;
        std::memcpy(&a, octets, std::min<size_t>(longueur, 8));
        if (longueur > 8)
            std::memcpy(&b, octets + 8, longueur - 8);
        uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b + longueur) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        Entree &e = entrees[h & (taille - 1)];
        if (e.longueur == longueur && std::memcmp(e.octets, octets, longueur) == 0)
            return e.texte;
        e.texte = QString::fromUtf8(octets, qsizetype(longueur));
        std::memcpy(e.octets, octets, longueur);
        e.longueur = static_cast<unsigned char>(longueur);
        return e.texte;
    }
};

} // namespace

QString texteDe(const NoeudJSON &v)
{
    const size_t longueur = v.GetStringLength();
    if (longueur == 0)
        return QString();
    if (longueur > CacheTextesCourts::longueurMax)
        return QString::fromUtf8(v.GetString(), qsizetype(longueur));
    thread_local CacheTextesCourts cache;
    return cache.texte(v.GetString(), longueur);
}

// ---- Numbers ----

void ajouterNombreTexte(std::string &sortie, double x)
{
    char tampon[32];
    const double arrondi = std::round(x); // halves away from zero
    if (arrondi == x && std::fabs(x) < 1e15) {
        const auto r = std::to_chars(tampon, tampon + sizeof tampon, static_cast<long long>(arrondi));
        sortie.append(tampon, r.ptr);
        return;
    }
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
    sortie.append(tampon, r.ptr);
}

QString texteDepuisNombre(double x)
{
    std::string s;
    ajouterNombreTexte(s, x);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

std::optional<double> lireNombreC(std::string_view texte)
{
    if (texte.empty())
        return std::nullopt;
    const char *debut = texte.data();
    const char *fin = debut + texte.size();
    // from_chars refuses a leading '+', which a decimal number may carry.
    if (*debut == '+') {
        ++debut;
        if (debut == fin || *debut == '-')
            return std::nullopt;
    }
    double x = 0;
    const auto r = std::from_chars(debut, fin, x, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(x))
        return std::nullopt;
    // from_chars also reads "inf" and "nan"; only digits make a number here.
    for (const char *p = debut; p != fin; ++p) {
        if (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N')
            return std::nullopt;
    }
    return x;
}

std::optional<QString> lireTexteSouple(const NoeudJSON &v)
{
    if (v.IsString())
        return texteDe(v);
    if (v.IsNumber())
        return texteDepuisNombre(v.GetDouble());
    return std::nullopt;
}

QStringList lireListeTextes(const NoeudJSON &v)
{
    QStringList liste;
    if (v.IsArray()) {
        liste.reserve(v.Size());
        for (const auto &e : v.GetArray()) {
            if (std::optional<QString> t = lireTexteSouple(e))
                liste.append(std::move(*t));
        }
        return liste;
    }
    if (!v.IsString())
        return liste;
    const QString texte = texteDe(v);
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    auto prendre = [&](qsizetype fin) {
        if (fin > debut) {
            QString morceau = rognerEspacesEtTabs(texte.mid(debut, fin - debut));
            if (!morceau.isEmpty())
                liste.append(std::move(morceau));
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (estSautDeLigne(texte.at(i).unicode())) {
            prendre(i);
            debut = i + 1;
        }
    }
    prendre(n);
    return liste;
}

std::optional<bool> lireBooleenSouple(const NoeudJSON &v)
{
    if (v.IsBool())
        return v.GetBool();
    if (v.IsNumber())
        return v.GetDouble() != 0.0;
    if (v.IsString()) {
        const std::string_view s(v.GetString(), v.GetStringLength());
        if (s == "true")
            return true;
        if (s == "false")
            return false;
    }
    return std::nullopt;
}

std::optional<double> lireNombreSouple(const NoeudJSON &v)
{
    if (v.IsNumber()) {
        const double x = v.GetDouble();
        return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
    }
    if (!v.IsString())
        return std::nullopt;
    std::string s(v.GetString(), v.GetStringLength());
    for (char &c : s) {
        if (c == ',')
            c = '.';
    }
    // Spaces are every Unicode space (a no-break space after a number
    // included), as for the other readers; plain ASCII takes the fast path.
    if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        const QByteArray rogne = rognerEspacesEtTabs(QString::fromStdString(s)).toUtf8();
        return lireNombreC(std::string_view(rogne.constData(), size_t(rogne.size())));
    }
    size_t debut = 0, fin = s.size();
    while (debut < fin && (s[debut] == ' ' || s[debut] == '\t'))
        ++debut;
    while (fin > debut && (s[fin - 1] == ' ' || s[fin - 1] == '\t'))
        --fin;
    return lireNombreC(std::string_view(s).substr(debut, fin - debut));
}

std::optional<qint64> entierDepuisNombre(std::optional<double> x)
{
    if (!x || std::fabs(*x) >= 1e15)
        return std::nullopt;
    return static_cast<qint64>(std::round(*x));
}

// ---- LecteurJSON ----

const NoeudJSON *LecteurJSON::trouver(std::string_view cle) const
{
    if (!m_objet.IsObject())
        return nullptr;
    const rapidjson::SizeType n = m_objet.MemberCount();
    if (n == 0)
        return nullptr;
    const auto membres = m_objet.MemberBegin();
    const rapidjson::SizeType depart = m_curseur < n ? m_curseur : 0;
    rapidjson::SizeType i = depart;
    do {
        const NoeudJSON &nom = membres[i].name;
        if (nom.GetStringLength() == cle.size()
            && std::memcmp(nom.GetString(), cle.data(), cle.size()) == 0) {
            m_curseur = i + 1;
            const NoeudJSON &valeur = membres[i].value;
            return valeur.IsNull() ? nullptr : &valeur;
        }
        i = (i + 1 == n) ? 0 : i + 1;
    } while (i != depart);
    return nullptr;
}

QString LecteurJSON::decoderTexteSouple(std::string_view cle, const QString &defaut) const
{
    const NoeudJSON *v = trouver(cle);
    if (!v)
        return defaut;
    if (v->IsString())
        return texteDe(*v);
    if (v->IsNumber())
        return texteDepuisNombre(v->GetDouble());
    if (v->IsBool())
        return v->GetBool() ? QStringLiteral("true") : QStringLiteral("false");
    return defaut;
}

std::optional<QString> LecteurJSON::decoderTexteOptionnel(std::string_view cle) const
{
    QString t = decoderTexteSouple(cle);
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

bool LecteurJSON::decoderBooleenSouple(std::string_view cle, bool defaut) const
{
    const NoeudJSON *v = trouver(cle);
    return v ? lireBooleenSouple(*v).value_or(defaut) : defaut;
}

std::optional<bool> LecteurJSON::decoderBooleenStrict(std::string_view cle) const
{
    const NoeudJSON *v = trouver(cle);
    if (v && v->IsBool())
        return v->GetBool();
    return std::nullopt;
}

std::optional<double> LecteurJSON::decoderNombreSouple(std::string_view cle) const
{
    const NoeudJSON *v = trouver(cle);
    return v ? lireNombreSouple(*v) : std::nullopt;
}

std::optional<qint64> LecteurJSON::decoderEntierSouple(std::string_view cle) const
{
    return entierDepuisNombre(decoderNombreSouple(cle));
}

QStringList LecteurJSON::decoderListeTextes(std::string_view cle) const
{
    const NoeudJSON *v = trouver(cle);
    return v ? lireListeTextes(*v) : QStringList();
}

std::optional<QStringList> LecteurJSON::decoderListeTextesOptionnelle(std::string_view cle) const
{
    const NoeudJSON *v = trouver(cle);
    if (!v || !v->IsArray())
        return std::nullopt;
    QStringList liste;
    for (const auto &e : v->GetArray()) {
        if (std::optional<QString> t = lireTexteSouple(e))
            liste.append(std::move(*t));
    }
    return liste;
}

// ---- Dates ----

bool estJourISO(const QString &texte)
{
    if (texte.size() != 10)
        return false;
    for (qsizetype i = 0; i < 10; ++i) {
        const QChar c = texte.at(i);
        const bool tiret = (i == 4 || i == 7);
        if (tiret ? c != QLatin1Char('-') : !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    return true;
}

namespace {

enum class Fraction { Requise, Interdite };

int chiffres(const QString &t, qsizetype pos, int n, bool *ok)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (pos + i >= t.size()) {
            *ok = false;
            return 0;
        }
        const char16_t c = t.at(pos + i).unicode();
        if (c < u'0' || c > u'9') {
            *ok = false;
            return 0;
        }
        v = v * 10 + (c - u'0');
    }
    return v;
}

// Internet date-time: yyyy-MM-ddTHH:mm:ss[.f+](Z|±hh:mm|±hhmm).
std::optional<QDateTime> lireInstantISO(const QString &t, Fraction fraction)
{
    bool ok = true;
    if (t.size() < 20)
        return std::nullopt;
    const int annee = chiffres(t, 0, 4, &ok);
    const int mois = chiffres(t, 5, 2, &ok);
    const int jour = chiffres(t, 8, 2, &ok);
    const int heure = chiffres(t, 11, 2, &ok);
    const int minute = chiffres(t, 14, 2, &ok);
    const int seconde = chiffres(t, 17, 2, &ok);
    if (!ok || t.at(4) != u'-' || t.at(7) != u'-' || t.at(10) != u'T' || t.at(13) != u':'
        || t.at(16) != u':')
        return std::nullopt;
    qsizetype pos = 19;
    int ms = 0;
    if (pos < t.size() && t.at(pos) == u'.') {
        if (fraction == Fraction::Interdite)
            return std::nullopt;
        ++pos;
        int n = 0;
        double f = 0, echelle = 0.1;
        while (pos < t.size() && t.at(pos).isDigit() && t.at(pos).unicode() < 128) {
            f += (t.at(pos).unicode() - u'0') * echelle;
            echelle /= 10;
            ++pos;
            ++n;
        }
        if (n == 0)
            return std::nullopt;
        ms = int(std::floor(f * 1000 + 1e-6));
    } else if (fraction == Fraction::Requise) {
        return std::nullopt;
    }
    if (pos >= t.size())
        return std::nullopt;
    int decalage = 0;
    const QChar zone = t.at(pos);
    if (zone == u'Z' || zone == u'z') {
        ++pos;
    } else if (zone == u'+' || zone == u'-') {
        const int hh = chiffres(t, pos + 1, 2, &ok);
        qsizetype p = pos + 3;
        if (p < t.size() && t.at(p) == u':')
            ++p;
        const int mm = chiffres(t, p, 2, &ok);
        if (!ok || hh > 23 || mm > 59)
            return std::nullopt;
        decalage = (hh * 3600 + mm * 60) * (zone == u'-' ? -1 : 1);
        pos = p + 2;
    } else {
        return std::nullopt;
    }
    if (pos != t.size())
        return std::nullopt;
    const QDate d(annee, mois, jour);
    const QTime h(heure, minute, seconde, ms);
    if (!d.isValid() || !h.isValid())
        return std::nullopt;
    QDateTime resultat(d, h, Qt::UTC);
    return resultat.addSecs(-decalage);
}

const QTimeZone &fuseauDuJour()
{
    // Taken once: a change of time zone while the app runs does not reach it.
    static const QTimeZone fuseau = QTimeZone::systemTimeZone();
    return fuseau;
}

} // namespace

namespace formateurISO {
QString texte(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}
std::optional<QDateTime> date(const QString &texte)
{
    return lireInstantISO(texte, Fraction::Requise);
}
} // namespace formateurISO

namespace formateurISOSansFraction {
QString texte(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}
std::optional<QDateTime> date(const QString &texte)
{
    return lireInstantISO(texte, Fraction::Interdite);
}
} // namespace formateurISOSansFraction

namespace formateurJour {
QString texte(const QDateTime &date)
{
    return date.toTimeZone(fuseauDuJour()).date().toString(QStringLiteral("yyyy-MM-dd"));
}
std::optional<QDateTime> date(const QString &texte)
{
    if (!estJourISO(texte))
        return std::nullopt;
    const QDate d(texte.left(4).toInt(), texte.mid(5, 2).toInt(), texte.mid(8, 2).toInt());
    if (!d.isValid())
        return std::nullopt;
    // Where midnight does not exist (a DST jump), the day starts at its first instant.
    return d.startOfDay(fuseauDuJour());
}
} // namespace formateurJour

std::optional<QDateTime> dateDepuisTexte(const std::optional<QString> &texte)
{
    if (!texte)
        return std::nullopt;
    const QString t = rognerEspacesEtTabs(*texte);
    if (t.isEmpty())
        return std::nullopt;
    if (estJourISO(t))
        return formateurJour::date(t);
    if (auto d = formateurISO::date(t))
        return d;
    return formateurISOSansFraction::date(t);
}
