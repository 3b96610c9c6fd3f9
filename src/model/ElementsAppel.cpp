#include "model/ElementsAppel.h"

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

std::optional<Aide> Aide::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Aide a;
    a.id = l.decoderTexteSouple("id");
    a.tache = l.decoderTexteSouple("tache");
    a.tMs = l.decoderEntierSouple("tMs").value_or(0);
    a.demande = l.decoderTexteSouple("demande");
    a.resultat = l.souple<JSONValeur>("resultat").value_or(JSONValeur());
    a.utile = l.decoderBooleenStrict("utile");
    a.modele = l.decoderTexteOptionnel("modele");
    return a;
}

void Aide::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("tache", tache);
    e.champ("tMs", tMs);
    e.champ("demande", demande);
    e.champ("resultat", resultat);
    e.champ("utile", utile);
    e.champ("modele", modele);
    e.finObjet();
}

std::optional<Detection> Detection::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Detection d;
    d.tMs = l.decoderEntierSouple("tMs").value_or(0);
    d.categorie = l.decoderTexteSouple("categorie", QStringLiteral("autre"));
    d.extrait = l.decoderTexteSouple("extrait");
    return d;
}

void Detection::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("tMs", tMs);
    e.champ("categorie", categorie);
    e.champ("extrait", extrait);
    e.finObjet();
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

std::optional<PonctualiteAppel> PonctualiteAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    PonctualiteAppel p;
    p.rdvDebut = l.decoderTexteOptionnel("rdvDebut");
    p.retardCommercialSec = l.decoderEntierSouple("retardCommercialSec");
    p.premiereParoleProspectMs = l.decoderEntierSouple("premiereParoleProspectMs");
    p.prospectAbsent = l.decoderBooleenSouple("prospectAbsent", false);
    p.prospectInconnu = l.decoderBooleenStrict("prospectInconnu");
    return p;
}

void PonctualiteAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("rdvDebut", rdvDebut);
    e.champ("retardCommercialSec", retardCommercialSec);
    e.champ("premiereParoleProspectMs", premiereParoleProspectMs);
    e.champ("prospectAbsent", prospectAbsent);
    e.champ("prospectInconnu", prospectInconnu);
    e.finObjet();
}
