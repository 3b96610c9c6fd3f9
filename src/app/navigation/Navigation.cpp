#include "app/navigation/Navigation.h"

#include "app/navigation/VuesPages.h"

#include "app/shell/EntreeBarre.h"

#include <QCoreApplication>

Navigation::Navigation(QObject *parent)
    : QObject(parent)
{
}

void Navigation::aller(const Ecran &demande)
{
    Ecran page = demande;
    if (page.cas() == Ecran::Cas::Analyse) {
        if (m_relancerAnalyse)
            m_relancerAnalyse(page.identifiant());
        page = Ecran::ficheAppel(page.identifiant());
    }
    if (page == m_ecran)
        return;
    m_historique.append(m_ecran);
    if (m_historique.size() > tailleHistorique)
        m_historique.remove(0, m_historique.size() - tailleHistorique);
    m_ecran = page;
    emit historiqueChange();
    emit ecranChange();
}

void Navigation::revenir()
{
    const bool vide = m_historique.isEmpty();
    m_ecran = vide ? Ecran::aujourdhui() : m_historique.takeLast();
    if (!vide)
        emit historiqueChange();
    emit ecranChange();
}

void Navigation::definirEcran(const Ecran &page)
{
    m_ecran = page;
    emit ecranChange();
}

void Navigation::definirHistorique(const QList<Ecran> &historique)
{
    m_historique = historique;
    emit historiqueChange();
}

void Navigation::definirRelanceAnalyse(std::function<void(const QString &)> relancer)
{
    m_relancerAnalyse = std::move(relancer);
}

QString Navigation::identifiant() const
{
    const Ecran page = m_ecran.normaliser();
    if (page.cas() == Ecran::Cas::NouvelAppel)
        return page.contactId().value_or(QString());
    return page.identifiant();
}

QString Navigation::titre(const Ecran &ecran)
{
    auto tr = [](const char *texte) { return QCoreApplication::translate("Navigation", texte); };
    using Cas = Ecran::Cas;
    switch (ecran.normaliser().cas()) {
    case Cas::Appels:
        return tr("Appels");
    case Cas::FicheAppel:
        return tr("Fiche de l'appel");
    case Cas::Crm:
        return tr("Pipeline");
    case Cas::FicheContact:
        return tr("Fiche du contact");
    case Cas::NouvelAppel:
        return tr("Nouvel appel");
    case Cas::EnAppel:
        return tr("Appel en cours");
    case Cas::Reglages:
        return tr("Réglages");
    case Cas::Equipe:
        return tr("Équipe");
    case Cas::Zivel:
        return tr("Zivel");
    case Cas::Exemplaire:
        return tr("Appel exemplaire");
    case Cas::Agenda:
        return tr("Rendez-vous");
    case Cas::Relances:
        return tr("Relances");
    case Cas::Planning:
        return tr("Planning");
    case Cas::Admin:
        return tr("Admin");
    case Cas::MonOffre:
        return tr("Mon écosystème");
    case Cas::Progression:
        return tr("Progression");
    case Cas::TableauDeBord:
        return tr("Statistiques");
    default:
        // Today, and the aliases that normalisation never returns (the page
        // host shows Today for them).
        return tr("Aujourd'hui");
    }
}

void ouvrirRecherche(Navigation &navigation, const std::function<void(const QString &)> &informer)
{
    navigation.aller(Ecran::crm());
    if (informer)
        informer(QCoreApplication::translate("Navigation",
                                             "La palette %1 arrive bientôt. En attendant, cherchez vos contacts ici.")
                     .arg(raccourciAffiche(QStringLiteral("Ctrl+K"))));
}

QUrl Navigation::vuePage() const
{
    return VuesPages::vue(m_ecran.normaliser().cas());
}
