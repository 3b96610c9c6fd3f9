#include "call/guidage/CoachingLive.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace coachingLive {

namespace {

struct Parole
{
    bool vous = false;
    qint64 debut = 0;
    qint64 fin = 0;
    qint64 mots = 0; ///< counted up to 3
};

// Words of a text, counted up to `plafond`: the alerts only ask whether a
// piece has a word, and whether a prospect's turn has three. Stopping there
// keeps the once-a-second pass over a long call's transcript cheap.
qint64 compterMots(const QString &texte, qint64 plafond)
{
    qint64 n = 0;
    bool dansMot = false;
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        const bool espace = u < 0x80 ? (u == u' ' || (u >= u'\t' && u <= u'\r')) : c.isSpace();
        if (espace) {
            dansMot = false;
        } else if (!dansMot) {
            dansMot = true;
            if (++n >= plafond)
                return n;
        }
    }
    return n;
}

void ajouter(QList<Parole> &paroles, const QString &locuteur, const QString &texte, qint64 debutMs, qint64 finMs)
{
    const qint64 mots = compterMots(texte, 3);
    if (mots > 0)
        paroles.append({locuteur == QLatin1String("vous"), debutMs, std::max(finMs, debutMs), mots});
}

std::optional<CoachingAlerte> monologue(const QList<Parole> &paroles, qint64 maintenant)
{
    QList<Parole> vous;
    for (const Parole &p : paroles)
        if (p.vous)
            vous.append(p);
    if (vous.isEmpty())
        return std::nullopt;
    std::stable_sort(vous.begin(), vous.end(), [](const Parole &a, const Parole &b) { return a.debut > b.debut; });

    const Parole *dernier = &vous.front();
    for (const Parole &p : vous)
        if (p.fin > dernier->fin)
            dernier = &p;
    const qint64 u = dernier->fin;
    const qint64 t = dernier->debut;
    if (maintenant - u > 3000)
        return std::nullopt; // the salesperson is not speaking now

    // The prospect's last real turn (three words or more) before that end.
    std::optional<qint64> H;
    for (const Parole &p : paroles)
        if (!p.vous && p.mots >= 3 && p.debut < u)
            H = H ? std::max(*H, p.fin) : p.fin;

    qint64 F = H && *H > t ? *H : t;
    for (const Parole &p : vous) {
        if (p.debut >= F)
            continue;
        if (H && p.debut < *H)
            break;
        if (p.fin < F - 4000)
            break; // over four seconds of silence ends the monologue
        F = p.debut;
    }
    if (u - F < seuilMonologueMs)
        return std::nullopt;
    return CoachingAlerte{CoachingAlerte::Genre::Monologue,
                          QCoreApplication::translate("CoachingLive", "Vous parlez depuis %1").arg(formaterDureeCoaching(u - F)),
                          F};
}

std::optional<CoachingAlerte> partParole(const QList<Parole> &paroles, qint64 maintenant,
                                         const QList<CoachingAlerte> &actuelles)
{
    if (maintenant < fenetreMs)
        return std::nullopt;
    const qint64 debutFenetre = maintenant - fenetreMs;
    qint64 vous = 0, prospect = 0;
    for (const Parole &p : paroles) {
        const qint64 recouvre = std::min(p.fin, maintenant) - std::max(p.debut, debutFenetre);
        if (recouvre > 0)
            (p.vous ? vous : prospect) += recouvre;
    }
    const qint64 total = vous + prospect;
    if (total < 45000)
        return std::nullopt;
    const qint64 part = std::llround(static_cast<double>(vous) * 100.0 / static_cast<double>(total));

    const auto enCours = std::find_if(actuelles.begin(), actuelles.end(), [](const CoachingAlerte &a) {
        return a.type == CoachingAlerte::Genre::PartParole;
    });
    qint64 depuis = maintenant;
    if (enCours != actuelles.end()) {
        // Once raised, the alert holds until the share falls to 55 %.
        if (part <= 55)
            return std::nullopt;
        depuis = enCours->depuisMs;
    } else if (part <= 60) {
        return std::nullopt;
    }
    return CoachingAlerte{CoachingAlerte::Genre::PartParole,
                          QCoreApplication::translate("CoachingLive", "Vous parlez %1 % du temps depuis 3 min").arg(part),
                          depuis};
}

} // namespace

QList<CoachingAlerte> calculerCoaching(const QList<Segment> &finals, const QList<SegmentLive> &interims,
                                       qint64 maintenantMs, qint64 derniereQuestionMs,
                                       const QList<CoachingAlerte> &actuelles)
{
    QList<Parole> paroles;
    paroles.reserve(finals.size() + interims.size());
    for (const Segment &s : finals)
        ajouter(paroles, s.locuteur, s.texte, s.debutMs, s.finMs);
    for (const SegmentLive &s : interims)
        ajouter(paroles, s.locuteur, s.texte, s.debutMs, s.finMs);

    QList<CoachingAlerte> alertes;
    if (auto m = monologue(paroles, maintenantMs))
        alertes.append(*m);
    else if (auto p = partParole(paroles, maintenantMs, actuelles))
        alertes.append(*p);

    const qint64 q = derniereQuestionMs < 1 ? 0 : derniereQuestionMs;
    if (maintenantMs >= fenetreMs && maintenantMs - q >= fenetreMs) {
        alertes.append({CoachingAlerte::Genre::SansQuestion,
                        QCoreApplication::translate("CoachingLive", "Aucune question depuis %1 min")
                            .arg((maintenantMs - q) / 60000),
                        q});
    }
    return alertes;
}

QString formaterDureeCoaching(qint64 dureeMs)
{
    if (dureeMs < -999)
        return QStringLiteral("0 s");
    if (dureeMs < 60000)
        return QStringLiteral("%1 s").arg(dureeMs / 1000);
    const qint64 s = dureeMs / 1000;
    const qint64 m = s / 60;
    const qint64 d = (s % 60) / 10 * 10;
    return d == 0 ? QStringLiteral("%1 min").arg(m) : QStringLiteral("%1 min %2").arg(m).arg(d);
}

} // namespace coachingLive
