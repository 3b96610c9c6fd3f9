#include "model/cloud/SessionAuth.h"

#include <cmath>

namespace {

constexpr qint64 epoque2001 = 978307200; // 2001-01-01T00:00:00Z in Unix seconds

std::optional<QString> texteDe(const JSONValeur &o, const QString &cle)
{
    const auto v = o.valeur(cle);
    return v ? v->texteBrut() : std::nullopt;
}

/// A required text of a stored record.
bool lireTexteRequis(const JSONValeur &o, const QString &cle, QString &sortie)
{
    const auto t = texteDe(o, cle);
    if (!t)
        return false;
    sortie = *t;
    return true;
}

/// An optional text of a stored record: missing or null is absent; another kind fails.
bool lireTexteOptionnel(const JSONValeur &o, const QString &cle, std::optional<QString> &sortie)
{
    const auto v = o.valeur(cle);
    if (!v || v->estNull())
        return true;
    if (!v->texteBrut())
        return false;
    sortie = v->texteBrut();
    return true;
}

std::optional<QDateTime> lireDateStockee(const JSONValeur &o, const QString &cle)
{
    const auto v = o.valeur(cle);
    if (!v || v->genre() != JSONValeur::Genre::Nombre || !std::isfinite(v->nombreBrut()))
        return std::nullopt;
    return dateRef2001(v->nombreBrut());
}

} // namespace

double secondesRef2001(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - epoque2001 * 1000) / 1000.0;
}

QDateTime dateRef2001(double secondes)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(secondes * 1000.0)) + epoque2001 * 1000,
                                          Qt::UTC);
}

std::optional<double> nombreSoupleDe(const std::optional<JSONValeur> &v)
{
    if (!v)
        return std::nullopt;
    if (v->genre() == JSONValeur::Genre::Nombre)
        return std::isfinite(v->nombreBrut()) ? std::optional(v->nombreBrut()) : std::nullopt;
    if (const auto t = v->texteBrut()) {
        QString s = t->trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        return lireNombreC(s.toStdString());
    }
    return std::nullopt;
}

// ---- FacteurMFA ----

std::optional<FacteurMFA> FacteurMFA::depuisServeur(const JSONValeur &v)
{
    const auto id = texteDe(v, QStringLiteral("id"));
    if (!id || id->isEmpty())
        return std::nullopt;
    FacteurMFA f;
    f.id = *id;
    f.type = texteDe(v, QStringLiteral("factor_type")).value_or(QString());
    f.statut = texteDe(v, QStringLiteral("status")).value_or(QString());
    f.nom = texteDe(v, QStringLiteral("friendly_name"));
    return f;
}

JSONValeur FacteurMFA::versStocke() const
{
    JSONValeur o(JSONValeur::Objet{});
    o.definirValeur(JSONValeur(id), QStringLiteral("id"));
    o.definirValeur(JSONValeur(type), QStringLiteral("type"));
    o.definirValeur(JSONValeur(statut), QStringLiteral("statut"));
    if (nom)
        o.definirValeur(JSONValeur(*nom), QStringLiteral("nom"));
    return o;
}

std::optional<FacteurMFA> FacteurMFA::depuisStocke(const JSONValeur &v)
{
    FacteurMFA f;
    if (!lireTexteRequis(v, QStringLiteral("id"), f.id) || !lireTexteRequis(v, QStringLiteral("type"), f.type)
        || !lireTexteRequis(v, QStringLiteral("statut"), f.statut)
        || !lireTexteOptionnel(v, QStringLiteral("nom"), f.nom))
        return std::nullopt;
    return f;
}

// ---- UtilisateurAuth ----

std::optional<UtilisateurAuth> UtilisateurAuth::depuisServeur(const std::optional<JSONValeur> &v)
{
    if (!v)
        return std::nullopt;
    const auto id = texteDe(*v, QStringLiteral("id"));
    if (!id || id->isEmpty())
        return std::nullopt;
    UtilisateurAuth u;
    u.id = *id;
    u.email = texteDe(*v, QStringLiteral("email")).value_or(QString());
    u.metadonnees = v->valeur(QStringLiteral("user_metadata"));
    if (const auto app = v->valeur(QStringLiteral("app_metadata")))
        u.fournisseur = texteDe(*app, QStringLiteral("provider"));
    if (const auto confirme = texteDe(*v, QStringLiteral("email_confirmed_at")))
        u.emailConfirme = !confirme->isEmpty();
    else if (const auto confirme2 = texteDe(*v, QStringLiteral("confirmed_at")))
        u.emailConfirme = !confirme2->isEmpty();
    QList<FacteurMFA> facteurs;
    if (const auto liste = v->valeur(QStringLiteral("factors")); liste && liste->elements()) {
        const JSONValeur::Tableau elements = *liste->elements();
        for (const JSONValeur &e : elements)
            if (auto f = FacteurMFA::depuisServeur(e))
                facteurs.append(*f);
    }
    u.facteurs = facteurs;
    return u;
}

JSONValeur UtilisateurAuth::versStocke() const
{
    JSONValeur o(JSONValeur::Objet{});
    o.definirValeur(JSONValeur(id), QStringLiteral("id"));
    o.definirValeur(JSONValeur(email), QStringLiteral("email"));
    if (metadonnees)
        o.definirValeur(*metadonnees, QStringLiteral("metadonnees"));
    if (fournisseur)
        o.definirValeur(JSONValeur(*fournisseur), QStringLiteral("fournisseur"));
    o.definirValeur(JSONValeur(emailConfirme), QStringLiteral("emailConfirme"));
    if (facteurs) {
        JSONValeur::Tableau t;
        for (const FacteurMFA &f : *facteurs)
            t.append(f.versStocke());
        o.definirValeur(JSONValeur(t), QStringLiteral("facteurs"));
    }
    return o;
}

