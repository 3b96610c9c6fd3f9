#include "model/method/SuiviAppel.h"

#include "ground/EcrivainJSON.h"

std::optional<SuiviAppel> SuiviAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    SuiviAppel s;
    s.tempsAuto = l.decoderListeTextes("tempsAuto");
    s.rappel = l.decoderTexteSouple("rappel");
    s.levier = l.souple<ProfilAcheteurDetecte>("levier");
    if (s.levier && s.levier->levier.isEmpty())
        s.levier.reset();
    const qint64 tours = l.decoderEntierSouple("tours").value_or(0);
    s.tours = tours < 1 ? 0 : tours;
    return s;
}

void SuiviAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("tempsAuto", tempsAuto);
    e.champ("rappel", rappel);
    e.champ("levier", levier);
    e.champ("tours", tours);
    e.finObjet();
}

std::optional<ScoreDetail> ScoreDetail::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ScoreDetail s;
    s.competences = l.decoderEntierSouple("competences").value_or(0);
    s.deroule = l.decoderEntierSouple("deroule");
    s.qualification = l.decoderEntierSouple("qualification");
    s.framework = l.decoderEntierSouple("framework");
    s.part = l.decoderEntierSouple("part").value_or(0);
    return s;
}

void ScoreDetail::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("competences", competences);
    e.champ("deroule", deroule);
    e.champ("qualification", qualification);
    e.champ("framework", framework);
    e.champ("part", part);
    e.finObjet();
}
