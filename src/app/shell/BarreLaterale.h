#pragma once

// What the sidebar shows and does: the two groups of page entries with the
// highlight of the current section and the badges, the call button (new call,
// or back to the running call with its state and elapsed time), the search
// and assistant buttons, and the profile footer. Everything is recomputed from
// the navigation, the account, the call, the state and the workspaces
// whenever one of them changes; QML only lays it out.

#include "app/LiensServices.h"
#include "app/shell/ModeleEntreesBarre.h"
#include "app/shell/ModeleOffresBarre.h"

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Espaces;
class Navigation;
class Store;

class QJSEngine;
class QQmlEngine;

class BarreLaterale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ModeleEntreesBarre *principales READ principales CONSTANT)
    Q_PROPERTY(ModeleEntreesBarre *basses READ basses CONSTANT)
    /// Both groups together, for the layout that fits the height.
    Q_PROPERTY(int nombreEntrees READ nombreEntrees NOTIFY entreesChange)
    // The call button.
    Q_PROPERTY(bool appelActif READ appelActif NOTIFY appelChange)
    Q_PROPERTY(bool appelEnPause READ appelEnPause NOTIFY appelChange)
    Q_PROPERTY(QString texteAppel READ texteAppel NOTIFY appelChange)
    Q_PROPERTY(QString chrono READ chrono NOTIFY chronoChange)
    Q_PROPERTY(QString aideAppel READ aideAppel NOTIFY appelChange)
    Q_PROPERTY(QString toucheNouvelAppel READ toucheNouvelAppel CONSTANT)
    // Search and assistant.
    Q_PROPERTY(QString toucheRecherche READ toucheRecherche CONSTANT)
    Q_PROPERTY(QString aideRecherche READ aideRecherche CONSTANT)
    Q_PROPERTY(QString aideZivel READ aideZivel CONSTANT)
    Q_PROPERTY(bool zivelActif READ zivelActif NOTIFY navigationChange)
    // The offer picker: shown while the workspace has a live offer.
    Q_PROPERTY(bool offreVisible READ offreVisible NOTIFY offresChange)
    Q_PROPERTY(bool offreToutes READ offreToutes NOTIFY offresChange)
    Q_PROPERTY(QString offreLibelle READ offreLibelle NOTIFY offresChange)
    Q_PROPERTY(QColor offreCouleur READ offreCouleur NOTIFY offresChange)
    Q_PROPERTY(QString aideOffre READ aideOffre CONSTANT)
    Q_PROPERTY(ModeleOffresBarre *offres READ offres CONSTANT)
    // The profile footer.
    Q_PROPERTY(QString nomComplet READ nomComplet NOTIFY profilChange)
    Q_PROPERTY(QString nomProfil READ nomProfil NOTIFY profilChange)
    Q_PROPERTY(QString roleProfil READ roleProfil NOTIFY profilChange)
    Q_PROPERTY(QString initiales READ initiales NOTIFY profilChange)
    Q_PROPERTY(QString espaceProfil READ espaceProfil NOTIFY profilChange)
    Q_PROPERTY(bool multi READ multi NOTIFY profilChange)
    Q_PROPERTY(QString aideProfil READ aideProfil NOTIFY profilChange)
    Q_PROPERTY(bool menuEspacesOuvert READ menuEspacesOuvert WRITE definirMenuEspacesOuvert NOTIFY menuEspacesChange)

public:
    /// The shared instance, for QML.
    static BarreLaterale *create(QQmlEngine *, QJSEngine *);

    struct Services
    {
        /// The badge of a section (Today, Follow-ups, Calls, Team); 0 for none.
        std::function<int(SectionNav)> compterPastille;
        /// The label of a salesperson role of the reference catalog.
        std::function<std::optional<QString>(const QString &roleId)> libelleRole;
        /// An information toast (the search button).
        std::function<void(const QString &)> informer;
        /// Asks the assistant page's question field for focus.
        std::function<void()> demanderFocusZivel;
        /// Shows an offer's data everywhere ("*": every offer).
        std::function<void(const QString &offreId)> choisirOffreAffichee;
        /// The sheets of a new offer and of the offers.
        std::function<void()> ouvrirNouvelleOffre;
        std::function<void()> ouvrirMesOffres;
    };

    BarreLaterale(Navigation &navigation, LiensServices &liens, Store &store, Espaces *espaces,
                  Services services, QObject *parent = nullptr);

    ModeleEntreesBarre *principales() { return &m_principales; }
    ModeleEntreesBarre *basses() { return &m_basses; }
    int nombreEntrees() const { return m_principales.rowCount() + m_basses.rowCount(); }

    bool appelActif() const { return ::appelActif(m_liens.etatAppel()); }
    bool appelEnPause() const { return m_liens.etatAppel() == EtatSession::Pause; }
    QString texteAppel() const;
    QString chrono() const;
    QString aideAppel() const;
    QString toucheNouvelAppel() const;
    QString toucheRecherche() const;
    QString aideRecherche() const;
    QString aideZivel() const;
    bool zivelActif() const;

    bool offreVisible() const;
    bool offreToutes() const;
    QString offreLibelle() const;
    QColor offreCouleur() const;
    QString aideOffre() const;
    ModeleOffresBarre *offres() { return &m_offres; }

    QString nomComplet() const;
    QString nomProfil() const;
    QString roleProfil() const;
    QString initiales() const;
    QString espaceProfil() const;
    bool multi() const { return m_liens.compte().proposeEspaces; }
    QString aideProfil() const;
    bool menuEspacesOuvert() const { return m_menuEspaces; }
    void definirMenuEspacesOuvert(bool ouvert);

    /// Owners and managers see the Team entry; administrators the Admin one.
    bool afficheEquipe() const;
    bool afficheAdmin() const;

    /// A click on the entry of `section`.
    Q_INVOKABLE void choisir(int section);
    /// The logo: the Today page.
    Q_INVOKABLE void allerAujourdhui();
    /// The call button: the running call's page, or a new call.
    Q_INVOKABLE void actionAppel();
    Q_INVOKABLE void rechercher();
    Q_INVOKABLE void ouvrirZivel();
    /// The profile button: the workspaces menu when there are workspaces to
    /// offer, else the settings.
    Q_INVOKABLE void actionProfil();

    /// A row of the offer list: that offer's data, or every offer's ("*").
    Q_INVOKABLE void choisirOffre(const QString &identifiant);
    Q_INVOKABLE void ajouterOffre();
    Q_INVOKABLE void gererOffres();

    /// Recomputes the entries and their badges.
    void rafraichir();

signals:
    void entreesChange();
    void appelChange();
    void chronoChange();
    void navigationChange();
    void profilChange();
    void offresChange();
    void menuEspacesChange();

private:
    QList<ModeleEntreesBarre::Ligne> lignes(const QList<EntreeBarre> &entrees) const;
    /// The colour named by a stored text, blue when it names none.
    static QColor couleurOffre(const QString &brut);
    void suivreAppel();

    Navigation &m_navigation;
    LiensServices &m_liens;
    Store &m_store;
    Espaces *m_espaces;
    Services m_services;
    ModeleEntreesBarre m_principales;
    ModeleEntreesBarre m_basses;
    ModeleOffresBarre m_offres;
    QTimer m_seconde;
    bool m_menuEspaces = false;
};
