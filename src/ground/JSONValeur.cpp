#include "ground/JSONValeur.h"

#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"

#include <QHashFunctions>

#include <cmath>

JSONValeur JSONValeur::objet(std::initializer_list<std::pair<QString, JSONValeur>> paires)
{
    Objet o;
    for (const auto &[cle, valeur] : paires)
        o.insert(cle, valeur);
    return JSONValeur(o);
}

JSONValeur JSONValeur::tableau(std::initializer_list<JSONValeur> elements)
{
    return JSONValeur(Tableau(elements));
}

JSONValeur JSONValeur::tableauDeTextes(const QStringList &textes)
{
    Tableau t;
    t.reserve(textes.size());
    for (const QString &s : textes)
        t.append(JSONValeur(s));
    return JSONValeur(t);
}

std::optional<JSONValeur> JSONValeur::valeur(const QString &cle) const
{
    if (m_genre != Genre::Objet)
        return std::nullopt;
    const auto it = m_objet.constFind(cle);
    if (it == m_objet.constEnd())
        return std::nullopt;
    return *it;
}

void JSONValeur::definirValeur(const std::optional<JSONValeur> &nouvelle, const QString &cle)
{
    if (m_genre != Genre::Objet) {
        *this = JSONValeur(Objet());
    }
    if (nouvelle)
        m_objet.insert(cle, *nouvelle);
    else
        m_objet.remove(cle);
}

std::optional<JSONValeur> JSONValeur::element(qsizetype index) const
{
    if (m_genre != Genre::Tableau || index < 0 || index >= m_tableau.size())
        return std::nullopt;
    return m_tableau.at(index);
}

std::optional<JSONValeur::Tableau> JSONValeur::elements() const
{
    if (m_genre != Genre::Tableau)
        return std::nullopt;
    return m_tableau;
}

std::optional<QString> JSONValeur::texteBrut() const
{
    if (m_genre != Genre::Chaine)
        return std::nullopt;
    return m_chaine;
}

QString JSONValeur::texte() const
{
    switch (m_genre) {
    case Genre::Chaine:
        return m_chaine;
    case Genre::Nombre: {
        // Whole numbers print as integers at any magnitude a qint64 holds.
        const double r = std::round(m_nombre);
        if (r == m_nombre && std::fabs(r) < 9.2e18)
            return QString::number(static_cast<qint64>(r));
        return texteDepuisNombre(m_nombre);
    }
    case Genre::Booleen:
        return m_booleen ? QStringLiteral("oui") : QStringLiteral("non");
    default:
        return QString();
    }
}

QStringList JSONValeur::textes() const
{
    QStringList liste;
    if (m_genre != Genre::Tableau)
        return liste;
    for (const JSONValeur &e : m_tableau) {
        QString t = e.texte();
        if (!t.isEmpty())
            liste.append(std::move(t));
    }
    return liste;
}

namespace {
bool estEspaceOuTab(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}
} // namespace

std::optional<double> JSONValeur::nombreDecimal() const
{
    if (m_genre == Genre::Nombre)
        return std::isfinite(m_nombre) ? std::optional<double>(m_nombre) : std::nullopt;
    if (m_genre != Genre::Chaine)
        return std::nullopt;
    QString t = m_chaine;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype debut = 0, fin = t.size();
    while (debut < fin && estEspaceOuTab(t.at(debut)))
        ++debut;
    while (fin > debut && estEspaceOuTab(t.at(fin - 1)))
        --fin;
    const QByteArray octets = t.mid(debut, fin - debut).toUtf8();
    return lireNombreC(std::string_view(octets.constData(), size_t(octets.size())));
}

std::optional<qint64> JSONValeur::nombre() const
{
    const std::optional<double> x = nombreDecimal();
    if (!x || std::fabs(*x) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::round(*x));
}

