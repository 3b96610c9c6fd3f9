#include "model/crm/LecteurSite.h"

#include <QCoreApplication>

namespace LecteurSite {

QString Erreur::texte() const
{
    return QCoreApplication::translate("LecteurSite", "Impossible de lire ce site. Collez plutôt un texte.");
}

const char *Erreur::what() const noexcept
{
    return "Impossible de lire ce site. Collez plutôt un texte.";
}

std::optional<QUrl> normaliserAdresse(const QString &saisie)
{
    QString t = saisie.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char(' ')))
        return std::nullopt;
    if (!t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        t.prepend(QLatin1String("https://"));
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString hote = url.host();
    if (!hote.contains(QLatin1Char('.')) || hote.startsWith(QLatin1Char('.')) || hote.endsWith(QLatin1Char('.')))
        return std::nullopt;
    return url;
}

PagesLues pagesDemo(const QString &site)
{
    const std::optional<QUrl> url = normaliserAdresse(site);
    if (!url)
        throw Erreur();
    const QString racine = url->scheme() + QLatin1String("://") + url->host();
    const QString accueil = racine + QLatin1Char('/');
    const QString actualites = racine + QLatin1String("/actualites");
    const QString carrieres = racine + QLatin1String("/carrieres");
    PagesLues lues;
    lues.pages = {accueil, actualites, carrieres};
    lues.texte = QStringLiteral("Site : %1\n\n"
                                "PAGE : %1\n"
                                "Sobrelia rend le reporting de durabilité simple pour les PME et les ETI.\n"
                                "Notre logiciel prépare votre rapport CSRD en quelques semaines, sans consultants.\n"
                                "Une équipe de 50 collaborateurs à Paris, et plus de 300 entreprises clientes.\n\n"
                                "PAGE : %2\n"
                                "12 septembre 2026 : Sobrelia ouvre une agence à Lyon.\n"
                                "Juin 2026 : lancement du module bilan carbone.\n\n"
                                "PAGE : %3\n"
                                "Nous recrutons cinq consultants en durabilité en CDI, à Paris et à Lyon.\n")
                     .arg(accueil, actualites, carrieres);
    return lues;
}

} // namespace LecteurSite
