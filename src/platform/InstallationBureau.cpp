#include "platform/InstallationBureau.h"

#include "platform/FichierDesktop.h"

#include <QStandardPaths>

namespace InstallationBureau {

QString dossierParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

std::optional<ErreurPlateforme> installerLanceur(const QString &dossier, const QString &executable)
{
    return FichierDesktop::ecrire(
        dossier + u'/' + nomFichier,
        {{QStringLiteral("Type"), QStringLiteral("Application")},
         {QStringLiteral("Name"), QStringLiteral("Korvalis")},
         {QStringLiteral("Comment"), QStringLiteral("Copilote d'appels commerciaux")},
         // The launcher outlives the run and its language: the desktop picks
         // the comment of the user's own language.
         {QStringLiteral("Comment[en]"), QStringLiteral("Sales-call copilot")},
         {QStringLiteral("Exec"), FichierDesktop::argumentExec(executable) + QStringLiteral(" %u")},
         {QStringLiteral("Terminal"), QStringLiteral("false")},
         {QStringLiteral("Categories"), QStringLiteral("Office;")},
         {QStringLiteral("MimeType"), QStringLiteral("x-scheme-handler/korvalis2;")}});
}

} // namespace InstallationBureau
