// Fields of the collections, the pushed record's preparation, digests,
// version comparison, deletion rights and the building of one batch.

#include "cloud/synchro/EnregistrementsSynchro.h"

#include "model/cloud/DateISO.h"

#include <QCryptographicHash>

#include <algorithm>

namespace synchro {

const QSet<QString> &champsEnveloppe()
{
    static const QSet<QString> e{"id", "creeLe", "majLe", "supprimeLe", "creePar", "majPar", "compteId", "organisationId"};
    return e;
}

const QSet<QString> &champsConnus(const QString &collection)
{
    static const QHash<QString, QSet<QString>> table{
        {cContacts,
         {"prenom", "nom", "poste", "societe", "email", "tel", "linkedin", "profilClientId", "etape", "valeur",
          "probabilite", "source", "tags", "notes", "prochaineAction", "champs", "raisonPerte", "issueLe", "issueVue",
          "etapeAvantIssue", "relance", "registre", "etapeAvantSommeil", "sommeilLe", "offreId", "etapeDepuis",
          "profilAcheteur", "ficheEntreprise", "betaTesteur"}},
        {cInteractions, {"contactId", "type", "date", "titre", "resume", "appelId"}},
        {cProfils,
         {"nom", "typeVente", "role", "secteur", "taille", "maturite", "douleurs", "objectifs", "declencheurs", "criteres",
          "qualification", "pitch", "offreId"}},
        {cObjections, {"categorie", "libelle", "reponse", "autresReponses", "offreId"}},
        {cEntreprise,
         {"nom", "site", "secteur", "description", "offre", "benefices", "differenciant", "preuves", "concurrents",
          "relances", "objectionsIgnorees", "argumentaire", "offreParDefaut"}},
        {cOffres,
         {"nom", "nomCourt", "couleur", "entreprise", "langue", "registre", "mention", "archivee", "ordre",
          "proprietaireId", "proprietaireNom"}},
        {cAppels,
         {"contactId", "type", "objectif", "methode", "langue", "source", "debut", "duree", "statut", "transcript",
          "aides", "detections", "metriques", "brief", "analyse", "erreur", "momentsMarques", "notes",
          "questionsCochees", "prochaineEtape", "etapesCochees", "criteresCoches", "questionsEtapeCochees", "phases",
          "ponctualite", "suivi", "offreId", "titre", "objectifsAjoutes", "questionsAjoutees", "compteRendu", "differe",
          "tempsParole", "participants", "intervenants", "prospection"}},
        {cFrameworks,
         {"nom", "description", "methode", "etapes", "actif", "parDefaut", "qualification", "deroules", "partScore",
          "profilAcheteur", "offreId"}},
    };
    static const QSet<QString> vide;
    const auto it = table.constFind(collection);
    return it == table.cend() ? vide : *it;
}

void completerExtras(JSONValeur &enregistrement, const QString &cle, const EtatDisqueSynchro &disque)
{
    if (!enregistrement.entrees())
        return;
    const auto it = disque.extras.constFind(cle);
    if (it == disque.extras.cend())
        return;
    for (auto jt = it->cbegin(); jt != it->cend(); ++jt)
        if (!enregistrement.entrees()->contains(jt.key()))
            enregistrement.definirValeur(jt.value(), jt.key());
}

void retirerAuteurs(JSONValeur &enregistrement, const QString &collection)
{
    if (collection != cContacts && collection != cInteractions)
        return;
    if (!enregistrement.entrees())
        enregistrement = JSONValeur(JSONValeur::Objet());
    enregistrement.definirValeur(std::nullopt, QStringLiteral("creePar"));
    enregistrement.definirValeur(std::nullopt, QStringLiteral("majPar"));
}

QString empreinteEntreprise(const Entreprise &entreprise)
{
    const std::optional<JSONValeur> v = versValeur(entreprise);
    const QByteArray octets = v ? v->donneesJSON() : QByteArray();
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha256).left(12).toHex());
}

