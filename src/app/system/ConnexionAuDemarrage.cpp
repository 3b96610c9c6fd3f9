#include "app/system/ConnexionAuDemarrage.h"

#include "app/JournalApp.h"
#include "ground/Preferences.h"

#include <QCoreApplication>

using Statut = ServiceDemarrage::Statut;

ConnexionAuDemarrage::ConnexionAuDemarrage(std::unique_ptr<ServiceDemarrage> service, Preferences &preferences,
                                           QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_preferences(preferences)
    , m_statut(m_service->statut())
{
}

bool ConnexionAuDemarrage::actif() const
{
    return m_statut == Statut::Actif || m_statut == Statut::ApprobationRequise;
}

void ConnexionAuDemarrage::rafraichir()
{
    const Statut statut = m_service->statut();
    if (statut == m_statut)
        return;
    m_statut = statut;
    emit statutChange();
}

void ConnexionAuDemarrage::basculer(bool actif)
{
    definirErreur(std::nullopt);
    const std::optional<ErreurPlateforme> echec = actif ? m_service->inscrire() : m_service->desinscrire();
    if (echec) {
        // The desktop's own reason goes to the log; the user reads what to do.
        qCWarning(lcApp) << "Ouverture de session :" << echec->message;
        definirErreur(actif ? QCoreApplication::translate(
                                  "ConnexionAuDemarrage",
                                  "Le bureau n'a pas pu ajouter Korvalis à l'ouverture de session. Réessayez, ou "
                                  "ajoutez-le dans les applications au démarrage de votre bureau.")
                            : QCoreApplication::translate(
                                  "ConnexionAuDemarrage",
                                  "Le bureau n'a pas pu retirer Korvalis de l'ouverture de session. Retirez-le "
                                  "dans les applications au démarrage de votre bureau."));
    }
    m_preferences.definir(cleDefautApplique, true);
    rafraichir();
}

void ConnexionAuDemarrage::appliquerDefaut(bool onboarde)
{
    if (!onboarde || m_preferences.booleen(cleDefautApplique) || !m_service->estSysteme())
        return;
    m_preferences.definir(cleDefautApplique, true);
    const Statut statut = m_service->statut();
    if (statut == Statut::NonInscrit || statut == Statut::Introuvable)
        m_service->inscrire(); // a refused default stays silent
    rafraichir();
}

void ConnexionAuDemarrage::definirErreur(const std::optional<QString> &erreur)
{
    if (erreur == m_erreur)
        return;
    m_erreur = erreur;
    emit erreurChange();
}
