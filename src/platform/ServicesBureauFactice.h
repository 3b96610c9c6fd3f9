#pragma once

// Desktop services for tests: a clipboard of its own and the list of the links
// opened; a link can be refused to show the error path.

#include "platform/ServicesBureau.h"

#include <QList>

class ServicesBureauFactice : public ServicesBureau
{
    Q_OBJECT

public:
    using ServicesBureau::ServicesBureau;

    QString pressePapiers;
    QList<QUrl> urlsOuvertes;
    std::optional<ErreurPlateforme> echecOuverture;

    void copierTexte(const QString &texte) override { pressePapiers = texte; }
    QString texteCopie() const override { return pressePapiers; }
    std::optional<ErreurPlateforme> ouvrirUrl(const QUrl &url) override
    {
        if (echecOuverture)
            return echecOuverture;
        urlsOuvertes.append(url);
        return std::nullopt;
    }
};
