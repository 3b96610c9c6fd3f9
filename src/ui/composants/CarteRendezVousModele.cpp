#include "ui/composants/CarteRendezVousModele.h"

#include <QCoreApplication>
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
    if (n >= 2)
        legende += QLatin1Char(' ')
                   + QCoreApplication::translate("CarteRendezVous", "et %n autres invités", nullptr, int(n - 1));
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