bool estPlusRecent(const std::optional<QString> &a, const std::optional<QString> &b)
{
    const QString ta = a.value_or(QString());
    const QString tb = b.value_or(QString());
    const std::optional<QDateTime> da = lireDateISO(ta);
    const std::optional<QDateTime> db = lireDateISO(tb);
    if (da && db)
        return *da > *db;
    if (ta == tb)
        return false;
    return tb < ta;
}

bool peutSupprimer(const QString &collection, const std::optional<QString> &auteur,
                   const std::optional<QString> &utilisateur, const std::optional<QString> &roleOrg,
                   const std::optional<QString> &auteurContact)
{
    const QString u = utilisateur.value_or(QString()).trimmed();
    if (u.isEmpty())
        return true;
    const QString a = auteur.value_or(QString()).trimmed();
    if (a.isEmpty() || a == u)
        return true;
    if (roleOrg && (*roleOrg == QLatin1String("proprietaire") || *roleOrg == QLatin1String("manager")))
        return true;
    if (collection != cInteractions)
        return false;
    return auteurContact.value_or(QString()).trimmed() == u;
}

std::optional<QString> messageRefusSuppression(const QString &raison, const QString &collection)
{
    if (raison != QLatin1String("suppression_reservee"))
        return std::nullopt;
    if (collection == cInteractions)
        return QCoreApplication::translate("Synchro", "Cet échange a été remis : seul son auteur, l'auteur du contact, "
                                                      "le propriétaire ou un manager peut le supprimer.");
    return QCoreApplication::translate("Synchro",
                                       "Ce contact a été remis : seul son auteur, le propriétaire ou un manager peut le supprimer.");
}

QSet<QString> identifiantsContactsTest(const Etat &etat)
{
    QSet<QString> r;
    for (const Contact &c : etat.contacts)
        if (c.test.value_or(false))
            r.insert(c.id);
    return r;
}

bool appelEnvoyable(const Appel &appel, const QSet<QString> &contactsTest, const std::optional<QString> &utilisateur,
                    const EtatDisqueSynchro &disque, const QSet<QString> &appelsEnDirect,
                    const QSet<QString> &appelsEssai, const QDateTime &maintenant)
{
    if (appel.contactId && contactsTest.contains(*appel.contactId))
        return false;
    if (appel.compteId && !appel.compteId->isEmpty() && utilisateur && *appel.compteId != *utilisateur)
        return false;
    if (disque.autres.contains(appel.id) || appelsEssai.contains(appel.id))
        return false;
    if (!appelsEnDirect.contains(appel.id))
        return true;
    const auto point = disque.pointsAppels.constFind(appel.id);
    if (point == disque.pointsAppels.cend())
        return true;
    return point->msecsTo(maintenant) >= 300 * 1000;
}

namespace {

struct Contexte
{
    EtatDisqueSynchro &disque;
    LotEnvoi &lot;
    int limiteObjets;
    int limiteAppels;
    QString horodatage;

    // Whether no record can join any more, whatever its size: a full batch
    // need not convert the records it will refuse.
    bool plein(bool appels) const
    {
        return lot.nbObjets >= limiteObjets || (appels && lot.nbAppels >= limiteAppels)
            || (lot.nbObjets > 0 && lot.octets + 2 > plafondOctets);
    }

