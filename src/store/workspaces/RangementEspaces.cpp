#include "store/workspaces/RangementEspaces.h"

#include "store/workspaces/Espaces.h"
#include "store/workspaces/JournalEspaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace RangementEspaces {

namespace {

const QStringList &elementsAnciens()
{
    static const QStringList noms{QStringLiteral("etat.json"), QStringLiteral("cloud"),
                                  QStringLiteral("Enregistrements"), QStringLiteral("Ressources")};
    return noms;
}

const QStringList &elementsSauvegardes()
{
    static const QStringList noms{QStringLiteral("etat.json"), QStringLiteral("cloud")};
    return noms;
}

QString chemin(const QString &dossier, const QString &nom)
{
    return QDir(dossier).filePath(nom);
}

QString dossierSauvegardes(const QString &racine)
{
    return chemin(racine, QStringLiteral("Espaces/Sauvegardes"));
}

/// `chemin` is `racine` itself (unless `strict`) or lies under it, judged on
/// the cleaned text: the callers' paths hold no link of their own making.
bool estSous(const QString &racine, const QString &chemin, bool strict)
{
    const QString r = QDir::cleanPath(QDir(racine).absolutePath());
    const QString c = QDir::cleanPath(QDir(chemin).absolutePath());
    if (c == r)
        return !strict;
    return c.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

Resultat echec(const QString &message, std::optional<QString> sauvegarde = std::nullopt)
{
    Resultat r;
    r.ok = false;
    r.sauvegarde = std::move(sauvegarde);
    r.message = message;
    return r;
}

Resultat echecSauvegarde(const QString &erreur)
{
    return echec(QCoreApplication::translate("RangementEspaces", "Sauvegarde impossible : ") + erreur);
}

/// One run of the move: what it did so far, to control and undo it.
struct Deplacement
{
    QString racine;
    QString horodatage;
    GestionnaireFichiers &fichiers;
    bool ok = true;
    QList<QPair<QString, QString>> faits;
    std::optional<QString> nouvelEtat;
};

/// "etat.json" -> "etat-avant-espaces-<stamp>.json"; a name without
/// extension just gets the suffix.
QString nomAvantEspaces(const QString &nom, const QString &horodatage)
{
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString suffixe = QStringLiteral("-avant-espaces-") + horodatage;
    if (point <= 0 || point == nom.size() - 1)
        return nom + suffixe;
    return nom.left(point) + suffixe + nom.mid(point);
}

void deplacer(const QString &source, const QString &destination, Deplacement &run)
{
    if (!run.ok)
        return;
    GestionnaireFichiers &fm = run.fichiers;
    if (!fm.existe(destination)) {
        QString erreur;
        if (!fm.deplacer(source, destination, &erreur)) {
            qCWarning(lcEspaces) << "Déplacement impossible" << source << "->" << destination << erreur;
            run.ok = false;
            return;
        }
        run.faits.append({source, destination});
        const QFileInfo info(source);
        if (info.fileName() == QLatin1String("etat.json")
            && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(QDir(run.racine).absolutePath()))
            run.nouvelEtat = destination;
        return;
    }
    if (fm.estDossier(destination) && fm.estDossier(source)) {
        for (const QString &nom : fm.lister(source).value_or(QStringList()))
            deplacer(chemin(source, nom), chemin(destination, nom), run);
        const std::optional<QStringList> restants = fm.lister(source);
        if (run.ok && restants && restants->isEmpty())
            fm.supprimerDossierVide(source);
        return;
    }
    // Both sides keep their item: the older one lands beside, renamed.
    const QFileInfo dest(destination);
    deplacer(source, chemin(dest.path(), nomAvantEspaces(dest.fileName(), run.horodatage)), run);
}

void defaire(const Deplacement &run)
{
    for (auto it = run.faits.crbegin(); it != run.faits.crend(); ++it) {
        const auto &[source, destination] = *it;
        if (run.fichiers.existe(source))
            continue;
        run.fichiers.creerDossier(QFileInfo(source).path());
        run.fichiers.deplacer(destination, source);
    }
}

QStringList listerEnregistrements(const QString &dossier, const GestionnaireFichiers &fichiers)
{
    const QString base = QDir::cleanPath(dossier);
    QStringList chemins;
    for (const QString &f : fichiers.fichiersSous(base)) {
        if (QFileInfo(f).suffix() != QLatin1String("mp4") || f.endsWith(QLatin1String(".partiel.mp4")))
            continue;
        chemins.append(f.mid(base.size()));
    }
    std::sort(chemins.begin(), chemins.end());
    return chemins;
}

QString ligneInventaire(const QString &relatif, const GestionnaireFichiers &fichiers, const QString &dossier)
{
    const qint64 taille = fichiers.taille(QDir::cleanPath(dossier) + relatif).value_or(0);
    return relatif + QLatin1Char('\t') + QString::number(taille);
}

} // namespace

Resultat ranger(const QString &racine, const QString &nouveauDossier, const QString &horodatage,
                GestionnaireFichiers &fichiers)
{
    QStringList anciens;
    for (const QString &nom : elementsAnciens()) {
        if (fichiers.existe(chemin(racine, nom)))
            anciens.append(nom);
    }

    // Moving the root into itself or outside it would scatter the data.
    if (!estSous(racine, nouveauDossier, true))
        return echec(QCoreApplication::translate("RangementEspaces", "Dossier de l'espace impossible à créer : ")
                     + QCoreApplication::translate("RangementEspaces", "il doit se trouver dans le dossier de données de Korvalis."));
    QString erreur;
    if (!fichiers.creerDossier(nouveauDossier, &erreur))
        return echec(QCoreApplication::translate("RangementEspaces", "Dossier de l'espace impossible à créer : ") + erreur);
    if (anciens.isEmpty())
        return Resultat{true, {}, std::nullopt, std::nullopt};

    const QString sauvegarde = chemin(dossierSauvegardes(racine), QStringLiteral("avant-espaces-") + horodatage);
    const QString enregistrementsRacine = chemin(racine, QStringLiteral("Enregistrements"));
    const QString enregistrementsNouveaux = chemin(nouveauDossier, QStringLiteral("Enregistrements"));
    const QStringList avant = listerEnregistrements(enregistrementsRacine, fichiers);
    const qsizetype dejaLa = listerEnregistrements(enregistrementsNouveaux, fichiers).size();
    const std::optional<QByteArray> octetsEtat = fichiers.lire(chemin(racine, QStringLiteral("etat.json")));

    if (!fichiers.creerDossier(sauvegarde, &erreur))
        return echecSauvegarde(erreur);
    for (const QString &nom : elementsSauvegardes()) {
        // A backup of the same second may already hold it.
        if (!anciens.contains(nom) || fichiers.existe(chemin(sauvegarde, nom)))
            continue;
        if (!fichiers.copier(chemin(racine, nom), chemin(sauvegarde, nom), &erreur))
            return echecSauvegarde(erreur);
    }
    QString inventaire;
    for (const QString &relatif : avant)
        inventaire += ligneInventaire(relatif, fichiers, enregistrementsRacine) + QLatin1Char('\n');
    if (avant.isEmpty())
        inventaire = QStringLiteral("\n");
    if (!fichiers.ecrire(chemin(sauvegarde, QStringLiteral("enregistrements.txt")), inventaire.toUtf8(), &erreur))
        return echecSauvegarde(erreur);

    Deplacement run{racine, horodatage, fichiers, true, {}, std::nullopt};
    for (const QString &nom : anciens)
        deplacer(chemin(racine, nom), chemin(nouveauDossier, nom), run);

    bool controle = run.ok;
    if (controle && octetsEtat) {
        const std::optional<QByteArray> relus = run.nouvelEtat ? fichiers.lire(*run.nouvelEtat) : std::nullopt;
        controle = relus && *relus == *octetsEtat;
    }
    if (controle)
        controle = listerEnregistrements(enregistrementsNouveaux, fichiers).size() >= avant.size() + dejaLa;
    if (controle)
        return Resultat{true, anciens, sauvegarde, std::nullopt};

    qCWarning(lcEspaces) << "Contrôle du rangement en échec, retour des données à leur place";
    defaire(run);
    return echec(QCoreApplication::translate("RangementEspaces", "Contrôle du rangement en échec : les données sont restées à leur place."), sauvegarde);
}

std::optional<QString> retirer(const QString &dossierEspace, const QString &racine, const QString &compteId,
                               const QString &horodatage, GestionnaireFichiers &fichiers)
{
    if (!estSous(racine, dossierEspace, false)) {
        qCWarning(lcEspaces) << "Retrait refusé hors du dossier de données :" << dossierEspace;
        return std::nullopt;
    }
    QStringList presents;
    for (const QString &nom : elementsSauvegardes()) {
        if (fichiers.existe(chemin(dossierEspace, nom)))
            presents.append(nom);
    }
    if (presents.isEmpty())
        return std::nullopt;

    const QString sauvegarde = fichiers.cheminLibre(
        dossierSauvegardes(racine), QStringLiteral("retrait-") + Espaces::nomDossier(compteId) + QLatin1Char('-') + horodatage);
    if (!fichiers.creerDossier(sauvegarde))
        return std::nullopt;
    int deplaces = 0;
    for (const QString &nom : presents) {
        if (fichiers.deplacer(chemin(dossierEspace, nom), chemin(sauvegarde, nom)))
            ++deplaces;
    }
    if (deplaces > 0)
        return sauvegarde;
    fichiers.supprimerDossierVide(sauvegarde);
    return std::nullopt;
}

} // namespace RangementEspaces
