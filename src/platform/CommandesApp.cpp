#include "platform/CommandesApp.h"

#include "ground/LangueApp.h"

#include <QKeySequence>

CommandeApp::CommandeApp(int commande, QString cle, QString texte, QString raccourci, CommandesApp *parent)
    : QObject(parent)
    , m_commande(commande)
    , m_cle(std::move(cle))
    , m_texte(std::move(texte))
    , m_raccourci(std::move(raccourci))
{
}

QString CommandeApp::raccourciAffiche() const
{
    return QKeySequence(m_raccourci, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

void CommandeApp::definirActif(bool actif)
{
    if (m_actif == actif)
        return;
    m_actif = actif;
    emit actifChanged();
}

void CommandeApp::declencher()
{
    if (separateur() || !m_actif)
        return;
    emit static_cast<CommandesApp *>(parent())->commandeDeclenchee(
        static_cast<CommandesApp::Commande>(m_commande));
}

QList<QObject *> MenuApp::elements() const
{
    return {m_commandes.cbegin(), m_commandes.cend()};
}

CommandesApp::CommandesApp(QObject *parent)
    : QObject(parent)
{
    // Linux has no application menu: the items macOS puts there (updates,
    // settings, quit) go to a menu named after the application, and "Quitter
    // Korvalis" stays reachable even where no tray shows the menu-bar item.
    MenuApp *application = ajouterMenu(tr("Korvalis"));
    ajouter(application, MisesAJour, QStringLiteral("misesAJour"), tr("Rechercher les mises à jour…"));
    ajouterSeparateur(application);
    ajouter(application, Reglages, QStringLiteral("reglages"), tr("Réglages…"), QStringLiteral("Ctrl+,"));
    ajouterSeparateur(application);
    ajouter(application, Quitter, QStringLiteral("quitter"), tr("Quitter Korvalis"), QStringLiteral("Ctrl+Q"));

    MenuApp *fichier = ajouterMenu(tr("Fichier"));
    //: Barre des menus
    //% "Nouvel appel"
    ajouter(fichier, NouvelAppel, QStringLiteral("nouvelAppel"),
            LangueApp::texteParCle(QT_TRID_NOOP("menu.nouvelAppel"), QStringLiteral("Nouvel appel")), QStringLiteral("Ctrl+N"));

    MenuApp *appel = ajouterMenu(tr("Appel"));
    ajouter(appel, AfficherZivel, QStringLiteral("afficherZivel"), tr("Afficher Zivel"), QStringLiteral("Ctrl+Alt+S"));
    //: Barre des menus
    //% "Revenir à l'appel"
    ajouter(appel, RevenirAppel, QStringLiteral("revenirAppel"),
            LangueApp::texteParCle(QT_TRID_NOOP("menu.revenirAppel"), QStringLiteral("Revenir à l'appel")));

    MenuApp *aller = ajouterMenu(tr("Aller"));
    ajouter(aller, Aujourdhui, QStringLiteral("aujourdhui"), tr("Aujourd'hui"), QStringLiteral("Ctrl+1"));
    ajouter(aller, Planning, QStringLiteral("planning"), tr("Planning"), QStringLiteral("Ctrl+2"));
    ajouter(aller, Pipeline, QStringLiteral("pipeline"), tr("Pipeline"), QStringLiteral("Ctrl+3"));
    ajouter(aller, Appels, QStringLiteral("appels"), tr("Appels"), QStringLiteral("Ctrl+4"));
    ajouter(aller, Relances, QStringLiteral("relances"), tr("Relances"), QStringLiteral("Ctrl+5"));
    ajouter(aller, Progresser, QStringLiteral("progresser"), tr("Progresser"), QStringLiteral("Ctrl+6"));
    ajouter(aller, Statistiques, QStringLiteral("statistiques"), tr("Statistiques"), QStringLiteral("Ctrl+7"));
    ajouter(aller, MonEcosysteme, QStringLiteral("monEcosysteme"), tr("Mon écosystème"), QStringLiteral("Ctrl+8"));
    ajouter(aller, Zivel, QStringLiteral("zivel"), tr("Zivel"), QStringLiteral("Ctrl+J"));
    ajouterSeparateur(aller);
    ajouter(aller, Rechercher, QStringLiteral("rechercher"), tr("Rechercher, agir…"), QStringLiteral("Ctrl+K"));
    ajouterSeparateur(aller);
    ajouter(aller, Retour, QStringLiteral("retour"), tr("Retour"), QStringLiteral("Ctrl+["));

    MenuApp *aide = ajouterMenu(tr("Aide"));
    //: Barre des menus
    //% "Prise en main"
    ajouter(aide, PriseEnMain, QStringLiteral("priseEnMain"),
            LangueApp::texteParCle(QT_TRID_NOOP("menu.priseEnMain"), QStringLiteral("Prise en main")));
    //: Barre des menus
    //% "Revoir la vidéo de démo"
    ajouter(aide, VideoDemo, QStringLiteral("videoDemo"),
            LangueApp::texteParCle(QT_TRID_NOOP("menu.videoDemo"), QStringLiteral("Revoir la vidéo de démo")));

    // Off until the update controller says automatic updates run.
    definirActive(MisesAJour, false);
}

QList<QObject *> CommandesApp::menus() const
{
    return {m_menus.cbegin(), m_menus.cend()};
}

CommandeApp *CommandesApp::commande(Commande commande) const
{
    if (commande == Aucune)
        return nullptr;
    for (MenuApp *menu : m_menus) {
        for (CommandeApp *c : menu->commandes()) {
            if (c->commande() == commande)
                return c;
        }
    }
    return nullptr;
}

void CommandesApp::definirActive(Commande c, bool active)
{
    if (CommandeApp *item = commande(c))
        item->definirActif(active);
}

MenuApp *CommandesApp::ajouterMenu(const QString &titre)
{
    m_menus.append(new MenuApp(titre, this));
    return m_menus.last();
}

void CommandesApp::ajouter(MenuApp *menu, Commande commande, const QString &cle, const QString &texte,
                           const QString &raccourci)
{
    menu->ajouter(new CommandeApp(commande, cle, texte, raccourci, this));
}

void CommandesApp::ajouterSeparateur(MenuApp *menu)
{
    menu->ajouter(new CommandeApp(Aucune, {}, {}, {}, this));
}
