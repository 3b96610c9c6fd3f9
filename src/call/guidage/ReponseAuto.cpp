#include "call/guidage/ReponseAuto.h"

#include <algorithm>

namespace reponseAuto {

Decision decisionReponseAuto(const EntreeReponseAuto &e)
{
    if (!e.modeGuide || !e.appelEnCours || e.reunionOuDiffere || e.appelGuide || !e.detectionActive || e.dejaTraitee
        || e.aideObjectionLancee || e.aideRefusee)
        return Decision::Abandonner;
    if (e.horsLigne || e.nombreReponsesAuto > 7)
        return Decision::Abandonner;
    if (e.derniereReponseAutoMs && e.maintenantMs - *e.derniereReponseAutoMs < 45000)
        return Decision::Abandonner; // dropped, not delayed
    const qint64 d = e.maintenantMs - e.finParoleProspectMs;
    if (d > 20000)
        return Decision::Abandonner;
    return d >= 1000 && !e.prospectParle ? Decision::RepondreMaintenant : Decision::Attendre;
}

EntreeReponseAuto preparerReponseAuto(const SituationReponseAuto &s, qint64 tMs, qint64 maintenantMs)
{
    EntreeReponseAuto e;
    e.modeGuide = s.modeAide != QLatin1String("discret");
    e.appelEnCours = s.appelEnCours;
    e.reunionOuDiffere = s.reunion || s.differe;
    e.appelGuide = s.appelGuide;
    e.detectionActive = s.detection != QLatin1String("off");
    e.dejaTraitee = s.detectionsAutoTraitees.contains(tMs);
    e.aideObjectionLancee = s.objectionEnVol || std::any_of(s.aides.begin(), s.aides.end(), [&](const auto &a) {
        return a.first == QLatin1String("objection") && a.second >= tMs;
    });
    e.aideRefusee = s.aideRefusee;
    e.horsLigne = s.connecte && s.horsLigne;
    e.prospectParle = prospectParle(s.interimProspect);
    e.finParoleProspectMs = finParoleProspect(s.finals, tMs);
    e.maintenantMs = maintenantMs;
    if (!s.reponsesAutoMs.isEmpty())
        e.derniereReponseAutoMs = s.reponsesAutoMs.back();
    e.nombreReponsesAuto = s.reponsesAutoMs.size();
    return e;
}

qint64 finParoleProspect(const QList<Segment> &finals, qint64 tMs)
{
    std::optional<qint64> fin;
    for (const Segment &s : finals) {
        if (s.locuteur == QLatin1String("prospect") && s.debutMs >= tMs)
            fin = fin ? std::max(*fin, s.finMs) : s.finMs;
    }
    return fin.value_or(tMs);
}

bool prospectParle(const std::optional<SegmentLive> &interimProspect)
{
    if (!interimProspect)
        return false;
    return std::any_of(interimProspect->texte.begin(), interimProspect->texte.end(),
                       [](QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\t'); });
}

const QSet<QString> &tachesAideReunion()
{
    static const QSet<QString> taches = {QStringLiteral("recap"), QStringLiteral("libre")};
    return taches;
}

} // namespace reponseAuto
