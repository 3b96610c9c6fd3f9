#include "platform/FichierDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FichierDesktop {

QString argumentExec(const QString &argument)
{
    // Inside double quotes the Exec rules escape " ` $ and \ with a backslash;
    // % starts a field code and is doubled. The value is then a string, whose
    // own rule escapes each backslash once more.
    QString cite;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            cite += u'\\';
        else if (c == u'%')
            cite += u'%';
        cite += c;
    }
    cite.replace(u'\\', QLatin1String("\\\\"));
    return u'"' + cite + u'"';
}

QByteArray contenu(const Cles &cles)
{
    QByteArray texte = "[Desktop Entry]\n";
    for (const auto &[cle, valeur] : cles)
        texte += cle.toUtf8() + '=' + valeur.toUtf8() + '\n';
    return texte;
}

std::optional<ErreurPlateforme> ecrire(const QString &chemin, const Cles &cles)
{
    for (const auto &[cle, valeur] : cles) {
        if (valeur.contains(u'\n') || valeur.contains(u'\r'))
            return ErreurPlateforme{QCoreApplication::translate(
                "FichierDesktop", "Le fichier %1 ne peut pas contenir de retour à la ligne.").arg(chemin)};
    }
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QDir().mkpath(dossier))
        return ErreurPlateforme{QCoreApplication::translate(
            "FichierDesktop", "Le dossier %1 n'a pas pu être créé.").arg(dossier)};
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu(cles)) < 0 || !fichier.commit())
        return ErreurPlateforme{QCoreApplication::translate(
            "FichierDesktop", "Le fichier %1 n'a pas pu être écrit : %2.").arg(chemin, fichier.errorString())};
    return std::nullopt;
}

QMap<QString, QString> lire(const QString &chemin)
{
    QMap<QString, QString> cles;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return cles;
    bool dansGroupe = false;
    while (!fichier.atEnd()) {
        const QString ligne = QString::fromUtf8(fichier.readLine()).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        if (ligne.startsWith(u'[')) {
            dansGroupe = ligne == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (dansGroupe && egal > 0)
            cles.insert(ligne.left(egal).trimmed(), ligne.mid(egal + 1).trimmed());
    }
    return cles;
}

} // namespace FichierDesktop
