#pragma once

// The pages of the main window. An `Ecran` names one page with the identifier
// or tabs it needs; some values are aliases that `normaliser` turns into the
// page and tab that show them. Pages are compared by their case and every
// payload text. An `Ecran` is never stored nor sent anywhere.

#include <QList>
#include <QString>

#include <optional>

/// The sidebar section a page belongs to; `Aucune` for the pages without an
/// entry of their own (the new-call and running-call pages).
enum class SectionNav {
    TableauDeBord,
    Aujourdhui,
    Planning,
    Relances,
    Crm,
    Appels,
    Zivel,
    Progresser,
    Equipe,
    MonOffre,
    Reglages,
    Admin,
    Aucune,
};

class Ecran
{
public:
    enum class Cas {
        Tableau,
        Aujourdhui,
        Appels,
        FicheAppel,
        Crm,
        FicheContact,
        NouvelAppel,
        EnAppel,
        Analyse,
        Profils,
        Objections,
        Reglages,
        Equipe,
        Zivel,
        Classement,
        Exemplaire,
        Agenda,
        Progresser,
        Framework,
        Qualification,
        Relances,
        Ressources,
        Planning,
        Admin,
        Argumentaire,
        MonOffre,
        Progression,
        TableauDeBord,
    };

    /// Every case, in declaration order.
    static QList<Cas> tousLesCas();

    // Pages without payload.
    static Ecran tableau() { return Ecran(Cas::Tableau); }
    static Ecran aujourdhui() { return Ecran(Cas::Aujourdhui); }
    static Ecran appels() { return Ecran(Cas::Appels); }
    static Ecran crm() { return Ecran(Cas::Crm); }
    static Ecran enAppel() { return Ecran(Cas::EnAppel); }
    static Ecran objections() { return Ecran(Cas::Objections); }
    static Ecran reglages() { return Ecran(Cas::Reglages); }
    static Ecran zivel() { return Ecran(Cas::Zivel); }
    static Ecran classement() { return Ecran(Cas::Classement); }
    static Ecran agenda() { return Ecran(Cas::Agenda); }
    static Ecran progresser() { return Ecran(Cas::Progresser); }
    static Ecran framework() { return Ecran(Cas::Framework); }
    static Ecran qualification() { return Ecran(Cas::Qualification); }
    static Ecran relances() { return Ecran(Cas::Relances); }
    static Ecran ressources() { return Ecran(Cas::Ressources); }
    static Ecran planning() { return Ecran(Cas::Planning); }
    static Ecran admin() { return Ecran(Cas::Admin); }
    static Ecran tableauDeBord() { return Ecran(Cas::TableauDeBord); }
    // Pages with payload.
    static Ecran ficheAppel(const QString &appelId);
    static Ecran ficheContact(const QString &contactId);
    static Ecran nouvelAppel(const std::optional<QString> &contactId = std::nullopt);
    static Ecran analyse(const QString &appelId);
    static Ecran profils(const QString &onglet);
    static Ecran equipe(const QString &onglet);
    static Ecran exemplaire(const QString &appelId);
    static Ecran argumentaire(const QString &partie, const QString &focus);
    static Ecran monOffre(const QString &onglet, const QString &sous = {}, const QString &focus = {});
    static Ecran progression(const QString &onglet);

    Cas cas() const { return m_cas; }
    /// The call or contact of `ficheAppel`, `ficheContact`, `analyse`, `exemplaire`.
    const QString &identifiant() const { return m_identifiant; }
    /// The contact of `nouvelAppel`, when one is given.
    const std::optional<QString> &contactId() const { return m_contactId; }
    /// The tab of `profils`, `equipe`, `monOffre`, `progression`.
    const QString &onglet() const { return m_onglet; }
    /// The sub-tab of `monOffre`.
    const QString &sous() const { return m_sous; }
    /// The focus of `monOffre` and `argumentaire`.
    const QString &focus() const { return m_focus; }
    /// The part of `argumentaire`.
    const QString &partie() const { return m_partie; }

    /// The page and tab that show this value; normalising twice changes nothing.
    Ecran normaliser() const;
    /// The sidebar section of the normalised page.
    SectionNav section() const;
    /// What the page host keys its view on: one key for every tab of
    /// `monOffre`, one for every tab of `progression`, one for `agenda` and
    /// `planning`, and the description of the page for every other page.
    QString cleHote() const;
    /// The case and payload texts, different for any two different pages.
    QString description() const;
    /// The name of the case as written in code ("ficheContact").
    static QString nomCas(Cas cas);

    static const QStringList &ongletsMonOffre();
    static const QStringList &sousOngletsCycle();
    static const QStringList &sousOngletsRelances();
    static const QStringList &ongletsProgression();

    bool operator==(const Ecran &) const = default;

private:
    explicit Ecran(Cas cas) : m_cas(cas) {}

    Cas m_cas = Cas::Aujourdhui;
    QString m_identifiant;
    std::optional<QString> m_contactId;
    QString m_onglet;
    QString m_sous;
    QString m_focus;
    QString m_partie;
};
