#include "app/navigation/Ecran.h"

QList<Ecran::Cas> Ecran::tousLesCas()
{
    QList<Cas> liste;
    for (int i = int(Cas::Tableau); i <= int(Cas::TableauDeBord); ++i)
        liste.append(Cas(i));
    return liste;
}

Ecran Ecran::ficheAppel(const QString &appelId)
{
    Ecran e(Cas::FicheAppel);
    e.m_identifiant = appelId;
    return e;
}

Ecran Ecran::ficheContact(const QString &contactId)
{
    Ecran e(Cas::FicheContact);
    e.m_identifiant = contactId;
    return e;
}

Ecran Ecran::nouvelAppel(const std::optional<QString> &contactId)
{
    Ecran e(Cas::NouvelAppel);
    e.m_contactId = contactId;
    return e;
}

Ecran Ecran::analyse(const QString &appelId)
{
    Ecran e(Cas::Analyse);
    e.m_identifiant = appelId;
    return e;
}

Ecran Ecran::profils(const QString &onglet)
{
    Ecran e(Cas::Profils);
    e.m_onglet = onglet;
    return e;
}

Ecran Ecran::equipe(const QString &onglet)
{
    Ecran e(Cas::Equipe);
    e.m_onglet = onglet;
    return e;
}

Ecran Ecran::exemplaire(const QString &appelId)
{
    Ecran e(Cas::Exemplaire);
    e.m_identifiant = appelId;
    return e;
}

Ecran Ecran::argumentaire(const QString &partie, const QString &focus)
{
    Ecran e(Cas::Argumentaire);
    e.m_partie = partie;
    e.m_focus = focus;
    return e;
}

Ecran Ecran::monOffre(const QString &onglet, const QString &sous, const QString &focus)
{
    Ecran e(Cas::MonOffre);
    e.m_onglet = onglet;
    e.m_sous = sous;
    e.m_focus = focus;
    return e;
}

Ecran Ecran::progression(const QString &onglet)
{
    Ecran e(Cas::Progression);
    e.m_onglet = onglet;
    return e;
}

const QStringList &Ecran::ongletsMonOffre()
{
    static const QStringList liste{QStringLiteral("entreprise"), QStringLiteral("clients"),
                                   QStringLiteral("offre"),      QStringLiteral("objections"),
                                   QStringLiteral("cycle"),      QStringLiteral("relances"),
                                   QStringLiteral("ressources")};
    return liste;
}

const QStringList &Ecran::sousOngletsCycle()
{
    static const QStringList liste{QStringLiteral("framework"), QStringLiteral("argumentaire"),
                                   QStringLiteral("qualification"), QStringLiteral("etapes")};
    return liste;
}

const QStringList &Ecran::sousOngletsRelances()
{
    static const QStringList liste{QStringLiteral("rythme"), QStringLiteral("activation"),
                                   QStringLiteral("nouveautes"), QStringLiteral("ressources")};
    return liste;
}

const QStringList &Ecran::ongletsProgression()
{
    static const QStringList liste{QStringLiteral("chiffres"), QStringLiteral("objectifs"),
                                   QStringLiteral("moments"), QStringLiteral("classement")};
    return liste;
}

