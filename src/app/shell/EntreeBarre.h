#pragma once

// One entry of the sidebar: its section, label, symbol, the page it opens,
// the shortcut shown in its help and its description. The two lists are the
// main entries and the bottom entries, in sidebar order.

#include "app/navigation/Ecran.h"

#include <QList>
#include <QString>

struct EntreeBarre
{
    SectionNav section = SectionNav::Aucune;
    QString titre;
    /// Name of the symbol (the Korvalis icon set of the design system).
    QString symbole;
    Ecran cible = Ecran::aujourdhui();
    /// Portable form ("Ctrl+3"), empty for none; shown as this system writes it.
    QString raccourci;
    QString aide;

    /// Today to My ecosystem, with Team for owners and managers.
    static QList<EntreeBarre> principales(bool equipe);
    /// Settings, with Admin for administrators.
    static QList<EntreeBarre> basses(bool admin);

    /// The help text: the count sentence of Follow-ups, Team and Calls while
    /// their badge is positive, else the description (or the title) with the
    /// shortcut in parentheses.
    QString aideAffichee(int pastille) const;

    bool operator==(const EntreeBarre &) const = default;
};

/// A portable shortcut ("Ctrl+K") as this system writes it (⌘K on macOS).
QString raccourciAffiche(const QString &portable);
