#include "app/system/MisesAJour.h"

#include "app/JournalApp.h"
#include "app/system/ModesOutilles.h"
#include "ground/Preferences.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

MisesAJour::MisesAJour(CadreMisesAJour &cadre, LiensServices &liens, Preferences &preferences,
                       Configuration configuration, std::unique_ptr<Minuteur> minuteurReport, QObject *parent)
    : QObject(parent)
    , m_cadre(cadre)
    , m_liens(liens)
    , m_preferences(preferences)
    , m_configuration(std::move(configuration))
    , m_report(std::move(minuteurReport))
{
}

std::optional<QString> MisesAJour::raisonCoupure(const QProcessEnvironment &environnement, bool debug,
                                                 const std::optional<QString> &cle,
                                                 const std::optional<QString> &flux)
{
    if (const std::optional<QString> variable = ModesOutilles::premiere(environnement, ModesOutilles::misesAJour()))
        return QStringLiteral("mode outillé (") + *variable + QLatin1Char(')');
    const QString activation = ModesOutilles::variableMisesAJourDebug;
    if (debug && environnement.value(activation) != QLatin1String("1"))
        return QStringLiteral("build Debug (") + activation + QStringLiteral("=1 pour essayer)");
    const QString c = cle.value_or(QString()).trimmed();
    if (c.isEmpty() || c.startsWith(QLatin1String("$(")))
        return QStringLiteral("clé publique EdDSA absente (") + entreeCle + QLatin1Char(')');
    const QUrl url(flux.value_or(QString()).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return QStringLiteral("adresse du flux absente (") + entreeFlux + QLatin1Char(')');
    return std::nullopt;
}

QString MisesAJour::libelleVersion(const std::optional<QVariantMap> &info)
{
    auto lire = [&info](const char *cle) {
        if (!info)
            return QStringLiteral("?");
        const QVariant v = info->value(QString::fromLatin1(cle));
        return v.typeId() == QMetaType::QString ? v.toString() : QStringLiteral("?");
    };
    return tr("Version %1 (build %2)").arg(lire("CFBundleShortVersionString"), lire("CFBundleVersion"));
}

void MisesAJour::demarrer()
{
    if (m_demarre)
        return;
    m_raison = raisonCoupure(m_configuration.environnement, m_configuration.debug, m_configuration.cle,
                             m_configuration.flux);
    if (m_raison) {
        couper(*m_raison);
        return;
    }
    m_cadre.autoriserVerification = [this](bool arrierePlan) -> std::optional<ErreurPlateforme> {
        if (arrierePlan && appelActif(m_liens.etatAppel()))
            return ErreurPlateforme{tr("Appel en cours : vérification reportée.")};
        return std::nullopt;
    };
    m_cadre.reporterRelance = [this](std::function<void()> reprendre) {
        if (!m_report.appelEnCours())
            return false;
        m_report.ajouter(std::move(reprendre));
        return true;
    };
    if (const std::optional<ErreurPlateforme> echec = m_cadre.demarrer()) {
        m_cadre.autoriserVerification = nullptr;
        m_cadre.reporterRelance = nullptr;
        couper(m_cadre.nom() + QStringLiteral(" refuse de démarrer : ") + echec->message);
        return;
    }
    m_demarre = true;
    m_actif = true;
    m_raison.reset();
    m_derniereVerification = m_cadre.derniereVerification();
    m_report.mettreAJour(m_liens.etatAppel());
    connect(&m_liens, &LiensServices::appelChange, this, [this] { m_report.mettreAJour(m_liens.etatAppel()); });
    connect(&m_cadre, &CadreMisesAJour::verificationTerminee, this, [this] {
        m_derniereVerification = m_cadre.derniereVerification();
        emit etatChange();
    });
    connect(&m_cadre, &CadreMisesAJour::miseAJourAbandonnee, this,
            [](const QString &message) { qCCritical(lcMisesAJour) << "Mise à jour abandonnée :" << message; });
    connect(&m_cadre, &CadreMisesAJour::miseAJourPrete, this, &MisesAJour::miseAJourPrete);
    qCInfo(lcMisesAJour).noquote() << QStringLiteral("Mises à jour automatiques actives (%1).")
                                          .arg(m_configuration.flux.value_or(QString()));
    emit etatChange();
}

void MisesAJour::couper(const QString &raison)
{
    m_actif = false;
    m_raison = raison;
    // Once, in the log: a second copy on the standard output only doubled
    // the notice at every launch.
    qCInfo(lcMisesAJour).noquote() << "Mises à jour automatiques coupées :" << raison;
    emit etatChange();
}

void MisesAJour::miseAJourPrete(const QString &version)
{
    m_versionPrete = version;
    m_installerMaintenant = [this] {
        if (!m_demarre)
            return;
        if (m_report.appelEnCours())
            m_report.ajouter([this] { m_cadre.installerMaintenant(); });
        else
            m_cadre.installerMaintenant();
    };
    qCInfo(lcMisesAJour).noquote() << QStringLiteral("Version %1 prête, installée à la fermeture.").arg(version);
    emit etatChange();
}

void MisesAJour::verifierMaintenant()
{
    if (!m_demarre) {
        informer(tr("Les mises à jour automatiques ne sont pas actives sur cette version."));
        return;
    }
    if (m_installerMaintenant && m_versionPrete) {
        if (appelActif(m_liens.etatAppel()))
            informer(tr("La version %1 est prête. Elle s'installera à la fermeture de l'app, après votre appel.")
                         .arg(*m_versionPrete));
        else
            definirAlerte(*m_versionPrete);
        return;
    }
    m_cadre.verifierParUtilisateur();
}

void MisesAJour::redemarrerMaintenant()
{
    definirAlerte({});
    if (m_installerMaintenant)
        m_installerMaintenant();
}

void MisesAJour::plusTard()
{
    definirAlerte({});
}

void MisesAJour::installerSiSeule(const std::optional<QDateTime> &depuis)
{
    if (!m_installerMaintenant || !m_versionPrete || appelActif(m_liens.etatAppel()) || !depuis)
        return;
    const QDateTime maintenant = m_horloge ? m_horloge() : QDateTime::currentDateTime();
    if (depuis->secsTo(maintenant) < secondesSeule)
        return;
    const std::function<void()> installer = std::exchange(m_installerMaintenant, nullptr);
    m_preferences.definir(cleRelanceDiscrete, true);
    qCInfo(lcMisesAJour).noquote() << QStringLiteral("Installation de la version %1 en arrière-plan.")
                                          .arg(m_versionPrete.value_or(QStringLiteral("?")));
    installer();
}

void MisesAJour::definirAlerte(const QString &version)
{
    if (version == m_alerte)
        return;
    m_alerte = version;
    emit alerteChange();
}

void MisesAJour::informer(const QString &message) const
{
    if (m_informer)
        m_informer(message);
}
