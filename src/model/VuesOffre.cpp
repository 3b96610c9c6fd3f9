#include "model/Etat.h"

namespace {

QString emailCompare(const QString &email)
{
    return email.trimmed().toLower();
}

template<typename T, typename Garder>
void garderSeulement(QList<T> &liste, Garder garder)
{
    liste.removeIf([&](const T &e) { return !garder(e); });
}

} // namespace

QList<Contact> Etat::fichesAutresOffres(const Contact &contact) const
{
    const QString email = emailCompare(contact.email);
    if (email.isEmpty())
        return {};
    const QString offre = offreIdExistant(contact.offreId);
    QList<Contact> soeurs;
    for (const Contact &c : contacts) {
        if (c.id != contact.id && emailCompare(c.email) == email && offreIdExistant(c.offreId) != offre)
            soeurs.append(c);
    }
    return soeurs;
}

qsizetype Etat::nombreContactsOuverts(const QString &offre) const
{
    const QString cherche = offre.trimmed();
    return std::count_if(contacts.begin(), contacts.end(), [&](const Contact &c) {
        return c.test != true && offreIdExistant(c.offreId) == cherche && c.etape != QLatin1String("gagne")
            && c.etape != QLatin1String("perdu");
    });
}

RechercheParOffre Etat::filtrerRecherche(const QList<Contact> &resultats, const QString &texte,
                                         const QString &langue) const
{
    const std::optional<QString> affichee = offreAfficheeId();
    if (offresActives().isEmpty() || !affichee)
        return {resultats, std::nullopt};

    RechercheParOffre r;
    for (const Contact &c : resultats) {
        if (offreIdExistant(c.offreId) == *affichee)
            r.contacts.append(c);
    }
    if (!r.contacts.isEmpty() || texte.trimmed().isEmpty())
        return r;
    // Nothing in the displayed offer: point at the first real prospect that
    // matches elsewhere, so the page can say where it is.
    for (const Contact &c : resultats) {
        const QString offre = offreIdExistant(c.offreId);
        if (c.test != true && offre != *affichee) {
            r.indice = IndiceAutreOffre{c, resumeOffre(offre, langue)};
            break;
        }
    }
    return r;
}

Etat Etat::pourOffre(const QString &offre, bool garderFiches, const QSet<QString> &idsGardes) const
{
    const bool sansOffre = offres.isEmpty()
        && std::none_of(contacts.begin(), contacts.end(), [](const Contact &c) { return c.offreId.has_value(); });
    if (sansOffre)
        return *this;

    // Offer ids are normalised against this state: the view drops `offres`.
    const QString d = offreIdExistant(offre);
    const auto deLOffre = [&](const std::optional<QString> &offreId) { return offreIdExistant(offreId) == d; };

    Etat vue = *this;
    vue.entreprise = entrepriseOffre(d);
    garderSeulement(vue.profilsClients, [&](const ProfilClient &p) { return deLOffre(p.offreId); });
    garderSeulement(vue.objections, [&](const ObjectionLib &o) { return deLOffre(o.offreId); });
    garderSeulement(vue.frameworks, [&](const FrameworkVente &f) { return deLOffre(f.offreId); });
    if (!garderFiches) {
        garderSeulement(vue.contacts,
                        [&](const Contact &c) { return deLOffre(c.offreId) || idsGardes.contains(c.id); });
        QSet<QString> contactsGardes;
        for (const Contact &c : vue.contacts)
            contactsGardes.insert(c.id);
        garderSeulement(vue.interactions,
                        [&](const Interaction &i) { return contactsGardes.contains(i.contactId); });
        garderSeulement(vue.appels, [&](const Appel &a) { return deLOffre(a.offreId) || idsGardes.contains(a.id); });
    }
    vue.offres.clear();
    if (std::optional<QString> l = langue(d))
        vue.reglages.langue = *l;
    // A method of another offer does not apply here; a catalog method does.
    for (const FrameworkVente &f : frameworks) {
        if (f.id == reglages.methode) {
            if (!deLOffre(f.offreId))
                vue.reglages.methode = QStringLiteral("aucune");
            break;
        }
    }
    return vue;
}

std::optional<JSONValeur> Etat::contexteOffreMoteur(const QString &offre, bool avecAutres,
                                                    const QString &langue) const
{
    if (offresActives().isEmpty()) {
        if (std::optional<QString> r = registre(offre))
            return JSONValeur::objet({{QStringLiteral("registre"), *r}});
        return std::nullopt;
    }

    const QString d = offreIdExistant(offre);
    const ResumeOffre choisie = resumeOffre(d, langue);
    JSONValeur::Tableau autres;
    JSONValeur::Objet noms;
    if (avecAutres) {
        for (const ResumeOffre &r : resumesOffres(langue)) {
            if (r.id != d)
                autres.append(r.libelle);
            noms.insert(r.id, r.libelle);
        }
        // Archived offers still name the records they keep.
        for (const OffreVente &o : offres) {
            if (!noms.contains(o.id))
                noms.insert(o.id, o.libelle(langue));
        }
    } else {
        noms.insert(d, choisie.libelle);
    }
    JSONValeur contexte = JSONValeur::objet({
        {QStringLiteral("id"), d},
        {QStringLiteral("nom"), choisie.libelle},
        {QStringLiteral("autres"), JSONValeur(autres)},
        {QStringLiteral("noms"), JSONValeur(noms)},
    });
    if (std::optional<QString> r = registre(d))
        contexte.definirValeur(JSONValeur(*r), QStringLiteral("registre"));
    return contexte;
}
