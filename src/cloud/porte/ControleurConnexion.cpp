#include "cloud/porte/ControleurConnexion.h"

#include "cloud/porte/ReglesPorte.h"
#include "cloud/porte/ServicesPorte.h"

#include <QVariantMap>

using namespace reglesporte;

ControleurConnexion::ControleurConnexion(QObject *parent) : QObject(parent) {}

ComptePorte *ControleurConnexion::compte() const
{
    return m_services ? &m_services->compte() : nullptr;
}

void ControleurConnexion::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    if (ComptePorte *ancien = compte())
        disconnect(ancien, nullptr, this, nullptr);
    m_services = s;
    if (ComptePorte *c = compte()) {
        // Only later changes of the link's outcome and of the awaited address count.
        m_dernierLienVu = c->dernierLien();
        m_emailAConfirmerVu = c->emailAConfirmer();
        if (m_modeForce) {
            m_mode = *m_modeForce;
        } else if (const auto ajout = c->ajoutEspace()) {
            m_mode = ajout->creation ? Inscription : Connexion;
            if (ajout->creation && s->voisins().nomCommercial) {
                const auto [prenom, nom] = s->voisins().nomCommercial();
                m_prenom = prenom;
                m_nom = nom;
            }
        } else {
            m_mode = s->dejaConnecte() ? Connexion : Inscription;
        }
        connect(c, &ComptePorte::change, this, &ControleurConnexion::surCompte);
    }
    emit servicesChange();
    emit change();
}

void ControleurConnexion::surCompte()
{
    ComptePorte *c = compte();
    const auto adresse = c->emailAConfirmer();
    if (adresse != m_emailAConfirmerVu) {
        m_emailAConfirmerVu = adresse;
        // Every new awaited address brings the confirmation screen back.
        if (adresse)
            m_confirmationQuittee = false;
    }
    const auto lien = c->dernierLien();
    if (lien != m_dernierLienVu) {
        m_dernierLienVu = lien;
        if (lien)
            recevoirResultatLien(*lien);
    }
    emit change();
}

void ControleurConnexion::recevoirResultatLien(const ComptePorte::ResultatLien &r)
{
    ComptePorte *c = compte();
    if (r.genre == ComptePorte::ResultatLien::Genre::Message) {
        m_confirmationQuittee = true;
        changerMode(Connexion);
        m_info = r.texte;
        if (const auto adresse = c->emailAConfirmer(); adresse && m_email.isEmpty())
            m_email = *adresse;
    }
    // The gate follows the account's state by itself; the outcome is consumed.
    m_dernierLienVu.reset();
    c->effacerDernierLien();
    emit change();
}

#define KV_SETTER(Nom, membre)                                                                      \
    void ControleurConnexion::set##Nom(const QString &t)                                            \
    {                                                                                               \
        if (t == membre)                                                                            \
            return;                                                                                 \
        membre = t;                                                                                 \
        emit change();                                                                              \
    }
KV_SETTER(Prenom, m_prenom)
KV_SETTER(Nom, m_nom)
KV_SETTER(Entreprise, m_entreprise)
KV_SETTER(Email, m_email)
KV_SETTER(MotDePasse, m_motDePasse)
#undef KV_SETTER

QString ControleurConnexion::contenu() const
{
    ComptePorte *c = compte();
    if (c && c->attenteGoogle())
        return QStringLiteral("attenteGoogle");
    if (c && !m_confirmationQuittee && c->emailAConfirmer() && !c->emailAConfirmer()->isEmpty())
        return QStringLiteral("confirmation");
    return QStringLiteral("formulaire");
}

QString ControleurConnexion::emailAConfirmer() const
{
    ComptePorte *c = compte();
    return c ? c->emailAConfirmer().value_or(QString()) : QString();
}

QString ControleurConnexion::nomEspaceQuitte() const
{
    ComptePorte *c = compte();
    const auto ajout = c ? c->ajoutEspace() : std::nullopt;
    return ajout ? ajout->libelleRetour : QString();
}

