#include "audio/AnalyseDeepgram.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

qint64 millisecondes(const QJsonValue &secondes)
{
    if (!secondes.isDouble())
        return 0;
    const double s = secondes.toDouble();
    if (!std::isfinite(s))
        return 0;
    return qint64(std::round(s * 1000.0));
}

QString locuteurDuMot(const QJsonValue &speaker)
{
    if (speaker.isDouble() && speaker.toDouble() != 0)
        return QStringLiteral("prospect");
    return QStringLiteral("vous");
}

namespace {

QString texteMot(const QJsonObject &mot)
{
    const QJsonValue p = mot.value(QLatin1String("punctuated_word"));
    if (p.isString())
        return p.toString();
    const QJsonValue w = mot.value(QLatin1String("word"));
    return w.isString() ? w.toString() : QString();
}

SegmentLive segment(const QString &loc, const QString &texte, bool final, qint64 debut, qint64 fin,
                    std::optional<qint64> interlocuteur = std::nullopt)
{
    return SegmentLive{loc, texte, final, debut, fin, interlocuteur};
}

QList<SegmentLive> unCanal(const QJsonArray &mots, const QString &transcript, bool final,
                           qint64 debutMs, qint64 finMs, qint64 decalageMs)
{
    bool avecLocuteur = false;
    for (const auto &m : mots) {
        const QJsonValue sp = m.toObject().value(QLatin1String("speaker"));
        if (!sp.isUndefined() && !sp.isNull())
            avecLocuteur = true;
    }
    if (!avecLocuteur)
        return {segment(QStringLiteral("vous"), transcript, final, debutMs, finMs)};
    if (!final) {
        const QString loc = locuteurDuMot(mots.last().toObject().value(QLatin1String("speaker")));
        return {segment(loc, transcript, false, debutMs, finMs)};
    }
    // A settled message is cut into turns by side.
    QList<SegmentLive> sortie;
    std::optional<QString> cote;
    QStringList textes;
    qint64 debutTour = 0, finPrecedent = 0;
    for (const auto &v : mots) {
        const QJsonObject m = v.toObject();
        const QString loc = locuteurDuMot(m.value(QLatin1String("speaker")));
        const qint64 debut = decalageMs + millisecondes(m.value(QLatin1String("start")));
        const qint64 fin = decalageMs + millisecondes(m.value(QLatin1String("end")));
        const QString t = texteMot(m);
        if (!cote) {
            cote = loc;
            textes.clear();
            debutTour = debut;
        } else if (loc != *cote) {
            if (!textes.isEmpty())
                sortie.append(segment(*cote, textes.join(QLatin1Char(' ')), true, debutTour, finPrecedent));
            cote = loc;
            textes.clear();
            debutTour = debut;
        }
        if (!t.isEmpty())
            textes.append(t);
        finPrecedent = fin;
    }
    if (cote && !textes.isEmpty())
        sortie.append(segment(*cote, textes.join(QLatin1Char(' ')), true, debutTour, finPrecedent));
    return sortie;
}

} // namespace

