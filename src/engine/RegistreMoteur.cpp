#include "engine/RegistreMoteur.h"

#include "engine/DecodageReponse.h"
#include "engine/TexteJSON.h"

namespace {

// The segments as the script reads them: speaker, text and start.
QString texteSegments(const QList<Segment> &segments)
{
    JSONValeur::Tableau liste;
    liste.reserve(segments.size());
    for (const Segment &s : segments)
        liste.append(JSONValeur::objet({{QStringLiteral("locuteur"), s.locuteur},
                                        {QStringLiteral("texte"), s.texte},
                                        {QStringLiteral("debutMs"), s.debutMs}}));
    return JSONValeur(liste).texteJSON();
}

QString texteRegistre(const std::optional<RegistreContact> &r)
{
    if (!r)
        return QStringLiteral("null");
    try {
        return texteJSON(*r);
    } catch (const ErreurEncodageJSON &) {
        return QStringLiteral("null");
    }
}

std::optional<RegistreContact> registreDe(const JSONValeur &reponse)
{
    if (reponse.estNull())
        return std::nullopt;
    return decoderReponse<RegistreContact>(reponse);
}

std::optional<double> nombreSouple(const std::optional<JSONValeur> &v)
{
    if (!v)
        return std::nullopt;
    if (v->genre() == JSONValeur::Genre::Nombre)
        return v->nombreDecimal();
    if (const std::optional<QString> t = v->texteBrut()) {
        bool ok = false;
        const double x = QString(*t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        if (ok)
            return x;
    }
    return std::nullopt;
}

} // namespace

std::optional<RegistreDetecte> RegistreMoteur::detecterRegistre(const QList<Segment> &segments,
                                                                const QString &langue)
{
    try {
        return decoderReponse<RegistreDetecte>(
            m_moteur.appelerJSON(QStringLiteral("detecterRegistre"), {texteSegments(segments), langue}));
    } catch (const ErreurMoteur &) {
    }
    return std::nullopt;
}

std::optional<RegistreContact> RegistreMoteur::fusionnerRegistre(const std::optional<RegistreContact> &actuel,
                                                                 const RegistreDetecte &detection,
                                                                 const QString &date,
                                                                 const std::optional<QString> &appelId)
{
    try {
        const QString texteDetection = texteJSON(detection);
        const JSONValeur infos = JSONValeur::objet(
            {{QStringLiteral("date"), date},
             {QStringLiteral("appelId"), appelId ? JSONValeur(*appelId) : JSONValeur()}});
        return registreDe(m_moteur.appelerJSON(QStringLiteral("fusionnerRegistre"),
                                               {texteRegistre(actuel), texteDetection, infos.texteJSON()}));
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return std::nullopt;
}

std::optional<RegistreContact> RegistreMoteur::choisirRegistre(const std::optional<RegistreContact> &actuel,
                                                               const QString &choix)
{
    try {
        return registreDe(m_moteur.appelerJSON(QStringLiteral("choisirRegistre"), {texteRegistre(actuel), choix}));
    } catch (const ErreurMoteur &) {
    }
    return std::nullopt;
}

RegistreEffectif RegistreMoteur::registreEffectif(const std::optional<RegistreContact> &memoire,
                                                  const std::optional<RegistreDetecte> &detection,
                                                  const std::optional<QString> &force, const QString &langue)
{
    JSONValeur argument = JSONValeur::objet({{QStringLiteral("langue"), langue}});
    try {
        if (memoire)
            argument.definirValeur(JSONValeur::depuisTexte(texteJSON(*memoire)), QStringLiteral("memoire"));
    } catch (const ErreurEncodageJSON &) {
    }
    try {
        if (detection)
            argument.definirValeur(JSONValeur::depuisTexte(texteJSON(*detection)), QStringLiteral("detection"));
    } catch (const ErreurEncodageJSON &) {
    }
    if (force)
        argument.definirValeur(JSONValeur(*force), QStringLiteral("force"));

    JSONValeur premiere;
    JSONValeur seconde;
    try {
        premiere = m_moteur.appelerJSON(QStringLiteral("registreEffectif"), {argument.texteJSON()});
        const std::optional<JSONValeur> source = premiere.valeur(QStringLiteral("source"));
        if (premiere.genre() != JSONValeur::Genre::Objet || !source || !source->texteBrut())
            return RegistreEffectif::parDefaut();
        seconde = m_moteur.appelerJSON(QStringLiteral("libelleRegistre"), {premiere.texteJSON()});
    } catch (const ErreurMoteur &) {
        return RegistreEffectif::parDefaut();
    }
    RegistreEffectif r;
    if (const std::optional<JSONValeur> v = premiere.valeur(QStringLiteral("valeur")))
        r.valeur = v->texteBrut();
    r.source = *premiere.valeur(QStringLiteral("source"))->texteBrut();
    r.confiance = nombreSouple(premiere.valeur(QStringLiteral("confiance"))).value_or(0);
    r.libelle.clear();
    r.detail.clear();
    r.choix = QStringLiteral("auto");
    if (seconde.genre() == JSONValeur::Genre::Objet) {
        auto texte = [&](const QString &cle) {
            const std::optional<JSONValeur> v = seconde.valeur(cle);
            return v ? v->texteBrut() : std::nullopt;
        };
        r.libelle = texte(QStringLiteral("libelle")).value_or(QString());
        r.detail = texte(QStringLiteral("detail")).value_or(QString());
        r.choix = texte(QStringLiteral("choix")).value_or(QStringLiteral("auto"));
    }
    return r;
}
