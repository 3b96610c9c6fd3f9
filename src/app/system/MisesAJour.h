#pragma once

// The application's update controller. It decides whether automatic updates
// may run on this copy, starts the update framework, publishes the update
// state to the views, and keeps updates away from calls: background checks
// are refused while a call runs, and a ready update installs when the
// application quits, 5 seconds after a call, or in the background once the
// application has stayed without a window and without a call for half an hour.

#include "app/LiensServices.h"
#include "app/system/ReportInstallation.h"
#include "platform/CadreMisesAJour.h"

#include <QDateTime>
#include <QObject>
#include <QProcessEnvironment>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Preferences;

class QJSEngine;
class QQmlEngine;

class MisesAJour : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool actif READ actif NOTIFY etatChange)
    Q_PROPERTY(QString raison READ raisonTexte NOTIFY etatChange)
    Q_PROPERTY(QString versionPrete READ versionPreteTexte NOTIFY etatChange)
    Q_PROPERTY(QDateTime derniereVerification READ derniereVerificationDate NOTIFY etatChange)
    /// The version of the "ready to install" alert while it is asked; empty otherwise.
    Q_PROPERTY(QString alerteVersion READ alerteVersion NOTIFY alerteChange)

public:
    /// The shared instance, for QML.
    static MisesAJour *create(QQmlEngine *, QJSEngine *);

    /// Names of the build settings that give the framework's public key and
    /// feed address.
    static inline const QString entreeCle = QStringLiteral("KV_MISES_A_JOUR_CLE");
    static inline const QString entreeFlux = QStringLiteral("KV_MISES_A_JOUR_FLUX");
    /// The preference that makes the next launch discreet.
    static inline const QString cleRelanceDiscrete = QStringLiteral("kv.demarrage.relanceDiscrete");
    /// Time alone after which a ready update installs in the background.
    static constexpr qint64 secondesSeule = 1800;

    struct Configuration
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        bool debug = false;
        std::optional<QString> cle;
        std::optional<QString> flux;
    };

    MisesAJour(CadreMisesAJour &cadre, LiensServices &liens, Preferences &preferences, Configuration configuration,
               std::unique_ptr<Minuteur> minuteurReport = nullptr, QObject *parent = nullptr);

    /// Why updates stay off, or nothing when they may run: a tooled run, a
    /// development build without the enabling variable, no public key, no feed.
    static std::optional<QString> raisonCoupure(const QProcessEnvironment &environnement, bool debug,
                                                const std::optional<QString> &cle,
                                                const std::optional<QString> &flux);
    /// "Version 1.4.2 (build 318)", with "?" for what `info` lacks.
    static QString libelleVersion(const std::optional<QVariantMap> &info);

    bool actif() const { return m_actif; }
    const std::optional<QString> &raison() const { return m_raison; }
    QString raisonTexte() const { return m_raison.value_or(QString()); }
    const std::optional<QString> &versionPrete() const { return m_versionPrete; }
    QString versionPreteTexte() const { return m_versionPrete.value_or(QString()); }
    const std::optional<QDateTime> &derniereVerification() const { return m_derniereVerification; }
    QDateTime derniereVerificationDate() const { return m_derniereVerification.value_or(QDateTime()); }
    QString alerteVersion() const { return m_alerte; }
    bool installationPrete() const { return bool(m_installerMaintenant); }
    ReportInstallation &report() { return m_report; }

    /// Decides and starts, once.
    void demarrer();
    /// The user's "Rechercher les mises à jour…".
    Q_INVOKABLE void verifierMaintenant();
    /// The alert's two answers.
    Q_INVOKABLE void redemarrerMaintenant();
    Q_INVOKABLE void plusTard();
    /// Installs a ready update in the background once the application has
    /// been alone (no main window, no call) since `depuis` for half an hour.
    void installerSiSeule(const std::optional<QDateTime> &depuis);
    void couper(const QString &raison);

    /// Posts an information toast.
    void definirInformer(std::function<void(const QString &)> informer) { m_informer = std::move(informer); }
    void definirHorloge(std::function<QDateTime()> horloge) { m_horloge = std::move(horloge); }

signals:
    void etatChange();
    void alerteChange();

private:
    void miseAJourPrete(const QString &version);
    void definirAlerte(const QString &version);
    void informer(const QString &message) const;

    CadreMisesAJour &m_cadre;
    LiensServices &m_liens;
    Preferences &m_preferences;
    Configuration m_configuration;
    ReportInstallation m_report;
    bool m_demarre = false;
    bool m_actif = false;
    std::optional<QString> m_raison;
    std::optional<QString> m_versionPrete;
    std::optional<QDateTime> m_derniereVerification;
    std::function<void()> m_installerMaintenant;
    QString m_alerte;
    std::function<void(const QString &)> m_informer;
    std::function<QDateTime()> m_horloge;
};
