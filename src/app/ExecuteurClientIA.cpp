#include "app/ExecuteurClientIA.h"

#include "ai/ClientIA.h"
#include "ai/ErreursIA.h"

#include <QPointer>

namespace {
class RequeteClientIA final : public RequeteIA
{
public:
    QPointer<TacheIA> tache;
    void annuler() override
    {
        if (tache)
            tache->annuler();
    }
};
} // namespace

std::shared_ptr<RequeteIA> ExecuteurClientIA::generer(const DemandeIA &demande, Partiel partiel, Fin fin,
                                                      QObject *contexte)
{
    auto requete = std::make_shared<RequeteClientIA>();
    auto suivi = std::make_shared<SuiviGeneration>();
    DiffuseurPartiel::Rappel rappel;
    if (demande.avecPartiels && partiel)
        rappel = [partiel](const JSONValeur &v) { partiel(v); };
    requete->tache = m_client.generer(
        demande.tache, demande.payload, demande.modele, demande.appelId, suivi, rappel,
        [suivi, fin = std::move(fin)](std::optional<ReponseIA> reponse, std::exception_ptr erreur) {
            IssueIA issue;
            if (reponse) {
                issue.reponse = reponse->reponse;
                issue.cloud = reponse->source == SourceIA::Cloud;
            } else {
                issue.erreur = texteErreurIA(erreur, QString());
            }
            if (suivi->infos) {
                issue.avecInfos = true;
                issue.modele = suivi->infos->modele;
                issue.latenceMs = suivi->infos->latenceMs;
            }
            fin(issue);
        },
        contexte);
    return requete;
}
