#include "app/system/ArrierePlan.h"

#include "app/navigation/Navigation.h"
#include "app/system/ConnexionAuDemarrage.h"
#include "app/system/MisesAJour.h"
#include "app/system/ModesOutilles.h"
#include "platform/ContexteLancement.h"
#include "ground/Preferences.h"
#include "texts/FormatDate.h"

#include <QCoreApplication>

ArrierePlan::ArrierePlan(IconeBarreMenus &icone, Preferences &preferences, ConnexionAuDemarrage &connexion,
                         Navigation &navigation, LiensServices &liens, Contexte contexte, Actions actions,
                         QObject *parent)
    : QObject(parent)
    , m_icone(icone)
    , m_preferences(preferences)
    , m_connexion(connexion)
    , m_navigation(navigation)
    , m_liens(liens)
    , m_contexte(std::move(contexte))
    , m_actions(std::move(actions))
{
    m_minuteur.setInterval(periodeMs);
    connect(&m_minuteur, &QTimer::timeout, this, &ArrierePlan::tic);
}

void ArrierePlan::tic()
{
    mettreAJourPolitique();
    if (m_misesAJour)
        m_misesAJour->installerSiSeule(m_seuleDepuis);
}

QString ArrierePlan::libelleProchain(const QString &titre, const QDateTime &debut, const QDateTime &maintenant)
{
    auto tr = [](const char *texte) { return QCoreApplication::translate("ArrierePlan", texte); };
    QString t = titre.trimmed();
    if (t.isEmpty())
        t = tr("Rendez-vous");
    const QString heure = formaterDate(debut, StyleDate::HeureSeule, true, maintenant);
    const QDate jour = debut.toLocalTime().date();
    const QDate aujourdhui = maintenant.toLocalTime().date();
    if (jour == aujourdhui)
        return tr("Prochain : %1 à %2").arg(t, heure);
    if (jour == aujourdhui.addDays(1))
        return tr("Prochain : demain à %1, %2").arg(heure, t);
    return tr("Prochain : %1 à %2, %3").arg(formaterDate(debut, StyleDate::JourSemaine, false, maintenant), heure, t);
}

bool ArrierePlan::modeTest() const
{
    return ModesOutilles::actif(m_contexte.environnement, ModesOutilles::arrierePlan());
}

QDateTime ArrierePlan::maintenant() const
{
    return m_contexte.horloge ? m_contexte.horloge() : QDateTime::currentDateTime();
}

bool ArrierePlan::demarrageDiscret()
{
    if (modeTest())
        return false;
    const bool relance = m_preferences.booleen(MisesAJour::cleRelanceDiscrete);
    if (relance)
        m_preferences.retirer(MisesAJour::cleRelanceDiscrete);
    const bool ouvertureSession = ContexteLancement::ouvertureSession(m_contexte.arguments);
    const std::optional<double> depuisDemarrage =
        m_contexte.secondesDepuisDemarrage ? m_contexte.secondesDepuisDemarrage() : std::nullopt;
    const bool apresDemarrage = depuisDemarrage && *depuisDemarrage < secondesApresDemarrageSysteme;
    return relance || ouvertureSession || (apresDemarrage && m_connexion.actif());
}

void ArrierePlan::demarrer(bool discret)
{
    if (modeTest() || m_demarre)
        return;
    m_demarre = true;

    connect(&m_icone, &IconeBarreMenus::menuVaSOuvrir, this, &ArrierePlan::remplirMenu);
    connect(&m_icone, &IconeBarreMenus::entreeChoisie, this, &ArrierePlan::choisir);
    remplirMenu();
    m_icone.installer();

    if (discret && m_actions.masquerFenetres) {
        // The window may still be put on screen by its first layout: hidden
        // again on the next turn of the event loop.
        m_actions.masquerFenetres();
        QMetaObject::invokeMethod(this, [this] { m_actions.masquerFenetres(); }, Qt::QueuedConnection);
    }
    connect(&m_liens, &LiensServices::appelChange, this,
            [this] { QMetaObject::invokeMethod(this, &ArrierePlan::mettreAJourPolitique, Qt::QueuedConnection); });
    if (m_onboarde)
        m_connexion.appliquerDefaut(*m_onboarde);
    m_minuteur.start();
    if (!discret)
        QMetaObject::invokeMethod(this, &ArrierePlan::mettreAJourPolitique, Qt::QueuedConnection);
    else
        mettreAJourPolitique();
}

void ArrierePlan::mettreAJourPolitique()
{
    if (!m_demarre)
        return;
    const bool montre = (m_actions.fenetreVisible && m_actions.fenetreVisible()) || appelActif(m_liens.etatAppel());
    if (montre)
        m_seuleDepuis.reset();
    else if (!m_seuleDepuis)
        m_seuleDepuis = maintenant();
}

void ArrierePlan::avantAffichageFenetre()
{
    m_seuleDepuis.reset();
}

void ArrierePlan::suivreOnboarde(bool onboarde)
{
    if (m_onboarde == onboarde)
        return;
    m_onboarde = onboarde;
    if (m_demarre)
        m_connexion.appliquerDefaut(onboarde);
}

void ArrierePlan::remplirMenu()
{
    const std::optional<QString> prochain =
        m_actions.prochainRendezVous ? m_actions.prochainRendezVous(maintenant()) : std::nullopt;
    m_icone.definirEntrees(ReglesArrierePlan::entrees(prochain));
}

void ArrierePlan::choisir(const QString &cle)
{
    auto afficher = [this] {
        if (m_actions.afficherFenetre)
            m_actions.afficherFenetre();
    };
    if (cle == QLatin1String("ouvrir")) {
        afficher();
    } else if (cle == QLatin1String("nouvel-appel")) {
        m_navigation.aller(Ecran::nouvelAppel());
        afficher();
    } else if (cle == QLatin1String("rendez-vous")) {
        if (!m_actions.demarrerRendezVous || !m_actions.demarrerRendezVous(maintenant()))
            afficher();
    } else if (cle == QLatin1String("reglages")) {
        m_navigation.aller(Ecran::reglages());
        afficher();
    } else if (cle == QLatin1String("quitter")) {
        if (m_actions.quitter)
            m_actions.quitter();
    }
}
