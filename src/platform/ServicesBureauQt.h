#pragma once

// Desktop services over QClipboard and QDesktopServices (xdg-open on Linux).

#include "platform/ServicesBureau.h"


class ServicesBureauQt : public ServicesBureau
{
    Q_OBJECT

public:
    using ServicesBureau::ServicesBureau;

    void copierTexte(const QString &texte) override;
    QString texteCopie() const override;
    std::optional<ErreurPlateforme> ouvrirUrl(const QUrl &url) override;
};
