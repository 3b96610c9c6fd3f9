#include "model/ScenarioDemo.h"

std::optional<TourDemo> TourDemo::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    TourDemo t;
    t.locuteur = l.decoderTexteSouple("locuteur", QStringLiteral("prospect"));
    t.texte = l.decoderTexteSouple("texte");
    t.pauseMs = l.decoderEntierSouple("pauseMs").value_or(800);
    return t;
}

void TourDemo::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("locuteur", locuteur);
    e.champ("texte", texte);
    e.champ("pauseMs", pauseMs);
    e.finObjet();
}

std::optional<ScenarioDemo> ScenarioDemo::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ScenarioDemo s;
    s.contactId = l.decoderTexteSouple("contactId");
    s.type = l.decoderTexteSouple("type", QStringLiteral("decouverte"));
    s.objectif = l.decoderTexteSouple("objectif");
    s.methode = l.decoderTexteSouple("methode", QStringLiteral("aucune"));
    s.tours = l.decoderListeSouple<TourDemo>("tours");
    return s;
}

void ScenarioDemo::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("contactId", contactId);
    e.champ("type", type);
    e.champ("objectif", objectif);
    e.champ("methode", methode);
    e.champ("tours", tours);
    e.finObjet();
}
