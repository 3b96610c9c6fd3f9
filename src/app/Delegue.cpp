#include "app/Delegue.h"
#include "ground/ModeAutoTest.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

template<typename F, typename... A>
void appeler(const F &f, A &&...arguments)
{
    if (f)
        f(std::forward<A>(arguments)...);
}

} // namespace

Delegue::Delegue(Services services, LiensServices &liens, std::unique_ptr<Minuteur> minuteur, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_liens(liens)
    , m_minuteur(minuteur ? std::move(minuteur) : std::make_unique<MinuteurQt>())
{
    m_quotidien.setInterval(periodeEntretienMs);
    m_quotidien.setSingleShot(false);
    connect(&m_quotidien, &QTimer::timeout, this, &Delegue::entretienQuotidien);
}

std::optional<int> Delegue::avantLancement(const QProcessEnvironment &environnement,
                                           const std::function<bool()> &autoTest)
{
    if (!autoTestMoteurDemande(environnement))
        return std::nullopt;
    const bool reussi = autoTest && autoTest();
    std::fflush(stdout);
    return reussi ? 0 : 1;
}

QDateTime Delegue::maintenant() const
{
    return m_services.horloge ? m_services.horloge() : QDateTime::currentDateTime();
}

void Delegue::demarrer()
{
    if (m_demarre)
        return;
    m_demarre = true;

    const bool discret = m_services.demarrageDiscret && m_services.demarrageDiscret();
    appeler(m_services.creerStore);
    appeler(m_services.demarrerArrierePlan, discret);
    appeler(m_services.demarrerNotifications);
    appeler(m_services.demarrerGardeAppelOublie);
    appeler(m_services.demarrerCompte);
    appeler(m_services.demarrerCoachingEquipe);
    appeler(m_services.demarrerPilotageEquipe);
    appeler(m_services.demarrerEcritureRelances);
    appeler(m_services.demarrerAgenda);
    appeler(m_services.demarrerRappelsRendezVous);
    appeler(m_services.demarrerDetectionVisio);
    if (m_liens.modeLocal())
        appeler(m_services.preparerContenuLocal);
    appeler(m_services.purgerBriefsAgenda, maintenant());
    entretienQuotidien();
    appeler(m_services.demarrerMisesAJour);
    m_quotidien.start();
}

void Delegue::entretienQuotidien()
{
    purgerAppelsExpires();
    entretenirEnregistrements();
}

void Delegue::purgerAppelsExpires()
{
    if (!m_liens.modeLocal() || !m_services.appliquerConservation)
        return;
    const std::optional<qint64> mois = m_services.conservationMois ? m_services.conservationMois() : std::nullopt;
    const int retires = m_services.appliquerConservation(mois, maintenant());
    if (retires >= 1)
        appeler(m_services.informer,
                QString::number(retires)
                    + QCoreApplication::translate("Delegue",
                                                  " appels plus anciens que la durée de conservation retirés."));
}

void Delegue::entretenirEnregistrements()
{
    // A call that connects, runs, pauses or records may still write its
    // partial file: it is kept.
    if (!appelActif(m_liens.etatAppel()) && !m_liens.enregistre())
        appeler(m_services.supprimerEnregistrementsPartiels);
    appeler(m_services.rangerEnregistrements);
}

void Delegue::ouvrirUrls(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (url.scheme().toLower() != QLatin1String("korvalis2"))
            continue;
        auto afficher = [this] { afficherFenetrePrincipale(); };
        const auto &gestionnaire = url.host().toLower() == QLatin1String("agenda") ? m_services.retourConnexionAgenda
                                                                                   : m_services.ouvrirLienAuth;
        // Each URL is its own task: the next one does not wait for it.
        if (gestionnaire)
            QMetaObject::invokeMethod(this, [gestionnaire, url, afficher] { gestionnaire(url, afficher); },
                                      Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(this, afficher, Qt::QueuedConnection);
    }
}

Delegue::ReponseFermeture Delegue::demanderFermeture()
{
    if (fermetureEnAttente())
        return ReponseFermeture::PlusTard;
    if (!m_quitterMalgreEchec && m_services.sauvegarderMaintenant) {
        const QString erreur = m_services.sauvegarderMaintenant();
        if (!erreur.isEmpty()) {
            // Quitting now would lose the last changes: say so, and let a
            // second request quit all the same.
            m_quitterMalgreEchec = true;
            appeler(m_services.informer,
                    erreur + QCoreApplication::translate("Delegue", "\nVos dernières modifications ne sont pas enregistrées. "
                                            "Quittez de nouveau pour fermer Korvalis quand même."));
            return ReponseFermeture::Annulee;
        }
    }
    const bool connecte = !m_liens.modeLocal() && m_liens.compte().connecte;
    if (!connecte || !appelEnCoursOuPause(m_liens.etatAppel()) || !m_liens.terminerAppel) {
        appeler(m_services.quitter);
        return ReponseFermeture::Maintenant;
    }
    auto reponse = std::make_shared<Reponse>();
    m_fermeture = reponse;
    m_minuteur->demarrer(delaiFermetureMs, [this, reponse] { repondreFermeture(reponse); });
    m_liens.terminerAppel([this, reponse] { repondreFermeture(reponse); });
    return ReponseFermeture::PlusTard;
}

void Delegue::repondreFermeture(const std::shared_ptr<Reponse> &reponse)
{
    if (reponse->donnee)
        return;
    reponse->donnee = true;
    m_minuteur->annuler();
    appeler(m_services.quitter);
}

void Delegue::terminer()
{
    if (m_termine)
        return;
    m_termine = true;
    appeler(m_services.annulerBriefs);
    appeler(m_services.sauvegarderMaintenant);
}

void Delegue::afficherFenetrePrincipale()
{
    appeler(m_services.avantAffichageFenetre);
    appeler(m_services.afficherFenetre);
}
