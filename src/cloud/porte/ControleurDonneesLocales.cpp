#include "cloud/porte/ControleurDonneesLocales.h"

#include "cloud/porte/ServicesPorte.h"

#include <QVariantMap>

void ControleurDonneesLocales::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    if (m_services) {
        disconnect(&m_services->compte(), nullptr, this, nullptr);
        disconnect(m_services, nullptr, this, nullptr);
    }
    m_services = s;
    if (s) {
        connect(&s->compte(), &ComptePorte::change, this, &ControleurDonneesLocales::change);
        connect(s, &ServicesPorte::synchroChange, this, &ControleurDonneesLocales::change);
    }
    emit change();
}

QString ControleurDonneesLocales::explication() const
{
    const auto infos = m_services ? m_services->compte().infos() : std::nullopt;
    if (infos && infos->organisation && !infos->organisation->nom.isEmpty())
        return tr("Ce Mac contient déjà des données. Envoyez-les sur votre compte : vos autres Mac les retrouvent, "
                  "l'équipe %1 partage le même Pipeline.")
            .arg(infos->organisation->nom);
    return tr("Ce Mac contient déjà des données. Envoyez-les sur votre compte : vos autres Mac les retrouvent, "
              "votre équipe partage le même Pipeline.");
}

QVariantList ControleurDonneesLocales::puces() const
{
    const ServicesPorte::ResumeDonneesLocales resume =
        (m_services ? m_services->donneesLocales() : std::nullopt).value_or(ServicesPorte::ResumeDonneesLocales{});
    QVariantList liste;
    auto ajouter = [&liste](const QString &texte, const char *icone) {
        liste << QVariantMap{{QStringLiteral("texte"), texte}, {QStringLiteral("icone"), QString::fromLatin1(icone)}};
    };
    if (resume.contacts >= 1)
        ajouter(tr("%n contacts", nullptr, int(resume.contacts)), "person");
    if (resume.appels >= 1)
        ajouter(tr("%n appels", nullptr, int(resume.appels)), "phone");
    if (resume.interactions >= 1)
        ajouter(tr("%n échanges", nullptr, int(resume.interactions)), "text.bubble");
    if (resume.profils >= 1)
        ajouter(tr("%n profils clients", nullptr, int(resume.profils)), "person.text.rectangle");
    if (resume.objections >= 1)
        ajouter(tr("%n objections", nullptr, int(resume.objections)), "bolt");
    if (resume.entreprise)
        ajouter(tr("Profil de l'entreprise"), "building.2");
    return liste;
}

QString ControleurDonneesLocales::messageAlerte() const
{
    QString m = tr("Les appels et le Pipeline de ce Mac seront effacés. Ceux de votre équipe seront chargés à la place.");
    if (m_services && m_services->compterEnregistrements() >= 1)
        m += QLatin1Char(' ') + tr("Les enregistrements des appels restent sur ce Mac.");
    return m;
}

void ControleurDonneesLocales::lancer(const std::function<void(std::function<void()>)> &operation)
{
    if (!m_services || m_enCours || !operation)
        return;
    m_enCours = true;
    emit change();
    QPointer<ControleurDonneesLocales> moi(this);
    operation([moi] {
        if (!moi)
            return;
        moi->m_enCours = false;
        emit moi->change();
    });
}

void ControleurDonneesLocales::envoyer()
{
    if (m_services)
        lancer(m_services->voisins().envoyerDonneesLocales);
}

void ControleurDonneesLocales::demanderRepartir()
{
    if (m_enCours)
        return;
    m_confirmerZero = true;
    emit change();
}

void ControleurDonneesLocales::annulerRepartir()
{
    m_confirmerZero = false;
    emit change();
}

void ControleurDonneesLocales::repartirDeZero()
{
    m_confirmerZero = false;
    emit change();
    if (m_services)
        lancer(m_services->voisins().repartirDeZero);
}
