#pragma once

// Helpers of the workspace tests: a data root inside a temporary folder (so
// that "outside the root" can be checked), files written and read back, and a
// file manager that makes chosen operations fail on the real tree.

#include "store/workspaces/GestionnaireFichiers.h"
#include "support/EnvironnementTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <set>

namespace kvtest {

/// JSON written with single quotes, for readable fixtures.
inline QByteArray json(const char *texte)
{
    QByteArray octets(texte);
    octets.replace('\'', '"');
    return octets;
}

inline void ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

inline QByteArray lireFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

/// A data root "racine" in a temporary folder; everything else in that
/// folder lies outside the root.
struct Racine
{
    DossierTemporaire tmp;
    QString racine = tmp.fichier(QStringLiteral("racine"));
    Racine() { QDir().mkpath(racine); }
    QString sous(const QString &relatif) const { return QDir(racine).filePath(relatif); }
    /// Everything in the temporary folder, relative to it, sorted.
    QStringList toutLArbre() const
    {
        QStringList chemins;
        QDirIterator it(tmp.chemin(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            chemins.append(QDir(tmp.chemin()).relativeFilePath(it.next()));
        chemins.sort();
        return chemins;
    }
    /// Nothing in the temporary folder except the root and what it holds.
    bool rienHorsRacine() const
    {
        for (const QString &c : toutLArbre()) {
            if (c != QLatin1String("racine") && !c.startsWith(QLatin1String("racine/")))
                return false;
        }
        return true;
    }
};

/// The real file system, with chosen failures.
class FichiersEnPanne : public GestionnaireFichiers
{
public:
    /// Names whose move fails.
    std::set<QString> deplacementsRefuses;
    /// Names whose size cannot be read.
    std::set<QString> taillesIllisibles;
    /// Names that lose their last byte while moving.
    std::set<QString> abimesEnRoute;
    int ecritures = 0;

    bool deplacer(const QString &source, const QString &destination, QString *erreur) override
    {
        const QString nom = QFileInfo(source).fileName();
        if (deplacementsRefuses.count(nom)) {
            if (erreur)
                *erreur = QStringLiteral("refusé");
            return false;
        }
        if (!GestionnaireFichiers::deplacer(source, destination, erreur))
            return false;
        if (abimesEnRoute.count(nom))
            QFile::resize(destination, QFileInfo(destination).size() - 1);
        return true;
    }
    std::optional<qint64> taille(const QString &chemin) const override
    {
        if (taillesIllisibles.count(QFileInfo(chemin).fileName()))
            return std::nullopt;
        return GestionnaireFichiers::taille(chemin);
    }
    bool ecrire(const QString &chemin, const QByteArray &octets, QString *erreur) override
    {
        ++ecritures;
        return GestionnaireFichiers::ecrire(chemin, octets, erreur);
    }
};

} // namespace kvtest
