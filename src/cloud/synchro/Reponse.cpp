// Applying one reply of "synchroniser": what the server now holds, its
// refusals, the records it sent, the cursor; then, after a complete page, the
// end of the full reloads the request asked for.

#include "cloud/ClientSupabase.h"
#include "cloud/synchro/PasseSynchro.h"
#include "store/Store.h"

namespace {


QString cleRefus(const QString &collection, const QString &id)
{
    return collection + QLatin1Char('/') + id;
}

} // namespace

void Synchro::commencerReponse(const JSONValeur &reponse, const LotEnvoi &envoi)
{
    using namespace synchro;
    const bool objet = reponse.entrees() != nullptr;
    const JSONValeur::Tableau refuses = [&] {
        const std::optional<JSONValeur> v = objet ? reponse.valeur(QStringLiteral("refuses")) : std::nullopt;
        return v && v->elements() ? *v->elements() : JSONValeur::Tableau();
    }();
    QSet<QString> refusees;
    for (const JSONValeur &e : refuses) {
        const RefusSynchro r = lireRefus(e);
        refusees.insert(cleRefus(r.collection, r.id));
    }

    // What the server now holds.
    for (auto it = envoi.envoyes.cbegin(); it != envoi.envoyes.cend(); ++it) {
        const QString &c = it.key();
        if (c == cEntreprise)
            continue;
        const QSet<QString> supprimes = envoi.suppressions.value(c);
        for (auto jt = it->cbegin(); jt != it->cend(); ++jt) {
            const QString &id = jt.key();
            if (supprimes.contains(id)) {
                m_disque.connus[c].remove(id);
                m_disque.suppressions[c].remove(id);
                if (m_disque.suppressions[c].isEmpty())
                    m_disque.suppressions.remove(c);
                m_disque.extras.remove(cleRefus(c, id));
                if (refusees.contains(cleRefus(c, id))) {
                    // The server kept the record: it comes back with the
                    // collection's reload instead of staying deleted here only.
                    m_reprises.aReprendre[c].insert(id);
                    m_collectionsARecharger.insert(c);
                    m_aRefaire = true;
                    m_forcer = true;
                }
                continue;
            }
            m_disque.connus[c].insert(id, jt.value());
            if (c == cAppels && m_appelsEnDirect.contains(id))
                m_disque.pointsAppels.insert(id, maintenant());
        }
    }
    if (envoi.entreprise) {
        m_disque.entrepriseSynchro = envoi.entreprise;
        // A profile changed again while its push was in flight stays waiting.
        if (m_disque.entrepriseLocale && m_disque.entrepriseLocale->empreinte == envoi.entreprise->empreinte) {
            const Store *s = store();
            if (!s || empreinteEntreprise(s->etat().entreprise) == envoi.entreprise->empreinte)
                m_disque.entrepriseLocale.reset();
        }
    }
    ++m_revisionDisque;

    // Refusals.
    QSet<QString> suppressionsReservees;
    QSet<QString> conservation;
    bool recharger = false;
    for (const JSONValeur &e : refuses) {
        const RefusSynchro r = lireRefus(e);
        m_refus.append(r);
        if (r.raison == QLatin1String("appel_d_un_autre_membre"))
            m_disque.autres.insert(r.id);
        else if (r.raison == QLatin1String("suppression_reservee"))
            suppressionsReservees.insert(r.collection);
        else if (r.raison == QLatin1String("conservation_depassee"))
            conservation.insert(r.id);
        if (r.collection == cFrameworks) {
            m_reprises.frameworksAReprendre.insert(r.id);
            recharger = true;
        }
        const bool reserve = r.raison == QLatin1String("reserve_gestionnaire")
            || r.raison == QLatin1String("reserve_proprietaire");
        if (((r.collection == cProfils || r.collection == cObjections) && reserve) || r.collection == cOffres) {
            m_reprises.aReprendre[r.collection].insert(r.id);
            m_collectionsARecharger.insert(r.collection);
            m_aRefaire = true;
            m_forcer = true;
        }
    }
    if (!conservation.isEmpty())
        oublierAppels(conservation);
    if (recharger) {
        m_disque.frameworksCharges = false;
        m_aRefaire = true;
        m_forcer = true;
    }
    if (m_refus.size() > 50)
        m_refus.remove(0, m_refus.size() - 50);
    if (!suppressionsReservees.isEmpty()) {
        m_dernierRefusSuppression = messageRefusSuppression(
            QStringLiteral("suppression_reservee"),
            suppressionsReservees.contains(cContacts) ? cContacts : cInteractions);
        if (m_voisins.toast && m_dernierRefusSuppression)
            m_voisins.toast(*m_dernierRefusSuppression);
    }

}

