#include "model/team/CoachingEquipe.h"

#include "ground/DecodageSouple.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

const QStringList competencesMesurees{QStringLiteral("decouverte"), QStringLiteral("engagement"),
                                      QStringLiteral("valeur"),     QStringLiteral("ecoute"),
                                      QStringLiteral("objections"), QStringLiteral("closing")};

std::optional<double> moyenne(const QList<double> &valeurs)
{
    if (valeurs.isEmpty())
        return std::nullopt;
    double somme = 0;
    for (double v : valeurs)
        somme += v;
    // One decimal, halves away from zero.
    return std::round(somme / double(valeurs.size()) * 10.0) / 10.0;
}

// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(CoachingEquipe)
};

QString nombre(double x)
{
    return QLocale(QLocale::French).toString(x, 'g', QLocale::FloatingPointShortest);
}

} // namespace

StatsAppels StatsAppels::calculer(const QList<Appel> &appels)
{
    StatsAppels s;
    s.appels = appels.size();
    QList<double> scores, parts, questions;
    QMap<QString, QList<double>> parCompetence;
    for (const Appel &a : appels) {
        if (a.analyse) {
            scores.append(double(a.analyse->score));
            for (const QString &cle : competencesMesurees) {
                const auto it = a.analyse->dimensions.constFind(cle);
                if (it != a.analyse->dimensions.constEnd())
                    parCompetence[cle].append(double(it->score));
            }
        }
        if (a.metriques) {
            parts.append(double(a.metriques->partVous));
            questions.append(double(a.metriques->questionsVous));
        }
    }
    s.scoreMoyen = moyenne(scores);
    s.partParole = moyenne(parts);
    s.questionsParAppel = moyenne(questions);
    for (const QString &cle : competencesMesurees) {
        if (const std::optional<double> m = moyenne(parCompetence.value(cle)))
            s.competences.insert(cle, *m);
    }
    return s;
}

std::optional<ProgressionObjectif> ObjectifEquipe::trouverMaProgression() const
{
    for (const ProgressionObjectif &p : progression) {
        if (p.moi)
            return p;
    }
    return std::nullopt;
}

namespace CoachingEquipe {

std::pair<QDateTime, QDateTime> bornesSemaine(const QDateTime &date)
{
    const QDate jour = date.toLocalTime().date();
    const QDate lundi = jour.addDays(1 - jour.dayOfWeek());
    const QDateTime debut(lundi, QTime(0, 0));
    return {debut, QDateTime(lundi.addDays(7), QTime(0, 0))};
}

QString phraseCible(const QString &type, const std::optional<QString> &competence, double cible)
{
    const QString n = nombre(cible);
    if (type == QLatin1String("questions_par_appel"))
        return cible <= 1 ? Textes::tr("Poser %1 question par appel").arg(n) : Textes::tr("Poser %1 questions par appel").arg(n);
    if (type == QLatin1String("part_parole_max"))
        return Textes::tr("Parler au plus %1 % du temps").arg(n);
    if (type == QLatin1String("score_moyen"))
        return Textes::tr("Score moyen d'au moins %1/100").arg(n);
    if (type == QLatin1String("appels_semaine"))
        return cible <= 1 ? Textes::tr("%1 appel dans la semaine").arg(n) : Textes::tr("%1 appels dans la semaine").arg(n);
    if (type == QLatin1String("competence")) {
        static const QMap<QString, const char *> libelles{
            {QStringLiteral("decouverte"), QT_TRANSLATE_NOOP("CoachingEquipe", "Découverte")}, {QStringLiteral("engagement"), QT_TRANSLATE_NOOP("CoachingEquipe", "Engagement")},
            {QStringLiteral("valeur"), QT_TRANSLATE_NOOP("CoachingEquipe", "Valeur")},         {QStringLiteral("ecoute"), QT_TRANSLATE_NOOP("CoachingEquipe", "Écoute")},
            {QStringLiteral("objections"), QT_TRANSLATE_NOOP("CoachingEquipe", "Objections")}, {QStringLiteral("closing"), QT_TRANSLATE_NOOP("CoachingEquipe", "Closing")}};
        const QString libelle = !competence ? Textes::tr("Compétence")
                                : libelles.contains(*competence) ? Textes::tr(libelles.value(*competence))
                                                                 : *competence;
        return Textes::tr("%1 : au moins %2/100").arg(libelle, n);
    }
    return Textes::tr("Objectif");
}

bool objectifAtteint(const QString &type, const std::optional<double> &valeur, double cible)
{
    if (!valeur)
        return false;
    return type == QLatin1String("part_parole_max") ? *valeur <= cible : *valeur >= cible;
}

ObjectifsSemaine objectifsLocaux(const Etat &etat, const QList<Appel> &appels, const QDateTime &date,
                                 const QString &utilisateurId)
{
    const auto [debut, fin] = bornesSemaine(date);
    QList<Appel> semaine;
    for (const Appel &a : appels) {
        const std::optional<QDateTime> quand = dateDepuisTexte(a.debut.isEmpty() ? a.creeLe : a.debut);
        if (!quand || *quand < debut || *quand >= fin)
            continue;
        if (a.compteId && !a.compteId->isEmpty() && !utilisateurId.isEmpty() && *a.compteId != utilisateurId)
            continue;
        semaine.append(a);
    }
    const StatsAppels stats = StatsAppels::calculer(semaine);
    const QString nomComplet = etat.reglages.commercial.nomComplet();
    const QString nom = nomComplet.isEmpty() ? Textes::tr("Vous") : nomComplet;

    ObjectifsSemaine r;
    r.semaine = formateurJour::texte(debut);
    r.debut = debut;
    r.fin = fin;
    for (const ObjectifLocal &o : etat.objectifs) {
        if (!o.actif)
            continue;
        std::optional<double> valeur;
        if (o.type == QLatin1String("questions_par_appel"))
            valeur = stats.questionsParAppel;
        else if (o.type == QLatin1String("part_parole_max"))
            valeur = stats.partParole;
        else if (o.type == QLatin1String("score_moyen"))
            valeur = stats.scoreMoyen;
        else if (o.type == QLatin1String("appels_semaine"))
            valeur = double(stats.appels);
        else if (o.type == QLatin1String("competence") && o.competence && stats.competences.contains(*o.competence))
            valeur = stats.competences.value(*o.competence);

        ObjectifEquipe e;
        e.id = o.id;
        e.type = o.type;
        e.cible = o.cible;
        e.competence = o.competence;
        e.actif = o.actif;
        e.libelle = phraseCible(o.type, o.competence, o.cible);
        e.semaine = r.semaine;
        e.local = true;
        e.progression = {ProgressionObjectif{QStringLiteral("moi"), nom, stats.appels, valeur,
                                             objectifAtteint(o.type, valeur, o.cible), true}};
        r.objectifs.append(e);
    }
    return r;
}

} // namespace CoachingEquipe
