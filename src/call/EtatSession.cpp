#include "call/EtatSession.h"

QString texteEtatSession(EtatSession e)
{
    switch (e) {
    case EtatSession::Inactif: return QStringLiteral("inactif");
    case EtatSession::Connexion: return QStringLiteral("connexion");
    case EtatSession::EnCours: return QStringLiteral("enCours");
    case EtatSession::Pause: return QStringLiteral("pause");
    case EtatSession::Termine: return QStringLiteral("termine");
    }
    return QStringLiteral("inactif");
}

std::optional<EtatSession> etatSessionDepuisTexte(const QString &t)
{
    for (auto e : {EtatSession::Inactif, EtatSession::Connexion, EtatSession::EnCours, EtatSession::Pause,
                   EtatSession::Termine})
        if (texteEtatSession(e) == t)
            return e;
    return std::nullopt;
}
