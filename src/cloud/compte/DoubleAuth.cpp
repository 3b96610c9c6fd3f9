#include "cloud/compte/DoubleAuth.h"

#include <QByteArray>

std::optional<EtatMFAAdmin> EtatMFAAdmin::depuisJSON(const JSONValeur &v)
{
    if (!v.entrees())
        return std::nullopt;
    const auto lire = [&v](const char *cle) -> std::optional<bool> {
        const auto x = v.valeur(QString::fromLatin1(cle));
        if (!x || x->genre() != JSONValeur::Genre::Booleen)
            return std::nullopt;
        return x->lireBooleen();
    };
    const auto admin = lire("admin");
    if (!admin)
        return std::nullopt;
    EtatMFAAdmin e;
    e.admin = *admin;
    e.obligatoire = lire("obligatoire").value_or(false);
    e.pouvoirs = lire("pouvoirs").value_or(*admin);
    return e;
}

namespace DoubleAuth {

std::optional<QString> nettoyerCode(const QString &saisie)
{
    QString code;
    for (const QChar c : saisie) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        code.append(c);
    }
    if (code.size() != 6)
        return std::nullopt;
    for (const QChar c : std::as_const(code))
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return code;
}

std::optional<FacteurMFA> facteurTOTPVerifie(const std::optional<QList<FacteurMFA>> &facteurs)
{
    if (!facteurs)
        return std::nullopt;
    for (const FacteurMFA &f : *facteurs)
        if (f.type == QLatin1String("totp") && f.statut == QLatin1String("verified"))
            return f;
    return std::nullopt;
}

std::optional<NiveauJeton> niveauJeton(const QString &jeton)
{
    const QStringList parties = jeton.split(QLatin1Char('.'));
    if (parties.size() < 2)
        return std::nullopt;
    const auto decode = QByteArray::fromBase64Encoding(parties[1].toLatin1(),
                                                       QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decode)
        return std::nullopt;
    const auto charge = JSONValeur::depuisDonnees(*decode);
    if (!charge || !charge->entrees())
        return std::nullopt;
    NiveauJeton n;
    if (const auto aal = charge->valeur(QStringLiteral("aal")))
        n.aal = aal->texteBrut();
    if (const auto amr = charge->valeur(QStringLiteral("amr")); amr && amr->elements()) {
        for (const JSONValeur &m : amr->elements().value_or(JSONValeur::Tableau())) {
            if (const auto t = m.texteBrut())
                n.amr.append(*t);
            else if (const auto methode = m.valeur(QStringLiteral("method")); methode && methode->texteBrut())
                n.amr.append(*methode->texteBrut());
        }
    }
    return n;
}

bool codeRequis(const std::optional<QString> &jeton, const std::optional<QList<FacteurMFA>> &facteurs)
{
    if (!facteurTOTPVerifie(facteurs))
        return false;
    const std::optional<NiveauJeton> n = jeton ? niveauJeton(*jeton) : std::nullopt;
    return !n || !n->aal || *n->aal != QLatin1String("aal2");
}

} // namespace DoubleAuth
