#include "model/ElementsAppel.h"

#include "ground/ChampsJSON.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace {

// Times of marks, notes and phases never go before the start of the call.
template<typename R>
void lireTempsPositif(R &r, const LecteurJSON &l, std::string_view cle)
{
    r.tMs = std::max<qint64>(0, l.decoderEntierSouple(cle).value_or(0));
}

// A segment stored without id gets one from its start and its words: the same
// segment read twice in a run gets the same id, and keeps it once written.
QString idSegment(qint64 debutMs, const QString &texte)
{
    const qint64 empreinte = qint64(qHash(texte));
    const qint64 n = std::llabs(empreinte % 100000);
    return QStringLiteral("s_") + QString::number(debutMs) + QLatin1Char('_') + QString::number(n);
}

} // namespace

namespace {
constexpr std::array champsSegment{
    champ<&Segment::id>("id"),
    champ<&Segment::locuteur>("locuteur", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.locuteur = l.decoderTexteSouple(cle) == QLatin1String("vous") ? QStringLiteral("vous") : QStringLiteral("prospect"); }),
    champ<&Segment::texte>("texte"),
    champ<&Segment::debutMs>("debutMs"),
    champ<&Segment::finMs>("finMs"),
    champ<&Segment::interlocuteur>("interlocuteur",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (r.locuteur == QLatin1String("prospect")) {
                if (std::optional<qint64> n = l.decoderEntierSouple(cle); n && *n > 0)
                    r.interlocuteur = n;
            }
        }),
};
} // namespace

std::optional<Segment> Segment::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    Segment s;
    lireChamps(s, LecteurJSON(v), champsSegment);
    if (s.id.isEmpty())
        s.id = idSegment(s.debutMs, s.texte);
    return s;
}

void Segment::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsSegment);
}

namespace {
constexpr std::array champsAide{
    champ<&Aide::id>("id"),
    champ<&Aide::tache>("tache"),
    champ<&Aide::tMs>("tMs"),
    champ<&Aide::demande>("demande"),
    champ<&Aide::resultat>("resultat", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.resultat = l.souple<JSONValeur>(cle).value_or(JSONValeur()); }),
    champ<&Aide::utile>("utile"),
    champ<&Aide::modele>("modele"),
};
} // namespace

std::optional<Aide> Aide::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsAide);
}

void Aide::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsAide);
}

namespace {
constexpr std::array champsDetection{
    champ<&Detection::tMs>("tMs"),
    champ<&Detection::categorie>("categorie"),
    champ<&Detection::extrait>("extrait"),
};
} // namespace

std::optional<Detection> Detection::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsDetection);
}

void Detection::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsDetection);
}

namespace {
// Every count reads as a whole number, 0 when absent: the default readers.
constexpr std::array champsMetriques{
    champ<&Metriques::dureeSec>("dureeSec"),
    champ<&Metriques::partVous>("partVous"),
    champ<&Metriques::partProspect>("partProspect"),
    champ<&Metriques::questionsVous>("questionsVous"),
    champ<&Metriques::plusLongMonologueSec>("plusLongMonologueSec"),
    champ<&Metriques::motsParMinute>("motsParMinute"),
    champ<&Metriques::interruptions>("interruptions"),
    champ<&Metriques::nbEchanges>("nbEchanges"),
};
} // namespace

std::optional<Metriques> Metriques::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsMetriques);
}

void Metriques::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsMetriques);
}

namespace {
constexpr std::array champsPhaseAppel{
    champ<&PhaseAppel::phase>("phase"),
    champ<&PhaseAppel::tMs>("tMs", &lireTempsPositif<PhaseAppel>),
};
constexpr std::array champsMomentMarque{
    champ<&MomentMarque::id>("id"),
    champ<&MomentMarque::tMs>("tMs", &lireTempsPositif<MomentMarque>),
    champ<&MomentMarque::note>("note"),
};
constexpr std::array champsNoteAppel{
    champ<&NoteAppel::id>("id"),
    champ<&NoteAppel::tMs>("tMs", &lireTempsPositif<NoteAppel>),
    champ<&NoteAppel::texte>("texte"),
};
} // namespace

std::optional<PhaseAppel> PhaseAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsPhaseAppel);
}

void PhaseAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsPhaseAppel);
}

// A mark or a note stored without id gets one from its time.
std::optional<MomentMarque> MomentMarque::depuisJSON(const NoeudJSON &v)
{
    std::optional<MomentMarque> m = lireEnregistrement(v, champsMomentMarque);
    if (m && m->id.isEmpty())
        m->id = QStringLiteral("mm_") + QString::number(m->tMs);
    return m;
}

void MomentMarque::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsMomentMarque);
}

std::optional<NoteAppel> NoteAppel::depuisJSON(const NoeudJSON &v)
{
    std::optional<NoteAppel> n = lireEnregistrement(v, champsNoteAppel);
    if (n && n->id.isEmpty())
        n->id = QStringLiteral("na_") + QString::number(n->tMs);
    return n;
}

void NoteAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsNoteAppel);
}

namespace {
constexpr std::array champsPonctualiteAppel{
    champ<&PonctualiteAppel::rdvDebut>("rdvDebut"),
    champ<&PonctualiteAppel::retardCommercialSec>("retardCommercialSec"),
    champ<&PonctualiteAppel::premiereParoleProspectMs>("premiereParoleProspectMs"),
    champ<&PonctualiteAppel::prospectAbsent>("prospectAbsent"),
    champ<&PonctualiteAppel::prospectInconnu>("prospectInconnu"),
};
} // namespace

std::optional<PonctualiteAppel> PonctualiteAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsPonctualiteAppel);
}

void PonctualiteAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsPonctualiteAppel);
}

