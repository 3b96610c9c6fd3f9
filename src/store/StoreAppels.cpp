// Calls: lookup, insert-or-replace of a whole record, the one protocol through
// which a stored call changes, the analysis status, and the history entry of a
// meeting report.

#include "store/Store.h"

#include "store/ParIdentifiant.h"
#include "store/RelancesParDefaut.h"
#include "store/RegleOffres.h"

#include <QCoreApplication>
#include <cmath>

namespace {

const QString analyseEnCours = QStringLiteral("analyse_en_cours");

// A call without duration takes the latest end heard, rounded to the second.
void regleDuree(Appel &a, qint64 finMs)
{
    if (a.duree <= 0)
        a.duree = std::round(double(finMs) / 1000.0);
}

} // namespace

std::optional<Appel> Store::appel(const QString &id) const
{
    const qsizetype i = parIdentifiant::position(m_etat.appels, id);
    return i < 0 ? std::nullopt : std::optional(m_etat.appels[i]);
}

void Store::signalerChangementAppel(const Appel &appel, const QString &horodatage)
{
    if (m_voisins.signalerAppelAuxRelances)
        m_voisins.signalerAppelAuxRelances(appel, m_etat.contacts, horodatage);
    else
        relancesParDefaut::signalerAppel(moteur(), appel, m_etat.contacts, horodatage);
    if (m_voisins.rattacherAppelAuBrief)
        m_voisins.rattacherAppelAuBrief(appel, m_etat);
}

Appel Store::ajouterAppel(Appel a, const std::optional<QString> &offreId)
{
    const QString s = horodatage();
    parIdentifiant::dater(a, QStringLiteral("ap"), s);
    const qsizetype existant = parIdentifiant::position(m_etat.appels, a.id);
    if (offreId)
        a.offreId = regleOffres::offreOuAucune(m_etat.offreIdExistant(*offreId));
    else if (!a.offreId && existant < 0)
        a.offreId = regleOffres::offreOuAucune(m_etat.offreCourante(a.contactId));
    if (existant >= 0)
        m_etat.appels[existant] = a;
    else
        m_etat.appels.append(a);
    signalerChangementAppel(a, s);
    marquerModifie();
    return a;
}

void Store::modifierAppel(const QString &id, const ChangementAppel &changement)
{
    const qsizetype i = parIdentifiant::position(m_etat.appels, id);
    if (i < 0)
        return;
    Appel &a = m_etat.appels[i];
    changement(a);
    a.id = id;
    const QString s = horodatage();
    a.majLe = s;
    signalerChangementAppel(Appel(a), s);
    marquerModifie();
}

void Store::marquerAnalyseEnCours(const QString &id)
{
    modifierAppel(id, [](Appel &a) {
        a.statut = analyseEnCours;
        a.erreur.reset();
    });
}

void Store::relancerAnalyseAppel(const QString &id, qint64 finMs)
{
    modifierAppel(id, [&](Appel &a) {
        a.statut = analyseEnCours;
        regleDuree(a, finMs);
    });
}

void Store::reprendreAppelInterrompu(const QString &id, qint64 finMs)
{
    modifierAppel(id, [&](Appel &a) {
        a.statut = analyseEnCours;
        regleDuree(a, finMs);
        a.erreur.reset();
    });
}

void Store::marquerAppelInterrompu(const QString &id)
{
    marquerEchecAnalyse(id, QCoreApplication::translate("Store", "L'appel a été interrompu avant la première phrase (app fermée)."));
}

void Store::marquerEchecAnalyse(const QString &id, const QString &message)
{
    modifierAppel(id, [&](Appel &a) {
        a.statut = QStringLiteral("erreur");
        a.erreur = message;
    });
}

void Store::enregistrerMetriquesAppel(const QString &id, const Metriques &metriques)
{
    modifierAppel(id, [&](Appel &a) { a.metriques = metriques; });
}

void Store::enregistrerAnalyseAppel(const QString &id, const Metriques &metriques, const Analyse &analyse,
                                    const std::optional<QString> &modele)
{
    modifierAppel(id, [&](Appel &a) {
        a.metriques = metriques;
        a.analyse = analyse;
        a.modeleAnalyse = modele;
        a.statut = QStringLiteral("analyse");
        a.erreur.reset();
    });
}

void Store::enregistrerCompteRendu(const QString &id, const CompteRendu &compteRendu)
{
    modifierAppel(id, [&](Appel &a) {
        a.compteRendu = compteRendu;
        a.statut = QStringLiteral("analyse");
        a.erreur.reset();
    });
}

void Store::noterCompteRenduInteraction(const QString &id, const QString &titre, const CompteRendu &compteRendu)
{
    const qsizetype i = parIdentifiant::position(m_etat.interactions, id);
    if (i < 0)
        return;
    Interaction &entree = m_etat.interactions[i];
    entree.titre = titre;
    entree.resume = compteRendu.resume;
    entree.majLe = horodatage();
    marquerModifie();
}
