#include "app/VerificationMoteur.h"

#include "engine/Catalogue.h"
#include "engine/Moteur.h"

#include <cstdio>

namespace {

bool verifier(const char *nom, bool reussi, const QString &detail = {})
{
    std::printf("%s %s%s%s\n", reussi ? "OK   " : "ÉCHEC", nom, detail.isEmpty() ? "" : " : ",
                detail.toUtf8().constData());
    return reussi;
}

} // namespace

bool verifierMoteurCharge(const QString &langue)
{
    Moteur moteur(SourceScript::ressource(), langue);
    int reussis = 0;
    reussis += verifier("chargement de moteur.js", moteur.estCharge(), moteur.erreurChargement().value_or(QString()));
    const JSONValeur donnees = Catalogue::lireDonnees(moteur);
    reussis += verifier("données de référence", donnees.genre() == JSONValeur::Genre::Objet);
    std::printf("%d/2 vérifications réussies\n", reussis);
    std::fflush(stdout);
    return reussis == 2;
}
