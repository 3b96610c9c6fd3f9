#include "model/method/LevierAcheteur.h"

std::optional<LevierAcheteur> LevierAcheteur::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    LevierAcheteur r;
    const std::pair<const char *, QString *> champs[] = {
        {"id", &r.id},         {"nom", &r.nom},       {"sigle", &r.sigle},   {"resume", &r.resume},
        {"signes", &r.signes}, {"parler", &r.parler}, {"eviter", &r.eviter},
    };
    for (const auto &[cle, champ] : champs) {
        const NoeudJSON *t = l.trouver(cle);
        if (!t || !t->IsString())
            return std::nullopt;
        *champ = texteDe(*t);
    }
    return r;
}

LevierAcheteur LevierAcheteur::parDefaut(bool anglais)
{
    LevierAcheteur l;
    l.id = QStringLiteral("securite");
    l.sigle = QStringLiteral("S");
    l.nom = anglais ? QStringLiteral("Security") : QStringLiteral("Sécurité");
    l.resume = anglais ? QStringLiteral("Needs to feel safe before moving.")
                       : QStringLiteral("Il veut être rassuré avant de bouger.");
    return l;
}
