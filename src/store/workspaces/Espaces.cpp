#include "store/workspaces/Espaces.h"

#include "ground/DocumentJSON.h"
#include "store/Store.h"
#include "store/workspaces/HorodatageFichier.h"
#include "store/workspaces/JournalEspaces.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

const QLatin1String dossierEspaces("Espaces");
const QLatin1String fichierRegistre("espaces.json");

} // namespace

Espaces::Espaces(Contexte contexte, QObject *parent)
    : QObject(parent)
    , m_racine(contexte.racine.isEmpty() ? Store::dossierApplication() : contexte.racine)
    , m_voisins(std::move(contexte.voisins))
    , m_fichiers(contexte.fichiers ? std::move(contexte.fichiers) : std::make_shared<GestionnaireFichiers>())
    , m_horloge(contexte.horloge ? std::move(contexte.horloge) : [] { return QDateTime::currentDateTime(); })
{
    const bool configComplete = m_voisins.configCloudComplete && m_voisins.configCloudComplete();
    m_persistant = configComplete && !contexte.environnementTest.value_or(environnementTestProcessus());
    preparer();
}

bool Espaces::estEnvironnementTest(const QStringList &nomsVariables)
{
    return std::any_of(nomsVariables.cbegin(), nomsVariables.cend(), [](const QString &nom) {
        return nom.startsWith(QLatin1String("KV_TEST")) || nom.startsWith(QLatin1String("KV_CAPTURES"))
            || nom == QLatin1String("KV_PERF");
    });
}

bool Espaces::environnementTestProcessus()
{
    static const bool test = estEnvironnementTest(QProcessEnvironment::systemEnvironment().keys());
    return test;
}

QString Espaces::dossierRegistre() const
{
    return QDir(m_racine).filePath(dossierEspaces);
}

void Espaces::changer(RegistreEspaces registre)
{
    if (registre == m_registre)
        return;
    m_registre = std::move(registre);
    Q_EMIT registreChange();
}

void Espaces::preparer()
{
    if (m_prepare)
        return;
    m_prepare = true;
    if (!m_persistant)
        return;

    const QString fichier = QDir(dossierRegistre()).filePath(fichierRegistre);
    if (m_fichiers->existe(fichier)) {
        const std::optional<QByteArray> octets = m_fichiers->lire(fichier);
        if (std::optional<RegistreEspaces> lu = octets ? RegistreEspaces::lire(*octets) : std::nullopt) {
            changer(std::move(*lu));
            return;
        }
        // Set the unreadable file aside (never over an earlier one) and
        // rebuild the list from the workspace folders.
        const QString aCote = m_fichiers->cheminLibre(
            dossierRegistre(), QStringLiteral("espaces-illisible-") + horodatageFichier(m_horloge()), QStringLiteral(".json"));
        if (!m_fichiers->deplacer(fichier, aCote))
            qCWarning(lcEspaces) << "Registre illisible impossible à mettre de côté";
        RegistreEspaces reconstruit;
        for (const QString &nom : m_fichiers->lister(dossierRegistre()).value_or(QStringList())) {
            if (nom == QLatin1String("Sauvegardes") || nom.endsWith(QLatin1String(".json")) || nom.startsWith(QLatin1Char('.')))
                continue;
            // A stray file is not a workspace: its "etat.json" could never be written.
            if (!m_fichiers->estDossier(QDir(dossierRegistre()).filePath(nom)))
                continue;
            EspaceConnu e;
            e.id = nom;
            e.dossier = QStringLiteral("Espaces/") + nom;
            reconstruit.espaces.append(e);
        }
        changer(std::move(reconstruit));
        ecrire();
        return;
    }

    // First run with this layout: the older data go to the account signed in.
    const std::optional<QString> session = m_voisins.sessionEnregistree ? m_voisins.sessionEnregistree() : std::nullopt;
    if (session && !session->isEmpty())
        activer(*session);
}

