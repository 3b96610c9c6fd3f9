#include "model/call/AideLive.h"

#include <QCoreApplication>

void AideLive::marquerErreur(const QString &message)
{
    statut = Statut::Erreur;
    partiel.reset();
    erreur = message.isEmpty()
                 ? QCoreApplication::translate("AideLive", "Zivel n'a pas pu répondre. Réessayez.")
                 : message;
}

QString texteStatutAide(AideLive::Statut s)
{
    switch (s) {
    case AideLive::Statut::EnCours:
        return QStringLiteral("enCours");
    case AideLive::Statut::Ok:
        return QStringLiteral("ok");
    case AideLive::Statut::Erreur:
        break;
    }
    return QStringLiteral("erreur");
}