std::optional<bool> JSONValeur::lireBooleen() const
{
    switch (m_genre) {
    case Genre::Booleen:
        return m_booleen;
    case Genre::Nombre:
        return m_nombre != 0.0;
    case Genre::Chaine:
        if (m_chaine == QLatin1String("true"))
            return true;
        if (m_chaine == QLatin1String("false"))
            return false;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void JSONValeur::versJSON(EcrivainJSON &e) const
{
    switch (m_genre) {
    case Genre::Objet:
        e.debutObjet();
        for (auto it = m_objet.constBegin(); it != m_objet.constEnd(); ++it) {
            e.cle(it.key());
            it.value().versJSON(e);
        }
        e.finObjet();
        break;
    case Genre::Tableau:
        e.debutTableau();
        for (const JSONValeur &v : m_tableau)
            v.versJSON(e);
        e.finTableau();
        break;
    case Genre::Chaine:
        e.texte(m_chaine);
        break;
    case Genre::Nombre:
        e.nombre(m_nombre);
        break;
    case Genre::Booleen:
        e.booleen(m_booleen);
        break;
    case Genre::Null:
        e.null();
        break;
    }
}

QByteArray JSONValeur::donneesJSON() const
{
    EcrivainJSON e;
    versJSON(e);
    if (!e.ok())
        return QByteArrayLiteral("null");
    const std::string &s = e.resultat();
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString JSONValeur::texteJSON() const
{
    return QString::fromUtf8(donneesJSON());
}

std::optional<JSONValeur> JSONValeur::depuisJSON(const NoeudJSON &v)
{
    if (v.IsNull())
        return JSONValeur();
    if (v.IsBool())
        return JSONValeur(v.GetBool());
    if (v.IsNumber())
        return JSONValeur(v.GetDouble());
    if (v.IsString())
        return JSONValeur(texteDe(v));
    if (v.IsArray()) {
        Tableau t;
        t.reserve(v.Size());
        for (const auto &e : v.GetArray())
            t.append(*depuisJSON(e));
        return JSONValeur(t);
    }
    Objet o;
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        o.insert(texteDe(it->name), *depuisJSON(it->value));
    return JSONValeur(o);
}

std::optional<JSONValeur> JSONValeur::depuisDonnees(QByteArrayView donnees)
{
    if (donnees.isEmpty())
        return std::nullopt;
    std::optional<rapidjson::Document> doc = analyserJSON(donnees);
    if (!doc)
        return std::nullopt;
    return depuisJSON(*doc);
}

std::optional<JSONValeur> JSONValeur::depuisTexte(const std::optional<QString> &texte)
{
    if (!texte || texte->isEmpty())
        return std::nullopt;
    return depuisDonnees(texte->toUtf8());
}

bool JSONValeur::operator==(const JSONValeur &autre) const
{
    if (m_genre != autre.m_genre)
        return false;
    switch (m_genre) {
    case Genre::Objet:
        return m_objet == autre.m_objet;
    case Genre::Tableau:
        return m_tableau == autre.m_tableau;
    case Genre::Chaine:
        return m_chaine == autre.m_chaine;
    case Genre::Nombre:
        return m_nombre == autre.m_nombre;
    case Genre::Booleen:
        return m_booleen == autre.m_booleen;
    case Genre::Null:
        return true;
    }
    return false;
}

size_t qHash(const JSONValeur &v, size_t seed)
{
    size_t h = qHash(int(v.genre()), seed);
    switch (v.genre()) {
    case JSONValeur::Genre::Objet: {
        // Entries combine without regard to order, as equality ignores it.
        size_t somme = 0;
        for (auto it = v.entrees()->constBegin(); it != v.entrees()->constEnd(); ++it)
            somme += qHashMulti(0, it.key(), it.value());
        return qHashMulti(seed, h, somme);
    }
    case JSONValeur::Genre::Tableau: {
        // Held by name: a loop straight over `*v.elements()` would read a
        // copy already destroyed.
        const std::optional<JSONValeur::Tableau> elements = v.elements();
        for (const JSONValeur &e : *elements)
            h = qHashMulti(seed, h, e);
        return h;
    }
    case JSONValeur::Genre::Chaine:
        return qHashMulti(seed, h, *v.texteBrut());
    case JSONValeur::Genre::Nombre: {
        const double x = v.nombreBrut() + 0.0; // -0 hashes as 0
        return qHashMulti(seed, h, x);
    }
    case JSONValeur::Genre::Booleen:
        return qHashMulti(seed, h, *v.lireBooleen());
    case JSONValeur::Genre::Null:
        return h;
    }
    return h;
}
