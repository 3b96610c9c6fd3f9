#pragma once

// The weekly objectives of a salesperson who works without a team: the
// objectives kept in the workspace (`Etat.objectifs`) measured on the user's
// own calls of the week, in the same records a team's objectives use.

#include "model/Appel.h"
#include "model/Etat.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/// The figures of a set of calls; means rounded to one decimal, absent over no value.
struct StatsAppels
{
    qint64 appels = 0;
    std::optional<double> scoreMoyen;
    std::optional<double> partParole;
    std::optional<double> questionsParAppel;
    QMap<QString, double> competences; ///< mean score per skill key

    static StatsAppels calculer(const QList<Appel> &appels);
    bool operator==(const StatsAppels &) const = default;
};

/// One person's progress on an objective.
struct ProgressionObjectif
{
    QString compteId;
    QString nom;
    qint64 appels = 0;
    std::optional<double> valeur;
    bool atteint = false;
    bool moi = false;

    bool operator==(const ProgressionObjectif &) const = default;
};

/// One objective of the week, with its progress.
struct ObjectifEquipe
{
    QString id;
    QString type;
    double cible = 0;
    std::optional<QString> competence;
    bool actif = true;
    QString libelle;
    QString semaine;
    QList<ProgressionObjectif> progression;
    bool local = false;

    /// The user's own progress: the first entry marked `moi`.
    std::optional<ProgressionObjectif> trouverMaProgression() const;
    bool operator==(const ObjectifEquipe &) const = default;
};

struct ObjectifsSemaine
{
    QString semaine;
    QDateTime debut;
    QDateTime fin;
    QList<ObjectifEquipe> objectifs;
};

namespace CoachingEquipe {

/// The week (Monday 00:00 to the next Monday, local time) holding `date`.
std::pair<QDateTime, QDateTime> bornesSemaine(const QDateTime &date);

/// The target sentence of an objective ("1 appel dans la semaine"...).
QString phraseCible(const QString &type, const std::optional<QString> &competence, double cible);

/// Whether a measured value reaches the target (at most it for a maximum share of talk).
bool objectifAtteint(const QString &type, const std::optional<double> &valeur, double cible);

/// This week's local objectives measured on `appels` (the workspace's calls
/// without test prospects); calls of another account than `utilisateurId`
/// (when known) are left out.
ObjectifsSemaine objectifsLocaux(const Etat &etat, const QList<Appel> &appels, const QDateTime &date,
                                 const QString &utilisateurId = QString());

} // namespace CoachingEquipe