bool ControleurConnexion::ajoutAvecCreation() const
{
    ComptePorte *c = compte();
    const auto ajout = c ? c->ajoutEspace() : std::nullopt;
    return ajout && ajout->creation;
}

QString ControleurConnexion::texteAjoutEspace() const
{
    ComptePorte *c = compte();
    const auto ajout = c ? c->ajoutEspace() : std::nullopt;
    if (!ajout)
        return {};
    return ajout->creation ? tr("Votre propre espace : « %1 » reste sur ce Mac et n'en voit rien.").arg(ajout->libelleRetour)
                           : tr("Un autre compte Korvalis. « %1 » reste sur ce Mac.").arg(ajout->libelleRetour);
}

QString ControleurConnexion::retourAjoutEspace() const
{
    const QString nom = nomEspaceQuitte();
    return compte() && compte()->ajoutEspace() ? tr("Revenir à « %1 »").arg(nom) : QString();
}

QVariantList ControleurConnexion::autresEspaces() const
{
    ComptePorte *c = compte();
    QVariantList liste;
    if (!c || c->ajoutEspace() || m_mode != Connexion)
        return liste;
    for (const ComptePorte::AutreEspace &e : c->autresEspaces())
        liste << QVariantMap{{QStringLiteral("id"), e.id}, {QStringLiteral("nom"), e.nom},
                             {QStringLiteral("libelle"), e.libelle}};
    return liste;
}

void ControleurConnexion::ouvrirEspace(const QString &id)
{
    if (ComptePorte *c = compte())
        c->ouvrirEspace(id);
}

void ControleurConnexion::revenirALEspace()
{
    if (ComptePorte *c = compte())
        c->annulerAjoutEspace();
}

QString ControleurConnexion::titre() const
{
    ComptePorte *c = compte();
    const auto ajout = c ? c->ajoutEspace() : std::nullopt;
    switch (m_mode) {
    case Oubli:
        return tr("Mot de passe oublié");
    case Connexion:
        return ajout ? tr("Ajouter un espace") : tr("Se connecter");
    case Inscription:
        if (ajout)
            return ajout->creation ? tr("Créer mon espace") : tr("Ajouter un espace");
        return tr("Créer mon compte");
    }
    return {};
}

QString ControleurConnexion::sousTitre() const
{
    ComptePorte *c = compte();
    const auto ajout = c ? c->ajoutEspace() : std::nullopt;
    switch (m_mode) {
    case Oubli:
        return tr("Indiquez votre email : vous recevez un lien pour choisir un nouveau mot de passe.");
    case Connexion:
        return ajout ? tr("Connectez-vous au compte Korvalis de cet autre espace.")
                     : tr("Retrouvez vos appels, votre Pipeline et votre équipe.");
    case Inscription:
        if (ajout)
            return tr("Un espace à votre nom") + QStringLiteral(". ")
                   + tr("Utilisez une autre adresse email que celle de « %1 ».").arg(ajout->libelleRetour);
        return tr("Zivel pendant vos appels, l'analyse juste après. Prêt en deux minutes.");
    }
    return {};
}

QString ControleurConnexion::messageSession() const
{
    ComptePorte *c = compte();
    if (!c || m_mode != Connexion)
        return {};
    return c->messageSession().value_or(QString());
}

bool ControleurConnexion::renvoiPropose() const
{
    return m_erreur && !m_erreur->message.isEmpty() && m_erreur->code == QLatin1String("email_not_confirmed");
}

QString ControleurConnexion::libelleEntreprise() const
{
    return ajoutAvecCreation() ? tr("Votre projet ou votre entreprise") : tr("Entreprise");
}

QString ControleurConnexion::aideEntreprise() const
{
    return ajoutAvecCreation() ? tr("Il devient le nom de votre espace.") : tr("Elle devient le nom de votre équipe.");
}

