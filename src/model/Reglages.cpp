#include "model/Reglages.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsCommercial{
    champ<&Commercial::prenom>("prenom"),
    champ<&Commercial::nom>("nom"),
    champ<&Commercial::role>("role"),
    champ<&Commercial::email>("email"),
    champ<&Commercial::style>("style", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.style = l.decoderTexteSouple(cle, r.style); }),
};
} // namespace

std::optional<Commercial> Commercial::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsCommercial);
}

void Commercial::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsCommercial);
}

// ---- ChoixModeles ----

namespace {
constexpr std::array champsChoixModeles{
    champ<&ChoixModeles::live>("live",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // An empty model name means none chosen; spaces are kept as stored.
            if (QString live = l.decoderTexteSouple(cle); !live.isEmpty())
                r.live = live;
        }),
    champ<&ChoixModeles::analyse>("analyse",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (QString analyse = l.decoderTexteSouple(cle); !analyse.isEmpty())
                r.analyse = analyse;
        }),
};
} // namespace

std::optional<ChoixModeles> ChoixModeles::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsChoixModeles);
}

void ChoixModeles::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsChoixModeles);
}

// ---- ReglagesAudio ----

namespace {
constexpr std::array champsReglagesAudio{
    // The audio source is always the default one after a reading.
    champEcritSeulement<&ReglagesAudio::source>("source"),
};
} // namespace

std::optional<ReglagesAudio> ReglagesAudio::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesAudio);
}

void ReglagesAudio::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesAudio);
}

// ---- ReglagesTranscription ----

namespace {
constexpr std::array champsReglagesTranscription{
    champ<&ReglagesTranscription::service>("moteur", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.service = valeurPermise(l.decoderTexteSouple(cle),
                         {QLatin1String("soniox"), QLatin1String("deepgram")}, r.service); }),
    champ<&ReglagesTranscription::sonioxEurope>("sonioxEurope"),
};
} // namespace

std::optional<ReglagesTranscription> ReglagesTranscription::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesTranscription);
}

void ReglagesTranscription::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesTranscription);
}

// ---- ReglagesEmail ----

namespace {
constexpr std::array champsReglagesEmail{
    champ<&ReglagesEmail::client>("client"),
    champ<&ReglagesEmail::compteGmail>("compteGmail"),
};
} // namespace

std::optional<ReglagesEmail> ReglagesEmail::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesEmail);
}

void ReglagesEmail::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesEmail);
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
