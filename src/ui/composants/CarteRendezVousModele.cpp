#include "ui/composants/CarteRendezVousModele.h"

#include "ui/Couleurs.h"
#include "ui/Theme.h"
#include "ui/composants/LiensComposants.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

QString InviteRendezVous::nomAffiche() const
{
    if (!nom.isEmpty())
        return nom;
    if (!email.isEmpty())
        return email;
    return QCoreApplication::translate("CarteRendezVous", "Invité");
}

namespace CarteRendezVous {

EtatBriefRendezVous etatBrief(const SituationBrief &s, bool proposer, bool avecContact)
{
    // A brief being generated wins, even over an older saved one.
    if (s.enGeneration)
        return EtatBriefRendezVous::EnPreparation;
    if (!s.enregistre) {
        if (s.erreur)
            return EtatBriefRendezVous::Erreur;
        if (!proposer)
            return EtatBriefRendezVous::Aucun;
        return avecContact ? EtatBriefRendezVous::APreparer : EtatBriefRendezVous::Aucun;
    }
    if (s.modifieDepuis || s.depasse)
        return EtatBriefRendezVous::ARefaire;
    return EtatBriefRendezVous::Pret;
}

QString legendeInvites(const RendezVousCarte &e, const std::optional<Contact> &contact)
{
    QString legende;
    if (!contact) {
        if (e.interne)
            return QCoreApplication::translate("CarteRendezVous", "Réunion interne");
        legende = QCoreApplication::translate("CarteRendezVous", "Contact inconnu");
        if (e.invite)
            legende += QStringLiteral(" · ") + e.invite->nomAffiche();
    } else {
        const bool parDomaine = e.parDomaine && e.invite && e.contactId == contact->id;
        if (parDomaine) {
            legende = e.invite->nomAffiche();
        } else {
            QStringList noms;
            if (!contact->prenom.isEmpty())
                noms << contact->prenom;
            if (!contact->nom.isEmpty())
                noms << contact->nom;
            legende = !noms.isEmpty()           ? noms.join(QLatin1Char(' '))
                      : !contact->societe.isEmpty() ? contact->societe
                      : !contact->email.isEmpty()   ? contact->email
                                                    : QCoreApplication::translate("CarteRendezVous", "Prospect sans nom");
        }
        if (!contact->societe.isEmpty())
            legende += QStringLiteral(" · ") + contact->societe;
    }
    const qsizetype n = e.invitesExterieurs.size();
    if (n >= 2) {
        const int autres = int(n - 1);
        legende += QLatin1Char(' ')
                   + QCoreApplication::translate("CarteRendezVous", "et %n autres invités", nullptr, autres);
    }
    return legende;
}

QDateTime finEffective(const RendezVousCarte &e)
{
    return e.fin.value_or(e.debut.addSecs(3600));
}

bool enCours(const RendezVousCarte &e, const QDateTime &maintenant)
{
    return e.debut <= maintenant && finEffective(e) > maintenant;
}

bool termine(const RendezVousCarte &e, const QDateTime &maintenant)
{
    return finEffective(e) <= maintenant;
}

bool lienWeb(const QString &lien)
{
    const QUrl url(lien.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

QString aideSource(const RendezVousCarte &e)
{
    const QString nom = !e.agenda.isEmpty()                          ? e.agenda
                        : e.fournisseur == QLatin1String("microsoft") ? QStringLiteral("Outlook")
                                                                      : QStringLiteral("Google Agenda");
    return QCoreApplication::translate("CarteRendezVous", "Rendez-vous de ") + nom;
}

} // namespace CarteRendezVous

namespace {

InviteRendezVous lireInvite(const QVariant &v)
{
    const QVariantMap m = v.toMap();
    return {m.value(QStringLiteral("nom")).toString(), m.value(QStringLiteral("email")).toString()};
}

QDateTime lireDate(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    return QDateTime::fromString(v.toString(), Qt::ISODate);
}

} // namespace

void CarteRendezVousModele::setEvenement(const QVariantMap &m)
{
    m_evenementBrut = m;
    RendezVousCarte e;
    e.id = m.value(QStringLiteral("id")).toString();
    e.titre = m.value(QStringLiteral("titre")).toString();
    e.debut = lireDate(m.value(QStringLiteral("debut")));
    const QDateTime fin = lireDate(m.value(QStringLiteral("fin")));
    if (fin.isValid())
        e.fin = fin;
    e.contactId = m.value(QStringLiteral("contactId")).toString();
    e.lienVisio = m.value(QStringLiteral("lienVisio")).toString();
    if (m.contains(QStringLiteral("invite")))
        e.invite = lireInvite(m.value(QStringLiteral("invite")));
    e.parDomaine = m.value(QStringLiteral("parDomaine")).toBool();
    e.interne = m.value(QStringLiteral("interne")).toBool();
    e.journeeEntiere = m.value(QStringLiteral("journeeEntiere")).toBool();
    e.fournisseur = m.value(QStringLiteral("fournisseur")).toString();
    e.agenda = m.value(QStringLiteral("agenda")).toString();
    for (const QVariant &i : m.value(QStringLiteral("invitesExterieurs")).toList())
        e.invitesExterieurs.append(lireInvite(i));
    m_evenement = e;
    Q_EMIT change();
}

void CarteRendezVousModele::setContactVariant(const QVariant &v)
{
    m_contactBrut = v;
    if (!v.isValid() || v.isNull() || !v.canConvert<QVariantMap>()) {
        m_contact.reset();
    } else {
        const QVariantMap m = v.toMap();
        Contact c;
        c.id = m.value(QStringLiteral("id")).toString();
        c.prenom = m.value(QStringLiteral("prenom")).toString();
        c.nom = m.value(QStringLiteral("nom")).toString();
        c.societe = m.value(QStringLiteral("societe")).toString();
        c.email = m.value(QStringLiteral("email")).toString();
        c.etape = m.value(QStringLiteral("etape"), c.etape).toString();
        m_contact = c;
    }
    Q_EMIT change();
}

QString CarteRendezVousModele::titre() const
{
    return m_evenement.titre.isEmpty() ? QCoreApplication::translate("CarteRendezVous", "Rendez-vous sans titre")
                                       : m_evenement.titre;
}

bool CarteRendezVousModele::enCours() const
{
    return CarteRendezVous::enCours(m_evenement, maintenant());
}

bool CarteRendezVousModele::termine() const
{
    return CarteRendezVous::termine(m_evenement, maintenant());
}

QString CarteRendezVousModele::jour() const
{
    const QDate d = m_evenement.debut.date();
    const QDate aujourdhui = maintenant().date();
    if (!d.isValid() || d == aujourdhui)
        return {};
    const QLocale locale;
    return locale.toString(d, d.year() == aujourdhui.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy"));
}

QString CarteRendezVousModele::debut() const
{
    if (m_evenement.journeeEntiere)
        return QCoreApplication::translate("CarteRendezVous", "Journée");
    return m_evenement.debut.toString(QStringLiteral("HH:mm"));
}

QString CarteRendezVousModele::fin() const
{
    if (!m_evenement.fin || m_evenement.journeeEntiere)
        return {};
    return m_evenement.fin->toString(QStringLiteral("HH:mm"));
}

QString CarteRendezVousModele::legende() const
{
    return CarteRendezVous::legendeInvites(m_evenement, m_contact);
}

QString CarteRendezVousModele::aideInvites() const
{
    QStringList noms;
    for (const InviteRendezVous &i : m_evenement.invitesExterieurs)
        noms << i.nomAffiche();
    return noms.join(QStringLiteral(", "));
}

QColor CarteRendezVousModele::accent() const
{
    if (m_couleurOffre.isValid())
        return m_couleurOffre;
    if (m_teinteTypeAppel.isValid())
        return m_teinteTypeAppel;
    if (!m_contact)
        return couleurRvb(couleurs::filetFort);
    return Theme::teintePourEtape(m_contact->etape).vif();
}

bool CarteRendezVousModele::avecVisio() const
{
    return CarteRendezVous::lienWeb(m_evenement.lienVisio) && !termine();
}

QString CarteRendezVousModele::aideSource() const
{
    return CarteRendezVous::aideSource(m_evenement);
}

void CarteRendezVousModele::ouvrirContact() const
{
    if (!m_contact)
        return;
    if (const auto &f = LiensComposants::partages().ouvrirContact)
        f(m_contact->id);
}
