// The views of contacts and calls that count the user's real activity: without
// the test prospect of the practice call and the guided tour's practice
// calls, kept to the displayed offer; the contact search; a contact's history
// and calls; and the removal of a meeting task from the weekly planning.

#include "store/Store.h"

#include <algorithm>

namespace {

template<typename T>
QList<T> deLaCle(const Etat &etat, const QList<T> &liste, const QString &cle)
{
    QList<T> r;
    for (const T &x : liste) {
        if (etat.offreIdExistant(x.offreId) == cle)
            r.append(x);
    }
    return r;
}

QString chiffres(const QString &texte)
{
    QString r;
    for (const QChar c : texte) {
        if (c.isDigit())
            r.append(c);
    }
    return r;
}

} // namespace

QList<Contact> Store::contactsHorsTest() const
{
    QList<Contact> r;
    for (const Contact &c : m_etat.contacts) {
        if (c.test != true)
            r.append(c);
    }
    return r;
}

QList<Appel> Store::appelsHorsTest() const
{
    QSet<QString> tests;
    for (const Contact &c : m_etat.contacts) {
        if (c.test == true)
            tests.insert(c.id);
    }
    const QSet<QString> essais = m_voisins.appelsEssai ? m_voisins.appelsEssai() : QSet<QString>();
    QList<Appel> r;
    for (const Appel &a : m_etat.appels) {
        if ((a.contactId && tests.contains(*a.contactId)) || essais.contains(a.id))
            continue;
        r.append(a);
    }
    return r;
}

QList<Contact> Store::contactsOffreActive() const
{
    const std::optional<QString> affichee = m_etat.offreAfficheeId();
    return affichee ? deLaCle(m_etat, contactsHorsTest(), *affichee) : contactsHorsTest();
}

QList<Appel> Store::appelsOffreActive() const
{
    const std::optional<QString> affichee = m_etat.offreAfficheeId();
    return affichee ? deLaCle(m_etat, appelsHorsTest(), *affichee) : appelsHorsTest();
}

QList<Contact> Store::contactsOffreAffichee() const
{
    if (m_etat.offresActives().isEmpty())
        return contactsHorsTest();
    return deLaCle(m_etat, contactsHorsTest(), m_etat.offreIdExistant(offreCourante()));
}

QList<Contact> Store::contactsCorrespondants(const QString &texte) const
{
    const auto plusRecent = [](const Contact &a, const Contact &b) { return a.majLe > b.majLe; };
    const QString q = cleComparaison(texte);
    if (q.isEmpty()) {
        QList<Contact> tous = m_etat.contacts;
        std::stable_sort(tous.begin(), tous.end(), plusRecent);
        return tous;
    }
    const QStringList mots = q.split(QLatin1Char(' '));
    const QString chiffresCherches = chiffres(q);
    QList<std::pair<int, Contact>> trouves;
    for (const Contact &c : m_etat.contacts) {
        const QString botte = cleComparaison(
            QStringList{c.prenom, c.nom, c.societe, c.email, c.tel, c.poste}.join(QLatin1Char(' ')));
        const bool motsTrouves =
            std::all_of(mots.begin(), mots.end(), [&](const QString &m) { return botte.contains(m); });
        // A number typed without its spaces still finds the phone it belongs to.
        if (!motsTrouves && !(chiffresCherches.size() >= 4 && chiffres(c.tel).contains(chiffresCherches)))
            continue;
        const QString nomComplet = cleComparaison(c.prenom + QLatin1Char(' ') + c.nom);
        int rang = 3;
        if (nomComplet.startsWith(q) || cleComparaison(c.nom).startsWith(q))
            rang = 0;
        else if (cleComparaison(c.societe).startsWith(q))
            rang = 1;
        else if (nomComplet.contains(q))
            rang = 2;
        trouves.append({rang, c});
    }
    std::stable_sort(trouves.begin(), trouves.end(), [&](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : plusRecent(a.second, b.second);
    });
    QList<Contact> r;
    for (const auto &[rang, c] : std::as_const(trouves))
        r.append(c);
    return r;
}

QList<Interaction> Store::interactionsDuContact(const QString &id) const
{
    QList<Interaction> r;
    if (id.isEmpty())
        return r;
    for (const Interaction &i : m_etat.interactions) {
        if (i.contactId == id)
            r.append(i);
    }
    std::stable_sort(r.begin(), r.end(), [](const Interaction &a, const Interaction &b) { return a.date > b.date; });
    return r;
}

QList<Appel> Store::appelsDuContact(const QString &id) const
{
    QList<Appel> r;
    if (id.isEmpty())
        return r;
    for (const Appel &a : m_etat.appels) {
        if (a.contactId == id)
            r.append(a);
    }
    std::stable_sort(r.begin(), r.end(), [](const Appel &a, const Appel &b) { return a.debut > b.debut; });
    return r;
}

std::optional<TacheReunion> Store::retirerTacheReunion(const QString &id)
{
    std::optional<TacheReunion> premiere;
    for (const TacheReunion &t : std::as_const(m_etat.tachesReunion)) {
        if (t.id == id) {
            premiere = t;
            break;
        }
    }
    if (!premiere)
        return std::nullopt;
    m_etat.tachesReunion.removeIf([&](const TacheReunion &t) { return t.id == id; });
    marquerModifie();
    return premiere;
}
