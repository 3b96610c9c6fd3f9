#include "model/Reglages.h"

#include "ground/ValeurPermise.h"

// ---- Commercial ----

QString Commercial::nomComplet() const
{
    if (prenom.isEmpty())
        return nom;
    if (nom.isEmpty())
        return prenom;
    return prenom + QLatin1Char(' ') + nom;
}

std::optional<Commercial> Commercial::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Commercial c;
    c.prenom = l.decoderTexteSouple("prenom");
    c.nom = l.decoderTexteSouple("nom");
    c.role = l.decoderTexteSouple("role");
    c.email = l.decoderTexteSouple("email");
    c.style = l.decoderTexteSouple("style", c.style);
    return c;
}

void Commercial::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("prenom", prenom);
    e.champ("nom", nom);
    e.champ("role", role);
    e.champ("email", email);
    e.champ("style", style);
    e.finObjet();
}

// ---- ChoixModeles ----

std::optional<ChoixModeles> ChoixModeles::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ChoixModeles m;
    // An empty model name means none chosen; spaces are kept as stored.
    if (QString live = l.decoderTexteSouple("live"); !live.isEmpty())
        m.live = live;
    if (QString analyse = l.decoderTexteSouple("analyse"); !analyse.isEmpty())
        m.analyse = analyse;
    return m;
}

void ChoixModeles::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("live", live);
    e.champ("analyse", analyse);
    e.finObjet();
}

// ---- ReglagesAudio ----

std::optional<ReglagesAudio> ReglagesAudio::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    return ReglagesAudio();
}

void ReglagesAudio::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("source", source);
    e.finObjet();
}

// ---- ReglagesTranscription ----

std::optional<ReglagesTranscription> ReglagesTranscription::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesTranscription t;
    t.service = valeurPermise(l.decoderTexteSouple("moteur"),
                             {QLatin1String("soniox"), QLatin1String("deepgram")}, t.service);
    t.sonioxEurope = l.decoderBooleenSouple("sonioxEurope", false);
    return t;
}

void ReglagesTranscription::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("moteur", service);
    e.champ("sonioxEurope", sonioxEurope);
    e.finObjet();
}

// ---- ReglagesEmail ----

std::optional<ReglagesEmail> ReglagesEmail::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesEmail m;
    m.client = l.decoderTexteSouple("client");
    m.compteGmail = l.decoderTexteSouple("compteGmail");
    return m;
}

void ReglagesEmail::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("client", client);
    e.champ("compteGmail", compteGmail);
    e.finObjet();
}

// ---- Reglages ----

Reglages Reglages::parDefaut(const QString &langueInterface)
{
    Reglages r;
    r.langue = langueInterface;
    r.enregistrement = ReglagesEnregistrement::parDefaut(langueInterface);
    return r;
}

std::optional<Reglages> Reglages::depuisJSON(const NoeudJSON &v, const QString &langueInterface)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Reglages r;
    r.onboarde = l.decoderBooleenSouple("onboarde", false);
    r.commercial = l.souple<Commercial>("commercial").value_or(Commercial());
    r.langue = l.decoderTexteSouple("langue", r.langue);
    r.methode = l.decoderTexteSouple("methode", r.methode);
    r.modeles = l.souple<ChoixModeles>("modeles").value_or(ChoixModeles());
    r.souffleur = l.souple<ReglagesSouffleur>("souffleur").value_or(ReglagesSouffleur());
    r.audio = l.souple<ReglagesAudio>("audio").value_or(ReglagesAudio());
    // Discreet mode stays on until the user has made an explicit choice.
    r.discretChoisi = l.decoderBooleenSouple("discretChoisi", false);
    r.discret = r.discretChoisi ? l.decoderBooleenSouple("discret", true) : true;
    r.relais = l.decoderTexteSouple("relais");
    r.zivel = l.souple<ReglagesZivel>("zivel").value_or(ReglagesZivel());
    const std::optional<qint64> mois = l.decoderEntierSouple("conservationMois");
    if (mois == 3 || mois == 6 || mois == 12)
        r.conservationMois = mois;
    const NoeudJSON *enregistrement = l.trouver("enregistrement");
    r.enregistrement = (enregistrement ? ReglagesEnregistrement::depuisJSON(*enregistrement, langueInterface)
                                       : std::nullopt)
                           .value_or(ReglagesEnregistrement::parDefaut(langueInterface));
    r.transcription = l.souple<ReglagesTranscription>("transcription").value_or(ReglagesTranscription());
    r.offreAffichee = l.decoderTexteSouple("offreAffichee");
    r.offreConfig = l.decoderTexteSouple("offreConfig");
    r.email = l.souple<ReglagesEmail>("email").value_or(ReglagesEmail());
    r.prospectsAgenda = l.decoderBooleenSouple("prospectsAgenda", true);
    r.demarrageVisio = l.decoderBooleenSouple("demarrageVisio", true);
    r.aidesTempsReelReunion = l.decoderBooleenSouple("aidesTempsReelReunion", false);
    r.aidesTempsReelVente = l.decoderBooleenSouple("aidesTempsReelVente", true);
    r.enrichirProspects = l.decoderBooleenSouple("enrichirProspects", true);
    return r;
}

void Reglages::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("onboarde", onboarde);
    e.champ("commercial", commercial);
    e.champ("langue", langue);
    e.champ("methode", methode);
    e.champ("modeles", modeles);
    e.champ("souffleur", souffleur);
    e.champ("audio", audio);
    e.champ("discret", discret);
    e.champ("discretChoisi", discretChoisi);
    e.champ("relais", relais);
    e.champ("zivel", zivel);
    e.champ("conservationMois", conservationMois);
    e.champ("enregistrement", enregistrement);
    e.champ("transcription", transcription);
    e.champ("offreAffichee", offreAffichee);
    e.champ("offreConfig", offreConfig);
    e.champ("email", email);
    e.champ("prospectsAgenda", prospectsAgenda);
    e.champ("demarrageVisio", demarrageVisio);
    e.champ("aidesTempsReelReunion", aidesTempsReelReunion);
    e.champ("aidesTempsReelVente", aidesTempsReelVente);
    e.champ("enrichirProspects", enrichirProspects);
    e.finObjet();
}