std::optional<UtilisateurAuth> UtilisateurAuth::depuisStocke(const JSONValeur &v)
{
    UtilisateurAuth u;
    if (!lireTexteRequis(v, QStringLiteral("id"), u.id) || !lireTexteRequis(v, QStringLiteral("email"), u.email)
        || !lireTexteOptionnel(v, QStringLiteral("fournisseur"), u.fournisseur))
        return std::nullopt;
    const auto confirme = v.valeur(QStringLiteral("emailConfirme"));
    if (!confirme || confirme->genre() != JSONValeur::Genre::Booleen)
        return std::nullopt;
    u.emailConfirme = *confirme->lireBooleen();
    if (auto m = v.valeur(QStringLiteral("metadonnees")); m && !m->estNull())
        u.metadonnees = m;
    if (auto f = v.valeur(QStringLiteral("facteurs")); f && !f->estNull()) {
        if (!f->elements())
            return std::nullopt;
        QList<FacteurMFA> facteurs;
        const JSONValeur::Tableau elements = *f->elements();
        for (const JSONValeur &e : elements) {
            auto lu = FacteurMFA::depuisStocke(e);
            if (!lu)
                return std::nullopt;
            facteurs.append(*lu);
        }
        u.facteurs = facteurs;
    }
    return u;
}

// ---- SessionAuth ----

std::optional<SessionAuth> SessionAuth::depuisReponseJeton(const JSONValeur &reponse,
                                                           const std::optional<UtilisateurAuth> &secours,
                                                           const QDateTime &maintenant)
{
    const auto acces = texteDe(reponse, QStringLiteral("access_token"));
    const auto rafraichir = texteDe(reponse, QStringLiteral("refresh_token"));
    if (!acces || acces->isEmpty() || !rafraichir || rafraichir->isEmpty())
        return std::nullopt;
    SessionAuth s;
    s.accessToken = *acces;
    s.refreshToken = *rafraichir;
    const auto a = nombreSoupleDe(reponse.valeur(QStringLiteral("expires_at")));
    if (a && *a > 0) {
        s.expireLe = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*a * 1000.0)), Qt::UTC);
    } else {
        const double dans = nombreSoupleDe(reponse.valeur(QStringLiteral("expires_in"))).value_or(3600.0);
        s.expireLe = maintenant.addMSecs(qint64(std::llround(dans * 1000.0)));
    }
    auto u = UtilisateurAuth::depuisServeur(reponse.valeur(QStringLiteral("user")));
    if (!u)
        u = secours;
    if (!u)
        return std::nullopt;
    s.utilisateur = *u;
    return s;
}

JSONValeur SessionAuth::versStocke() const
{
    JSONValeur o(JSONValeur::Objet{});
    o.definirValeur(JSONValeur(accessToken), QStringLiteral("accessToken"));
    o.definirValeur(JSONValeur(refreshToken), QStringLiteral("refreshToken"));
    o.definirValeur(JSONValeur(secondesRef2001(expireLe)), QStringLiteral("expireLe"));
    o.definirValeur(utilisateur.versStocke(), QStringLiteral("utilisateur"));
    return o;
}

std::optional<SessionAuth> SessionAuth::depuisStocke(const JSONValeur &v)
{
    SessionAuth s;
    if (!lireTexteRequis(v, QStringLiteral("accessToken"), s.accessToken)
        || !lireTexteRequis(v, QStringLiteral("refreshToken"), s.refreshToken))
        return std::nullopt;
    const auto expire = lireDateStockee(v, QStringLiteral("expireLe"));
    const auto u = v.valeur(QStringLiteral("utilisateur"));
    if (!expire || !u)
        return std::nullopt;
    const auto utilisateur = UtilisateurAuth::depuisStocke(*u);
    if (!utilisateur)
        return std::nullopt;
    s.expireLe = *expire;
    s.utilisateur = *utilisateur;
    return s;
}

std::optional<SessionAuth> SessionAuth::depuisDonneesStockees(const QByteArray &d)
{
    const auto v = JSONValeur::depuisDonnees(d);
    return v ? depuisStocke(*v) : std::nullopt;
}

// ---- PKCEEnAttente ----

JSONValeur PKCEEnAttente::versStocke() const
{
    JSONValeur o(JSONValeur::Objet{});
    o.definirValeur(JSONValeur(verificateur), QStringLiteral("verificateur"));
    o.definirValeur(JSONValeur(type), QStringLiteral("type"));
    o.definirValeur(JSONValeur(email), QStringLiteral("email"));
    if (creeLe)
        o.definirValeur(JSONValeur(secondesRef2001(*creeLe)), QStringLiteral("creeLe"));
    return o;
}

std::optional<PKCEEnAttente> PKCEEnAttente::depuisStocke(const JSONValeur &v)
{
    PKCEEnAttente p;
    if (!lireTexteRequis(v, QStringLiteral("verificateur"), p.verificateur)
        || !lireTexteRequis(v, QStringLiteral("type"), p.type) || !lireTexteRequis(v, QStringLiteral("email"), p.email))
        return std::nullopt;
    if (const auto c = v.valeur(QStringLiteral("creeLe")); c && !c->estNull()) {
        p.creeLe = lireDateStockee(v, QStringLiteral("creeLe"));
        if (!p.creeLe)
            return std::nullopt;
    }
    return p;
}
