// Merging received records into the state and keeping the sync state in step.

#include "cloud/synchro/FusionSynchro.h"

#include "store/OperationsEtat.h"

namespace synchro {

namespace {

std::optional<QString> texteSeul(const JSONValeur &o, const QString &cle)
{
    const std::optional<JSONValeur> v = o.valeur(cle);
    if (!v || v->genre() != JSONValeur::Genre::Chaine)
        return std::nullopt;
    return v->texte();
}

QString identifiant(const JSONValeur &e)
{
    const std::optional<JSONValeur> v = e.valeur(QStringLiteral("id"));
    if (!v)
        return QString();
    switch (v->genre()) {
    case JSONValeur::Genre::Chaine:
    case JSONValeur::Genre::Nombre:
    case JSONValeur::Genre::Booleen:
        return v->texte();
    default:
        return QString();
    }
}

bool estEnregistrement(const JSONValeur &e)
{
    return e.entrees() && !e.entrees()->isEmpty();
}

template<typename T>
void decoder(const JSONValeur &changements, const QString &collection, Recus<T> &recus)
{
    const std::optional<JSONValeur> v = changements.valeur(collection);
    if (!v || !v->elements())
        return;
    recus.elements = *v->elements();
    recus.lus.reserve(recus.elements.size());
    for (const JSONValeur &e : std::as_const(recus.elements))
        recus.lus.append(estEnregistrement(e) ? depuisValeur<T>(e) : std::nullopt);
}

void retirerVersion(EtatDisqueSynchro::Versions &v, const QString &collection, const QString &id)
{
    auto it = v.find(collection);
    if (it != v.end())
        it->remove(id);
}

// Identifier → position in the list; the later one wins for a repeated identifier.
template<typename T>
QHash<QString, qsizetype> indexer(const QList<T> &liste)
{
    QHash<QString, qsizetype> positions;
    positions.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i)
        positions.insert(liste.at(i).id, i);
    return positions;
}

template<typename T>
QSet<QString> fusionner(QList<T> &liste, QHash<QString, qsizetype> positions,
                        const QList<std::pair<qsizetype, QString>> &aAppliquer, const Recus<T> &recus,
                        const QSet<QString> &aSupprimer, Etat &etat)
{
    QHash<QString, EnregistrementAppel> enregistrements;
    QList<Appel> retires;
    if constexpr (std::is_same_v<T, Appel>) {
        for (const Appel &a : liste) {
            if (a.enregistrement)
                enregistrements.insert(a.id, *a.enregistrement);
            if (aSupprimer.contains(a.id))
                retires.append(a);
        }
    }
    if (!aSupprimer.isEmpty()) {
        liste.removeIf([&](const T &e) { return aSupprimer.contains(e.id); });
        positions = indexer(liste);
    }
    QSet<QString> appliques;
    for (const auto &[index, id] : aAppliquer) {
        const std::optional<T> &lu = recus.lus.at(index);
        if (!lu || lu->id.isEmpty())
            continue;
        const auto pos = positions.constFind(lu->id);
        if (pos != positions.cend())
            liste[*pos] = *lu;
        else {
            positions.insert(lu->id, liste.size());
            liste.append(*lu);
        }
        appliques.insert(lu->id);
    }
    if constexpr (std::is_same_v<T, Appel>) {
        if (!retires.isEmpty())
            operationsEtat::nettoyerApresSuppressionAppels(etat, retires);
        if (!enregistrements.isEmpty())
            for (Appel &a : liste)
                if (!a.enregistrement)
                    if (const auto it = enregistrements.constFind(a.id); it != enregistrements.cend())
                        a.enregistrement = *it;
    }
    return appliques;
}

template<typename T>
void appliquerCollection(const QString &c, QList<T> &liste, const Recus<T> &recus, Etat &etat,
                         EtatDisqueSynchro &disque, Reprises &reprises, const LotEnvoi &lot,
                         const std::optional<QString> &utilisateur)
{
    if (recus.elements.isEmpty())
        return;
    reprises.objetsRecus += int(recus.elements.size());

    // One index serves the comparison of versions and the merge.
    const QHash<QString, qsizetype> positions = indexer(std::as_const(liste));
    const auto local = [&](const QString &id) -> const QString * {
        const auto it = positions.constFind(id);
        return id.isEmpty() || it == positions.cend() ? nullptr : &liste.at(*it).majLe;
    };
    const QHash<QString, QString> envoyes = lot.envoyes.value(c);
    const QString prefixe = c + QLatin1Char('/');

    QSet<QString> aSupprimer;
    QList<std::pair<qsizetype, QString>> aAppliquer;
    QHash<QString, QString> versions;
    for (qsizetype i = 0; i < recus.elements.size(); ++i) {
        const JSONValeur &e = recus.elements.at(i);
        if (!estEnregistrement(e))
            continue;
        const QString id = identifiant(e);
        if (id.isEmpty())
            continue;
        const QString m = texteSeul(e, QStringLiteral("majLe")).value_or(QString());
        // Just sent: the server's copy is ours. A record changed or deleted here
        // while its push was in flight is not: the local change goes next.
        bool envoye = false;
        const QString *l = local(id);
        if (const auto envoi = envoyes.constFind(id); envoi != envoyes.cend()) {
            if (!l && !lot.suppressions.value(c).contains(id))
                continue;
            envoye = !l || *l == *envoi;
        }

        if (!texteSeul(e, QStringLiteral("supprimeLe")).value_or(QString()).isEmpty()) {
            aSupprimer.insert(id);
            retirerVersion(disque.connus, c, id);
            retirerVersion(disque.suppressions, c, id);
            disque.extras.remove(prefixe + id);
            disque.autres.remove(id);
            continue;
        }
        if (!envoye) {
            const auto s = disque.suppressions.value(c).constFind(id);
            if (s != disque.suppressions.value(c).cend() && !estPlusRecent(m, *s))
                continue;
        }
        bool reprise = false;
        if (c == cFrameworks && reprises.frameworksAReprendre.remove(id))
            reprise = true;
        if (auto it = reprises.aReprendre.find(c); it != reprises.aReprendre.end() && it->remove(id))
            reprise = true;
        if (l && !envoye && !reprise) {
            if (!estPlusRecent(m, *l)) {
                if (m == *l)
                    disque.connus[c].insert(id, m);
                continue;
            }
        }
        aAppliquer.append({i, id});
        versions.insert(id, m);
    }

    const QSet<QString> appliques = fusionner(liste, positions, aAppliquer, recus, aSupprimer, etat);
    for (const auto &[index, id] : aAppliquer) {
        if (!appliques.contains(id))
            continue;
        retirerVersion(disque.suppressions, c, id);
        disque.connus[c].insert(id, versions.value(id));
        retenirExtras(disque, c, id, recus.elements.at(index));
        if constexpr (std::is_same_v<T, Appel>) {
            const QString k = texteSeul(recus.elements.at(index), QStringLiteral("compteId")).value_or(QString());
            if (!utilisateur || k.isEmpty() || k == *utilisateur)
                disque.autres.remove(id);
            else
                disque.autres.insert(id);
        }
    }
    if (auto it = disque.suppressions.find(c); it != disque.suppressions.end() && it->isEmpty())
        disque.suppressions.erase(it);
}

} // namespace