Ecran Ecran::normaliser() const
{
    const QString cycle = QStringLiteral("cycle");
    switch (m_cas) {
    case Cas::Tableau:
        return aujourdhui();
    case Cas::Analyse:
        return ficheAppel(m_identifiant);
    case Cas::Objections:
        return monOffre(QStringLiteral("objections"));
    case Cas::Classement:
        return progression(QStringLiteral("classement"));
    case Cas::Progresser:
        return tableauDeBord();
    case Cas::Framework:
        return monOffre(cycle, QStringLiteral("framework"));
    case Cas::Qualification:
        return monOffre(cycle, QStringLiteral("qualification"));
    case Cas::Ressources:
        return monOffre(QStringLiteral("ressources"));
    case Cas::Profils:
        if (m_onglet == QLatin1String("methode") || m_onglet == QLatin1String("questions"))
            return monOffre(cycle, QStringLiteral("framework"));
        if (m_onglet == QLatin1String("objections"))
            return monOffre(QStringLiteral("objections"));
        if (m_onglet == QLatin1String("clients"))
            return monOffre(QStringLiteral("clients"));
        return monOffre(QStringLiteral("entreprise"));
    case Cas::Argumentaire:
        return monOffre(cycle, QStringLiteral("argumentaire"));
    case Cas::MonOffre:
        if (m_onglet == QLatin1String("argumentaire"))
            return monOffre(cycle, QStringLiteral("argumentaire"));
        if (!ongletsMonOffre().contains(m_onglet))
            return monOffre(QStringLiteral("entreprise"));
        if (m_onglet == cycle)
            return monOffre(cycle, sousOngletsCycle().contains(m_sous) ? m_sous : QStringLiteral("framework"));
        if (m_onglet == QLatin1String("relances"))
            return monOffre(m_onglet, sousOngletsRelances().contains(m_sous) ? m_sous : QStringLiteral("rythme"));
        return monOffre(m_onglet);
    case Cas::Progression:
        if (m_onglet == QLatin1String("chiffres"))
            return tableauDeBord();
        if (ongletsProgression().contains(m_onglet))
            return *this;
        return progression(QStringLiteral("objectifs"));
    default:
        return *this;
    }
}

SectionNav Ecran::section() const
{
    switch (normaliser().m_cas) {
    case Cas::FicheAppel:
    case Cas::Exemplaire:
    case Cas::Appels:
        return SectionNav::Appels;
    case Cas::FicheContact:
    case Cas::Crm:
        return SectionNav::Crm;
    case Cas::Equipe:
        return SectionNav::Equipe;
    case Cas::MonOffre:
        return SectionNav::MonOffre;
    case Cas::Progression:
        return SectionNav::Progresser;
    case Cas::Aujourdhui:
        return SectionNav::Aujourdhui;
    case Cas::Agenda:
    case Cas::Planning:
        return SectionNav::Planning;
    case Cas::Relances:
        return SectionNav::Relances;
    case Cas::Reglages:
        return SectionNav::Reglages;
    case Cas::Zivel:
        return SectionNav::Zivel;
    case Cas::Admin:
        return SectionNav::Admin;
    case Cas::TableauDeBord:
        return SectionNav::TableauDeBord;
    default:
        return SectionNav::Aucune;
    }
}

QString Ecran::cleHote() const
{
    const Ecran page = normaliser();
    switch (page.m_cas) {
    case Cas::MonOffre:
        return QStringLiteral("monOffre");
    case Cas::Progression:
        return QStringLiteral("progresser");
    case Cas::Agenda:
    case Cas::Planning:
        return QStringLiteral("planning");
    default:
        return page.description();
    }
}

QString Ecran::nomCas(Cas cas)
{
    static const char *const noms[] = {
        "tableau",       "aujourdhui", "appels",     "ficheAppel", "crm",          "ficheContact", "nouvelAppel",
        "enAppel",       "analyse",    "profils",    "objections", "reglages",     "equipe",       "zivel",
        "classement",    "exemplaire", "agenda",     "progresser", "framework",    "qualification", "relances",
        "ressources",    "planning",   "admin",      "argumentaire", "monOffre",   "progression",  "tableauDeBord",
    };
    return QString::fromLatin1(noms[int(cas)]);
}

QString Ecran::description() const
{
    // Texts are quoted so that no payload can make two pages read the same.
    auto cite = [](const QString &t) {
        QString s = t;
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    };
    QStringList valeurs;
    switch (m_cas) {
    case Cas::FicheAppel:
    case Cas::FicheContact:
    case Cas::Analyse:
    case Cas::Exemplaire:
        valeurs << cite(m_identifiant);
        break;
    case Cas::NouvelAppel:
        valeurs << (m_contactId ? cite(*m_contactId) : QStringLiteral("nil"));
        break;
    case Cas::Profils:
    case Cas::Equipe:
    case Cas::Progression:
        valeurs << cite(m_onglet);
        break;
    case Cas::Argumentaire:
        valeurs << cite(m_partie) << cite(m_focus);
        break;
    case Cas::MonOffre:
        valeurs << cite(m_onglet) << cite(m_sous) << cite(m_focus);
        break;
    default:
        return nomCas(m_cas);
    }
    return nomCas(m_cas) + QLatin1Char('(') + valeurs.join(QStringLiteral(", ")) + QLatin1Char(')');
}
