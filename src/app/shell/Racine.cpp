#include "app/shell/Racine.h"
#include "ui/composants/FenetrePrincipale.h"

#include "app/navigation/Navigation.h"
#include "store/Store.h"

#include <QCoreApplication>

#include <cmath>

namespace {

template<typename F>
bool vrai(const F &f)
{
    return f && f();
}

} // namespace

Racine::Racine(Navigation &navigation, LiensServices &liens, Services services, bool modeOutille, QObject *parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_liens(liens)
    , m_services(std::move(services))
    , m_modeOutille(modeOutille)
{
    connect(&m_liens, &LiensServices::compteChange, this, &Racine::contenuChange);
    connect(&m_liens, &LiensServices::appelChange, this, &Racine::contenuChange);
}

DecisionOnboarding Racine::decider(bool onboarde, bool entrepriseVide, bool parcoursAvance, bool progressionPourCompte)
{
    if (onboarde)
        return entrepriseVide && !parcoursAvance ? DecisionOnboarding::Reprendre : DecisionOnboarding::Aucune;
    return entrepriseVide || progressionPourCompte ? DecisionOnboarding::Aucune : DecisionOnboarding::Passer;
}

void Racine::definirStore(Store *store)
{
    if (store == m_store)
        return;
    m_store = store;
    m_onboarde.reset();
    if (m_store) {
        m_onboarde = m_store->etat().reglages.onboarde;
        connect(m_store, &Store::etatChange, this, &Racine::suivreEtat);
    }
    emit pretChange();
    emit contenuChange();
}

void Racine::suivreEtat()
{
    const bool onboarde = m_store->etat().reglages.onboarde;
    const bool devenu = m_onboarde && !*m_onboarde && onboarde;
    m_onboarde = onboarde;
    if (devenu) {
        // Past the wizard the user starts on Today, and Back stays there.
        m_navigation.definirHistorique({});
        m_navigation.definirEcran(Ecran::aujourdhui());
        if (!m_modeOutille && m_services.assurerProspectTest)
            m_services.assurerProspectTest();
        if (m_services.terminerParcours)
            m_services.terminerParcours();
    }
    emit contenuChange();
}

QString Racine::porte() const
{
    if (!pret())
        return QStringLiteral("chargement");
    return m_services.porte ? m_services.porte().ecran : QStringLiteral("app");
}

QString Racine::textePorte() const
{
    if (!pret())
        return QCoreApplication::translate("Racine", "Ouverture de votre espace…");
    return m_services.porte ? m_services.porte().texte : QString();
}

QString Racine::vuePorte() const
{
    if (!pret() || !m_services.porte)
        return {};
    return m_services.porte().vue;
}

void Racine::reevaluerPorte()
{
    const QString nouvelle = porte();
    const QString precedente = m_dernierePorte;
    m_dernierePorte = nouvelle;
    emit contenuChange();
    if (nouvelle != precedente)
        porteChangee(precedente, nouvelle);
}

QString Racine::contenu() const
{
    if (!pret())
        return {};
    const bool onboarde = m_store->etat().reglages.onboarde;
    if (m_configuration && onboarde)
        return QStringLiteral("onboardingOffre");
    if (onboarde && !vrai(m_services.configurationDepartARevoir))
        return QStringLiteral("coque");
    return QStringLiteral("onboarding");
}

bool Racine::bulleAideVisible() const
{
    return m_liens.compte().connecte && !vrai(m_services.appelGuideEnCours);
}

void Racine::definirConfiguration(const std::optional<QString> &offreId)
{
    if (offreId == m_configuration)
        return;
    m_configuration = offreId;
    emit contenuChange();
}

void Racine::ouvrirFeuille(Feuille feuille, const std::optional<QString> &valeur)
{
    switch (feuille) {
    case Feuille::MesOffres:
        m_mesOffres = true;
        break;
    case Feuille::NouvelleOffre:
        m_nouvelle = true;
        m_copieDe = valeur;
        break;
    case Feuille::EspacePerso:
        m_espacePerso = true;
        break;
    case Feuille::Prospection:
        m_prospection = valeur.value_or(QString());
        break;
    case Feuille::VideoDemo:
        m_videoDemo = true;
        break;
    }
    emit feuilleChange();
}

bool Racine::feuilleOuverte(Feuille feuille) const
{
    switch (feuille) {
    case Feuille::MesOffres:
        return m_mesOffres;
    case Feuille::NouvelleOffre:
        return m_nouvelle;
    case Feuille::EspacePerso:
        return m_espacePerso;
    case Feuille::Prospection:
        return m_prospection.has_value();
    case Feuille::VideoDemo:
        return m_videoDemo;
    }
    return false;
}

QString Racine::feuille() const
{
    // One sheet at a time, in this order.
    if (m_mesOffres)
        return QStringLiteral("mesOffres");
    if (m_nouvelle)
        return QStringLiteral("nouvelleOffre");
    if (m_espacePerso)
        return QStringLiteral("espacePerso");
    if (m_prospection)
        return QStringLiteral("prospection");
    if (m_videoDemo)
        return QStringLiteral("videoDemo");
    return {};
}

QString Racine::titreFeuille() const
{
    auto tr = [](const char *texte) { return QCoreApplication::translate("Racine", texte); };
    const QString f = feuille();
    if (f == QLatin1String("mesOffres"))
        return tr("Mes offres");
    if (f == QLatin1String("nouvelleOffre"))
        return tr("Nouvelle offre");
    if (f == QLatin1String("espacePerso"))
        return tr("Créer mon espace");
    if (f == QLatin1String("prospection"))
        return tr("Session de prospection");
    if (f == QLatin1String("videoDemo"))
        return tr("Vidéo de démo");
    return {};
}

void Racine::fermerFeuille()
{
    const QString f = feuille();
    if (f == QLatin1String("mesOffres"))
        m_mesOffres = false;
    else if (f == QLatin1String("nouvelleOffre")) {
        m_nouvelle = false;
        m_copieDe.reset();
    } else if (f == QLatin1String("espacePerso"))
        m_espacePerso = false;
    else if (f == QLatin1String("prospection"))
        m_prospection.reset();
    else if (f == QLatin1String("videoDemo"))
        m_videoDemo = false;
    else
        return;
    emit feuilleChange();
}

void Racine::signalerTaille(qreal largeur, qreal hauteur)
{
    // The sheets and adaptive pages of the design system follow the same size.
    FenetrePrincipale::partage()->signalerTaille(largeur, hauteur);
    if (!(largeur > 0) || !(hauteur > 0))
        return;
    const QSize arrondie(int(std::floor(largeur / 20)) * 20, int(std::floor(hauteur / 20)) * 20);
    if (arrondie == m_taille)
        return;
    m_taille = arrondie;
    emit tailleFenetreChange();
}

void Racine::porteChangee(const QString &precedente, const QString &nouvelle)
{
    if (nouvelle == QLatin1String("app") && precedente != QLatin1String("app"))
        m_decisionEnAttente = true;
    deciderOnboarding();
}

void Racine::espaceActifChange()
{
    m_decisionEnAttente = true;
}

void Racine::deciderOnboarding()
{
    if (!m_store || m_liens.modeLocal() || !m_decisionEnAttente || !m_liens.compte().connecte
        || !vrai(m_services.synchroEtablie))
        return;
    const DecisionOnboarding decision =
        decider(m_store->etat().reglages.onboarde, !m_services.entrepriseVide || m_services.entrepriseVide(),
                vrai(m_services.parcoursAvance), vrai(m_services.onboardingEnCoursPourCompte));
    m_decisionEnAttente = false;
    if (m_services.appliquerDecision)
        m_services.appliquerDecision(decision);
}

void Racine::terminerOnboarding()
{
    if (m_store && !m_store->etat().reglages.onboarde)
        m_store->modifier([](Etat &etat) { etat.reglages.onboarde = true; });
}
