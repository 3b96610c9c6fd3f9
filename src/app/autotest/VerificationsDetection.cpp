// Checks 14 to 17 of the self-test: the talk metrics of the demo transcript,
// the objection and qualification detectors in French and English, the
// question counter, the express score and the resolution of a spoken due date.

#include "app/autotest/AutoTestMoteur.h"

#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "engine/TexteJSON.h"

#include <cmath>

namespace {

// The items heard, readable in a failure message.
QString rendu(const QList<QualificationEntendue> &items)
{
    QStringList lignes;
    for (const QualificationEntendue &i : items)
        lignes.append(QStringLiteral("%1 = « %2 » (%3)").arg(i.champ, i.valeur, i.extrait));
    return QLatin1Char('[') + lignes.join(QStringLiteral("; ")) + QLatin1Char(']');
}

Metriques metriques(double duree, qint64 partVous, qint64 questions, qint64 monologue, qint64 echanges)
{
    Metriques m;
    m.dureeSec = duree;
    m.partVous = partVous;
    m.questionsVous = questions;
    m.plusLongMonologueSec = monologue;
    m.nbEchanges = echanges;
    return m;
}

} // namespace

void enregistrerVerificationsDetection(RegistreAutoTest &registre)
{
    registre.ajouter(14, QStringLiteral("metriques"), [](ValeursAutoTest &v) {
        const Metriques m = moteur::metriques(v.moteur, v.segments, double(v.dureeMs) / 1000.0);
        const QString duree = std::isfinite(m.dureeSec) ? QString::number(qint64(std::trunc(m.dureeSec)))
                                                        : QStringLiteral("?");
        return QStringLiteral("durée %1 s, vous %2 %, prospect %3 %, %4 questions, %5 échanges")
            .arg(duree)
            .arg(m.partVous)
            .arg(m.partProspect)
            .arg(m.questionsVous)
            .arg(m.nbEchanges);
    });

    registre.ajouter(15, QStringLiteral("detecterObjection"), [](ValeursAutoTest &v) {
        const std::optional<Detection> d1 =
            moteur::detecterObjection(v.moteur, QStringLiteral("Honnêtement, c'est trop cher pour nous."));
        const std::optional<Detection> d2 =
            moteur::detecterObjection(v.moteur, QStringLiteral("Bonjour, merci pour votre temps."));
        exiger(d1 && d1->categorie == QLatin1String("prix"), QStringLiteral("objection prix non détectée"));
        exiger(!d2, QStringLiteral("fausse détection"));
        return QStringLiteral("prix détecté, phrase neutre ignorée");
    });

    registre.ajouter(16, QStringLiteral("detecterQualification"), [](ValeursAutoTest &v) {
        struct Cas
        {
            const char *texte;
            const char *prenom;
            const char *champ; // nullptr: not tested
            const char *valeur;
            const char *message;
        };
        const Cas premiers[] = {
            {"Honnêtement, on a prévu environ 20 000 € par an pour ça.", "", "budget", "Environ 20 000 € par an",
             "budget : "},
            {"C'est mon associé qui valide les dépenses.", "", "decideur", "Son associé valide", "décideur : "},
            {"On voudrait démarrer avant la fin du trimestre.", "", "echeance",
             "Démarrage avant la fin du trimestre", "échéance : "},
            {"C'est moi qui signe.", "Anselme", nullptr, "Anselme, décisionnaire direct", "décideur direct : "},
        };
        for (const Cas &c : premiers) {
            const QList<QualificationEntendue> items = moteur::detecterQualification(
                v.moteur, QString::fromUtf8(c.texte), QString::fromUtf8(c.prenom));
            const bool ok = !items.isEmpty() && (!c.champ || items.first().champ == QString::fromUtf8(c.champ))
                            && items.first().valeur == QString::fromUtf8(c.valeur);
            exiger(ok, QString::fromUtf8(c.message) + rendu(items));
        }
        const QList<QualificationEntendue> anglais = moteur::detecterQualification(
            v.moteur, QStringLiteral("Our budget is around $50k a year and my CFO signs off by end of Q3."), QString());
        QStringList champs;
        for (const QualificationEntendue &i : anglais)
            champs.append(i.champ);
        exiger(champs == QStringList{QStringLiteral("budget"), QStringLiteral("decideur"), QStringLiteral("echeance")},
               QStringLiteral("anglais : ") + listeCitee(champs));
        exiger(moteur::detecterQualification(v.moteur, QStringLiteral("On a perdu 180 k€ l'an dernier sur deux comptes."),
                                             QString())
                   .isEmpty(),
               QStringLiteral("perte prise pour un budget"));
        exiger(moteur::detecterQualification(v.moteur, QStringLiteral("Bonjour, merci pour votre temps."), QString())
                   .isEmpty(),
               QStringLiteral("fausse qualification"));
        return QStringLiteral("budget, décideur, échéance (FR et EN), pertes et phrases neutres ignorées");
    });

    registre.ajouter(17, QStringLiteral("compterQuestions / scoreExpress / resoudreEcheance"), [](ValeursAutoTest &v) {
        exiger(moteur::compterQuestions(v.moteur, QStringLiteral("Comment ça se passe chez vous ? Et le budget.")) == 1,
               QStringLiteral("compteur de questions"));

        Detection autre;
        autre.categorie = QStringLiteral("autre");
        MomentMarque moment;
        moment.id = QStringLiteral("m");
        moment.tMs = 1;
        struct Cas
        {
            Metriques m;
            QList<Detection> detections;
            int entier;
            QList<MomentMarque> moments;
        };
        const Cas cas[] = {{metriques(600, 40, 5, 50, 30), {}, 0, {}},
                           {metriques(600, 70, 1, 150, 10), {autre, autre}, 1, {moment}},
                           {metriques(30, 40, 1, 10, 4), {}, 0, {}}};
        qint32 bruts[3] = {0, 0, 0};
        int scores[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            const QJSValue r = v.moteur.appeler(QStringLiteral("scoreExpress"),
                                                {texteJSON(cas[i].m), texteJSON(cas[i].detections), cas[i].entier,
                                                 texteJSON(cas[i].moments)});
            exiger(r.isNumber(), QStringLiteral("Moteur.scoreExpress n'a pas rendu de nombre."));
            bruts[i] = r.toInt();
            scores[i] = std::clamp(bruts[i], 0, 100);
        }
        exiger(bruts[0] >= 100 && bruts[1] == 36 && scores[2] == 50,
               QStringLiteral("scores %1, %2, %3").arg(scores[0]).arg(scores[1]).arg(scores[2]));

        const QDateTime ref = dateDepuisTexte(QStringLiteral("2026-10-04T10:00:00.000Z"))
                                  .value_or(QDateTime::currentDateTimeUtc());
        const std::optional<QString> e = moteur::resoudreEcheance(v.moteur, QStringLiteral("Rappeler jeudi 11 h"), ref);
        exiger(e == std::optional<QString>(QStringLiteral("2026-10-08")),
               QStringLiteral("jeudi : ") + e.value_or(QStringLiteral("nil")));
        exiger(!moteur::resoudreEcheance(v.moteur, QStringLiteral("Bientôt"), ref),
               QStringLiteral("échéance inventée"));
        return QStringLiteral("1 question, scores %1 / %2 / %3, jeudi = %4")
            .arg(scores[0])
            .arg(scores[1])
            .arg(scores[2])
            .arg(*e);
    });
}
