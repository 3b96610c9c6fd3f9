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

/// The card's texts and colours for the views: the meeting and its contact
/// come as maps of their fields, the moment and the brief state from the page.
class CarteRendezVousModele : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// titre, debut, fin, contactId, lienVisio, interne, journeeEntiere,
    /// parDomaine, fournisseur, agenda, invite { nom, email }, invitesExterieurs.
    Q_PROPERTY(QVariantMap evenement READ evenement WRITE setEvenement NOTIFY change)
    /// id, prenom, nom, societe, email, etape; undefined for none.
    Q_PROPERTY(QVariant contact READ contactVariant WRITE setContactVariant NOTIFY change)
    Q_PROPERTY(QDateTime maintenant MEMBER m_maintenant NOTIFY change)
    /// The offer's colour, or an invalid colour for none.
    Q_PROPERTY(QColor couleurOffre MEMBER m_couleurOffre NOTIFY change)
    /// The call type's bright tint, or an invalid colour for none.
    Q_PROPERTY(QColor teinteTypeAppel MEMBER m_teinteTypeAppel NOTIFY change)

    Q_PROPERTY(QString titre READ titre NOTIFY change)
    Q_PROPERTY(bool enCours READ enCours NOTIFY change)
    Q_PROPERTY(bool termine READ termine NOTIFY change)
    Q_PROPERTY(QString jour READ jour NOTIFY change)
    Q_PROPERTY(QString debut READ debut NOTIFY change)
    Q_PROPERTY(QString fin READ fin NOTIFY change)
    Q_PROPERTY(QString legende READ legende NOTIFY change)
    Q_PROPERTY(QString aideInvites READ aideInvites NOTIFY change)
    Q_PROPERTY(bool avecContact READ avecContact NOTIFY change)
    Q_PROPERTY(QColor accent READ accent NOTIFY change)
    Q_PROPERTY(bool avecVisio READ avecVisio NOTIFY change)
    Q_PROPERTY(QString aideSource READ aideSource NOTIFY change)

public:
    using QObject::QObject;

    QVariantMap evenement() const { return m_evenementBrut; }
    void setEvenement(const QVariantMap &m);
    QVariant contactVariant() const { return m_contactBrut; }
    void setContactVariant(const QVariant &v);

    QString titre() const;
    bool enCours() const;
    bool termine() const;
    QString jour() const;
    QString debut() const;
    QString fin() const;
    QString legende() const;
    QString aideInvites() const;
    bool avecContact() const { return m_contact.has_value(); }
    QColor accent() const;
    bool avecVisio() const;
    QString aideSource() const;

    Q_INVOKABLE void ouvrirContact() const;

Q_SIGNALS:
    void change();

private:
    QDateTime maintenant() const { return m_maintenant.isValid() ? m_maintenant : QDateTime::currentDateTime(); }

    QVariantMap m_evenementBrut;
    RendezVousCarte m_evenement;
    QVariant m_contactBrut;
    std::optional<Contact> m_contact;
    QDateTime m_maintenant;
    QColor m_couleurOffre;
    QColor m_teinteTypeAppel;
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
