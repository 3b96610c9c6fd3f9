// Contacts: lookup, creation, insert-or-replace with history, the import batch
// and its undo, and the one protocol through which a stored contact changes.

#include "store/Store.h"

#include "store/RelancesParDefaut.h"

#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"

#include <QHash>

namespace {

// Identifier to position; a repeated identifier keeps its last position.
QHash<QString, qsizetype> index(const QList<Contact> &contacts)
{
    QHash<QString, qsizetype> resultat;
    for (qsizetype i = 0; i < contacts.size(); ++i)
        resultat.insert(contacts[i].id, i);
    return resultat;
}

bool vide(const std::optional<QString> &t)
{
    return !t || t->isEmpty();
}

} // namespace

std::optional<Contact> Store::contact(const QString &id) const
{
    if (id.isEmpty())
        return std::nullopt;
    const qsizetype i = parIdentifiant::position(m_etat.contacts, id);
    return i < 0 ? std::nullopt : std::optional<Contact>(m_etat.contacts[i]);
}

std::optional<QString> Store::offreParDefautContact() const
{
    return regleOffres::offreNouvelEnregistrement(m_etat);
}

void Store::regleDateEtape(Contact &apres, const Contact &avant, const QString &horodatage) const
{
    if (apres.etape != avant.etape) {
        apres.etapeDepuis = horodatage;
        return;
    }
    if (!vide(apres.etapeDepuis))
        return;
    if (!vide(avant.etapeDepuis))
        apres.etapeDepuis = avant.etapeDepuis;
    else
        apres.etapeDepuis = m_voisins.dateEntreeEtape ? m_voisins.dateEntreeEtape(avant, m_etat.appels) : std::nullopt;
}

void Store::reglesRelance(Contact &apres, const std::optional<Contact> &avant, const QString &horodatage) const
{
    reglesContact::appliquerEtapeSurRelance(apres, avant, horodatage,
                                           m_voisins.relanceEvenement ? m_voisins.relanceEvenement
                                                                      : relancesParDefaut::evenement(moteur()));
}

Contact Store::creerContact(Contact c, const std::optional<QString> &offreId)
{
    parIdentifiant::dater(c, QStringLiteral("ct"), horodatage());
    const qsizetype existant = parIdentifiant::position(m_etat.contacts, c.id);
    if (offreId)
        c.offreId = regleOffres::offreOuAucune(m_etat.offreIdExistant(*offreId));
    else if (!c.offreId && c.test != true && existant < 0)
        c.offreId = offreParDefautContact();

    const QString s2 = horodatage();
    if (existant >= 0) {
        const Contact avant = m_etat.contacts[existant];
        reglesRelance(c, avant, s2);
        regleDateEtape(c, avant, s2);
        m_etat.contacts[existant] = c;
    } else {
        if (vide(c.etapeDepuis))
            c.etapeDepuis = c.creeLe;
        m_etat.contacts.append(c);
    }
    marquerModifie();
    if (existant < 0 && m_voisins.enrichirContacts)
        m_voisins.enrichirContacts({c.id}, false);
    return c;
}

void Store::enregistrerContact(Contact c, const QList<Interaction> &historique)
{
    const QString s = horodatage();
    const qsizetype existant = parIdentifiant::position(m_etat.contacts, c.id);
    if (existant < 0) {
        if (vide(c.etapeDepuis))
            c.etapeDepuis = c.creeLe.isEmpty() ? s : c.creeLe;
        m_etat.contacts.append(c);
    } else {
        const Contact &avant = m_etat.contacts[existant];
        if (avant.test == true)
            c.test = true;
        regleDateEtape(c, avant, s);
        if (vide(c.creePar))
            c.creePar = avant.creePar;
        if (vide(c.majPar))
            c.majPar = avant.majPar;
        m_etat.contacts[existant] = c;
    }

    // Who wrote each stored entry survives its replacement.
    struct Auteurs
    {
        std::optional<QString> creePar;
        std::optional<QString> majPar;
    };
    QHash<QString, Auteurs> auteurs;
    for (const Interaction &i : std::as_const(m_etat.interactions)) {
        if (i.contactId == c.id)
            auteurs.insert(i.id, {i.creePar, i.majPar});
    }
    m_etat.interactions.removeIf([&](const Interaction &i) { return i.contactId == c.id; });
    for (Interaction i : historique) {
        i.contactId = c.id;
        const auto a = auteurs.constFind(i.id);
        if (!i.creePar && a != auteurs.cend()) {
            i.creePar = a->creePar;
            if (vide(i.majPar))
                i.majPar = a->majPar;
        }
        m_etat.interactions.append(i);
    }
    marquerModifie();
}

void Store::modifierContact(const QString &id, const ChangementContact &changement)
{
    modifierContactHorodate(id, [&](Contact &c, const QString &) { changement(c); });
}

void Store::modifierContactHorodate(const QString &id, const ChangementContactHorodate &changement)
{
    const qsizetype i = parIdentifiant::position(m_etat.contacts, id);
    if (i < 0)
        return;
    const Contact avant = m_etat.contacts[i];
    const QString s = horodatage();
    Contact &c = m_etat.contacts[i];
    changement(c, s);
    c.id = id;
    reglesRelance(c, avant, s);
    regleDateEtape(c, avant, s);
    c.majLe = s;
    marquerModifie();
}

QList<Contact> Store::importerContacts(QList<Contact> nouveaux, const QList<Contact> &misAJour)
{
    const std::optional<QString> offre = offreParDefautContact();
    const QString s0 = horodatage();
    for (Contact &c : nouveaux) {
        parIdentifiant::dater(c, QStringLiteral("ct"), horodatage());
        if (!c.offreId)
            c.offreId = offre;
        if (vide(c.etapeDepuis))
            c.etapeDepuis = c.creeLe;
    }
    if (!misAJour.isEmpty()) {
        const QHash<QString, qsizetype> positions = index(m_etat.contacts);
        for (Contact c : misAJour) {
            const auto p = positions.constFind(c.id);
            if (p == positions.cend())
                continue;
            const Contact avant = m_etat.contacts[*p];
            reglesRelance(c, avant, s0);
            regleDateEtape(c, avant, s0);
            m_etat.contacts[*p] = c;
        }
    }
    m_etat.contacts.append(nouveaux);
    marquerModifie();
    if (m_voisins.enrichirContacts) {
        QStringList ids;
        for (const Contact &c : std::as_const(nouveaux))
            ids.append(c.id);
        m_voisins.enrichirContacts(ids, true);
    }
    return nouveaux;
}

void Store::annulerImportContacts(const QSet<QString> &ids, const QList<Contact> &versions)
{
    const QString s = horodatage();
    if (!ids.isEmpty()) {
        m_etat.contacts.removeIf([&](const Contact &c) { return ids.contains(c.id); });
        m_etat.interactions.removeIf([&](const Interaction &i) { return ids.contains(i.contactId); });
    }
    const QHash<QString, qsizetype> positions = index(m_etat.contacts);
    for (Contact c : versions) {
        const auto p = positions.constFind(c.id);
        if (p == positions.cend())
            continue;
        c.majLe = s;
        m_etat.contacts[*p] = c;
    }
    marquerModifie();
}
