#include "store/workspaces/GestionnaireFichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path cheminNatif(const QString &chemin)
{
    return fs::path(QFile::encodeName(chemin).toStdString());
}

bool echec(QString *erreur, const std::error_code &code)
{
    if (erreur)
        *erreur = QString::fromLocal8Bit(code.message());
    return false;
}

} // namespace

bool GestionnaireFichiers::existe(const QString &chemin) const
{
    std::error_code code;
    return fs::symlink_status(cheminNatif(chemin), code).type() != fs::file_type::not_found && !code;
}

bool GestionnaireFichiers::estDossier(const QString &chemin) const
{
    std::error_code code;
    return fs::is_directory(cheminNatif(chemin), code);
}

bool GestionnaireFichiers::creerDossier(const QString &chemin, QString *erreur)
{
    std::error_code code;
    const fs::path p = cheminNatif(chemin);
    fs::create_directories(p, code);
    if (code)
        return echec(erreur, code);
    if (!fs::is_directory(p, code))
        return echec(erreur, std::make_error_code(std::errc::not_a_directory));
    return true;
}

bool GestionnaireFichiers::deplacer(const QString &source, const QString &destination, QString *erreur)
{
    // rename() would silently replace a file or an empty folder there.
    if (existe(destination))
        return echec(erreur, std::make_error_code(std::errc::file_exists));
    std::error_code code;
    fs::rename(cheminNatif(source), cheminNatif(destination), code);
    return code ? echec(erreur, code) : true;
}

bool GestionnaireFichiers::copier(const QString &source, const QString &destination, QString *erreur)
{
    std::error_code code;
    fs::copy(cheminNatif(source), cheminNatif(destination), fs::copy_options::recursive, code);
    return code ? echec(erreur, code) : true;
}

std::optional<QStringList> GestionnaireFichiers::lister(const QString &dossier) const
{
    const QDir d(dossier);
    if (!d.exists() || !d.isReadable())
        return std::nullopt;
    return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList GestionnaireFichiers::fichiersSous(const QString &dossier) const
{
    QStringList fichiers;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers.append(it.next());
    return fichiers;
}

std::optional<QByteArray> GestionnaireFichiers::lire(const QString &chemin) const
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets;
}

bool GestionnaireFichiers::ecrire(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    QSaveFile f(chemin);
    if (f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit())
        return true;
    if (erreur)
        *erreur = f.errorString();
    return false;
}

std::optional<qint64> GestionnaireFichiers::taille(const QString &chemin) const
{
    std::error_code code;
    const std::uintmax_t n = fs::file_size(cheminNatif(chemin), code);
    if (code)
        return std::nullopt;
    return qint64(n);
}

bool GestionnaireFichiers::supprimerDossierVide(const QString &chemin)
{
    return QDir().rmdir(chemin);
}

QString GestionnaireFichiers::cheminLibre(const QString &dossier, const QString &base, const QString &extension) const
{
    const QDir d(dossier);
    QString chemin = d.filePath(base + extension);
    for (int n = 2; existe(chemin); ++n)
        chemin = d.filePath(base + QLatin1Char('-') + QString::number(n) + extension);
    return chemin;
}
