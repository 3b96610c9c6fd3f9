#pragma once

// The software-update framework the update controller drives: started once,
// asked for a check by the user, and announcing a ready update with an
// installation that the controller may run at once or postpone. The
// controller answers the framework's questions through the two functions it
// sets: whether a check may run now, and whether a relaunch must wait.

#include "platform/ErreurPlateforme.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class CadreMisesAJour : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The framework's name, for the log and the reason it is off.
    virtual QString nom() const = 0;
    /// Starts the updater; the error says why it cannot run on this copy.
    virtual std::optional<ErreurPlateforme> demarrer() = 0;
    /// A check asked by the user (the framework shows its own windows).
    virtual void verifierParUtilisateur() = 0;
    virtual std::optional<QDateTime> derniereVerification() const = 0;
    /// Installs the ready update and relaunches the application.
    virtual void installerMaintenant() = 0;

    /// Answers whether a check may run now (`arrierePlan`: a scheduled check);
    /// an error refuses it.
    std::function<std::optional<ErreurPlateforme>(bool arrierePlan)> autoriserVerification;
    /// Given the action that resumes a relaunch, answers true when the
    /// controller keeps it for later.
    std::function<bool(std::function<void()> reprendre)> reporterRelance;

signals:
    /// An update is downloaded; it installs when the application quits, or
    /// at once through installerMaintenant().
    void miseAJourPrete(const QString &version);
    void verificationTerminee();
    void miseAJourAbandonnee(const QString &message);
};
