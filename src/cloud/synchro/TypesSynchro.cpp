#include "cloud/synchro/TypesSynchro.h"

#include "ground/EcrivainJSON.h"

#include <QTimeZone>

#include <cmath>

namespace {

// Dates of the file are seconds since this instant, with their fractions.
const QDateTime &origine()
{
    static const QDateTime d(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return d;
}

void ecrireVersions(EcrivainJSON &e, const EtatDisqueSynchro::Versions &v)
{
    e.debutObjet();
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        e.cle(it.key());
        e.debutObjet();
        for (auto jt = it->cbegin(); jt != it->cend(); ++jt) {
            e.cle(jt.key());
            e.texte(jt.value());
        }
        e.finObjet();
    }
    e.finObjet();
}

void ecrireEmpreinte(EcrivainJSON &e, const char *nom, const std::optional<EmpreinteSynchro> &p)
{
    if (!p)
        return;
    e.cle(std::string_view(nom));
    e.debutObjet();
    e.champ("empreinte", p->empreinte);
    e.champ("majLe", p->majLe);
    e.champ("creeLe", p->creeLe);
    e.finObjet();
}

// An optional text: absent or null gives none; another type fails the file.
bool lireTexte(const JSONValeur &o, const char *cle, std::optional<QString> &sortie)
{
    const std::optional<JSONValeur> v = o.valeur(QString::fromLatin1(cle));
    if (!v || v->estNull())
        return true;
    if (v->genre() != JSONValeur::Genre::Chaine)
        return false;
    sortie = v->texteBrut();
    return true;
}

bool lireBooleen(const JSONValeur &o, const char *cle)
{
    const std::optional<JSONValeur> v = o.valeur(QString::fromLatin1(cle));
    return v && v->genre() == JSONValeur::Genre::Booleen && v->lireBooleen().value_or(false);
}

// The whole map or nothing.
EtatDisqueSynchro::Versions lireVersions(const JSONValeur &o, const char *cle)
{
    EtatDisqueSynchro::Versions r;
    const std::optional<JSONValeur> v = o.valeur(QString::fromLatin1(cle));
    if (!v || !v->entrees())
        return {};
    for (auto it = v->entrees()->cbegin(); it != v->entrees()->cend(); ++it) {
        if (!it->entrees())
            return {};
        QHash<QString, QString> &table = r[it.key()];
        for (auto jt = it->entrees()->cbegin(); jt != it->entrees()->cend(); ++jt) {
            if (jt->genre() != JSONValeur::Genre::Chaine)
                return {};
            table.insert(jt.key(), jt->texte());
        }
    }
    return r;
}

std::optional<EmpreinteSynchro> lireEmpreinte(const JSONValeur &o, const char *cle)
{
    const std::optional<JSONValeur> v = o.valeur(QString::fromLatin1(cle));
    if (!v || !v->entrees())
        return std::nullopt;
    EmpreinteSynchro p;
    for (auto [nom, champ] : {std::pair{"empreinte", &p.empreinte}, std::pair{"majLe", &p.majLe},
                              std::pair{"creeLe", &p.creeLe}}) {
        const std::optional<JSONValeur> t = v->valeur(QString::fromLatin1(nom));
        if (!t || t->genre() != JSONValeur::Genre::Chaine)
            return std::nullopt;
        *champ = t->texte();
    }
    return p;
}

} // namespace

EtatDisqueSynchro EtatDisqueSynchro::lie(const QString &compteId, const std::optional<QString> &organisationId,
                                         const std::optional<QString> &roleOrg)
{
    EtatDisqueSynchro d;
    d.compteId = compteId;
    d.organisationId = organisationId;
    d.roleOrg = roleOrg;
    d.equipe = roleEquipe(roleOrg);
    return d;
}

bool EtatDisqueSynchro::roleEquipe(const std::optional<QString> &role)
{
    return role && (*role == QLatin1String("proprietaire") || *role == QLatin1String("manager"));
}

qsizetype EtatDisqueSynchro::nombreConnus() const
{
    qsizetype n = 0;
    for (const auto &t : connus)
        n += t.size();
    return n;
}

