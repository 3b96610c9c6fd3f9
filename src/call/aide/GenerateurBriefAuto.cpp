#include "call/aide/GenerateurBriefAuto.h"

#include "engine/Moteur.h"
#include "engine/OperationsAppel.h"
#include "engine/VueEtatMoteur.h"
#include "ground/DocumentJSON.h"
#include "store/Store.h"

#include <QPointer>

void GenerateurBriefAuto::generer(const ParametresBriefAuto &p, BriefAutoAppel::FinGeneration fin)
{
    JSONValeur payload;
    try {
        const Etat &etat = m_store.etat();
        m_moteur.chargerEtat(VueEtatMoteur(etat), p.offre ? p.offre->trimmed() : etat.offreCourante(p.contactId),
                             false, {});
        moteur::DemandeContexteAppel demande;
        demande.contactId = p.contactId;
        demande.type = p.type.isEmpty() ? demande.type : p.type;
        demande.objectif = p.objectif;
        demande.methode = p.methode.isEmpty() ? demande.methode : p.methode;
        demande.langue = p.langue.isEmpty() ? demande.langue : p.langue;
        payload = JSONValeur::objet({{QStringLiteral("contexte"), moteur::contexteAppel(m_moteur, demande)},
                                     {QStringLiteral("contactId"), p.contactId}});
    } catch (const std::exception &) {
        return fin(std::nullopt, false);
    }
    m_ia.generer(DemandeIA{QStringLiteral("brief"), payload, std::nullopt, std::nullopt, false}, {},
                 [fin](const IssueIA &issue) {
                     if (!issue.reussie())
                         return fin(std::nullopt, false);
                     std::optional<Brief> brief;
                     if (std::optional<rapidjson::Document> doc = analyserJSON(issue.reponse->donneesJSON()))
                         brief = Brief::depuisJSON(*doc);
                     fin(std::move(brief), false);
                 },
                 this);
}

BriefAutoAppel::Generateur GenerateurBriefAuto::fonction()
{
    QPointer<GenerateurBriefAuto> moi(this);
    return [moi](const ParametresBriefAuto &p, BriefAutoAppel::FinGeneration fin) {
        if (moi)
            moi->generer(p, std::move(fin));
        else
            fin(std::nullopt, true);
    };
}
