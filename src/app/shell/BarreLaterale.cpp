#include "app/shell/BarreLaterale.h"

#include "app/navigation/Navigation.h"
#include "model/CouleurOffre.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "texts/Formateurs.h"

#include <QCoreApplication>

BarreLaterale::BarreLaterale(Navigation &navigation, LiensServices &liens, Store &store, Espaces *espaces,
                             Services services, QObject *parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_liens(liens)
    , m_store(store)
    , m_espaces(espaces)
    , m_services(std::move(services))
{
    m_seconde.setInterval(1000);
    connect(&m_seconde, &QTimer::timeout, this, &BarreLaterale::chronoChange);
    connect(&m_navigation, &Navigation::ecranChange, this, [this] {
        rafraichir();
        emit navigationChange();
    });
    connect(&m_liens, &LiensServices::compteChange, this, [this] {
        rafraichir();
        emit profilChange();
    });
    connect(&m_liens, &LiensServices::appelChange, this, &BarreLaterale::suivreAppel);
    connect(&m_store, &Store::etatChange, this, [this] {
        rafraichir();
        emit profilChange();
    });
    if (m_espaces)
        connect(m_espaces, &Espaces::registreChange, this, &BarreLaterale::profilChange);
    rafraichir();
    suivreAppel();
}

void BarreLaterale::suivreAppel()
{
    // The elapsed time is redrawn every second while the return-to-call
    // button is there.
    if (appelActif() && !m_seconde.isActive())
        m_seconde.start();
    else if (!appelActif())
        m_seconde.stop();
    emit appelChange();
    emit chronoChange();
}

bool BarreLaterale::afficheEquipe() const
{
    return m_liens.compte().connecte && m_liens.compte().responsable;
}

bool BarreLaterale::afficheAdmin() const
{
    return m_liens.compte().connecte && m_liens.compte().administrateur;
}

QList<ModeleEntreesBarre::Ligne> BarreLaterale::lignes(const QList<EntreeBarre> &entrees) const
{
    const SectionNav courante = m_navigation.ecran().section();
    QList<ModeleEntreesBarre::Ligne> resultat;
    for (const EntreeBarre &e : entrees) {
        const int pastille = m_services.compterPastille ? m_services.compterPastille(e.section) : 0;
        resultat.append({e, e.section == courante, std::max(0, pastille)});
    }
    return resultat;
}

void BarreLaterale::rafraichir()
{
    m_principales.definir(lignes(EntreeBarre::principales(afficheEquipe())));
    m_basses.definir(lignes(EntreeBarre::basses(afficheAdmin())));
    emit entreesChange();

    const Etat &etat = m_store.etat();
    const std::optional<QString> affichee = etat.offreAfficheeId();
    QList<ModeleOffresBarre::Ligne> offres{{QStringLiteral("*"), tr("Toutes les offres"), {}, !affichee}};
    for (const OffreVente &offre : etat.offresActives()) {
        const ResumeOffre resume = etat.resumeOffre(offre.id);
        offres.append({offre.id, resume.libelle, couleurOffre(resume.couleur), affichee == offre.id});
    }
    m_offres.definir(offres);
    emit offresChange();
}

QColor BarreLaterale::couleurOffre(const QString &brut)
{
    return QColor(CouleurOffre::depuisBrut(brut).value_or(CouleurOffre::Bleu).teinte());
}

bool BarreLaterale::offreVisible() const
{
    return !m_store.etat().offresActives().isEmpty();
}

bool BarreLaterale::offreToutes() const
{
    return !m_store.etat().offreAfficheeId().has_value();
}

QString BarreLaterale::offreLibelle() const
{
    const std::optional<QString> affichee = m_store.etat().offreAfficheeId();
    return affichee ? m_store.etat().resumeOffre(*affichee).libelle : tr("Toutes les offres");
}

QColor BarreLaterale::offreCouleur() const
{
    const std::optional<QString> affichee = m_store.etat().offreAfficheeId();
    return affichee ? couleurOffre(m_store.etat().resumeOffre(*affichee).couleur) : QColor();
}

QString BarreLaterale::aideOffre() const
{
    return tr("L'offre sur laquelle vous travaillez : elle filtre le Pipeline, le Planning, Aujourd'hui et Nouvel appel");
}

void BarreLaterale::choisirOffre(const QString &identifiant)
{
    if (m_services.choisirOffreAffichee)
        m_services.choisirOffreAffichee(identifiant);
}

void BarreLaterale::ajouterOffre()
{
    if (m_services.ouvrirNouvelleOffre)
        m_services.ouvrirNouvelleOffre();
}

void BarreLaterale::gererOffres()
{
    if (m_services.ouvrirMesOffres)
        m_services.ouvrirMesOffres();
}

QString BarreLaterale::texteAppel() const
{
    switch (m_liens.etatAppel()) {
    case EtatSession::Pause:
        return tr("Appel en pause");
    case EtatSession::Connexion:
        return tr("Connexion…");
    default:
        return tr("Appel en cours");
    }
}

QString BarreLaterale::chrono() const
{
    if (!appelActif() || !m_liens.dureeEcoulee)
        return formaterChrono(0);
    return formaterChrono(m_liens.dureeEcoulee());
}

QString BarreLaterale::aideAppel() const
{
    if (appelActif())
        return tr("Revenir à l'appel");
    return tr("Préparer un nouvel appel (%1)").arg(toucheNouvelAppel());
}

QString BarreLaterale::toucheNouvelAppel() const
{
    return raccourciAffiche(QStringLiteral("Ctrl+N"));
}

QString BarreLaterale::toucheRecherche() const
{
    return raccourciAffiche(QStringLiteral("Ctrl+K"));
}

QString BarreLaterale::aideRecherche() const
{
    return tr("Chercher un contact, une page ou une action (%1)").arg(toucheRecherche());
}

QString BarreLaterale::aideZivel() const
{
    return tr("Zivel : demandez tout sur vos appels, votre pipeline et vos chiffres (%1)")
        .arg(raccourciAffiche(QStringLiteral("Ctrl+J")));
}

bool BarreLaterale::zivelActif() const
{
    return m_navigation.ecran().section() == SectionNav::Zivel;
}

QString BarreLaterale::nomComplet() const
{
    return m_store.etat().reglages.commercial.nomComplet();
}

QString BarreLaterale::nomProfil() const
{
    const QString nom = nomComplet();
    return nom.isEmpty() ? tr("Votre profil") : nom;
}

QString BarreLaterale::roleProfil() const
{
    if (nomComplet().isEmpty())
        return tr("Profil à compléter");
    const QString role = m_store.etat().reglages.commercial.role;
    if (role.isEmpty())
        return tr("Commercial");
    if (m_services.libelleRole) {
        if (const std::optional<QString> libelle = m_services.libelleRole(role))
            return *libelle;
    }
    return role;
}

QString BarreLaterale::initiales() const
{
    return calculerInitiales(nomComplet().trimmed());
}

QString BarreLaterale::espaceProfil() const
{
    if (!multi() || !m_espaces)
        return {};
    const RegistreEspaces &registre = m_espaces->registre();
    if (registre.espaces.size() <= 1 || !registre.actif || registre.actif->isEmpty())
        return {};
    const std::optional<EspaceConnu> actif = m_espaces->espace(*registre.actif);
    return actif ? actif->nomAffiche() : QString();
}

QString BarreLaterale::aideProfil() const
{
    return multi() ? tr("Vos espaces, votre profil et vos réglages") : tr("Votre profil et vos réglages");
}

void BarreLaterale::definirMenuEspacesOuvert(bool ouvert)
{
    if (ouvert == m_menuEspaces)
        return;
    m_menuEspaces = ouvert;
    emit menuEspacesChange();
}

void BarreLaterale::choisir(int section)
{
    for (const auto *modele : {&m_principales, &m_basses}) {
        for (const ModeleEntreesBarre::Ligne &l : modele->lignes()) {
            if (int(l.entree.section) == section) {
                m_navigation.aller(l.entree.cible);
                return;
            }
        }
    }
}

void BarreLaterale::allerAujourdhui()
{
    m_navigation.aller(Ecran::aujourdhui());
}

void BarreLaterale::actionAppel()
{
    m_navigation.aller(appelActif() ? Ecran::enAppel() : Ecran::nouvelAppel());
}

void BarreLaterale::rechercher()
{
    ouvrirRecherche(m_navigation, m_services.informer);
}

void BarreLaterale::ouvrirZivel()
{
    m_navigation.aller(Ecran::zivel());
    if (m_services.demanderFocusZivel)
        m_services.demanderFocusZivel();
}

void BarreLaterale::actionProfil()
{
    if (multi())
        definirMenuEspacesOuvert(!m_menuEspaces);
    else
        m_navigation.aller(Ecran::reglages());
}
