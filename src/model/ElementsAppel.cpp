#include "model/ElementsAppel.h"

#include "ground/ChampsJSON.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

namespace {

// Times of marks, notes and phases never go before the start of the call.
qint64 tempsPositif(const LecteurJSON &l)
{
    return std::max<qint64>(0, l.decoderEntierSouple("tMs").value_or(0));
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

std::optional<Segment> Segment::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Segment s;
    s.id = l.decoderTexteSouple("id");
    s.locuteur = l.decoderTexteSouple("locuteur") == QLatin1String("vous") ? QStringLiteral("vous")
                                                                          : QStringLiteral("prospect");
    s.texte = l.decoderTexteSouple("texte");
    s.debutMs = l.decoderEntierSouple("debutMs").value_or(0);
    s.finMs = l.decoderEntierSouple("finMs").value_or(0);
    if (s.locuteur == QLatin1String("prospect")) {
        if (std::optional<qint64> n = l.decoderEntierSouple("interlocuteur"); n && *n > 0)
            s.interlocuteur = n;
    }
    if (s.id.isEmpty())
        s.id = idSegment(s.debutMs, s.texte);
    return s;
}

void Segment::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("locuteur", locuteur);
    e.champ("texte", texte);
    e.champ("debutMs", debutMs);
    e.champ("finMs", finMs);
    e.champ("interlocuteur", interlocuteur);
    e.finObjet();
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

std::optional<Metriques> Metriques::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    auto entier = [&](std::string_view cle) { return l.decoderEntierSouple(cle).value_or(0); };
    Metriques m;
    m.dureeSec = l.decoderNombreSouple("dureeSec").value_or(0);
    m.partVous = entier("partVous");
    m.partProspect = entier("partProspect");
    m.questionsVous = entier("questionsVous");
    m.plusLongMonologueSec = entier("plusLongMonologueSec");
    m.motsParMinute = entier("motsParMinute");
    m.interruptions = entier("interruptions");
    m.nbEchanges = entier("nbEchanges");
    return m;
}

void Metriques::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("dureeSec", dureeSec);
    e.champ("partVous", partVous);
    e.champ("partProspect", partProspect);
    e.champ("questionsVous", questionsVous);
    e.champ("plusLongMonologueSec", plusLongMonologueSec);
    e.champ("motsParMinute", motsParMinute);
    e.champ("interruptions", interruptions);
    e.champ("nbEchanges", nbEchanges);
    e.finObjet();
}

std::optional<PhaseAppel> PhaseAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    PhaseAppel p;
    p.phase = l.decoderTexteSouple("phase");
    p.tMs = tempsPositif(l);
    return p;
}

void PhaseAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("phase", phase);
    e.champ("tMs", tMs);
    e.finObjet();
}

std::optional<MomentMarque> MomentMarque::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    MomentMarque m;
    m.id = l.decoderTexteSouple("id");
    m.tMs = tempsPositif(l);
    m.note = l.decoderTexteOptionnel("note");
    if (m.id.isEmpty())
        m.id = QStringLiteral("mm_") + QString::number(m.tMs);
    return m;
}

void MomentMarque::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("tMs", tMs);
    e.champ("note", note);
    e.finObjet();
}

std::optional<NoteAppel> NoteAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    NoteAppel n;
    n.id = l.decoderTexteSouple("id");
    n.tMs = tempsPositif(l);
    n.texte = l.decoderTexteSouple("texte");
    if (n.id.isEmpty())
        n.id = QStringLiteral("na_") + QString::number(n.tMs);
    return n;
}

void NoteAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("tMs", tMs);
    e.champ("texte", texte);
    e.finObjet();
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

