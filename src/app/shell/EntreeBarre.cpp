#include "app/shell/EntreeBarre.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(EntreeBarre)
};

} // namespace

QList<EntreeBarre> EntreeBarre::principales(bool equipe)
{
    QList<EntreeBarre> liste{
        {SectionNav::Aujourdhui, Textes::tr("Aujourd'hui"), QStringLiteral("sun.max"), Ecran::aujourdhui(),
         QStringLiteral("Ctrl+1"), Textes::tr("Votre journée : rendez-vous, relances et retards")},
        {SectionNav::Planning, Textes::tr("Planning"), QStringLiteral("calendar"), Ecran::planning(), QStringLiteral("Ctrl+2"),
         Textes::tr("Votre semaine et vos rendez-vous")},
        {SectionNav::Crm, Textes::tr("Pipeline"), QStringLiteral("rectangle.split.3x1"), Ecran::crm(), QStringLiteral("Ctrl+3"),
         Textes::tr("Vos contacts par étape")},
        {SectionNav::Appels, Textes::tr("Appels"), QStringLiteral("phone"), Ecran::appels(), QStringLiteral("Ctrl+4"),
         Textes::tr("Tous vos appels, avec leur score")},
        {SectionNav::Relances, Textes::tr("Relances"), QStringLiteral("arrow.uturn.forward"), Ecran::relances(),
         QStringLiteral("Ctrl+5"), Textes::tr("Vos relances : ce qui part aujourd'hui et ce qui suit")},
        {SectionNav::Progresser, Textes::tr("Progression"), QStringLiteral("chart.line.uptrend.xyaxis"),
         Ecran::progression(QStringLiteral("objectifs")), QStringLiteral("Ctrl+6"),
         Textes::tr("Vos objectifs, les moments à réécouter et l'exercice de la semaine")},
        {SectionNav::TableauDeBord, Textes::tr("Statistiques"), QStringLiteral("chart.bar.xaxis"), Ecran::tableauDeBord(),
         QStringLiteral("Ctrl+7"), Textes::tr("Vos chiffres sur la période : appels, scores, pipeline et relances")},
        {SectionNav::MonOffre, Textes::tr("Mon écosystème"), QStringLiteral("circle.hexagongrid"),
         Ecran::monOffre(QStringLiteral("entreprise")), QStringLiteral("Ctrl+8"),
         Textes::tr("Votre promesse, vos clients, votre offre, vos objections et votre cycle de vente")},
    };
    if (equipe)
        liste.append({SectionNav::Equipe, Textes::tr("Équipe"), QStringLiteral("person.3"), Ecran::equipe(QStringLiteral("tableau")),
                      {}, Textes::tr("Le pilotage de votre équipe : activité, qualité, pipeline, résultats")});
    return liste;
}

QList<EntreeBarre> EntreeBarre::basses(bool admin)
{
    QList<EntreeBarre> liste{
        {SectionNav::Reglages, Textes::tr("Réglages"), QStringLiteral("slider.horizontal.3"), Ecran::reglages(),
         QStringLiteral("Ctrl+,"), {}},
    };
    if (admin)
        liste.append({SectionNav::Admin, Textes::tr("Admin"), QStringLiteral("shield.lefthalf.filled"), Ecran::admin(), {},
                      Textes::tr("Le dashboard admin de Korvalis, dans l'app")});
    return liste;
}

QString EntreeBarre::aideAffichee(int pastille) const
{
    if (pastille > 0) {
        const QString n = QString::number(pastille);
        if (section == SectionNav::Relances)
            return n + Textes::tr(" relances à envoyer aujourd'hui");
        if (section == SectionNav::Equipe)
            return n + Textes::tr(" appels de l'équipe à regarder");
        if (section == SectionNav::Appels)
            return Textes::tr("Votre manager a commenté ") + n + Textes::tr(" appels");
    }
    const QString base = aide.isEmpty() ? titre : aide;
    return raccourci.isEmpty() ? base : base + QStringLiteral(" (") + raccourciAffiche(raccourci) + QLatin1Char(')');
}

QString raccourciAffiche(const QString &portable)
{
    return QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}