QString ControleurConnexion::exempleEntreprise() const
{
    return ajoutAvecCreation() ? tr("Atelier Lumen") : tr("Acme SAS");
}

QString ControleurConnexion::libelleEmail() const
{
    return m_mode == Inscription ? tr("Email professionnel") : tr("Email");
}

QString ControleurConnexion::exempleEmail() const
{
    return ajoutAvecCreation() && m_mode == Inscription ? tr("vous@votre-projet.fr") : tr("prenom@entreprise.fr");
}

QString ControleurConnexion::exempleMotDePasse() const
{
    return m_mode == Inscription ? tr("8 caractères au moins") : tr("Votre mot de passe");
}

QString ControleurConnexion::libelleBouton() const
{
    return m_mode == Inscription ? tr("Créer mon compte") : tr("Se connecter");
}

QString ControleurConnexion::questionBascule() const
{
    return m_mode == Inscription ? tr("Déjà un compte ?") : tr("Pas encore de compte ?");
}

QString ControleurConnexion::lienBascule() const
{
    return m_mode == Inscription ? tr("Se connecter") : tr("Créer mon compte");
}

template<typename T>
void ControleurConnexion::montrerEchec(const Resultat<T> &r)
{
    if (const ErreurCloud *e = r.erreur()) {
        if (e->genre != ErreurCloud::Genre::Annule)
            m_erreur = *e;
        return;
    }
    if (r.annule())
        return;
    m_erreur = ErreurCloud{ErreurCloud::Genre::Illisible, 0, QString(), ErreurCloud::messageGenerique(), {}};
}

void ControleurConnexion::soumettre()
{
    ComptePorte *c = compte();
    if (!c || m_enCours || m_enCoursGoogle)
        return;
    if (m_mode == Oubli) {
        demanderLien();
        return;
    }
    m_erreur.reset();
    m_info.reset();
    QHash<QString, QString> erreurs;
    const QString adresse = m_email.trimmed();
    if (!emailValide(adresse))
        erreurs.insert(QStringLiteral("email"), tr("Adresse email invalide."));
    if (const auto ajout = c->ajoutEspace(); ajout && ajout->creation && m_mode == Inscription
                                             && !ajout->emailRetour.isEmpty()
                                             && adresse.toLower() == ajout->emailRetour.toLower())
        erreurs.insert(QStringLiteral("email"),
                       tr("C'est l'adresse de « %1 ». Choisissez une autre adresse.").arg(ajout->libelleRetour));
    if (m_mode == Connexion && m_motDePasse.isEmpty())
        erreurs.insert(QStringLiteral("motDePasse"), tr("Votre mot de passe."));
    if (m_mode == Inscription) {
        if (couperEspaces(m_prenom).isEmpty())
            erreurs.insert(QStringLiteral("prenom"), tr("Votre prénom."));
        if (couperEspaces(m_entreprise).isEmpty())
            erreurs.insert(QStringLiteral("entreprise"), tr("Le nom de votre entreprise."));
        if (motDePasseTropCourt(m_motDePasse))
            erreurs.insert(QStringLiteral("motDePasse"), tr("8 caractères au moins."));
    }
    m_erreurs = erreurs;
    if (!erreurs.isEmpty()) {
        emit change();
        return;
    }
    m_enCours = true;
    emit change();
    QPointer<ControleurConnexion> moi(this);
    QPointer<ServicesPorte> services(m_services);
    // The gate may drop the form as soon as the account is in: the flag is
    // kept through the services, whether the form still exists or not.
    if (m_mode == Connexion) {
        c->connecter(adresse, m_motDePasse, [moi, services](Resultat<Rien> r) {
            if (r.ok() && services)
                services->marquerDejaConnecte();
            if (!moi)
                return;
            if (r.ok())
                moi->m_motDePasse.clear();
            else
                moi->montrerEchec(r);
            moi->m_enCours = false;
            emit moi->change();
        });
    } else {
        c->inscrire(adresse, m_motDePasse, nomComplet(m_prenom, m_nom), m_entreprise,
                    [moi, services](Resultat<std::optional<QString>> r) {
                        // An address back: the confirmation screen follows the account.
                        const bool connecte = r.ok() && !r.valeur();
                        if (connecte && services)
                            services->marquerDejaConnecte();
                        if (!moi)
                            return;
                        if (r.ok()) {
                            if (connecte)
                                moi->m_motDePasse.clear();
                        } else {
                            moi->montrerEchec(r);
                        }
                        moi->m_enCours = false;
                        emit moi->change();
                    });
    }
}

