#include "platform/ServiceDemarrageXdg.h"

#include "platform/ContexteLancement.h"
#include "platform/FichierDesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

ServiceDemarrageXdg::ServiceDemarrageXdg()
    : ServiceDemarrageXdg(fichierParDefaut(), QCoreApplication::applicationFilePath())
{
}

ServiceDemarrageXdg::ServiceDemarrageXdg(QString fichier, QString executable)
    : m_fichier(std::move(fichier))
    , m_executable(std::move(executable))
{
}

QString ServiceDemarrageXdg::fichierParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/korvalis.desktop");
}

ServiceDemarrage::Statut ServiceDemarrageXdg::statut() const
{
    if (m_executable.isEmpty())
        return Statut::Introuvable;
    const QMap<QString, QString> cles = FichierDesktop::lire(m_fichier);
    if (cles.isEmpty())
        return Statut::NonInscrit;
    if (cles.value(QStringLiteral("Hidden")) == QLatin1String("true")
        || cles.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return Statut::NonInscrit;
    return Statut::Actif;
}

std::optional<ErreurPlateforme> ServiceDemarrageXdg::inscrire()
{
    if (m_executable.isEmpty())
        return ErreurPlateforme{QCoreApplication::translate(
            "ServiceDemarrageXdg", "Le chemin du programme Korvalis est inconnu.")};
    return FichierDesktop::ecrire(
        m_fichier,
        {{QStringLiteral("Type"), QStringLiteral("Application")},
         {QStringLiteral("Name"), QStringLiteral("Korvalis")},
         {QStringLiteral("Exec"),
          FichierDesktop::argumentExec(m_executable) + u' ' + ContexteLancement::argumentOuvertureSession},
         {QStringLiteral("Terminal"), QStringLiteral("false")},
         {QStringLiteral("X-GNOME-Autostart-enabled"), QStringLiteral("true")}});
}

std::optional<ErreurPlateforme> ServiceDemarrageXdg::desinscrire()
{
    QFile fichier(m_fichier);
    if (!fichier.exists() || fichier.remove())
        return std::nullopt;
    return ErreurPlateforme{QCoreApplication::translate(
        "ServiceDemarrageXdg", "Le fichier %1 n'a pas pu être supprimé : %2.").arg(m_fichier, fichier.errorString())};
}
