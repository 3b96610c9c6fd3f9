#include "cloud/compte/ConnectiviteQt.h"

#include <QNetworkInformation>

ConnectiviteQt::ConnectiviteQt(QObject *parent) : Connectivite(parent)
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return;
    connect(info, &QNetworkInformation::reachabilityChanged, this, &ConnectiviteQt::lire);
    lire();
}

void ConnectiviteQt::lire()
{
    QNetworkInformation *info = QNetworkInformation::instance();
    // Only a definite "no network" or "this link only" counts as unavailable.
    const auto r = info ? info->reachability() : QNetworkInformation::Reachability::Unknown;
    const bool disponible = r != QNetworkInformation::Reachability::Disconnected
                            && r != QNetworkInformation::Reachability::Local;
    if (disponible == m_disponible)
        return;
    m_disponible = disponible;
    Q_EMIT changement(disponible);
}