void ControleurConnexion::connecterAvecGoogle()
{
    ComptePorte *c = compte();
    if (!c || m_enCoursGoogle || m_enCours)
        return;
    m_erreur.reset();
    m_info.reset();
    m_enCoursGoogle = true;
    emit change();
    QPointer<ControleurConnexion> moi(this);
    QPointer<ServicesPorte> services(m_services);
    c->connecterAvecGoogle([moi, services](Resultat<bool> r) {
        const bool connecte = r.ok() && r.valeur();
        if (connecte && services)
            services->marquerDejaConnecte();
        if (!moi)
            return;
        if (r.ok()) {
            if (connecte)
                moi->m_motDePasse.clear();
        } else {
            moi->montrerEchec(r);
        }
        moi->m_enCoursGoogle = false;
        emit moi->change();
    });
}

void ControleurConnexion::renvoyerEmail()
{
    ComptePorte *c = compte();
    if (!c)
        return;
    QPointer<ControleurConnexion> moi(this);
    c->renvoyerConfirmation(m_email, [moi](Resultat<Rien> r) {
        if (!moi)
            return;
        if (r.ok()) {
            moi->m_erreur.reset();
            moi->m_info = tr("Email renvoyé. Ouvrez le lien sur ce Mac.");
        } else if (const ErreurCloud *e = r.erreur()) {
            // Shown even when it is a cancel: the user asked for this resend.
            moi->m_erreur = *e;
        }
        emit moi->change();
    });
}

void ControleurConnexion::changerMode(Mode mode)
{
    m_erreur.reset();
    m_erreurs.clear();
    m_info.reset();
    m_lienEnvoye = false;
    m_mode = mode;
    emit change();
}

void ControleurConnexion::basculer()
{
    changerMode(m_mode == Inscription ? Connexion : Inscription);
}

void ControleurConnexion::demanderLien()
{
    ComptePorte *c = compte();
    if (!c || m_enCours)
        return;
    const QString adresse = m_email.trimmed();
    if (!emailValide(adresse)) {
        m_erreurs = {{QStringLiteral("email"), tr("Adresse email invalide.")}};
        emit change();
        return;
    }
    m_erreurs.clear();
    m_erreur.reset();
    m_enCours = true;
    emit change();
    QPointer<ControleurConnexion> moi(this);
    c->demanderReinitialisation(adresse, [moi](Resultat<Rien> r) {
        if (!moi)
            return;
        if (r.ok())
            moi->m_lienEnvoye = true;
        else
            moi->montrerEchec(r);
        moi->m_enCours = false;
        emit moi->change();
    });
}

void ControleurConnexion::modifierEmailAConfirmer()
{
    m_confirmationQuittee = true;
    m_mode = Inscription;
    emit change();
}

void ControleurConnexion::connecterAdresseConfirmee()
{
    m_confirmationQuittee = true;
    m_email = emailAConfirmer();
    m_motDePasse.clear();
    m_mode = Connexion;
    emit change();
}

void ControleurConnexion::rouvrirPageGoogle()
{
    if (ComptePorte *c = compte())
        c->rouvrirPageGoogle();
}

void ControleurConnexion::annulerConnexionGoogle()
{
    if (ComptePorte *c = compte())
        c->annulerConnexionGoogle();
}
