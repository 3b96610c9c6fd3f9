#pragma once

// What a meeting card shows of an upcoming calendar meeting: the attendee
// caption, whether it runs or is over at a given moment, the times, the
// colour of its bar and the state of its brief. The agenda that holds the
// meetings and their briefs hands these rules what it knows.

#include "model/Contact.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// A guest of a meeting.
struct InviteRendezVous
{
    QString nom;
    QString email;
    /// The name, else the e-mail, else "Invité".
    QString nomAffiche() const;
};

/// The fields of a calendar meeting that its card reads.
struct RendezVousCarte
{
    QString id;
    QString titre;
    QDateTime debut;
    std::optional<QDateTime> fin;
    QString contactId;
    QString lienVisio;
    std::optional<InviteRendezVous> invite;
    bool parDomaine = false;
    bool interne = false;
    bool journeeEntiere = false;
    QString fournisseur; ///< "google" or "microsoft"
    QList<InviteRendezVous> invitesExterieurs;
    QString agenda; ///< the calendar's name, empty when unknown
};

namespace EtatBriefRendezVousNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(EtatBriefRendezVous)
enum EtatBriefRendezVous { Erreur, Aucun, Pret, EnPreparation, APreparer, ARefaire };
Q_ENUM_NS(EtatBriefRendezVous)
} // namespace EtatBriefRendezVousNs
using EtatBriefRendezVous = EtatBriefRendezVousNs::EtatBriefRendezVous;

/// What the agenda knows of a meeting's brief.
struct SituationBrief
{
    bool enGeneration = false;          ///< its key is among the briefs being generated
    bool enregistre = false;            ///< a brief is saved for it
    std::optional<QString> erreur;      ///< the brief error recorded for its key
    bool modifieDepuis = false;         ///< the meeting changed since the saved brief
    bool depasse = false;               ///< the saved brief is outdated for its call type
};

namespace CarteRendezVous {
/// The brief state; `proposer` is true on the Today page only.
EtatBriefRendezVous etatBrief(const SituationBrief &s, bool proposer, bool avecContact);
/// Who attends, as the card's caption says it.
QString legendeInvites(const RendezVousCarte &e, const std::optional<Contact> &contact);
/// The end, or an hour after the start when there is none.
QDateTime finEffective(const RendezVousCarte &e);
bool enCours(const RendezVousCarte &e, const QDateTime &maintenant);
bool termine(const RendezVousCarte &e, const QDateTime &maintenant);
/// Whether a video link is a web address (http or https only).
bool lienWeb(const QString &lien);
/// The tooltip of the calendar's label.
QString aideSource(const RendezVousCarte &e);
} // namespace CarteRendezVous
