#include "store/OperationsOffres.h"

#include "model/CouleurOffre.h"
#include "ground/Graphemes.h"
#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"
#include "store/Store.h"

namespace operationsEtat {

namespace {

constexpr qsizetype nomMax = 120;
constexpr qsizetype nomCourtMax = 60;

// The plain identifier rule of counting and deleting: the record's offer id,
// trimmed, equals the trimmed offer id, whether that offer exists or not.
bool appartient(const std::optional<QString> &offreId, const QString &offre)
{
    return offreId.value_or(QString()).trimmed() == offre;
}

// Appends a copy of each record of the source offer to the new offer.
template<typename T>
void copier(const Etat &etat, QList<T> &liste, const QString &source, const QString &cible, const QString &prefixe,
            const QString &horodatage)
{
    QList<T> copies;
    for (const T &r : std::as_const(liste)) {
        if (etat.offreIdExistant(r.offreId) != source)
            continue;
        T c = r;
        c.id = Store::nouvelIdentifiant(prefixe);
        c.offreId = cible;
        c.creeLe = horodatage;
        c.majLe = horodatage;
        copies.append(c);
    }
    liste.append(copies);
}

} // namespace

OffreVente ajouterOffre(Etat &etat, const NouvelleOffre &n, const QString &langue)
{
    if (!n.proprietaireId) {
        std::optional<ReperesOffre> &reperes = etat.entreprise.offreParDefaut;
        if (!reperes || reperes->nomCourt.trimmed().isEmpty()) {
            ReperesOffre r;
            r.nomCourt = etat.entreprise.libelleOffre(langue);
            if (reperes) {
                r.langue = reperes->langue;
                r.registre = reperes->registre;
            }
            reperes = r;
        }
    }

    OffreVente o;
    o.id = Store::nouvelIdentifiant(QStringLiteral("of"));
    o.nom = premiersGraphemes(n.nom.trimmed(), nomMax);
    o.nomCourt = premiersGraphemes(n.nomCourt.trimmed(), nomCourtMax);
    o.couleur = CouleurOffre::depuisBrut(n.couleur).value_or(CouleurOffre::Violet).brut();
    qint64 ordre = 0;
    for (const OffreVente &autre : std::as_const(etat.offres))
        ordre = std::max(ordre, autre.ordre);
    o.ordre = ordre + 1;
    if (n.proprietaireId) {
        o.proprietaireId = n.proprietaireId;
        const QString mot = premierMot(n.proprietaireNom.value_or(QString()));
        if (!mot.isEmpty())
            o.proprietaireNom = mot;
    }

    if (n.copieDe) {
        const QString source = etat.offreIdExistant(n.copieDe);
        o.entreprise = etat.entrepriseOffre(source);
        o.entreprise.objectionsIgnorees.clear();
        o.entreprise.argumentaire.reset();
        o.entreprise.offreParDefaut.reset();
        o.langue = etat.langue(source);
        o.registre = etat.registre(source);
        copier(etat, etat.profilsClients, source, o.id, QStringLiteral("pc"), n.horodatage);
        copier(etat, etat.objections, source, o.id, QStringLiteral("ob"), n.horodatage);
        const qsizetype debutCopies = etat.frameworks.size();
        copier(etat, etat.frameworks, source, o.id, QStringLiteral("fw"), n.horodatage);
        for (qsizetype i = debutCopies; i < etat.frameworks.size(); ++i) {
            etat.frameworks[i].creePar.reset();
            etat.frameworks[i].majPar.reset();
        }
    } else {
        o.entreprise = n.entreprise.value_or(Entreprise());
    }
    if (o.nom.isEmpty())
        o.nom = o.entreprise.libelleOffre(langue);
    o.archivee = false;
    o.creeLe = n.horodatage;
    o.majLe = n.horodatage;
    etat.offres.append(o);
    return o;
}

ComptesOffre comptesOffre(const Etat &etat, const QString &offre)
{
    const QString id = offre.trimmed();
    const auto compter = [&](const auto &liste) {
        return qsizetype(std::count_if(liste.begin(), liste.end(),
                                       [&](const auto &r) { return appartient(r.offreId, id); }));
    };
    return {compter(etat.contacts), compter(etat.appels), compter(etat.profilsClients), compter(etat.objections)};
}

void retirerOffre(Etat &etat, const QString &offre, const QString &horodatage)
{
    const QString id = offre.trimmed();
    if (id.isEmpty())
        return;
    etat.offres.removeIf([&](const OffreVente &o) { return o.id == id; });
    const auto sienne = [&](const auto &r) { return appartient(r.offreId, id); };
    etat.profilsClients.removeIf(sienne);
    etat.objections.removeIf(sienne);
    etat.frameworks.removeIf(sienne);
    etat.zivelMemoireOffres.remove(id);
    etat.argumentairesOffres.remove(id);
    const auto versDefaut = [&](auto &liste) {
        for (auto &r : liste) {
            if (appartient(r.offreId, id)) {
                r.offreId.reset();
                r.majLe = horodatage;
            }
        }
    };
    versDefaut(etat.contacts);
    versDefaut(etat.appels);
    if (etat.reglages.offreAffichee.trimmed() == id)
        etat.reglages.offreAffichee.clear();
    if (etat.reglages.offreConfig.trimmed() == id)
        etat.reglages.offreConfig.clear();
    if (etat.offresActives().isEmpty())
        etat.reglages.offreAffichee.clear();
}

void deplacerContact(Etat &etat, const QString &id, const QString &offre, const QString &horodatage)
{
    const qsizetype i = parIdentifiant::position(etat.contacts, id);
    if (i < 0)
        return;
    const QString cible = etat.offreIdExistant(offre);
    Contact &c = etat.contacts[i];
    if (etat.offreIdExistant(c.offreId) == cible)
        return;
    c.offreId = regleOffres::offreOuAucune(cible);
    const qsizetype p = parIdentifiant::position(etat.profilsClients, c.profilClientId);
    if (p >= 0 && etat.offreIdExistant(etat.profilsClients[p].offreId) != cible)
        c.profilClientId.clear();
    c.majLe = horodatage;
}

Contact copiePourOffre(const Contact &s, const QString &offre, const QString &maintenant)
{
    Contact c;
    c.prenom = s.prenom;
    c.nom = s.nom;
    c.poste = s.poste;
    c.societe = s.societe;
    c.email = s.email;
    c.tel = s.tel;
    c.linkedin = s.linkedin;
    c.etape = QStringLiteral("nouveau");
    c.source = s.source;
    c.tags = s.tags;
    c.notes = s.notes;
    c.offreId = regleOffres::offreOuAucune(offre);
    if (s.ficheEntreprise) {
        FicheEntreprise f = *s.ficheEntreprise;
        const QString contexte = QStringLiteral("contexte");
        f.contexte.clear();
        f.parIA.removeAll(contexte);
        f.propositions.remove(contexte);
        for (SignalEntreprise &signal : f.signaux)
            signal.pourquoi.clear();
        if (!f.essaiAuto)
            f.essaiAuto = maintenant;
        c.ficheEntreprise = f;
    }
    return c;
}

} // namespace operationsEtat
