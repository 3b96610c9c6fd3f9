// Customer profiles of each offer: reads, the labels of filters and pickers,
// storage of one profile, the change protocol, and the two writers of the
// one-time move of criteria and favourite questions into the method.

#include "store/Store.h"

#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"

#include <QMap>

#include <algorithm>

namespace {

const QString separateur = QStringLiteral(" \u00B7 ");

} // namespace

QList<ProfilClient> Store::profilsClientsDeLOffre(const std::optional<QString> &offre) const
{
    return regleOffres::deLOffre(m_etat, m_etat.profilsClients, offre);
}

std::optional<ProfilClient> Store::profilClient(const QString &id) const
{
    const qsizetype i = parIdentifiant::position(m_etat.profilsClients, id);
    return i < 0 ? std::nullopt : std::optional(m_etat.profilsClients[i]);
}

QList<OptionProfil> Store::libellesProfilsClients(const std::optional<QString> &offre) const
{
    const QString lg = langue();
    QList<OptionProfil> resultat;
    if (offre || m_etat.offresActives().isEmpty()) {
        for (const ProfilClient &p : profilsClientsDeLOffre(offre ? *offre : offreCourante()))
            resultat.append({p.id, p.nomAffiche(lg)});
        return resultat;
    }

    // Every profile, grouped by offer: the pickers' order first, then the
    // archived offers by identifier.
    QStringList cles;
    QMap<QString, QList<ProfilClient>> groupes;
    for (const ProfilClient &p : m_etat.profilsClients) {
        const QString cle = m_etat.offreIdExistant(p.offreId);
        if (!groupes.contains(cle))
            cles.append(cle);
        groupes[cle].append(p);
    }
    QStringList ordre;
    for (const ResumeOffre &r : m_etat.resumesOffres(lg))
        ordre.append(r.id);
    std::stable_sort(cles.begin(), cles.end(), [&](const QString &a, const QString &b) {
        const qsizetype ia = ordre.indexOf(a), ib = ordre.indexOf(b);
        if (ia >= 0 || ib >= 0)
            return ia >= 0 && (ib < 0 || ia < ib);
        return a < b;
    });
    const bool nommerOffre = cles.size() >= 2;
    for (const QString &cle : std::as_const(cles)) {
        const QString suffixe = nommerOffre ? separateur + m_etat.resumeOffre(cle, lg).libelle : QString();
        for (const ProfilClient &p : groupes.value(cle))
            resultat.append({p.id, p.nomAffiche(lg) + suffixe});
    }
    return resultat;
}

QList<OptionProfil> Store::optionsProfilsClients(const QString &offre, const QString &selection,
                                                 const QString &libelleVide) const
{
    const QString lg = langue();
    QList<OptionProfil> options{{QString(), libelleVide}};
    bool selectionPresente = false;
    for (const ProfilClient &p : profilsClientsDeLOffre(offre)) {
        options.append({p.id, p.nomAffiche(lg)});
        selectionPresente = selectionPresente || p.id == selection;
    }
    if (selection.isEmpty() || selectionPresente)
        return options;
    if (const std::optional<ProfilClient> p = profilClient(selection)) {
        options.append({selection, p->nomAffiche(lg) + separateur
                                       + m_etat.resumeOffre(m_etat.offreIdExistant(p->offreId), lg).libelle});
    } else {
        options.append({selection, lg == QLatin1String("en") ? QStringLiteral("Deleted profile")
                                                             : QStringLiteral("Profil supprimé")});
    }
    return options;
}

ProfilClient Store::enregistrerProfilClient(ProfilClient p)
{
    parIdentifiant::dater(p, QStringLiteral("pc"), horodatage());
    if (!p.offreId && parIdentifiant::position(m_etat.profilsClients, p.id) < 0)
        p.offreId = regleOffres::offreNouvelEnregistrement(m_etat);
    parIdentifiant::remplacerOuAjouter(m_etat.profilsClients, p);
    marquerModifie();
    return p;
}

void Store::modifierProfilClient(const QString &id, const ChangementProfil &changement)
{
    const qsizetype i = parIdentifiant::position(m_etat.profilsClients, id);
    if (i < 0)
        return;
    ProfilClient &p = m_etat.profilsClients[i];
    changement(p);
    p.id = id;
    p.majLe = horodatage();
    marquerModifie();
}

void Store::remplacerQuestionsFavorites(QList<QuestionFavorite> questions)
{
    for (QuestionFavorite &q : questions) {
        parIdentifiant::dater(q, QStringLiteral("qf"), horodatage());
    }
    m_etat.questionsFavorites = questions;
    marquerModifie();
}

void Store::marquerMigrationProfils()
{
    m_etat.migrationProfils = horodatage();
    marquerModifie();
}