QList<SegmentLive> segmentsProspect(const QJsonArray &mots, const QString &transcript, bool final,
                                    qint64 debutMs, qint64 finMs, qint64 decalageMs, VoixProspect &voix)
{
    auto locuteur = [](const QJsonObject &m) -> std::optional<qint64> {
        const QJsonValue sp = m.value(QLatin1String("speaker"));
        if (sp.isDouble())
            return qint64(sp.toDouble());
        return std::nullopt;
    };
    bool unLocuteur = false;
    for (const auto &m : mots)
        unLocuteur = unLocuteur || locuteur(m.toObject()).has_value();
    if (!unLocuteur)
        return {segment(QStringLiteral("prospect"), transcript, final, debutMs, finMs)};

    if (!final) {
        std::optional<qint64> dernier;
        for (const auto &m : mots)
            if (auto sp = locuteur(m.toObject()))
                dernier = sp;
        const qint64 numero = voix.numeros.value(*dernier, voix.numeros.size() + 1);
        return {segment(QStringLiteral("prospect"), transcript, false, debutMs, finMs, numero)};
    }

    struct Suite { std::optional<qint64> locuteur; QStringList textes; qint64 debut = 0, fin = 0; qint64 voix = 0; };
    QList<Suite> suites;
    for (const auto &v : mots) {
        const QJsonObject m = v.toObject();
        const auto sp = locuteur(m);
        const QString t = texteMot(m);
        const qint64 debut = decalageMs + millisecondes(m.value(QLatin1String("start")));
        const qint64 fin = decalageMs + millisecondes(m.value(QLatin1String("end")));
        if (!suites.isEmpty()) {
            Suite &d = suites.last();
            const bool rejoint = d.locuteur ? (!sp || *sp == *d.locuteur) : !sp;
            if (rejoint) {
                d.textes.append(t);
                d.fin = fin;
                continue;
            }
        }
        suites.append(Suite{sp, {t}, debut, fin});
    }
    std::optional<qint64> premierInscrit;
    for (const auto &s : suites)
        if (s.locuteur && voix.numeros.contains(*s.locuteur)) {
            premierInscrit = voix.numeros.value(*s.locuteur);
            break;
        }
    struct Groupe { qint64 voix; QStringList textes; qint64 debut, fin; };
    QList<Groupe> groupes;
    for (auto &s : suites) {
        if (s.locuteur && voix.numeros.contains(*s.locuteur)) {
            s.voix = voix.numeros.value(*s.locuteur);
        } else if (s.locuteur && s.textes.size() >= 3) {
            s.voix = voix.numeros.size() + 1;
            voix.numeros.insert(*s.locuteur, s.voix);
        } else if (!groupes.isEmpty()) {
            s.voix = groupes.last().voix;
        } else {
            // The first run, in order, whose speaker is registered (now).
            std::optional<qint64> v;
            for (const auto &r : suites)
                if (r.locuteur && voix.numeros.contains(*r.locuteur)) {
                    v = voix.numeros.value(*r.locuteur);
                    break;
                }
            s.voix = v.value_or(premierInscrit.value_or(1));
        }
        if (!groupes.isEmpty() && groupes.last().voix == s.voix) {
            groupes.last().textes.append(s.textes);
            groupes.last().fin = s.fin;
        } else {
            groupes.append(Groupe{s.voix, s.textes, s.debut, s.fin});
        }
    }
    if (groupes.size() == 1)
        return {segment(QStringLiteral("prospect"), transcript, true, debutMs, finMs, groupes.first().voix)};
    QList<SegmentLive> sortie;
    for (const auto &g : groupes) {
        QStringList nonVides;
        for (const auto &t : g.textes)
            if (!t.isEmpty())
                nonVides.append(t);
        const QString texte = nonVides.join(QLatin1Char(' '));
        if (!texte.isEmpty())
            sortie.append(segment(QStringLiteral("prospect"), texte, true, g.debut, g.fin, g.voix));
    }
    return sortie;
}

ResultatDeepgram analyserMessageDeepgram(const QByteArray &texte, int canaux, qint64 decalageMs, VoixProspect &voix)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(texte, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject() || doc.object().isEmpty())
        return {};
    const QJsonObject o = doc.object();
    if (o.value(QLatin1String("type")).toString() != QLatin1String("Results")
        || !o.value(QLatin1String("type")).isString())
        return {};
    QJsonObject alt;
    const QJsonArray alts = o.value(QLatin1String("channel")).toObject().value(QLatin1String("alternatives")).toArray();
    if (!alts.isEmpty() && alts.first().isObject())
        alt = alts.first().toObject();
    const QString transcript = alt.value(QLatin1String("transcript")).toString().trimmed();
    ResultatDeepgram r;
    r.estResultat = true;
    if (transcript.isEmpty())
        return r;
    const QJsonValue f = o.value(QLatin1String("is_final"));
    const bool final = f.isBool() && f.toBool();
    const qint64 debutMs = decalageMs + millisecondes(o.value(QLatin1String("start")));
    const qint64 finMs = debutMs + millisecondes(o.value(QLatin1String("duration")));
    QJsonArray mots;
    for (const auto &m : alt.value(QLatin1String("words")).toArray())
        if (m.isObject())
            mots.append(m);
    if (canaux < 2) {
        r.segments = unCanal(mots, transcript, final, debutMs, finMs, decalageMs);
        return r;
    }
    const QJsonArray index = o.value(QLatin1String("channel_index")).toArray();
    if (!index.isEmpty() && index.first().isDouble() && index.first().toDouble() == 1)
        r.segments = segmentsProspect(mots, transcript, final, debutMs, finMs, decalageMs, voix);
    else
        r.segments = {segment(QStringLiteral("vous"), transcript, final, debutMs, finMs)};
    return r;
}
