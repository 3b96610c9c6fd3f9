#pragma once

// The login item of tests: a status of its own, an optional failure, and the
// list of the calls it received ("inscrire", "desinscrire").

#include "platform/ServiceDemarrage.h"

#include <QStringList>

class ServiceDemarrageFactice : public ServiceDemarrage
{
public:
    Statut etat = Statut::NonInscrit;
    std::optional<ErreurPlateforme> echec;
    QStringList appels;

    Statut statut() const override { return etat; }
    bool estSysteme() const override { return false; }
    std::optional<ErreurPlateforme> inscrire() override { return changer(QStringLiteral("inscrire"), Statut::Actif); }
    std::optional<ErreurPlateforme> desinscrire() override
    {
        return changer(QStringLiteral("desinscrire"), Statut::NonInscrit);
    }

private:
    std::optional<ErreurPlateforme> changer(const QString &appel, Statut nouveau)
    {
        appels.append(appel);
        if (echec)
            return echec;
        etat = nouveau;
        return std::nullopt;
    }
};
