#include "model/call/NotificationsAppel.h"

#include "ground/LangueApp.h"
#include "model/method/TexteMethode.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

// The article phrase of the usual qualification items, under their
// comparison key.
const QHash<QString, QString> &libellesItemsQualification()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("budget"), QStringLiteral("le budget")},
        {QStringLiteral("decideur"), QStringLiteral("le décideur")},
        {QStringLiteral("besoin"), QStringLiteral("le besoin")},
        {QStringLiteral("echeance"), QStringLiteral("l'échéance")},
        {QStringLiteral("metriques"), QStringLiteral("les métriques")},
        {QStringLiteral("acheteur economique"), QStringLiteral("l'acheteur économique")},
        {QStringLiteral("criteres de decision"), QStringLiteral("les critères de décision")},
        {QStringLiteral("processus de decision"), QStringLiteral("le processus de décision")},
        {QStringLiteral("douleur identifiee"), QStringLiteral("la douleur")},
        {QStringLiteral("douleur"), QStringLiteral("la douleur")},
        {QStringLiteral("champion"), QStringLiteral("le champion")},
        {QStringLiteral("defis"), QStringLiteral("les défis")},
        {QStringLiteral("autorite"), QStringLiteral("l'autorité")},
        {QStringLiteral("priorite"), QStringLiteral("la priorité")},
        {QStringLiteral("situation"), QStringLiteral("la situation")},
        {QStringLiteral("impact"), QStringLiteral("l'impact")},
        {QStringLiteral("evenement declencheur"), QStringLiteral("l'événement déclencheur")},
        {QStringLiteral("decision"), QStringLiteral("la décision")},
        {QStringLiteral("delai"), QStringLiteral("le délai")},
        {QStringLiteral("timing"), QStringLiteral("le timing")},
        {QStringLiteral("probleme"), QStringLiteral("le problème")},
    };
    return table;
}

// First letter lowered, unless the name is an acronym or a single letter.
QString baisserInitialeNom(const QString &nom)
{
    if (nom.size() < 2 || nom.at(1).isUpper())
        return nom;
    return nom.left(1).toLower() + nom.mid(1);
}

NotificationAppel::Genre genreAlerte(CoachingAlerte::Genre g)
{
    switch (g) {
    case CoachingAlerte::Genre::Monologue:
        return NotificationAppel::Genre::Monologue;
    case CoachingAlerte::Genre::PartParole:
        return NotificationAppel::Genre::PartParole;
    case CoachingAlerte::Genre::SansQuestion:
        break;
    }
    return NotificationAppel::Genre::SansQuestion;
}

} // namespace

