#include "app/system/MiseAJourRequise.h"

#include <QCoreApplication>
#include <QUrl>

QString MiseAJourRequise::versionInstallee()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral("0") : v;
}

void MiseAJourRequise::evaluer(const std::optional<VersionRequise> &requise)
{
    const bool nouvelle = requise != m_requise;
    if (nouvelle)
        m_requise = requise;
    const bool deplie = m_replie;
    m_replie = false;
    if (nouvelle)
        emit requiseChange();
    if (nouvelle || deplie)
        emit changement();
}

QString MiseAJourRequise::titre() const
{
    return QCoreApplication::translate("MiseAJourRequise", "Mettez à jour Korvalis");
}

QString MiseAJourRequise::corps() const
{
    if (!m_requise)
        return {};
    if (m_requise->minimum.isEmpty())
        return QCoreApplication::translate("MiseAJourRequise",
                                           "Cette version (%1) n'est plus prise en charge. Installez la dernière "
                                           "version pour continuer vos appels.")
            .arg(m_requise->actuelle);
    return QCoreApplication::translate("MiseAJourRequise",
                                       "Cette version (%1) n'est plus prise en charge. Installez la %2 ou plus "
                                       "récente pour continuer vos appels.")
        .arg(m_requise->actuelle, m_requise->minimum);
}

void MiseAJourRequise::mettreAJour()
{
    if (m_verifier)
        m_verifier();
}

void MiseAJourRequise::telecharger()
{
    if (!m_requise)
        return;
    const QUrl url(m_requise->lien, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && m_ouvrir)
        m_ouvrir(url);
}

void MiseAJourRequise::replier()
{
    if (m_replie)
        return;
    m_replie = true;
    emit changement();
}

void MiseAJourRequise::definirActions(std::function<void()> verifierMisesAJour,
                                      std::function<void(const QUrl &)> ouvrirLien)
{
    m_verifier = std::move(verifierMisesAJour);
    m_ouvrir = std::move(ouvrirLien);
}