void Espaces::ecrire()
{
    if (!m_persistant)
        return;
    QString erreur;
    if (!m_fichiers->creerDossier(dossierRegistre(), &erreur)) {
        qCWarning(lcEspaces) << "Dossier des espaces impossible à créer :" << erreur;
        return;
    }
    const QByteArray octets = m_registre.octetsFichier();
    if (octets.isEmpty())
        return;
    if (!m_fichiers->ecrire(QDir(dossierRegistre()).filePath(fichierRegistre), octets, &erreur))
        qCWarning(lcEspaces) << "Registre des espaces non écrit :" << erreur;
}

void Espaces::remplacer(RegistreEspaces &registre, const EspaceConnu &espace)
{
    auto it = std::find_if(registre.espaces.begin(), registre.espaces.end(),
                           [&](const EspaceConnu &e) { return e.id == espace.id; });
    if (it != registre.espaces.end())
        *it = espace;
    else
        registre.espaces.append(espace);
}

std::optional<QString> Espaces::compteSynchronise() const
{
    const std::optional<QByteArray> octets = m_fichiers->lire(QDir(m_racine).filePath(QStringLiteral("cloud/synchro.json")));
    if (!octets)
        return std::nullopt;
    const std::optional<rapidjson::Document> doc = analyserJSON(*octets);
    if (!doc || !doc->IsObject())
        return std::nullopt;
    const auto it = doc->FindMember("compteId");
    if (it == doc->MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0)
        return std::nullopt;
    return texteDe(it->value);
}

QString Espaces::dossierActif() const
{
    if (m_registre.actif) {
        if (const std::optional<EspaceConnu> e = espace(*m_registre.actif))
            return dossierEspace(*e);
    }
    return m_racine;
}

std::optional<EspaceConnu> Espaces::espace(const QString &id) const
{
    if (id.isEmpty())
        return std::nullopt;
    for (const EspaceConnu &e : m_registre.espaces) {
        if (e.id == id)
            return e;
    }
    return std::nullopt;
}

QString Espaces::activer(const QString &id)
{
    if (id.isEmpty()) {
        qCWarning(lcEspaces) << "Activation d'un espace sans identifiant refusée";
        return dossierActif();
    }
    const QDateTime maintenant = m_horloge();
    if (std::optional<EspaceConnu> e = espace(id)) {
        e->ouvertLe = maintenant;
        RegistreEspaces r = m_registre;
        remplacer(r, *e);
        r.actif = id;
        changer(std::move(r));
        ecrire();
        const QString dossier = dossierEspace(*e);
        m_fichiers->creerDossier(dossier);
        return dossier;
    }

    if (m_registre.espaces.isEmpty() && m_persistant) {
        // The older data belong to the account that last synchronised them.
        const std::optional<QString> ancien = compteSynchronise();
        if (ancien && *ancien != id)
            activer(*ancien);
    }

    EspaceConnu nouveau;
    nouveau.id = id;
    nouveau.dossier = QStringLiteral("Espaces/") + nomDossier(id);
    nouveau.ouvertLe = maintenant;
    const QString dossier = dossierEspace(nouveau);
    if (!m_registre.espaces.isEmpty() || !m_persistant) {
        m_fichiers->creerDossier(dossier);
    } else {
        m_dernierRangement = RangementEspaces::ranger(m_racine, dossier, horodatageFichier(maintenant), *m_fichiers);
        if (!m_dernierRangement->ok) {
            qCWarning(lcEspaces) << "Données anciennes laissées à la racine :" << m_dernierRangement->message.value_or(QString());
            nouveau.dossier = QStringLiteral(".");
        }
    }
    RegistreEspaces r = m_registre;
    r.espaces.append(nouveau);
    r.actif = id;
    changer(std::move(r));
    ecrire();
    return dossierEspace(nouveau);
}

