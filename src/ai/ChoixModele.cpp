#include "ai/ChoixModele.h"

#include "ai/FluxSSE.h"
#include "engine/Moteur.h"
#include "engine/VueEtatMoteur.h"
#include "store/Store.h"

bool estTacheModeleLive(const QString &tache, const QStringList &tachesLive)
{
    static const QStringList fixes = {
        QStringLiteral("brief"), QStringLiteral("profil_depuis_texte"), QStringLiteral("reponses_objections"),
        QStringLiteral("suivi"), QStringLiteral("compte_rendu"), QStringLiteral("enrichir_entreprise"),
        QStringLiteral("argumentaire_entretien"), QStringLiteral("argumentaire_completer")};
    return (tachesLive.isEmpty() ? tachesLiveIntegrees() : tachesLive).contains(tache) || fixes.contains(tache);
}

QString modelePourTache(const QString &demande, const QString &tache, const Catalogue &catalogue,
                        const ChoixModeles &reglages)
{
    if (!demande.isEmpty()) {
        bool connu = catalogue.modeles().isEmpty();
        for (const Modele &m : catalogue.modeles())
            connu = connu || m.id == demande;
        if (connu)
            return demande;
    }
    if (estTacheModeleLive(tache, catalogue.tachesLive()))
        return reglages.live.isEmpty() ? catalogue.modelesDefaut().live : reglages.live;
    return reglages.analyse.isEmpty() ? catalogue.modelesDefaut().analyse : reglages.analyse;
}

namespace {
std::optional<QString> texteA(const JSONValeur &v, const QString &cle)
{
    const std::optional<JSONValeur> m = v.valeur(cle);
    return m ? m->texteBrut() : std::nullopt;
}
std::optional<QString> texteSous(const JSONValeur &v, const QString &objet, const QString &cle)
{
    const std::optional<JSONValeur> o = v.valeur(objet);
    if (!o || o->genre() != JSONValeur::Genre::Objet)
        return std::nullopt;
    return texteA(*o, cle);
}
} // namespace

void chargerMoteurPourTache(Moteur &moteur, const Store &store, const JSONValeur &payload,
                            const std::optional<QString> &appelId, bool appelGuideEnCours)
{
    const bool objet = payload.genre() == JSONValeur::Genre::Objet;
    std::optional<QString> id = appelId;
    if (!id && objet) {
        id = texteA(payload, QStringLiteral("appelId"));
        if (!id)
            id = texteSous(payload, QStringLiteral("appel"), QStringLiteral("id"));
    }
    const Etat &etat = store.etat();
    try {
        if (const std::optional<Appel> appel = id ? store.appel(*id) : std::nullopt) {
            moteur.chargerEtatPourAppel(VueEtatMoteur(etat, appelGuideEnCours),
                                        AppelPourMoteur{appel->id, appel->contactId, appel->offreId});
            return;
        }
        std::optional<QString> contactId;
        if (objet) {
            contactId = texteA(payload, QStringLiteral("contactId"));
            if (!contactId)
                contactId = texteSous(payload, QStringLiteral("config"), QStringLiteral("contactId"));
            if (!contactId)
                contactId = texteSous(payload, QStringLiteral("appel"), QStringLiteral("contactId"));
        }
        moteur.chargerEtat(VueEtatMoteur(etat, appelGuideEnCours), etat.offreCourante(contactId), false, {});
    } catch (const std::exception &) {
        // The task goes on with whatever state the engine held before.
    }
}
