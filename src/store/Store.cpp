#include "store/Store.h"

#include "engine/Moteur.h"
#include "ground/DecodageSouple.h"
#include "ground/LangueApp.h"
#include "store/JournalStore.h"
#include "store/workspaces/GestionnaireFichiers.h"
#include "store/workspaces/HorodatageFichier.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

Q_LOGGING_CATEGORY(lcStore, "io.korvalis.store")

namespace {

// "etat-illisible-<stamp>.json", with "-2", "-3"... when that name is taken, so
// an earlier set-aside file is never overwritten.
QString nomMisDeCote(const QString &dossier)
{
    return GestionnaireFichiers().cheminLibre(
        dossier, QStringLiteral("etat-illisible-") + horodatageFichier(QDateTime::currentDateTime()),
        QStringLiteral(".json"));
}

} // namespace

Store::Store(const QString &fichier, std::unique_ptr<Minuteur> minuteur, QObject *parent)
    : QObject(parent)
    , m_fichier(fichier)
    , m_minuteur(minuteur ? std::move(minuteur) : std::make_unique<MinuteurQt>())
    , m_ecrivain(std::make_unique<EcrivainEtat>())
{
    connect(m_ecrivain.get(), &EcrivainEtat::termine, this, &Store::ecritureTerminee);
    if (!m_fichier.isEmpty()) {
        QString message;
        m_etat = charger(m_fichier, &m_ecritureBloquee, &message);
        m_erreurSauvegarde = message;
    }
}

Store::Store(const QString &fichier, Etat etat, bool ecritureBloquee, const QString &message,
             std::unique_ptr<Minuteur> minuteur, QObject *parent)
    : QObject(parent)
    , m_etat(std::move(etat))
    , m_fichier(fichier)
    , m_erreurSauvegarde(message)
    , m_ecritureBloquee(ecritureBloquee)
    , m_minuteur(minuteur ? std::move(minuteur) : std::make_unique<MinuteurQt>())
    , m_ecrivain(std::make_unique<EcrivainEtat>())
{
    connect(m_ecrivain.get(), &EcrivainEtat::termine, this, &Store::ecritureTerminee);
}

Store::~Store()
{
    m_minuteur->annuler();
}

Etat Store::charger(const QString &fichier, bool *bloque, QString *message)
{
    if (bloque)
        *bloque = false;
    QFile f(fichier);
    if (!f.exists())
        return Etat::initial();
    if (!f.open(QIODevice::ReadOnly)) {
        // The file is there but we may not read it: it must never be taken
        // for a missing one and replaced by an empty state.
        const QString aCote = nomMisDeCote(QFileInfo(fichier).absolutePath());
        if (QFile::rename(fichier, aCote)) {
            if (message)
                *message = QCoreApplication::translate("Store", "Le fichier de données n'a pas pu être lu (%1). Il a été mis de côté "
                                          "sous le nom %2 et Korvalis repart d'un espace vide.")
                               .arg(f.errorString(), QFileInfo(aCote).fileName());
        } else {
            if (bloque)
                *bloque = true;
            if (message)
                *message = QCoreApplication::translate("Store", "Le fichier de données existe mais ne peut pas être lu (%1). "
                                          "Korvalis ne l'enregistrera pas par-dessus : vérifiez ses droits "
                                          "d'accès puis relancez l'application.")
                               .arg(f.errorString());
        }
        return Etat::initial();
    }
    const QByteArray octets = f.readAll();
    const bool erreurLecture = f.error() != QFileDevice::NoError;
    f.close();
    if (erreurLecture) {
        if (bloque)
            *bloque = true;
        if (message)
            *message = QCoreApplication::translate("Store", "Le fichier de données n'a pas pu être lu entièrement. Korvalis ne "
                                      "l'enregistrera pas par-dessus : relancez l'application.");
        return Etat::initial();
    }
    if (octets.isEmpty())
        return Etat::initial();
    if (std::optional<Etat> etat = Etat::lire(octets))
        return std::move(*etat);
    QFile::rename(fichier, nomMisDeCote(QFileInfo(fichier).absolutePath()));
    return Etat::initial();
}

void Store::remplacerEtat(Etat etat)
{
    m_etat = std::move(etat);
    marquerModifie();
}

void Store::marquerModifie()
{
    m_modifie = true;
    Q_EMIT etatChange();
    planifierSauvegarde();
}

