#pragma once

// The application's menu commands, in menu order: each with its identifier,
// its French label, its keyboard shortcut (written with Ctrl, which Qt shows
// as ⌘ on macOS) and whether it can be chosen. The QML menu bar (BarreMenus)
// is built from it; choosing a command, by menu or shortcut, emits
// `commandeDeclenchee` with its identifier, and the application acts on it.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class CommandesApp;

/// One item of a menu: a command or a separator.
class CommandeApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Les commandes viennent de CommandesApp.")
    Q_PROPERTY(QString cle READ cle CONSTANT)
    Q_PROPERTY(QString texte READ texte CONSTANT)
    Q_PROPERTY(QString raccourci READ raccourci CONSTANT)
    Q_PROPERTY(QString raccourciAffiche READ raccourciAffiche CONSTANT)
    Q_PROPERTY(bool separateur READ separateur CONSTANT)
    Q_PROPERTY(bool actif READ actif NOTIFY actifChanged)

public:
    CommandeApp(int commande, QString cle, QString texte, QString raccourci, CommandesApp *parent);

    int commande() const { return m_commande; }
    QString cle() const { return m_cle; }
    QString texte() const { return m_texte; }
    /// Portable form ("Ctrl+Alt+S"), empty when the command has none.
    QString raccourci() const { return m_raccourci; }
    /// The shortcut as this system writes it in menus and tooltips.
    QString raccourciAffiche() const;
    bool separateur() const { return m_cle.isEmpty(); }
    bool actif() const { return m_actif; }
    void definirActif(bool actif);

    /// Called by the menu item: emits the command through CommandesApp when
    /// it can be chosen.
    Q_INVOKABLE void declencher();

signals:
    void actifChanged();

private:
    int m_commande;
    QString m_cle;
    QString m_texte;
    QString m_raccourci;
    bool m_actif = true;
};

/// One menu of the bar: its title and its items.
class MenuApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Les menus viennent de CommandesApp.")
    Q_PROPERTY(QString titre READ titre CONSTANT)
    Q_PROPERTY(QList<QObject *> elements READ elements CONSTANT)

public:
    MenuApp(QString titre, QObject *parent) : QObject(parent), m_titre(std::move(titre)) {}
    QString titre() const { return m_titre; }
    QList<QObject *> elements() const;
    QList<CommandeApp *> commandes() const { return m_commandes; }
    void ajouter(CommandeApp *commande) { m_commandes.append(commande); }

private:
    QString m_titre;
    QList<CommandeApp *> m_commandes;
};

class CommandesApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> menus READ menus CONSTANT)

public:
    enum Commande {
        Aucune, // a separator
        MisesAJour,
        Reglages,
        Quitter,
        NouvelAppel,
        AfficherZivel,
        RevenirAppel,
        Aujourdhui,
        Planning,
        Pipeline,
        Appels,
        Relances,
        Progresser,
        Statistiques,
        MonEcosysteme,
        Zivel,
        Rechercher,
        Retour,
        PriseEnMain,
        VideoDemo,
    };
    Q_ENUM(Commande)

    explicit CommandesApp(QObject *parent = nullptr);

    QList<QObject *> menus() const;
    QList<MenuApp *> listeMenus() const { return m_menus; }
    /// The item of a command (never a separator), or nullptr.
    Q_INVOKABLE CommandeApp *commande(Commande commande) const;
    /// Enables or disables a command ("Rechercher les mises à jour…" follows
    /// whether automatic updates run).
    Q_INVOKABLE void definirActive(Commande commande, bool active);

signals:
    void commandeDeclenchee(CommandesApp::Commande commande);

private:
    MenuApp *ajouterMenu(const QString &titre);
    void ajouter(MenuApp *menu, Commande commande, const QString &cle, const QString &texte,
                 const QString &raccourci = {});
    void ajouterSeparateur(MenuApp *menu);

    QList<MenuApp *> m_menus;
};
