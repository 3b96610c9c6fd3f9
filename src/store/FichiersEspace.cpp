#include "store/FichiersEspace.h"
#include "store/JournalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>



namespace fichiersEspace {

bool nomSur(const QString &nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    for (const QChar c : nom) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    }
    return true;
}

QString dossierEnregistrements(const QString &dossierEspace)
{
    return QDir(dossierEspace).filePath(QStringLiteral("Enregistrements"));
}

QString dossierNonRattaches(const QString &dossierEspace)
{
    return QDir(dossierEnregistrements(dossierEspace)).filePath(QStringLiteral("Non rattachés"));
}

QSet<QString> supprimerEnregistrements(const QString &dossierEspace, const QSet<QString> &ids)
{
    QSet<QString> refuses;
    if (dossierEspace.isEmpty())
        return refuses;
    const QDir dossiers[] = {QDir(dossierEnregistrements(dossierEspace)), QDir(dossierNonRattaches(dossierEspace))};
    for (const QString &id : ids) {
        const QString nom = id + QStringLiteral(".mp4");
        if (!nomSur(id) || !nomSur(nom)) {
            refuses.insert(id);
            qCWarning(lcStore) << "identifiant d'appel refusé pour un chemin d'enregistrement";
            continue;
        }
        for (const QDir &dossier : dossiers) {
            const QString chemin = dossier.filePath(nom);
            if (QFileInfo(chemin).isDir())
                continue;
            QFile::remove(chemin);
        }
    }
    return refuses;
}

bool supprimerRessourcesOffre(const QString &dossierEspace, const QString &offreId)
{
    if (dossierEspace.isEmpty() || !nomSur(offreId)) {
        if (!offreId.isEmpty())
            qCWarning(lcStore) << "identifiant d'offre refusé pour un chemin de ressources";
        return false;
    }
    const QString chemin = QDir(QDir(dossierEspace).filePath(QStringLiteral("Ressources"))).filePath(offreId);
    const QFileInfo info(chemin);
    if (info.isSymLink())
        return QFile::remove(chemin);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return QFile::remove(chemin);
    return QDir(chemin).removeRecursively();
}

} // namespace fichiersEspace
