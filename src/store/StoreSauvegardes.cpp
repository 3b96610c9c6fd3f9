// Backups, the demonstration state and the switch to another workspace: the
// operations that replace the whole state at once.

#include "store/Store.h"
#include "store/JournalStore.h"

#include "engine/Moteur.h"
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"
#include "store/workspaces/GestionnaireFichiers.h"
#include "store/workspaces/HorodatageFichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>



namespace {

QString messagePasJSON()
{
    return QCoreApplication::translate("StoreSauvegardes", "Ce fichier n'est pas un JSON valide.");
}

QString messagePasSauvegarde()
{
    return QCoreApplication::translate("StoreSauvegardes", "Ce fichier ne ressemble pas à une sauvegarde Korvalis.");
}

// A backup holds settings, or at least one of the record lists.
bool ressembleASauvegarde(const JSONValeur &document)
{
    if (document.valeur(QStringLiteral("reglages")))
        return true;
    for (const char *cle : {"profilsClients", "objections", "contacts", "interactions", "appels"}) {
        const std::optional<JSONValeur> v = document.valeur(QString::fromLatin1(cle));
        if (v && v->genre() == JSONValeur::Genre::Tableau)
            return true;
    }
    return false;
}

std::optional<QByteArray> documentSauvegarde(const Etat &etat)
{
    const std::optional<QByteArray> compact = etat.ecrire();
    if (!compact)
        return std::nullopt;
    return reformaterJSON(*compact, true);
}

} // namespace

std::optional<QByteArray> Store::exporterSauvegarde() const
{
    return documentSauvegarde(m_etat);
}

QString Store::importerSauvegarde(const QByteArray &octets)
{
    const std::optional<JSONValeur> document = JSONValeur::depuisDonnees(octets);
    if (!document || document->genre() != JSONValeur::Genre::Objet)
        throw ErreurStore::illisible(messagePasJSON());
    if (!ressembleASauvegarde(*document))
        throw ErreurStore::illisible(messagePasSauvegarde());
    std::optional<Etat> etat = Etat::lire(octets);
    if (!etat)
        throw ErreurStore::illisible(messagePasSauvegarde());
    const QString copie = garderCopieAvantRemplacement(QStringLiteral("avant-import"));
    remplacerEtEcrire(std::move(*etat));
    return copie;
}

QString Store::chargerEtatDemo()
{
    Etat demo = moteur().appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
    demo.reglages.onboarde = true;
    const QString copie = garderCopieAvantRemplacement(QStringLiteral("avant-demo"));
    remplacerEtEcrire(std::move(demo));
    return copie;
}

QString Store::garderCopieAvantRemplacement(const QString &motif) const
{
    // Nothing on disk to protect, or nothing worth keeping.
    if (m_fichier.isEmpty() || m_etat == Etat::initial())
        return QString();
    const auto echec = [](const QString &detail) {
        return ErreurStore::illisible(
            QCoreApplication::translate("StoreSauvegardes", "La copie de sécurité des données actuelles n'a pas pu être enregistrée (%1) : "
                           "rien n'a été remplacé.")
                .arg(detail));
    };
    const std::optional<QByteArray> document = documentSauvegarde(m_etat);
    if (!document)
        throw echec(QStringLiteral("les données contiennent un nombre non fini"));
    const QString racine = m_voisins.dossierSauvegardes
        ? m_voisins.dossierSauvegardes()
        : QDir(dossierApplication()).filePath(QStringLiteral("Espaces/Sauvegardes"));
    GestionnaireFichiers fichiers;
    QString erreur;
    if (!fichiers.creerDossier(racine, &erreur))
        throw echec(erreur);
    const QString dossierCopie = fichiers.cheminLibre(racine, motif + QLatin1Char('-') + horodatageFichier(maintenant()));
    if (!fichiers.creerDossier(dossierCopie, &erreur)
        || !fichiers.ecrire(QDir(dossierCopie).filePath(QStringLiteral("etat.json")), *document, &erreur))
        throw echec(erreur);
    qCInfo(lcStore) << "copie des données avant remplacement :" << dossierCopie;
    return dossierCopie;
}

void Store::remplacerEtEcrire(Etat etat)
{
    m_etat = std::move(etat);
    marquerModifie();
    sauvegarder(true);
    if (m_voisins.rangerEnregistrements)
        m_voisins.rangerEnregistrements(*this);
}

void Store::ouvrirEspace(const QString &fichier, const std::optional<Etat> &depart)
{
    // Waits for the old file's background writes and tries a failure there
    // once more on the old file.
    sauvegarderMaintenant();
    if (m_modifie)
        qCWarning(lcStore) << "l'espace quitté garde des changements non écrits";

    if (!m_enregistrementsEnAttente.isEmpty()) {
        qCWarning(lcStore) << "enregistrements gardés : l'espace quitté n'a pas pu être écrit";
        m_enregistrementsEnAttente.clear();
    }
    m_dernierNumeroAncienEspace = m_ecrivain->dernierNumero();
    m_fichier = fichier;
    m_modifie = false;
    m_echecSignale = false;
    m_ecritureBloquee = false;
    QString message;
    if (QFile::exists(fichier)) {
        m_etat = charger(fichier, &m_ecritureBloquee, &message);
        Q_EMIT etatChange();
        definirErreurSauvegarde(message);
        return;
    }
    m_etat = depart.value_or(Etat::initial());
    m_modifie = true;
    Q_EMIT etatChange();
    definirErreurSauvegarde(QString());
    // The new workspace gets its file at once; a failure stays pending and is
    // told like any other.
    sauvegarder(true);
}
