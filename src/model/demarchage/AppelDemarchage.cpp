#include "model/demarchage/AppelDemarchage.h"

QString texteEtatCarte(EtatCarte etat)
{
    switch (etat) {
    case EtatCarte::Ajoute:
        return QStringLiteral("ajoute");
    case EtatCarte::NonCree:
        return QStringLiteral("non_cree");
    case EtatCarte::Maj:
        return QStringLiteral("maj");
    case EtatCarte::Inchange:
        return QStringLiteral("inchange");
    }
    return {};
}

std::optional<EtatCarte> etatCarteDepuisTexte(const QString &texte)
{
    for (EtatCarte e : {EtatCarte::Ajoute, EtatCarte::NonCree, EtatCarte::Maj, EtatCarte::Inchange}) {
        if (texteEtatCarte(e) == texte)
            return e;
    }
    return std::nullopt;
}

std::optional<ProspectionAppel> ProspectionAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProspectionAppel p;
    p.sessionId = l.decoderTexteSouple("sessionId");
    p.niche = l.decoderTexteSouple("niche");
    p.profilClientId = l.decoderTexteSouple("profilClientId");
    // Only a true flag means anything: a call outside the queue has no flag.
    if (l.decoderBooleenStrict("liste") == true)
        p.liste = true;
    // An unknown card state counts as undecided, so the card shows again.
    if (std::optional<QString> carte = l.decoderTexteOptionnel("carte"); carte && etatCarteDepuisTexte(*carte))
        p.carte = carte;
    return p;
}

void ProspectionAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("sessionId", sessionId);
    e.champ("niche", niche);
    e.champ("profilClientId", profilClientId);
    e.champ("liste", liste);
    e.champ("carte", carte);
    e.finObjet();
}
