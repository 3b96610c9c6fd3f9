#include "cloud/porte/ControleurConfirmationEmail.h"

#include "cloud/porte/ServicesPorte.h"
#include "toasts/Planificateur.h"

#include <chrono>

void ControleurConfirmationEmail::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    m_services = s;
    emit change();
}

void ControleurConfirmationEmail::setEmail(const QString &e)
{
    if (e == m_email)
        return;
    m_email = e;
    emit change();
}

QString ControleurConfirmationEmail::libelleRenvoi() const
{
    return m_renvoye ? tr("Renvoyé") : tr("Renvoyer l'email");
}

QString ControleurConfirmationEmail::phrase() const
{
    // The address is shown as it is: escaped, so that no character of it reads as markup.
    const QString adresse = QStringLiteral("<span style=\"color:#0A0B0F; font-weight:600\">%1</span>")
                                .arg(m_email.toHtmlEscaped());
    return tr("Nous avons envoyé un lien à ").toHtmlEscaped() + adresse
           + tr(". Ouvrez-le sur ce Mac : votre compte s'ouvre tout seul.").toHtmlEscaped();
}

void ControleurConfirmationEmail::renvoyer()
{
    if (!m_services || m_renvoiEnCours || m_renvoye)
        return;
    m_renvoiEnCours = true;
    emit change();
    QPointer<ControleurConfirmationEmail> moi(this);
    m_services->compte().renvoyerConfirmation(m_email, [moi](Resultat<Rien> r) {
        if (!moi)
            return;
        if (r.ok()) {
            moi->m_erreur.clear();
            moi->m_renvoye = true;
            moi->m_services->planificateur().planifier(std::chrono::seconds(secondesRenvoye), moi.data(), [moi] {
                moi->m_renvoye = false;
                emit moi->change();
            });
        } else if (const ErreurCloud *e = r.erreur()) {
            moi->m_erreur = e->message;
        }
        moi->m_renvoiEnCours = false;
        emit moi->change();
    });
}

void ControleurConfirmationEmail::ouvrirMail()
{
    if (m_services && m_services->voisins().ouvrirMail)
        m_services->voisins().ouvrirMail();
}