    // The batch's limits: count, calls, then bytes (a first record always fits).
    bool admis(qint64 taille, bool appels)
    {
        if (lot.nbObjets >= limiteObjets || (appels && lot.nbAppels >= limiteAppels)
            || (lot.nbObjets > 0 && lot.octets + taille > plafondOctets)) {
            ++lot.restant;
            return false;
        }
        ++lot.nbObjets;
        if (appels)
            ++lot.nbAppels;
        lot.octets += taille;
        return true;
    }
};

template<typename T, typename Saute>
void collecter(const QString &collection, const QList<T> &elements, Saute saute, bool appels, Contexte &c)
{
    QHash<QString, QString> connus = c.disque.connus.value(collection);
    QHash<QString, QString> enAttente = c.disque.suppressions.value(collection);
    QSet<QString> presents;
    presents.reserve(elements.size());
    const QString prefixe = collection + QLatin1Char('/');

    for (const T &e : elements) {
        if (e.id.isEmpty())
            continue;
        presents.insert(e.id);
        if (saute(e))
            continue;
        const auto connu = connus.constFind(e.id);
        if (connu != connus.cend() && *connu == e.majLe)
            continue;
        if (c.plein(appels)) {
            ++c.lot.restant;
            continue;
        }
        std::optional<JSONValeur> v = versValeur(e);
        if (!v)
            continue;
        if (!v->entrees())
            *v = JSONValeur(JSONValeur::Objet());
        completerExtras(*v, prefixe + e.id, c.disque);
        v->definirValeur(std::nullopt, QStringLiteral("compteId"));
        retirerAuteurs(*v, collection);
        if (appels)
            v->definirValeur(std::nullopt, QStringLiteral("enregistrement"));
        if (e.majLe.isEmpty())
            v->definirValeur(JSONValeur(c.horodatage), QStringLiteral("majLe"));
        if (!c.admis(tailleJSON(*v), appels))
            continue;
        c.lot.objets[collection].append(*v);
        c.lot.envoyes[collection].insert(e.id, e.majLe);
    }

    for (const QString &id : presents)
        enAttente.remove(id);
    for (auto it = connus.begin(); it != connus.end();) {
        if (presents.contains(it.key())) {
            ++it;
            continue;
        }
        if (!(appels && c.disque.autres.contains(it.key())) && !enAttente.contains(it.key()))
            enAttente.insert(it.key(), c.horodatage);
        c.disque.extras.remove(prefixe + it.key());
        if (appels && c.disque.autres.contains(it.key()))
            it = connus.erase(it);
        else
            ++it;
    }
    c.disque.connus.insert(collection, connus);
    if (enAttente.isEmpty())
        c.disque.suppressions.remove(collection);
    else
        c.disque.suppressions.insert(collection, enAttente);

    // Deletions go out in a fixed order so that two batches send the same ones first.
    QStringList ids = enAttente.keys();
    std::sort(ids.begin(), ids.end());
    for (const QString &id : ids) {
        const QString tampon = enAttente.value(id);
        const JSONValeur v = JSONValeur::objet({{"id", id}, {"majLe", tampon}, {"supprimeLe", tampon}});
        if (!c.admis(tailleJSON(v), appels))
            continue;
        c.lot.objets[collection].append(v);
        c.lot.envoyes[collection].insert(id, tampon);
        c.lot.suppressions[collection].insert(id);
    }
}

bool etatVide(const Etat &e)
{
    return e.profilsClients.isEmpty() && e.objections.isEmpty() && e.contacts.isEmpty() && e.interactions.isEmpty()
        && e.appels.isEmpty() && e.entreprise == Entreprise() && !e.reglages.onboarde;
}

} // namespace

