// The life of an offer in the store: deletion and renaming; and the choice of
// the displayed offer, its register, its colour and the profiles by offer.

#include "store/Store.h"

#include "ground/Graphemes.h"
#include "store/FichiersEspace.h"
#include "store/OperationsOffres.h"

void Store::supprimerOffre(const QString &id)
{
    const QString offre = id.trimmed();
    if (offre.isEmpty())
        return;
    operationsEtat::retirerOffre(m_etat, offre, horodatage());
    marquerModifie();
    sauvegarder(true);
    // The files go only once a state without the offer is on disk: a state
    // that still lists the offer keeps its resources.
    if (!m_fichier.isEmpty() && !m_modifie)
        fichiersEspace::supprimerRessourcesOffre(dossier(), offre);
}

void Store::renommerOffre(const QString &id, const QString &nom)
{
    const QString n = nom.trimmed();
    if (n.isEmpty())
        return;
    const QString ancien = m_etat.resumeOffre(id, langue()).libelle;
    if (n == ancien)
        return;
    const QString s = horodatage();
    const QString offre = id.trimmed();
    bool connue = offre.isEmpty();
    if (offre.isEmpty()) {
        if (!m_etat.entreprise.offreParDefaut)
            m_etat.entreprise.offreParDefaut = ReperesOffre{};
        m_etat.entreprise.offreParDefaut->nomCourt = premiersGraphemes(n, 60);
    } else {
        for (OffreVente &o : m_etat.offres) {
            if (o.id == offre) {
                o.nom = premiersGraphemes(n, 120);
                o.nomCourt = premiersGraphemes(n, 60);
                o.majLe = s;
                connue = true;
                break;
            }
        }
    }
    marquerModifie();
    // An unknown offer renames nothing, and must not rename the default
    // offer's company through the protocol's fallback either.
    if (!connue)
        return;
    const QString nomEntreprise = m_etat.entrepriseOffre(offre).offre.nom.trimmed();
    if (nomEntreprise.isEmpty() || nomEntreprise == ancien)
        modifierEntreprise(id, [&](Entreprise &e) { e.offre.nom = n; });
}

void Store::choisirOffreAffichee(const QString &id)
{
    const QString v = id.trimmed();
    const bool toutes = v == QLatin1String("*");
    if (!toutes && !m_etat.offreUtilisable(v))
        return;
    Reglages &r = m_etat.reglages;
    if (v == r.offreAffichee && (toutes || v == r.offreConfig))
        return;
    r.offreAffichee = v;
    if (!toutes)
        r.offreConfig = v;
    marquerModifie();
}

bool Store::offreAChoisir() const
{
    return !m_etat.offresActives().isEmpty() && !m_etat.offreAfficheeId();
}

std::optional<QString> Store::registreOffreCourante() const
{
    return m_etat.registre(offreCourante());
}

void Store::definirRegistreOffreCourante(const std::optional<QString> &registre)
{
    if (registre == registreOffreCourante())
        return;
    const QString offre = offreCourante();
    m_etat.definirRegistre(registre, offre, horodatage());
    marquerModifie();
}

std::optional<CouleurOffre> Store::couleurOffre(const QString &id, bool autorisee) const
{
    if (!autorisee || m_etat.offresActives().isEmpty())
        return std::nullopt;
    return CouleurOffre::depuisBrut(m_etat.resumeOffre(id, langue()).couleur).value_or(CouleurOffre::Bleu);
}

QList<std::pair<ResumeOffre, QList<ProfilClient>>> Store::profilsParOffre() const
{
    QList<std::pair<ResumeOffre, QList<ProfilClient>>> paires;
    for (const ResumeOffre &r : m_etat.resumesOffres(langue()))
        paires.append({r, profilsClientsDeLOffre(r.id)});
    return paires;
}

QList<ProfilClient> Store::profilsToutesOffres() const
{
    if (!offreAChoisir())
        return profilsClientsDeLOffre(m_etat.offreAfficheeId());
    QList<ProfilClient> tous;
    for (const auto &[resume, profils] : profilsParOffre())
        tous.append(profils);
    return tous;
}

void Store::rattacherProfilOffre(const QString &id, const QString &offre)
{
    const QString t = offre.trimmed();
    if (!t.isEmpty() && !m_etat.offreUtilisable(t))
        return;
    const std::optional<ProfilClient> p = profilClient(id);
    if (!p || m_etat.offreIdExistant(p->offreId) == t)
        return;
    modifierProfilClient(id, [&](ProfilClient &profil) {
        profil.offreId = t.isEmpty() ? std::nullopt : std::optional(t);
    });
}
