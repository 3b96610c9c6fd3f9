#include "model/Etat.h"

#include <algorithm>

namespace {

// The offer, archived or not, whose `id` is exactly the trimmed identifier;
// nullptr for a blank identifier or one that names no offer.
template<typename Liste>
auto trouverOffre(Liste &offres, const std::optional<QString> &id) -> decltype(&offres.first())
{
    if (!id)
        return nullptr;
    const QString cherche = id->trimmed();
    if (cherche.isEmpty())
        return nullptr;
    for (auto &offre : offres) {
        if (offre.id == cherche)
            return &offre;
    }
    return nullptr;
}

bool aUneOffreActive(const QList<OffreVente> &offres)
{
    return std::any_of(offres.begin(), offres.end(), [](const OffreVente &o) { return !o.archivee; });
}

ResumeOffre resumeDe(const OffreVente &offre, const QString &langue)
{
    return {offre.id, offre.nom, offre.libelle(langue), offre.couleur};
}

ResumeOffre resumeOffreParDefaut(const Entreprise &entreprise, const QString &langue)
{
    return {QString(), entreprise.libelleOffre(langue), entreprise.libelleCourtOffre(langue),
            entreprise.offreParDefaut ? entreprise.offreParDefaut->couleur : QStringLiteral("bleu")};
}

} // namespace

QString Etat::offreIdExistant(const std::optional<QString> &id) const
{
    const OffreVente *offre = trouverOffre(offres, id);
    return offre ? offre->id : QString();
}

QList<OffreVente> Etat::offresActives() const
{
    QList<OffreVente> actives;
    for (const OffreVente &o : offres) {
        if (!o.archivee)
            actives.append(o);
    }
    std::stable_sort(actives.begin(), actives.end(), [](const OffreVente &a, const OffreVente &b) {
        return a.ordre != b.ordre ? a.ordre < b.ordre : a.creeLe < b.creeLe;
    });
    return actives;
}

bool Etat::offreUtilisable(const QString &id) const
{
    if (id.trimmed().isEmpty())
        return true;
    const OffreVente *offre = trouverOffre(offres, id);
    return offre && !offre->archivee;
}

std::optional<QString> Etat::offreAfficheeId() const
{
    if (!aUneOffreActive(offres))
        return QString();
    const QString affichee = reglages.offreAffichee.trimmed();
    if (affichee == QLatin1String("*"))
        return std::nullopt;
    return offreUtilisable(affichee) ? affichee : QString();
}

QString Etat::offreCourante(const std::optional<QString> &contactId) const
{
    if (contactId && !contactId->isEmpty()) {
        for (const Contact &c : contacts) {
            if (c.id == *contactId)
                return offreIdExistant(c.offreId);
        }
    }
    if (std::optional<QString> affichee = offreAfficheeId())
        return *affichee;
    const QString configuree = reglages.offreConfig.trimmed();
    return offreUtilisable(configuree) ? configuree : QString();
}

Entreprise Etat::entrepriseOffre(const std::optional<QString> &offre) const
{
    const OffreVente *o = trouverOffre(offres, offre);
    return o ? o->entreprise : entreprise;
}

std::optional<QString> Etat::langue(const QString &offre) const
{
    if (offre.trimmed().isEmpty())
        return entreprise.offreParDefaut ? entreprise.offreParDefaut->langue : std::nullopt;
    const OffreVente *o = trouverOffre(offres, offre);
    return o ? o->langue : std::nullopt;
}

std::optional<QString> Etat::registre(const QString &offre) const
{
    if (offre.trimmed().isEmpty())
        return entreprise.offreParDefaut ? entreprise.offreParDefaut->registre : std::nullopt;
    const OffreVente *o = trouverOffre(offres, offre);
    return o ? o->registre : std::nullopt;
}

QList<ResumeOffre> Etat::resumesOffres(const QString &langue) const
{
    QList<ResumeOffre> resumes{resumeOffreParDefaut(entreprise, langue)};
    for (const OffreVente &o : offresActives())
        resumes.append(resumeDe(o, langue));
    return resumes;
}

ResumeOffre Etat::resumeOffre(const std::optional<QString> &id, const QString &langue) const
{
    const OffreVente *o = trouverOffre(offres, id);
    return o ? resumeDe(*o, langue) : resumeOffreParDefaut(entreprise, langue);
}

void Etat::definirEntreprise(const Entreprise &nouvelle, const QString &offre, const QString &majLe)
{
    if (OffreVente *o = trouverOffre(offres, offre)) {
        o->entreprise = nouvelle;
        o->majLe = majLe;
    } else {
        entreprise = nouvelle;
    }
}

void Etat::definirRegistre(const std::optional<QString> &registre, const QString &offre,
                           const QString &majLe)
{
    const std::optional<QString> nouveau = RegistreContact::registreValide(registre);
    if (OffreVente *o = trouverOffre(offres, offre)) {
        if (o->registre != nouveau) {
            o->registre = nouveau;
            o->majLe = majLe;
        }
        return;
    }
    std::optional<ReperesOffre> &reperes = entreprise.offreParDefaut;
    if (reperes) {
        reperes->registre = nouveau;
    } else if (nouveau) {
        reperes = ReperesOffre{QString(), QStringLiteral("bleu"), std::nullopt, nouveau};
    }
}
