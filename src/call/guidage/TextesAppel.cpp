#include "call/guidage/TextesAppel.h"

#include "ground/Graphemes.h"
#include "ground/LangueApp.h"
#include "model/method/TexteMethode.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace textesAppel {

namespace {

QStringList mots(const QString &texte)
{
    QStringList r;
    qsizetype debut = -1;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i).isSpace()) {
            if (debut >= 0)
                r.append(texte.mid(debut, i - debut));
            debut = -1;
        } else if (debut < 0) {
            debut = i;
        }
    }
    if (debut >= 0)
        r.append(texte.mid(debut));
    return r;
}

QStringList phrases(const QString &texte)
{
    QStringList r;
    QTextBoundaryFinder f(QTextBoundaryFinder::Sentence, texte);
    qsizetype debut = 0;
    while (f.toNextBoundary() != -1) {
        const QString p = texte.mid(debut, f.position() - debut).trimmed();
        if (!p.isEmpty())
            r.append(p);
        debut = f.position();
    }
    return r;
}

QString rognerPonctuation(const QString &t)
{
    qsizetype debut = 0;
    qsizetype fin = t.size();
    const auto aRogner = [](QChar c) { return c.isSpace() || c.isPunct(); };
    while (debut < fin && aRogner(t.at(debut)))
        ++debut;
    while (fin > debut && aRogner(t.at(fin - 1)))
        --fin;
    return t.mid(debut, fin - debut);
}

} // namespace

QString libellerDateNote(const QDate &date, const QDate &aujourdhui, bool anglais)
{
    const bool memeAnnee = date.year() == aujourdhui.year();
    if (anglais)
        return QLocale(QLocale::English, QLocale::UnitedStates)
            .toString(date, memeAnnee ? QStringLiteral("MMMM d") : QStringLiteral("MMMM d, yyyy"));
    const QString jour = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return jour + QLatin1Char(' ')
        + QLocale(QLocale::French, QLocale::France).toString(date, memeAnnee ? QStringLiteral("MMMM") : QStringLiteral("MMMM yyyy"));
}

QString libellerDateNote(const QDate &date)
{
    return libellerDateNote(date, QDate::currentDate(), LangueApp::courante() == QLatin1String("en"));
}

QList<Detection> dedoublonnerObjections(const QList<Detection> &detections)
{
    QList<Detection> triees = detections;
    std::stable_sort(triees.begin(), triees.end(), [](const Detection &a, const Detection &b) { return a.tMs < b.tMs; });
    QList<Detection> r;
    QSet<QString> vues;
    for (const Detection &d : std::as_const(triees)) {
        const QString extrait = d.extrait.trimmed();
        if (extrait.isEmpty())
            continue;
        const QString cle = texteMethode::cleComparaison(extrait);
        if (vues.contains(cle))
            continue;
        vues.insert(cle);
        r.append(d);
    }
    return r;
}

QString extrairePhraseCle(const QString &texte, qsizetype limite)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return {};
    const QStringList liste = phrases(t);
    QString phrase = liste.isEmpty() ? t : liste.front();
    for (const QString &p : liste) {
        if (mots(p).size() > 5) {
            phrase = p;
            break;
        }
    }
    if (nombreGraphemes(phrase) <= limite)
        return phrase;
    QString coupe = premiersGraphemes(phrase, std::max<qsizetype>(0, limite - 1));
    const qsizetype espace = coupe.lastIndexOf(QLatin1Char(' '));
    if (espace >= 0)
        coupe.truncate(espace);
    return rognerPonctuation(coupe) + QStringLiteral("\u2026");
}

QString garderDerniersMots(const QString &texte, qsizetype nombre)
{
    const QStringList liste = mots(texte);
    if (liste.size() > nombre)
        return QStringLiteral("\u2026") + liste.mid(liste.size() - nombre).join(QLatin1Char(' '));
    return liste.join(QLatin1Char(' '));
}

std::optional<QString> refuserSansTranscription(const std::optional<QString> &refus, qsizetype segmentsDifferes)
{
    if (refus)
        return refus;
    if (segmentsDifferes == 0)
        return QCoreApplication::translate("TextesAppel", "Rien de transcrit pour l'instant : personne n'a encore parlé "
                                                          "dans l'enregistrement. Réessayez dans un moment.");
    return std::nullopt;
}

QString valeurChamp(const ChampsContact &champs, const QString &champ)
{
    if (champ == QLatin1String("budget"))
        return champs.budget;
    if (champ == QLatin1String("decideur"))
        return champs.decideur;
    if (champ == QLatin1String("echeance"))
        return champs.echeance;
    if (champ == QLatin1String("douleur"))
        return champs.douleur;
    return {};
}

double delaiMotDemo(const QString &mot)
{
    static const QString ponctuation = QStringLiteral(".,;:!?\u2026");
    double delai = static_cast<double>(std::min<qsizetype>(nombreGraphemes(mot), 12)) * 24.0 + 190.0;
    if (!mot.isEmpty() && ponctuation.contains(mot.back()))
        delai += 200.0;
    return delai;
}

} // namespace textesAppel
