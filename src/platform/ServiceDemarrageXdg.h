#pragma once

// The login item on Linux desktops: an XDG autostart file
// (~/.config/autostart/korvalis.desktop) that starts the program with
// "--ouverture-session", so that the launch knows it comes from the login. A
// file switched off by the desktop's settings (Hidden=true, or
// X-GNOME-Autostart-enabled=false) counts as not registered.

#include "platform/ServiceDemarrage.h"

#include <QString>

class ServiceDemarrageXdg : public ServiceDemarrage
{
public:
    /// The user's autostart file and this program.
    ServiceDemarrageXdg();
    ServiceDemarrageXdg(QString fichier, QString executable);

    static QString fichierParDefaut();

    Statut statut() const override;
    bool estSysteme() const override { return true; }
    std::optional<ErreurPlateforme> inscrire() override;
    std::optional<ErreurPlateforme> desinscrire() override;

    QString fichier() const { return m_fichier; }

private:
    QString m_fichier;
    QString m_executable;
};