QByteArray EtatDisqueSynchro::encoder() const
{
    EcrivainJSON e;
    e.debutObjet();
    e.champ("compteId", compteId);
    e.champ("organisationId", organisationId);
    e.champ("roleOrg", roleOrg);
    e.champ("equipe", equipe);
    e.champ("depuis", depuis);
    e.cle(std::string_view("connus"));
    ecrireVersions(e, connus);
    e.cle(std::string_view("suppressions"));
    ecrireVersions(e, suppressions);
    ecrireEmpreinte(e, "entrepriseSynchro", entrepriseSynchro);
    ecrireEmpreinte(e, "entrepriseLocale", entrepriseLocale);
    e.cle(std::string_view("extras"));
    e.debutObjet();
    for (auto it = extras.cbegin(); it != extras.cend(); ++it) {
        e.cle(it.key());
        JSONValeur(it.value()).versJSON(e);
    }
    e.finObjet();
    e.cle(std::string_view("autres"));
    e.debutTableau();
    for (const QString &a : autres)
        e.texte(a);
    e.finTableau();
    e.cle(std::string_view("pointsAppels"));
    e.debutObjet();
    for (auto it = pointsAppels.cbegin(); it != pointsAppels.cend(); ++it) {
        e.cle(it.key());
        e.nombre(double(origine().msecsTo(it.value())) / 1000.0);
    }
    e.finObjet();
    e.champ("frameworksCharges", frameworksCharges);
    e.champ("offresChargees", offresChargees);
    e.finObjet();
    const std::string &s = e.resultat();
    return QByteArray(s.data(), qsizetype(s.size()));
}

std::optional<EtatDisqueSynchro> EtatDisqueSynchro::decoder(const QByteArray &octets)
{
    const std::optional<JSONValeur> doc = JSONValeur::depuisDonnees(octets);
    if (!doc || !doc->entrees())
        return std::nullopt;
    const JSONValeur &o = *doc;
    EtatDisqueSynchro d;
    if (!lireTexte(o, "compteId", d.compteId) || !lireTexte(o, "organisationId", d.organisationId)
        || !lireTexte(o, "roleOrg", d.roleOrg) || !lireTexte(o, "depuis", d.depuis))
        return std::nullopt;
    d.equipe = lireBooleen(o, "equipe");
    d.frameworksCharges = lireBooleen(o, "frameworksCharges");
    d.offresChargees = lireBooleen(o, "offresChargees");
    d.connus = lireVersions(o, "connus");
    d.suppressions = lireVersions(o, "suppressions");
    d.entrepriseSynchro = lireEmpreinte(o, "entrepriseSynchro");
    d.entrepriseLocale = lireEmpreinte(o, "entrepriseLocale");
    if (const auto v = o.valeur(QStringLiteral("extras")); v && v->entrees()) {
        bool ok = true;
        for (auto it = v->entrees()->cbegin(); it != v->entrees()->cend() && ok; ++it)
            if (it->entrees())
                d.extras.insert(it.key(), *it->entrees());
            else
                ok = false;
        if (!ok)
            d.extras.clear();
    }
    if (const auto v = o.valeur(QStringLiteral("autres")); v && v->elements()) {
        for (const JSONValeur &t : v->elements().value_or(JSONValeur::Tableau())) {
            if (t.genre() != JSONValeur::Genre::Chaine) {
                d.autres.clear();
                break;
            }
            d.autres.insert(t.texte());
        }
    }
    if (const auto v = o.valeur(QStringLiteral("pointsAppels")); v && v->entrees()) {
        for (auto it = v->entrees()->cbegin(); it != v->entrees()->cend(); ++it) {
            if (it->genre() != JSONValeur::Genre::Nombre) {
                d.pointsAppels.clear();
                break;
            }
            d.pointsAppels.insert(it.key(), origine().addMSecs(qint64(std::llround(it->nombreBrut() * 1000.0))));
        }
    }
    return d;
}

JSONValeur LotEnvoi::changementsJSON() const
{
    JSONValeur::Objet o;
    for (auto it = objets.cbegin(); it != objets.cend(); ++it)
        o.insert(it.key(), JSONValeur(it.value()));
    return JSONValeur(o);
}
