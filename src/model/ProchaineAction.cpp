#include "model/ProchaineAction.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsProchaineAction{
    champ<&ProchaineAction::texte>("texte"),
    champ<&ProchaineAction::echeance>("echeance"),
};
} // namespace

std::optional<ProchaineAction> ProchaineAction::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProchaineAction);
}

void ProchaineAction::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProchaineAction);
}

