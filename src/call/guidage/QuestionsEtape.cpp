#include "call/guidage/QuestionsEtape.h"

#include "ground/LangueApp.h"
#include "model/method/TexteMethode.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace questionsEtape {

namespace {

bool contientUn(const QString &cle, std::initializer_list<const char *> mots)
{
    return std::any_of(mots.begin(), mots.end(), [&](const char *m) { return cle.contains(QLatin1String(m)); });
}

} // namespace

QString cleQuestion(const QString &etapeId, qsizetype rang)
{
    return etapeId + QLatin1Char('#') + QString::number(rang);
}

QList<QPair<qsizetype, QString>> listerQuestionsRestantes(const EtapeFramework &etape, const QSet<QString> &posees)
{
    QList<QPair<qsizetype, QString>> restantes;
    for (qsizetype i = 0; i < etape.questions.size(); ++i) {
        const QString q = etape.questions.at(i).trimmed();
        if (!q.isEmpty() && !posees.contains(cleQuestion(etape.id, i)))
            restantes.append({i, q});
    }
    return restantes;
}

std::optional<QuestionOubliee> trouverQuestionOubliee(const QList<EtapeFramework> &etapes,
                                                     const QSet<QString> &etapesCompletes,
                                                     const std::optional<QString> &etapeIA,
                                                     const std::optional<QString> &etapeChoisie,
                                                     const QSet<QString> &posees, const QSet<QString> &refusees)
{
    qsizetype atteinte = -1;
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        const QString &id = etapes.at(i).id;
        if ((etapeIA && id == *etapeIA) || (etapeChoisie && id == *etapeChoisie) || etapesCompletes.contains(id))
            atteinte = i;
    }
    for (qsizetype i = 0; i < atteinte; ++i) {
        const EtapeFramework &e = etapes.at(i);
        if (etapesCompletes.contains(e.id))
            continue; // a step marked complete has nothing forgotten
        for (qsizetype r = 0; r < e.questions.size(); ++r) {
            const QString q = e.questions.at(r).trimmed();
            const QString cle = cleQuestion(e.id, r);
            if (!q.isEmpty() && !posees.contains(cle) && !refusees.contains(cle))
                return QuestionOubliee{e.id, e.nom, r, q};
        }
    }
    return std::nullopt;
}

QString choisirQuestionOuverte(const std::optional<EtapeFramework> &etape, const QSet<QString> &posees)
{
    if (etape) {
        const auto restantes = listerQuestionsRestantes(*etape, posees);
        if (restantes.size() >= 2)
            return restantes.at(1).second;
        if (restantes.size() == 1)
            return restantes.front().second;
    }
    return textesNotifications::questionOuverteParDefaut();
}

QString questionSuggeree(const ItemQualification &item)
{
    for (const QString &q : item.questions) {
        if (!q.trimmed().isEmpty())
            return q.trimmed();
    }
    const QString nom = item.nom.trimmed();
    const QString cle = texteMethode::cleComparaison(item.champ.isEmpty() ? nom : item.champ);
    if (contientUn(cle, {"budget"}))
        return QCoreApplication::translate("QuestionsEtape", "Quel budget avez-vous prévu pour ce projet ?");
    const bool processus = contientUn(cle, {"processus", "critere", "process", "criteria"});
    if (!processus && contientUn(cle, {"decideur", "autorite", "acheteur", "signe", "decision maker", "authority", "buyer"}))
        return QCoreApplication::translate("QuestionsEtape", "Qui d'autre participe à la décision ?");
    if (contientUn(cle, {"echeance", "delai", "timing", "declencheur", "date", "timeline", "deadline", "trigger"}))
        return QCoreApplication::translate("QuestionsEtape", "Pour quand voulez-vous que ce soit en place ?");
    if (processus)
        return QCoreApplication::translate("QuestionsEtape", "Comment se passe une décision comme celle-ci chez vous ?");
    if (contientUn(cle, {"metrique", "impact", "cout", "metric", "cost"}))
        return QCoreApplication::translate("QuestionsEtape", "Combien ça vous coûte aujourd'hui, à peu près ?");
    if (contientUn(cle, {"besoin", "douleur", "probleme", "defi", "situation", "priorite", "need", "pain", "problem",
                         "challenge", "priority"}))
        return QCoreApplication::translate("QuestionsEtape", "Qu'est-ce qui vous pose le plus de problème aujourd'hui ?");
    if (!nom.isEmpty())
        return QCoreApplication::translate("QuestionsEtape", "Et côté %1, où en êtes-vous ?").arg(baisserInitiale(nom));
    return textesNotifications::questionOuverteParDefaut();
}