namespace {

template<typename T>
void trancher(Recus<T> ChangementsRecus::*membre, ChangementsRecus &source, QList<ChangementsRecus> &tranches,
              qsizetype &occupe, qsizetype taille)
{
    Recus<T> &recus = source.*membre;
    for (qsizetype debut = 0; debut < recus.elements.size();) {
        if (tranches.isEmpty() || occupe >= taille) {
            tranches.append(ChangementsRecus());
            occupe = 0;
        }
        const qsizetype n = std::min(taille - occupe, recus.elements.size() - debut);
        Recus<T> &cible = tranches.last().*membre;
        cible.elements.append(recus.elements.mid(debut, n));
        cible.lus.append(recus.lus.mid(debut, n));
        occupe += n;
        debut += n;
    }
}

} // namespace

QList<ChangementsRecus> decouper(ChangementsRecus recus, qsizetype taille)
{
    QList<ChangementsRecus> tranches;
    qsizetype occupe = 0;
    if (!recus.entreprise.isEmpty()) {
        tranches.append(ChangementsRecus());
        tranches.last().entreprise = recus.entreprise;
        occupe = recus.entreprise.size();
    }
    trancher(&ChangementsRecus::offres, recus, tranches, occupe, taille);
    trancher(&ChangementsRecus::profils, recus, tranches, occupe, taille);
    trancher(&ChangementsRecus::objections, recus, tranches, occupe, taille);
    trancher(&ChangementsRecus::contacts, recus, tranches, occupe, taille);
    trancher(&ChangementsRecus::interactions, recus, tranches, occupe, taille);
    trancher(&ChangementsRecus::appels, recus, tranches, occupe, taille);
    trancher(&ChangementsRecus::frameworks, recus, tranches, occupe, taille);
    return tranches;
}

ChangementsRecus decoderChangements(const JSONValeur &changements)
{
    ChangementsRecus r;
    if (!changements.entrees())
        return r;
    if (const auto v = changements.valeur(cEntreprise); v && v->elements())
        r.entreprise = *v->elements();
    decoder(changements, cOffres, r.offres);
    decoder(changements, cProfils, r.profils);
    decoder(changements, cObjections, r.objections);
    decoder(changements, cContacts, r.contacts);
    decoder(changements, cInteractions, r.interactions);
    decoder(changements, cAppels, r.appels);
    decoder(changements, cFrameworks, r.frameworks);
    return r;
}

