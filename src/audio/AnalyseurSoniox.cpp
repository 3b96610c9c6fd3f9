#include "audio/AnalyseurSoniox.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

using Jeton = AnalyseurSoniox::Jeton;

namespace {

qint64 msArrondies(const QJsonValue &v)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return 0;
    return qint64(std::round(v.toDouble()));
}

std::optional<qint64> locuteurGroupe(const QList<Jeton> &g)
{
    for (const auto &j : g)
        if (j.locuteur)
            return j.locuteur;
    return std::nullopt;
}

} // namespace

QString texteJetons(const QList<Jeton> &jetons)
{
    QString t;
    for (const auto &j : jetons)
        t += j.texte;
    return t.trimmed();
}

std::optional<qint64> lireLocuteur(const QJsonValue &v)
{
    if (v.isDouble())
        return qint64(v.toDouble());
    if (v.isString()) {
        static const QRegularExpression entier(QStringLiteral("^[+-]?\\d+$"));
        const QString t = v.toString().trimmed();
        if (entier.match(t).hasMatch())
            return t.toLongLong();
    }
    return std::nullopt;
}

QList<QList<Jeton>> groupesParLocuteur(const QList<Jeton> &jetons)
{
    QList<QList<Jeton>> groupes;
    std::optional<qint64> locuteur;
    for (const auto &j : jetons) {
        if (groupes.isEmpty()) {
            groupes.append({j});
            locuteur = j.locuteur;
            continue;
        }
        if (!j.locuteur || !locuteur || *j.locuteur == *locuteur) {
            groupes.last().append(j);
            if (!locuteur)
                locuteur = j.locuteur;
            continue;
        }
        groupes.append({j});
        locuteur = j.locuteur;
    }
    return groupes;
}

namespace {
// The transcription's messages share one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Transcription)
};
} // namespace

QString messageErreurSoniox(qint64 code, SourceCle source)
{
    const bool cle = source == SourceCle::Cle;
    switch (code) {
    case 400: return Textes::tr("La transcription refuse ses réglages. Réessayez dans un instant, puis prévenez-nous si cela continue.");
    case 401:
        return cle ? Textes::tr("La transcription refuse votre clé. Vérifiez-la dans Réglages, ainsi que la région de votre projet (Europe ou monde).")
                   : Textes::tr("La transcription ne démarre pas. Réessayez dans un instant.");
    case 402:
        return cle ? Textes::tr("Le crédit de votre clé de transcription est épuisé. Rechargez-le, puis réessayez.")
                   : Textes::tr("La transcription n'est pas disponible pour le moment. Réessayez plus tard.");
    case 403: return Textes::tr("La transcription ne démarre pas. Réessayez dans un instant.");
    case 429: return Textes::tr("Trop de transcriptions en même temps. Terminez un autre appel, puis réessayez.");
    default: return Textes::tr("La transcription ne répond pas pour le moment. Réessayez dans un instant.");
    }
}

bool estErreurDefinitive(qint64 code, const QString &type)
{
    if (type == QLatin1String("temp_api_key_session_expired"))
        return false;
    return code == 400 || code == 401 || code == 402 || code == 403;
}

AnalyseurSoniox::Resultat AnalyseurSoniox::analyser(const QByteArray &texte, qint64 decalageMs)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(texte, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonObject o = doc.object();
    if (o.value(QLatin1String("error_code")).isDouble()) {
        Resultat r;
        r.erreur = Erreur{qint64(o.value(QLatin1String("error_code")).toDouble()),
                          o.value(QLatin1String("error_type")).toString(),
                          o.value(QLatin1String("error_message")).toString()};
        return r;
    }
    const QJsonValue jetonsV = o.value(QLatin1String("tokens"));
    if (!jetonsV.isArray())
        return {};
    const QJsonArray jetons = jetonsV.toArray();
    for (const auto &j : jetons)
        if (!j.isObject())
            return {};
    Resultat r;
    r.estResultat = true;
    const QJsonValue f = o.value(QLatin1String("finished"));
    r.fini = f.isBool() && f.toBool();

    QList<Jeton> provisoires;
    bool marqueur = false;
    for (const auto &v : jetons) {
        const QJsonObject j = v.toObject();
        const QString t = j.value(QLatin1String("text")).toString();
        const bool final = j.value(QLatin1String("is_final")).toBool(false);
        if (t == QLatin1String("<end>") || t == QLatin1String("<fin>")) {
            if (final)
                marqueur = true;
            continue;
        }
        if (t.isEmpty())
            continue;
        Jeton jeton{t, msArrondies(j.value(QLatin1String("start_ms"))), msArrondies(j.value(QLatin1String("end_ms"))),
                    lireLocuteur(j.value(QLatin1String("speaker")))};
        if (final) {
            if (role == RoleFluxSoniox::Mixte && !locuteurVous && jeton.locuteur)
                locuteurVous = jeton.locuteur;
            enAttente.append(jeton);
        } else {
            provisoires.append(jeton);
        }
    }
    bool termine = marqueur || r.fini;
    if (!enAttente.isEmpty()) {
        const QString dernier = enAttente.last().texte.trimmed();
        if (provisoires.isEmpty() && !dernier.isEmpty()
            && (dernier.endsWith(QLatin1Char('.')) || dernier.endsWith(QLatin1Char('?'))
                || dernier.endsWith(QLatin1Char('!')) || dernier.endsWith(QChar(0x2026))))
            termine = true;
        if (enAttente.last().finMs - enAttente.first().debutMs >= 8000)
            termine = true;
    }
    if (termine && !enAttente.isEmpty()) {
        r.segments = segmentsFinals(enAttente, decalageMs);
        enAttente.clear();
    }
    if (auto p = segmentProvisoire(enAttente + provisoires, decalageMs))
        r.segments.append(*p);
    return r;
}