bool Synchro::finirReponse(const JSONValeur &reponse)
{
    using namespace synchro;
    const bool objet = reponse.entrees() != nullptr;
    if (objet) {
        if (const auto v = reponse.valeur(QStringLiteral("offres_actives")))
            if (const auto n = v->nombre(); n && (v->genre() == JSONValeur::Genre::Nombre || v->genre() == JSONValeur::Genre::Chaine))
                m_offresActives = *n;
        if (const auto v = reponse.valeur(QStringLiteral("prochain_depuis"));
            v && v->genre() == JSONValeur::Genre::Chaine && !v->texte().isEmpty())
            m_disque.depuis = v->texte();
    }
    ++m_revisionDisque;
    if (Store *s = store())
        s->sauvegarder(false);
    enregistrerEtatDisque();
    return objet ? lireComplet(reponse) : true;
}

void Synchro::apresPage(bool complet, const Passe &passe)
{
    using namespace synchro;
    if (!complet)
        return;
    if (passe.sansCurseur || passe.recharge.contains(cFrameworks)) {
        m_disque.frameworksCharges = true;
        if (!m_reprises.frameworksAReprendre.isEmpty()) {
            const QSet<QString> ids = std::exchange(m_reprises.frameworksAReprendre, {});
            modifierStore([&](Etat &e) { e.frameworks.removeIf([&](const FrameworkVente &f) { return ids.contains(f.id); }); });
            for (const QString &id : ids)
                m_disque.connus[cFrameworks].remove(id);
        }
        ++m_revisionDisque;
        enregistrerEtatDisque();
    }
    if (!passe.recharge.isEmpty())
        terminerRecharge(passe.recharge);
    if ((passe.sansCurseur || passe.recharge.contains(cOffres)) && !m_disque.offresChargees) {
        m_disque.offresChargees = true;
        ++m_revisionDisque;
        enregistrerEtatDisque();
        const Store *s = store();
        if (passe.recharge.contains(cOffres) && s && !s->etat().offres.isEmpty()) {
            for (const QString &c : {cContacts, cInteractions, cAppels, cProfils, cObjections, cFrameworks})
                m_collectionsARecharger.insert(c);
            m_aRefaire = true;
            m_forcer = true;
        }
    }
}

void Synchro::terminerRecharge(const QSet<QString> &collections)
{
    for (const QString &c : collections) {
        m_collectionsARecharger.remove(c);
        const QSet<QString> ids = m_reprises.aReprendre.take(c);
        if (ids.isEmpty())
            continue;
        modifierStore([&](Etat &e) { synchro::retirerObjetsLocaux(e, c, ids); });
        for (const QString &id : ids)
            m_disque.connus[c].remove(id);
    }
    ++m_revisionDisque;
    enregistrerEtatDisque();
}

void Synchro::entretienMethode()
{
    Store *s = store();
    if (!s)
        return;
    s->assurerFrameworkOffre(s->droitsReglagesEquipe());
    s->completerFrameworkActif(s->droitsReglagesEquipe());
    s->reecrirePhrasesFramework(s->droitsReglagesEquipe());
    const std::optional<MonCompte> compte = m_voisins.compte ? m_voisins.compte() : std::nullopt;
    const bool responsable = compte && EtatDisqueSynchro::roleEquipe(compte->compte.roleOrg);
    ClientSupabase *c = client();
    if (s->droitsReglagesEquipe() || (c && c->session() && !responsable))
        s->importerObjectionsDuCycle(s->droitsReglagesEquipe());
}