void appliquerChangements(Etat &etat, EtatDisqueSynchro &disque, Reprises &reprises, const ChangementsRecus &recus,
                          const LotEnvoi &lot, const std::optional<QString> &utilisateur)
{
    if (!recus.entreprise.isEmpty()) {
        reprises.objetsRecus += int(recus.entreprise.size());
        for (const JSONValeur &e : recus.entreprise)
            appliquerEntreprise(etat, disque, e,
                                lot.entreprise && empreinteEntreprise(etat.entreprise) == lot.entreprise->empreinte);
    }
    appliquerCollection(cOffres, etat.offres, recus.offres, etat, disque, reprises, lot, utilisateur);
    appliquerCollection(cProfils, etat.profilsClients, recus.profils, etat, disque, reprises, lot, utilisateur);
    appliquerCollection(cObjections, etat.objections, recus.objections, etat, disque, reprises, lot, utilisateur);
    appliquerCollection(cContacts, etat.contacts, recus.contacts, etat, disque, reprises, lot, utilisateur);
    appliquerCollection(cInteractions, etat.interactions, recus.interactions, etat, disque, reprises, lot, utilisateur);
    appliquerCollection(cAppels, etat.appels, recus.appels, etat, disque, reprises, lot, utilisateur);
    appliquerCollection(cFrameworks, etat.frameworks, recus.frameworks, etat, disque, reprises, lot, utilisateur);
}

void appliquerEntreprise(Etat &etat, EtatDisqueSynchro &disque, const JSONValeur &element, bool envoye)
{
    // An element that is not a record is ignored rather than read as an empty
    // profile: it would wipe the company sheet for nothing.
    if (!estEnregistrement(element))
        return;
    const QString m = texteSeul(element, QStringLiteral("majLe")).value_or(QString());
    if (!texteSeul(element, QStringLiteral("supprimeLe")).value_or(QString()).isEmpty())
        return;
    if (disque.entrepriseLocale && !envoye && !estPlusRecent(m, disque.entrepriseLocale->majLe))
        return;
    JSONValeur corps = element;
    for (const QString &cle : champsEnveloppe())
        corps.definirValeur(std::nullopt, cle);
    const std::optional<Entreprise> lu = depuisValeur<Entreprise>(corps);
    if (!lu)
        return;
    etat.entreprise = *lu;
    disque.entrepriseSynchro = EmpreinteSynchro{
        empreinteEntreprise(*lu), m, texteSeul(element, QStringLiteral("creeLe")).value_or(m)};
    disque.entrepriseLocale.reset();
    retenirExtras(disque, cEntreprise, QStringLiteral("_"), element);
}

void retenirExtras(EtatDisqueSynchro &disque, const QString &collection, const QString &id, const JSONValeur &element)
{
    const QSet<QString> &connus = champsConnus(collection);
    const QSet<QString> &enveloppe = champsEnveloppe();
    JSONValeur::Objet extras;
    if (const JSONValeur::Objet *o = element.entrees())
        for (auto it = o->cbegin(); it != o->cend(); ++it)
            if (!connus.contains(it.key()) && !enveloppe.contains(it.key()))
                extras.insert(it.key(), it.value());
    const QString cle = collection + QLatin1Char('/') + id;
    if (!extras.isEmpty() && JSONValeur(extras).donneesJSON().size() <= 200000)
        disque.extras.insert(cle, extras);
    else
        disque.extras.remove(cle);
}

void retirerObjetsLocaux(Etat &etat, const QString &collection, const QSet<QString> &ids)
{
    const auto filtre = [&](const auto &e) { return ids.contains(e.id); };
    if (collection == cProfils)
        etat.profilsClients.removeIf(filtre);
    else if (collection == cObjections)
        etat.objections.removeIf(filtre);
    else if (collection == cOffres)
        etat.offres.removeIf(filtre);
}

void oublierAppelsDisque(EtatDisqueSynchro &disque, const QSet<QString> &ids)
{
    for (const QString &id : ids) {
        retirerVersion(disque.connus, cAppels, id);
        retirerVersion(disque.suppressions, cAppels, id);
        disque.extras.remove(cAppels + QLatin1Char('/') + id);
        disque.autres.remove(id);
        disque.pointsAppels.remove(id);
    }
    if (auto it = disque.suppressions.find(cAppels); it != disque.suppressions.end() && it->isEmpty())
        disque.suppressions.erase(it);
}

void retirerAppelsDesAutres(Etat &etat, EtatDisqueSynchro &disque, const QString &utilisateur)
{
    QSet<QString> retires;
    for (const Appel &a : etat.appels)
        if (a.compteId.value_or(utilisateur) != utilisateur || disque.autres.contains(a.id))
            retires.insert(a.id);
    if (retires.isEmpty())
        return;
    etat.appels.removeIf([&](const Appel &a) { return retires.contains(a.id); });
    for (const QString &id : retires) {
        retirerVersion(disque.connus, cAppels, id);
        disque.extras.remove(cAppels + QLatin1Char('/') + id);
    }
}

} // namespace synchro
