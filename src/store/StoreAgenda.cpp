// Agenda briefs and the meeting choices.

#include "store/Store.h"

#include "store/OperationsEtat.h"
#include "store/RegleOffres.h"

namespace {

// The offer of a brief: its own, trimmed, else its contact's current offer.
QString offreDuBrief(const Etat &etat, const BriefAgenda &b)
{
    return b.offre ? b.offre->trimmed() : etat.offreCourante(b.contactId);
}

} // namespace

void Store::enregistrerBriefAgenda(const BriefAgenda &brief)
{
    if (brief.id.isEmpty())
        return;
    const QString offre = offreDuBrief(m_etat, brief);
    const Etat &etat = m_etat;
    QList<BriefAgenda> gardes;
    for (const BriefAgenda &b : etat.briefsAgenda) {
        const bool remplace = b.id == brief.id
            || (!brief.evenementId.isEmpty() && b.fournisseur == brief.fournisseur && b.evenementId == brief.evenementId)
            || (b.evenementId.isEmpty() && b.contactId == brief.contactId && offreDuBrief(etat, b) == offre);
        if (!remplace)
            gardes.append(b);
    }
    gardes.append(brief);
    m_etat.briefsAgenda = std::move(gardes);
    marquerModifie();
}

void Store::supprimerBriefAgenda(const QString &id)
{
    if (m_etat.briefsAgenda.removeIf([&](const BriefAgenda &b) { return b.id == id; }) == 0)
        return;
    marquerModifie();
}

int Store::purgerBriefsAgenda(const QDateTime &moment)
{
    const QSet<QString> ids = operationsEtat::briefsAPurger(m_etat.briefsAgenda, moment);
    if (ids.isEmpty())
        return 0;
    m_etat.briefsAgenda.removeIf([&](const BriefAgenda &b) { return ids.contains(b.id); });
    marquerModifie();
    return int(ids.size());
}

std::optional<ChoixRendezVous> Store::choixRendezVous(const std::optional<QString> &cle) const
{
    if (!cle || cle->isEmpty())
        return std::nullopt;
    for (const ChoixRendezVous &c : m_etat.choixRendezVous) {
        if (c.cle == *cle)
            return c;
    }
    return std::nullopt;
}