void Espaces::mettreAJour(const CompteEspace &compte)
{
    const std::optional<EspaceConnu> actuel = espace(compte.id);
    if (!actuel)
        return;
    EspaceConnu copie = *actuel;
    copie.email = compte.email;
    copie.nomCompte = rognerEspacesEtTabs(compte.nom.value_or(QString()));
    copie.nomEspace = compte.organisation ? compte.organisation->nom : QString();
    // An empty role reads back as none: keep it none so a refresh stays stable.
    copie.roleOrg = compte.roleOrg && !compte.roleOrg->isEmpty() ? compte.roleOrg : std::nullopt;
    copie.equipe = (compte.organisation && compte.organisation->membres > 1)
        || copie.roleOrg == QLatin1String("commercial") || copie.roleOrg == QLatin1String("manager");
    copie.deconnecte = false;
    if (copie == *actuel)
        return;
    RegistreEspaces r = m_registre;
    remplacer(r, copie);
    changer(std::move(r));
    ecrire();
}

void Espaces::marquerDeconnecte(const QString &id, bool deconnecte)
{
    std::optional<EspaceConnu> e = espace(id);
    if (!e || e->deconnecte == deconnecte)
        return;
    e->deconnecte = deconnecte;
    RegistreEspaces r = m_registre;
    remplacer(r, *e);
    changer(std::move(r));
    ecrire();
}

void Espaces::oublier(const QString &id)
{
    RegistreEspaces r = m_registre;
    r.espaces.removeIf([&](const EspaceConnu &e) { return e.id == id; });
    if (r.actif == id)
        r.actif.reset();
    changer(std::move(r));
    ecrire();
}

std::optional<EspaceConnu> Espaces::plusRecent(const std::optional<QString> &exclu) const
{
    const EspaceConnu *meilleur = nullptr;
    for (const EspaceConnu &e : m_registre.espaces) {
        if (exclu && e.id == *exclu)
            continue;
        // No date counts as the earliest; on equal dates the earlier entry stays.
        if (!meilleur || (e.ouvertLe && (!meilleur->ouvertLe || *e.ouvertLe > *meilleur->ouvertLe)))
            meilleur = &e;
    }
    return meilleur ? std::optional<EspaceConnu>(*meilleur) : std::nullopt;
}

QString Espaces::dossierEspace(const EspaceConnu &espace) const
{
    QString d = rognerEspacesEtTabs(espace.dossier);
    if (d == QLatin1String("."))
        return m_racine;
    if (d.isEmpty() || !EspaceConnu::dossierAccepte(d)) {
        if (!d.isEmpty())
            qCWarning(lcEspaces) << "Dossier d'espace refusé, dossier par défaut utilisé :" << d;
        d = QStringLiteral("Espaces/") + nomDossier(espace.id);
    }
    return QDir(m_racine).filePath(d);
}

QString Espaces::libelle(const EspaceConnu &espace) const
{
    return m_voisins.libellerRole ? espace.libelle(m_voisins.libellerRole) : espace.libelle();
}

QString Espaces::nomDossier(const QString &id)
{
    const bool simple = !id.isEmpty() && id.size() <= 80 && std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
    });
    if (simple)
        return id;
    const QByteArray empreinte = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("c-") + QString::fromLatin1(empreinte.left(12).toHex());
}

Reglages Espaces::reglagesNouvelEspace(const Reglages &r)
{
    Reglages n = Reglages::parDefaut(r.langue);
    n.commercial.prenom = r.commercial.prenom;
    n.commercial.nom = r.commercial.nom;
    n.commercial.style = r.commercial.style;
    n.langue = r.langue;
    n.modeles = r.modeles;
    n.souffleur = r.souffleur;
    n.audio = r.audio;
    n.discret = r.discret;
    n.relais = r.relais;
    n.zivel = r.zivel;
    n.enregistrement = r.enregistrement;
    n.transcription = r.transcription;
    n.email = r.email;
    n.prospectsAgenda = r.prospectsAgenda;
    n.demarrageVisio = r.demarrageVisio;
    n.aidesTempsReelReunion = r.aidesTempsReelReunion;
    n.aidesTempsReelVente = r.aidesTempsReelVente;
    n.enrichirProspects = r.enrichirProspects;
    n.discretChoisi = true;
    return n;
}