void Store::definirErreurSauvegarde(const QString &erreur)
{
    if (erreur == m_erreurSauvegarde)
        return;
    m_erreurSauvegarde = erreur;
    Q_EMIT erreurSauvegardeChange();
}

void Store::planifierSauvegarde()
{
    if (m_fichier.isEmpty())
        return;
    m_minuteur->demarrer(delaiSauvegardeMs, [this] { sauvegarder(false); });
}

void Store::sauvegarder(bool synchrone)
{
    m_minuteur->annuler();
    if (m_fichier.isEmpty() || !m_modifie || m_ecritureBloquee)
        return;
    m_modifie = false;
    if (synchrone) {
        const QString erreur = m_ecrivain->ecrireEtAttendre(m_etat, m_fichier);
        noterResultat(erreur);
        if (erreur.isEmpty())
            supprimerEnregistrementsEnAttente();
    } else
        m_ecrivain->ecrire(m_etat, m_fichier);
}

QString Store::sauvegarderMaintenant()
{
    sauvegarder(true);
    m_minuteur->annuler();
    m_ecrivain->attendre();
    // The results of background writes are posted to this thread and would
    // be lost at quit: take them now, so a failure among them counts.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // A failed write leaves its changes pending: one more try, as a change
    // would have started.
    if (m_modifie)
        sauvegarder(true);
    if (!m_modifie || m_fichier.isEmpty())
        return QString();
    // Told again even when already told: the changes are about to be lost.
    if (!m_ecritureBloquee)
        Q_EMIT echecSauvegarde(m_erreurSauvegarde);
    return m_erreurSauvegarde;
}

void Store::ecritureTerminee(quint64 numero, const QString &erreur)
{
    if (numero <= m_dernierNumeroAncienEspace)
        return;
    if (erreur.isEmpty() && numero > m_numeroAvantSuppression)
        supprimerEnregistrementsEnAttente();
    // Each job writes the whole state: a later job holds this one's changes,
    // so only the result of the last job handed over tells what is on disk.
    // An older success must not clear a newer failure, nor an older failure
    // raise an alarm after a newer success.
    if (numero != m_ecrivain->dernierNumero())
        return;
    noterResultat(erreur);
}

void Store::noterResultat(const QString &erreur)
{
    if (erreur.isEmpty()) {
        m_echecSignale = false;
        definirErreurSauvegarde(QString());
        return;
    }
    // The changes did not reach the disk: keep them pending so the next change,
    // or the save at quit, tries again.
    m_modifie = true;
    definirErreurSauvegarde(erreur);
    if (!m_echecSignale) {
        m_echecSignale = true;
        Q_EMIT echecSauvegarde(erreur);
    }
}

QString Store::cheminEtat(const QString &dossier)
{
    return QDir(dossier).filePath(nomFichierEtat);
}

QString Store::nouvelIdentifiant(const QString &prefixe)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString id = prefixe + QLatin1Char('_');
    QRandomGenerator *alea = QRandomGenerator::system();
    for (int i = 0; i < 12; ++i)
        id += QLatin1Char(alphabet[alea->generate64() % 36]);
    return id;
}

QString Store::cleComparaison(const QString &texte)
{
    // Fold accents: decompose, then drop the combining marks.
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString plie;
    plie.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
            || c.category() == QChar::Mark_Enclosing)
            continue;
        plie.append(c);
    }
    plie = QLocale(QStringLiteral("fr_FR")).toLower(plie);
    plie.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x2018), QLatin1Char('\''));
    return plie.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QString Store::dossierApplication()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(base).filePath(QStringLiteral("Korvalis"));
}

QDateTime Store::maintenant() const
{
    return m_voisins.horloge ? m_voisins.horloge() : QDateTime::currentDateTimeUtc();
}

QString Store::horodatage() const
{
    QDateTime instant = maintenant();
    const double decalage = m_voisins.decalageHorloge ? m_voisins.decalageHorloge() : 0.0;
    if (std::isfinite(decalage) && std::abs(decalage) >= 1.0)
        instant = instant.addMSecs(qRound64(decalage * 1000.0));
    return formateurISO::texte(instant);
}

QString Store::dossier() const
{
    return m_fichier.isEmpty() ? QString() : QFileInfo(m_fichier).absolutePath();
}

bool Store::anglais() const
{
    return langue() == QLatin1String("en");
}

QString Store::langue() const
{
    return m_voisins.langue ? m_voisins.langue() : LangueApp::code();
}

Moteur &Store::moteur() const
{
    return m_voisins.moteur ? m_voisins.moteur() : Moteur::partage();
}
