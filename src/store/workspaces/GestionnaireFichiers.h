#pragma once

// The file operations that the workspace registry and the move of older data
// perform, in one place, so that every path they touch goes through it and a
// test can make one operation fail on a real folder tree. The base class works
// on the real file system; failures carry the system's description of the error.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class GestionnaireFichiers
{
public:
    virtual ~GestionnaireFichiers() = default;

    /// Something is at the path (a dangling link counts).
    virtual bool existe(const QString &chemin) const;
    /// A folder, or a link to one, is at the path.
    virtual bool estDossier(const QString &chemin) const;
    /// Creates the folder and its missing parents; true when it is there afterwards.
    virtual bool creerDossier(const QString &chemin, QString *erreur = nullptr);
    /// Renames a file or folder; never replaces what is at the destination.
    virtual bool deplacer(const QString &source, const QString &destination, QString *erreur = nullptr);
    /// Copies a file, or a folder with all it holds.
    virtual bool copier(const QString &source, const QString &destination, QString *erreur = nullptr);
    /// The names directly in a folder, hidden ones included, sorted; nullopt
    /// when the folder cannot be listed.
    virtual std::optional<QStringList> lister(const QString &dossier) const;
    /// Every file under a folder at any depth, hidden ones included, without
    /// entering linked folders; empty when the folder cannot be enumerated.
    virtual QStringList fichiersSous(const QString &dossier) const;
    virtual std::optional<QByteArray> lire(const QString &chemin) const;
    /// Writes the whole file atomically.
    virtual bool ecrire(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr);
    /// Size in bytes of a file; nullopt when its attributes cannot be read.
    virtual std::optional<qint64> taille(const QString &chemin) const;
    /// Removes an empty folder.
    virtual bool supprimerDossierVide(const QString &chemin);

    /// `base` + `extension` in the folder, or `base` + "-2", "-3"... + `extension`
    /// when that name is taken, so nothing set aside earlier is ever replaced.
    QString cheminLibre(const QString &dossier, const QString &base, const QString &extension = QString()) const;
};