SortieLot construireLot(const EntreeLot &entree)
{
    SortieLot s;
    s.disque = entree.disque;
    EtatDisqueSynchro &d = s.disque;
    const Etat &etat = entree.etat;

    // A workspace emptied since it was loaded starts again from nothing
    // instead of deleting the account's records one by one.
    if (d.nombreConnus() > 4 && etatVide(etat)) {
        d.connus.clear();
        d.suppressions.clear();
        d.depuis.reset();
        d.entrepriseSynchro.reset();
        d.entrepriseLocale.reset();
        s.reinitialise = true;
        return s;
    }

    Contexte c{d, s.lot, entree.limiteObjets, entree.limiteAppels, entree.horodatage};

    if (!(etat.entreprise == Entreprise())) {
        const QString empreinte = empreinteEntreprise(etat.entreprise);
        if (!d.entrepriseSynchro || d.entrepriseSynchro->empreinte != empreinte) {
            if (!d.entrepriseLocale || d.entrepriseLocale->empreinte != empreinte)
                d.entrepriseLocale = EmpreinteSynchro{
                    empreinte, entree.horodatage, d.entrepriseSynchro ? d.entrepriseSynchro->creeLe : entree.horodatage};
            JSONValeur v = versValeur(etat.entreprise).value_or(JSONValeur(JSONValeur::Objet()));
            completerExtras(v, cEntreprise + QStringLiteral("/_"), d);
            v.definirValeur(JSONValeur(d.entrepriseLocale->creeLe), QStringLiteral("creeLe"));
            v.definirValeur(JSONValeur(d.entrepriseLocale->majLe), QStringLiteral("majLe"));
            if (c.admis(tailleJSON(v), false)) {
                s.lot.objets[cEntreprise].append(v);
                s.lot.envoyes[cEntreprise].insert(QStringLiteral("_"), d.entrepriseLocale->majLe);
                s.lot.entreprise = d.entrepriseLocale;
            }
        }
    }

    const auto jamais = [](const auto &) { return false; };
    collecter(cOffres, etat.offres, jamais, false, c);
    collecter(cFrameworks, etat.frameworks, jamais, false, c);
    collecter(cProfils, etat.profilsClients, jamais, false, c);
    collecter(cObjections, etat.objections, jamais, false, c);
    const QSet<QString> tests = identifiantsContactsTest(etat);
    collecter(cContacts, etat.contacts, [](const Contact &e) { return e.test.value_or(false); }, false, c);
    collecter(cInteractions, etat.interactions, [&](const Interaction &e) { return tests.contains(e.contactId); }, false,
              c);
    collecter(cAppels, etat.appels,
              [&](const Appel &e) {
                  return !appelEnvoyable(e, tests, entree.utilisateur, d, entree.appelsEnDirect, entree.appelsEssai,
                                         entree.maintenant);
              },
              true, c);
    return s;
}

QStringList collectionsRecharge(const EtatDisqueSynchro &disque, const QSet<QString> &collectionsARecharger)
{
    if (!disque.depuis)
        return {};
    QSet<QString> r = collectionsARecharger;
    if (!disque.frameworksCharges)
        r.insert(cFrameworks);
    if (!disque.offresChargees)
        r.insert(cOffres);
    QStringList l(r.cbegin(), r.cend());
    std::sort(l.begin(), l.end());
    return l;
}

JSONValeur parametres(const LotEnvoi &lot, const EtatDisqueSynchro &disque, const QSet<QString> &collectionsARecharger)
{
    JSONValeur options = JSONValeur::objet(
        {{"equipe", disque.equipe}, {"limite", 500}, {"limite_appels", 50}, {"offres", true}});
    const QStringList recharge = collectionsRecharge(disque, collectionsARecharger);
    if (!recharge.isEmpty())
        options.definirValeur(JSONValeur::tableauDeTextes(recharge), QStringLiteral("recharge"));
    return JSONValeur::objet({{"p_depuis", disque.depuis ? JSONValeur(*disque.depuis) : JSONValeur()},
                              {"p_changements", lot.changementsJSON()},
                              {"p_options", options}});
}

bool lireComplet(const JSONValeur &reponse)
{
    const std::optional<JSONValeur> v = reponse.valeur(QStringLiteral("complet"));
    if (!v)
        return true;
    switch (v->genre()) {
    case JSONValeur::Genre::Booleen:
        return v->lireBooleen().value_or(true);
    case JSONValeur::Genre::Nombre:
        return v->nombreBrut() != 0;
    case JSONValeur::Genre::Chaine:
        return v->texte() != QLatin1String("false");
    default:
        return true;
    }
}

RefusSynchro lireRefus(const JSONValeur &element)
{
    RefusSynchro r;
    if (!element.entrees())
        return r;
    const auto texte = [&](const char *cle) {
        const std::optional<JSONValeur> v = element.valeur(QString::fromLatin1(cle));
        return v && v->genre() == JSONValeur::Genre::Chaine ? v->texte() : QString();
    };
    r.collection = texte("collection");
    r.raison = texte("raison");
    if (const std::optional<JSONValeur> id = element.valeur(QStringLiteral("id")))
        r.id = id->texte();
    return r;
}

} // namespace synchro