QString proposerCreneau(const QDateTime &maintenant, const QList<Qt::DayOfWeek> &joursOuvres, bool anglais)
{
    // The user's own calendar: the day and the hour are local ones.
    const QDateTime local = maintenant.toLocalTime();
    QDate jour = local.date().addDays(1);
    bool weekEndSaute = false;
    for (int i = 0; i < 6 && !joursOuvres.isEmpty() && !joursOuvres.contains(static_cast<Qt::DayOfWeek>(jour.dayOfWeek())); ++i) {
        jour = jour.addDays(1);
        weekEndSaute = true;
    }
    QString libelleJour;
    if (!weekEndSaute)
        libelleJour = QCoreApplication::translate("QuestionsEtape", "demain");
    else if (anglais)
        libelleJour = QStringLiteral("on ") + QLocale(QLocale::English, QLocale::UnitedStates).toString(jour, QStringLiteral("dddd"));
    else
        libelleJour = QLocale(QLocale::French, QLocale::France).toString(jour, QStringLiteral("dddd")).toLower();

    const QTime t = local.time();
    int heure = t.hour() + (t.minute() >= 1 ? 1 : 0);
    if (heure < 9 || heure > 17)
        heure = 10;
    QString libelleHeure;
    if (!anglais)
        libelleHeure = QStringLiteral("%1 h").arg(heure);
    else if (heure == 12)
        libelleHeure = QStringLiteral("12 pm");
    else if (heure > 12)
        libelleHeure = QStringLiteral("%1 pm").arg(heure - 12);
    else
        libelleHeure = QStringLiteral("%1 am").arg(heure);
    return QCoreApplication::translate("QuestionsEtape", "On se cale un point %1 à %2 ?").arg(libelleJour, libelleHeure);
}

QString proposerCreneau(const QDateTime &maintenant)
{
    return proposerCreneau(maintenant, LangueApp::locale().weekdays(), textesNotifications::interfaceAnglaise());
}

QString formaterDateJour(const QDateTime &date)
{
    const QDate d = date.toLocalTime().date();
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

std::optional<QString> prochaineEtapeConvenue(const Appel &appel)
{
    if (appel.analyse) {
        for (const auto &e : appel.analyse->prochainesEtapes) {
            if (!e.action.trimmed().isEmpty())
                return e.action.trimmed();
        }
    }
    if (appel.prochaineEtape && !appel.prochaineEtape->texte.trimmed().isEmpty())
        return appel.prochaineEtape->texte.trimmed();
    return std::nullopt;
}

QString texteRappelDernierAppel(const QString &etapeConvenue, bool anglais)
{
    static const QString fins = QStringLiteral(".!?\u2026");
    QString t = etapeConvenue.trimmed();
    // "validée !!" loses its marks and the space before them.
    while (!t.isEmpty() && fins.contains(t.back()))
        t = t.chopped(1).trimmed();
    t = baisserInitiale(t);
    if (anglais)
        return QStringLiteral("Last time, we agreed: ") + t + QStringLiteral(". Where do things stand?");
    return QStringLiteral("La dernière fois, on avait convenu : ") + t + QStringLiteral(". Où en est-on ?");
}

QString normaliserQuestion(const QString &texte)
{
    const QString plie = texteMethode::replie(texte);
    QStringList mots;
    QString courant;
    for (QChar c : plie) {
        if (c.isLetterOrNumber()) {
            courant.append(c);
        } else if (!courant.isEmpty()) {
            mots.append(courant);
            courant.clear();
        }
    }
    if (!courant.isEmpty())
        mots.append(courant);
    return mots.join(QLatin1Char(' '));
}

QStringList fusionnerSansDoublons(const QStringList &existantes, const QStringList &nouvelles, qsizetype nombre)
{
    QStringList r = existantes.mid(0, std::max<qsizetype>(0, nombre));
    QSet<QString> formes;
    for (const QString &q : std::as_const(r))
        formes.insert(normaliserQuestion(q));
    for (const QString &q : nouvelles) {
        if (!q.trimmed().isEmpty() && !formes.contains(normaliserQuestion(q)))
            r.append(q);
    }
    return r;
}

QString baisserInitiale(const QString &texte)
{
    if (texte.isEmpty() || (texte.size() >= 2 && texte.at(1).isUpper()))
        return texte;
    return texte.left(1).toLower() + texte.mid(1);
}

} // namespace questionsEtape