QList<SegmentLive> AnalyseurSoniox::segmentsFinals(const QList<Jeton> &jetons, qint64 decalageMs)
{
    if (jetons.isEmpty() || texteJetons(jetons).isEmpty())
        return {};
    switch (role) {
    case RoleFluxSoniox::Vous:
        return {SegmentLive{QStringLiteral("vous"), texteJetons(jetons), true, decalageMs + jetons.first().debutMs,
                            decalageMs + jetons.last().finMs, std::nullopt}};
    case RoleFluxSoniox::Prospect:
        return segmentsProspect(jetons, decalageMs);
    case RoleFluxSoniox::Mixte:
        break;
    }
    QList<SegmentLive> sortie;
    for (const auto &g : groupesParLocuteur(jetons)) {
        const QString t = texteJetons(g);
        if (t.isEmpty())
            continue;
        const auto loc = locuteurGroupe(g);
        const bool vous = !loc || !locuteurVous || *loc == *locuteurVous;
        sortie.append(SegmentLive{vous ? QStringLiteral("vous") : QStringLiteral("prospect"), t, true,
                                  decalageMs + g.first().debutMs, decalageMs + g.last().finMs, std::nullopt});
    }
    return sortie;
}

QList<SegmentLive> AnalyseurSoniox::segmentsProspect(const QList<Jeton> &jetons, qint64 decalageMs)
{
    const auto groupes = groupesParLocuteur(jetons);
    bool unLocuteur = false;
    for (const auto &g : groupes)
        unLocuteur = unLocuteur || locuteurGroupe(g).has_value();
    if (!unLocuteur)
        return {SegmentLive{QStringLiteral("prospect"), texteJetons(jetons), true, decalageMs + jetons.first().debutMs,
                            decalageMs + jetons.last().finMs, std::nullopt}};
    struct Sortie { qint64 voix; QList<Jeton> jetons; };
    QList<Sortie> sorties;
    for (const auto &g : groupes) {
        const auto loc = locuteurGroupe(g);
        const int mots = texteJetons(g).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
        qint64 v;
        if (loc && voix.numeros.contains(*loc)) {
            v = voix.numeros.value(*loc);
        } else if (loc && mots >= 3) {
            v = voix.numeros.size() + 1;
            voix.numeros.insert(*loc, v);
        } else if (!sorties.isEmpty()) {
            v = sorties.last().voix;
        } else {
            std::optional<qint64> inscrit;
            for (const auto &h : groupes) {
                const auto l = locuteurGroupe(h);
                if (l && voix.numeros.contains(*l)) {
                    inscrit = voix.numeros.value(*l);
                    break;
                }
            }
            v = inscrit.value_or(1);
        }
        if (!sorties.isEmpty() && sorties.last().voix == v)
            sorties.last().jetons.append(g);
        else
            sorties.append(Sortie{v, g});
    }
    QList<SegmentLive> sortie;
    for (const auto &s : sorties) {
        const QString t = texteJetons(s.jetons);
        if (!t.isEmpty())
            sortie.append(SegmentLive{QStringLiteral("prospect"), t, true, decalageMs + s.jetons.first().debutMs,
                                      decalageMs + s.jetons.last().finMs, s.voix});
    }
    return sortie;
}

std::optional<SegmentLive> AnalyseurSoniox::segmentProvisoire(const QList<Jeton> &jetons, qint64 decalageMs) const
{
    const QString t = texteJetons(jetons);
    if (jetons.isEmpty() || t.isEmpty())
        return std::nullopt;
    std::optional<qint64> loc;
    for (const auto &j : jetons)
        if (j.locuteur)
            loc = j.locuteur;
    SegmentLive s{QStringLiteral("vous"), t, false, decalageMs + jetons.first().debutMs, decalageMs + jetons.last().finMs,
                  std::nullopt};
    switch (role) {
    case RoleFluxSoniox::Vous:
        break;
    case RoleFluxSoniox::Mixte:
        if (loc && locuteurVous && *loc != *locuteurVous)
            s.locuteur = QStringLiteral("prospect");
        break;
    case RoleFluxSoniox::Prospect:
        s.locuteur = QStringLiteral("prospect");
        if (loc)
            s.interlocuteur = voix.numeros.value(*loc, voix.numeros.size() + 1);
        break;
    }
    return s;
}