namespace textesNotifications {

bool interfaceAnglaise()
{
    return LangueApp::courante() == QLatin1String("en");
}

QString questionOuverteParDefaut()
{
    return QCoreApplication::translate("NotificationsAppel", "Et de votre côté, comment ça se passe aujourd'hui ?");
}

QString texteRelanceParole(NotificationAppel::Genre genre, const QString &question)
{
    QString q = question.trimmed();
    if (q.isEmpty())
        q = questionOuverteParDefaut();
    if (genre == NotificationAppel::Genre::SansQuestion)
        return QCoreApplication::translate("NotificationsAppel", "Posez : « %1 »").arg(q);
    return QCoreApplication::translate("NotificationsAppel", "Passez-lui la parole : « %1 »").arg(q);
}

QString joindreAvecConjonction(const QStringList &elements, const QString &conjonction)
{
    if (elements.isEmpty())
        return {};
    if (elements.size() == 1)
        return elements.front();
    return elements.mid(0, elements.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + conjonction
        + QLatin1Char(' ') + elements.back();
}

QString texteQualificationManquante(const QStringList &noms)
{
    return texteQualificationManquante(noms, interfaceAnglaise());
}

QString texteQualificationManquante(const QStringList &noms, bool anglais)
{
    QStringList propres;
    for (const QString &n : noms) {
        const QString t = n.trimmed();
        if (!t.isEmpty())
            propres.append(t);
    }
    if (propres.isEmpty())
        return {};
    const qsizetype reste = std::max<qsizetype>(0, propres.size() - 3);
    const QStringList gardes = propres.mid(0, 3);

    if (anglais) {
        QStringList bas;
        for (const QString &n : gardes)
            bas.append(baisserInitialeNom(n));
        const QString liste = reste == 0
            ? joindreAvecConjonction(bas, QStringLiteral("and"))
            : bas.join(QStringLiteral(", ")) + QStringLiteral(", and %1 more").arg(reste);
        return QStringLiteral("Still missing: ") + liste;
    }

    QStringList phrases;
    bool tousConnus = true;
    for (const QString &n : gardes) {
        const auto it = libellesItemsQualification().constFind(texteMethode::cleComparaison(n));
        if (it == libellesItemsQualification().constEnd()) {
            tousConnus = false;
            break;
        }
        phrases.append(*it);
    }
    const QStringList &mots = tousConnus ? phrases : gardes;
    const QString liste = reste == 0
        ? joindreAvecConjonction(mots, QStringLiteral("et"))
        : mots.join(QStringLiteral(", ")) + QStringLiteral(" et %1 autre").arg(reste)
            + (reste == 1 ? QString() : QStringLiteral("s"));
    // With the article phrases it reads as a sentence; bare names need a colon.
    return tousConnus ? QStringLiteral("Il vous manque encore ") + liste
                      : QStringLiteral("Il vous manque encore : ") + liste;
}

} // namespace textesNotifications

QString QuestionOubliee::texteGuide() const
{
    return QCoreApplication::translate("NotificationsAppel", "Posez : « %1 »").arg(question.trimmed());
}

QString QuestionOubliee::texteRappel() const
{
    const QString q = question.trimmed();
    const QString nom = etapeNom.trimmed();
    if (textesNotifications::interfaceAnglaise()) {
        QString t = QStringLiteral("Remember to ask: \u201C") + q + QStringLiteral("\u201D");
        if (!nom.isEmpty())
            t += QStringLiteral(" (") + nom + QStringLiteral(" stage)");
        return t;
    }
    QString t = QStringLiteral("Pensez à poser : « ") + q;
    t += nom.isEmpty() ? QStringLiteral(" »") : QStringLiteral(" » (étape ") + nom + QLatin1Char(')');
    return t;
}

QString RessourceAppel::texteNotification() const
{
    QString t = textesNotifications::interfaceAnglaise() ? QStringLiteral("You have a resource for this: ") + titre
                                                         : QStringLiteral("Vous avez une ressource pour ça : ") + titre;
    const QString r = raison.trimmed();
    if (!r.isEmpty())
        t += QStringLiteral(" (") + r + QLatin1Char(')');
    return t;
}

QString NotificationAppel::nomGenre(Genre genre)
{
    switch (genre) {
    case Genre::Conseil:
        return QStringLiteral("conseil");
    case Genre::Ressource:
        return QStringLiteral("ressource");
    case Genre::Monologue:
        return QStringLiteral("monologue");
    case Genre::ProchaineEtape:
        return QStringLiteral("prochaineEtape");
    case Genre::QuestionOubliee:
        return QStringLiteral("questionOubliee");
    case Genre::Qualification:
        return QStringLiteral("qualification");
    case Genre::SansQuestion:
        return QStringLiteral("sansQuestion");
    case Genre::PartParole:
        break;
    }
    return QStringLiteral("partParole");
}

QList<NotificationAppel::Genre> NotificationAppel::genres()
{
    return {Genre::Conseil,         Genre::Ressource,     Genre::Monologue,    Genre::ProchaineEtape,
            Genre::QuestionOubliee, Genre::Qualification, Genre::SansQuestion, Genre::PartParole};
}

qint64 NotificationAppel::pauseGenre(Genre genre)
{
    switch (genre) {
    case Genre::Monologue:
    case Genre::SansQuestion:
    case Genre::PartParole:
        return 180000;
    case Genre::Ressource:
    case Genre::Qualification:
        return 600000;
    default:
        return 0;
    }
}

QString NotificationAppel::id() const
{
    return nomGenre(genre) + QLatin1Char('|') + cle;
}

bool NotificationAppel::estEcriteParIA() const
{
    return genre == Genre::Conseil || genre == Genre::Ressource;
}

QList<NotificationAppel> EntreeNotifications::listerCandidates() const
{
    using G = NotificationAppel::Genre;
    QList<NotificationAppel> c;
    const qint64 now = maintenantMs;
    if (reglages.conseilsIA && conseil) {
        const qint64 age = now - conseil->tMs;
        if (age >= 0 && age <= 119999 && !conseil->texte.isEmpty())
            c.append({G::Conseil, QString::number(conseil->tMs), conseil->texte, std::nullopt});
    }
    if (reglages.ressources && ressource) {
        const qint64 age = now - ressource->tMs;
        if (age >= 0 && age <= 299999)
            c.append({G::Ressource, ressource->id + QLatin1Char('|') + QString::number(ressource->tMs),
                      ressource->texteNotification(), ressource->id});
    }
    if (reglages.tempsParole) {
        for (const CoachingAlerte &a : coaching) {
            const G g = genreAlerte(a.type);
            c.append({g, QString::number(a.depuisMs),
                      guide ? textesNotifications::texteRelanceParole(g, questionOuverte) : a.texte, std::nullopt});
        }
    }
    if (reglages.prochaineEtape && prochaineEtapeSeuilMs && now >= *prochaineEtapeSeuilMs && !prochaineEtapeDatee) {
        const QString texte = guide && !creneau.isEmpty() ? QCoreApplication::translate("NotificationsAppel", "Proposez : « %1 »").arg(creneau)
                                                          : QCoreApplication::translate("NotificationsAppel", "Pas encore de prochaine étape datée");
        c.append({G::ProchaineEtape, QStringLiteral("1"), texte, std::nullopt});
    }
    if (reglages.questionOubliee && questionOubliee) {
        c.append({G::QuestionOubliee, questionOubliee->etapeId + QLatin1Char('#') + QString::number(questionOubliee->rang),
                  guide ? questionOubliee->texteGuide() : questionOubliee->texteRappel(), std::nullopt});
    }
    if (reglages.qualification && now >= 600000 && !qualificationManquante.isEmpty()) {
        // A new key every ten minutes lets the reminder come back.
        const qint64 tranche = (now - 600000) / 600000;
        const QString texte = guide && !questionQualification.isEmpty()
            ? QCoreApplication::translate("NotificationsAppel", "Demandez : « %1 »").arg(questionQualification)
            : textesNotifications::texteQualificationManquante(qualificationManquante);
        c.append({G::Qualification, QString::number(tranche), texte, std::nullopt});
    }
    return c;
}

void FileNotificationsAppel::actualiser(const QList<NotificationAppel> &candidates, qint64 maintenantMs)
{
    QList<NotificationAppel> retenues;
    QSet<QString> vus;
    for (const NotificationAppel &n : candidates) {
        if (n.texte.isEmpty())
            continue;
        const QString id = n.id();
        if (vus.contains(id))
            continue;
        vus.insert(id);
        retenues.append(n);
    }
    std::stable_sort(retenues.begin(), retenues.end(), [](const NotificationAppel &a, const NotificationAppel &b) {
        return static_cast<int>(a.genre) < static_cast<int>(b.genre);
    });
    actives = retenues;

    if (bulleId) {
        if (vus.contains(*bulleId) && maintenantMs - bulleDebutMs < dureeBulleMs)
            return;
        bulleId.reset();
    }
    if (derniereBulleMs && maintenantMs - *derniereBulleMs <= ecartBullesMs - 1)
        return;
    for (const NotificationAppel &n : std::as_const(actives)) {
        const QString id = n.id();
        if (montrees.contains(id))
            continue;
        const QString genre = NotificationAppel::nomGenre(n.genre);
        const auto derniere = derniereParGenre.constFind(genre);
        if (derniere != derniereParGenre.constEnd()) {
            const qint64 ecart = maintenantMs - *derniere;
            const qint64 pause = NotificationAppel::pauseGenre(n.genre);
            if (pause > 0 ? ecart < pause : ecart < 0)
                continue;
        }
        bulleId = id;
        bulleDebutMs = maintenantMs;
        derniereBulleMs = maintenantMs;
        montrees.insert(id);
        derniereParGenre.insert(genre, maintenantMs);
        return;
    }
}

std::optional<NotificationAppel> FileNotificationsAppel::trouverBulle() const
{
    if (!bulleId)
        return std::nullopt;
    for (const NotificationAppel &n : actives)
        if (n.id() == *bulleId)
            return n;
    return std::nullopt;
}

QList<NotificationAppel> FileNotificationsAppel::listerSansBulle() const
{
    const auto bulle = trouverBulle();
    if (!bulle)
        return actives;
    QList<NotificationAppel> r;
    for (const NotificationAppel &n : actives)
        if (n.id() != *bulleId)
            r.append(n);
    return r;
}
