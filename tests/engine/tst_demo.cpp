// The demo workspace and the demo call of the shipped rules script: the state
// reads into the program without losing a key or a record, writes back the
// same bytes, and holds what the pages, the guided tour and the demo call
// rely on, dated around now.

#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "model/Etat.h"
#include "ground/JSONValeur.h"
#include "model/ScenarioDemo.h"
#include "support/EnvironnementTest.h"

#include <QDateTime>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The paths of `brut` (the state as the script wrote it) that `relu` (the
// state as the program writes it back) does not give again: a key missing or
// of another kind, a list of another length, a different text, flag or
// number. Keys holding null in `brut` and keys only `relu` has are not looked at.
void clesPerdues(const JSONValeur &brut, const JSONValeur &relu, const QString &chemin, QStringList &perdus)
{
    switch (brut.genre()) {
    case JSONValeur::Genre::Objet:
        if (relu.genre() != JSONValeur::Genre::Objet) {
            perdus << chemin;
            return;
        }
        for (auto it = brut.entrees()->cbegin(); it != brut.entrees()->cend(); ++it) {
            if (it.value().estNull())
                continue;
            const std::optional<JSONValeur> r = relu.valeur(it.key());
            if (!r)
                perdus << chemin + QLatin1Char('.') + it.key();
            else
                clesPerdues(it.value(), *r, chemin + QLatin1Char('.') + it.key(), perdus);
        }
        return;
    case JSONValeur::Genre::Tableau: {
        const std::optional<JSONValeur::Tableau> b = brut.elements();
        const std::optional<JSONValeur::Tableau> r = relu.elements();
        if (relu.genre() != JSONValeur::Genre::Tableau) {
            perdus << chemin;
        } else if (b->size() != r->size()) {
            perdus << QStringLiteral("%1[%2≠%3]").arg(chemin).arg(b->size()).arg(r->size());
        } else {
            for (qsizetype i = 0; i < b->size(); ++i)
                clesPerdues(b->at(i), r->at(i), QStringLiteral("%1[%2]").arg(chemin).arg(i), perdus);
        }
        return;
    }
    case JSONValeur::Genre::Nombre:
        if (relu.genre() != JSONValeur::Genre::Nombre || std::fabs(brut.nombreBrut() - relu.nombreBrut()) > 0.001)
            perdus << chemin;
        return;
    case JSONValeur::Genre::Chaine:
    case JSONValeur::Genre::Booleen:
    case JSONValeur::Genre::Null:
        if (!(brut == relu))
            perdus << chemin;
        return;
    }
}

// The array under `cle`, empty when there is none.
JSONValeur::Tableau liste(const JSONValeur &v, const QString &cle)
{
    return v.valeur(cle).value_or(JSONValeur()).elements().value_or(JSONValeur::Tableau());
}

bool estTypeAppel(const Catalogue &catalogue, const QString &id)
{
    return std::any_of(catalogue.typesAppel().cbegin(), catalogue.typesAppel().cend(),
                       [&](const TypeAppel &t) { return t.id == id; });
}

QDate jourDe(const QString &texte)
{
    return QDate::fromString(texte.left(10), Qt::ISODate);
}

} // namespace

class TestDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void etatSeRelitSansPerte();
    void aucunEnregistrementPerdu_data();
    void aucunEnregistrementPerdu();
    void pipelineEtContacts();
    void appelsAnalyses();
    void datesAutourDeMaintenant_data();
    void datesAutourDeMaintenant();
    void dateInvalideRefusee();
    void methodesEtQuestions();
    void ecosystemeEtRelances();
    void scenarioDuTourGuide();

private:
    std::unique_ptr<Moteur> m_moteur;
    JSONValeur m_brut; // the state exactly as the script writes it
    JSONValeur m_relu; // the same state as the program writes it back
    Etat m_etat;
};

void TestDemo::initTestCase()
{
    kvtest::preparerEnvironnement();
    m_moteur = std::make_unique<Moteur>(SourceScript::ressource(), QStringLiteral("fr"));
    QVERIFY2(m_moteur->estCharge(), qPrintable(m_moteur->erreurChargement().value_or(QString())));

    const QByteArray texte = m_moteur->appelerTexte(QStringLiteral("etatDemo")).toUtf8();
    const std::optional<JSONValeur> brut = JSONValeur::depuisDonnees(texte);
    QVERIFY(brut && brut->genre() == JSONValeur::Genre::Objet);
    m_brut = *brut;

    const std::optional<Etat> etat = Etat::lire(texte);
    QVERIFY(etat);
    m_etat = *etat;
    const std::optional<QByteArray> ecrit = m_etat.ecrire();
    QVERIFY(ecrit);
    m_relu = JSONValeur::depuisDonnees(*ecrit).value_or(JSONValeur());
}

void TestDemo::etatSeRelitSansPerte()
{
    // Every non-null value the script wrote comes back from the program's
    // reading and writing. The audio source alone is reset on reading.
    QStringList perdus;
    clesPerdues(m_brut, m_relu, QStringLiteral("etat"), perdus);
    perdus.removeIf([](const QString &p) { return p.endsWith(QLatin1String(".audio.source")); });
    QVERIFY2(perdus.isEmpty(), qPrintable(perdus.join(QStringLiteral(", "))));

    // Written, read and written again: the same state and the same bytes.
    const QByteArray premier = m_etat.ecrire().value();
    const std::optional<Etat> relu = Etat::lire(premier);
    QVERIFY(relu);
    QVERIFY(*relu == m_etat);
    QCOMPARE(relu->ecrire().value(), premier);
}

void TestDemo::aucunEnregistrementPerdu_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<qsizetype>("lus");
    QTest::addColumn<qsizetype>("auMoins");

    QTest::newRow("profils clients") << "profilsClients" << m_etat.profilsClients.size() << qsizetype(2);
    QTest::newRow("objections") << "objections" << m_etat.objections.size() << qsizetype(6);
    QTest::newRow("contacts") << "contacts" << m_etat.contacts.size() << qsizetype(9);
    QTest::newRow("interactions") << "interactions" << m_etat.interactions.size() << qsizetype(10);
    QTest::newRow("appels") << "appels" << m_etat.appels.size() << qsizetype(5);
    QTest::newRow("questions favorites") << "questionsFavorites" << m_etat.questionsFavorites.size() << qsizetype(8);
    QTest::newRow("frameworks") << "frameworks" << m_etat.frameworks.size() << qsizetype(2);
}

void TestDemo::aucunEnregistrementPerdu()
{
    // The tolerant readers drop no record of the demo.
    QFETCH(QString, cle);
    QFETCH(qsizetype, lus);
    QFETCH(qsizetype, auMoins);
    QCOMPARE(lus, liste(m_brut, cle).size());
    QVERIFY2(lus >= auMoins, qPrintable(QStringLiteral("%1 : %2").arg(cle).arg(lus)));
}

void TestDemo::pipelineEtContacts()
{
    QVERIFY(m_etat.reglages.onboarde);
    QVERIFY(!m_etat.reglages.commercial.prenom.isEmpty());

    // Contacts across the whole pipeline, each stage a stage of the catalogue.
    const Catalogue catalogue(Catalogue::lireDonnees(*m_moteur), QStringLiteral("fr"));
    QSet<QString> etapesCatalogue;
    for (const Etape &e : catalogue.etapes())
        etapesCatalogue.insert(e.id);
    QSet<QString> etapes;
    QSet<QString> ids;
    QSet<QString> profils;
    for (const ProfilClient &p : m_etat.profilsClients)
        profils.insert(p.id);
    for (const Contact &c : m_etat.contacts) {
        QVERIFY2(etapesCatalogue.contains(c.etape), qPrintable(c.etape));
        QVERIFY2(c.profilClientId.isEmpty() || profils.contains(c.profilClientId), qPrintable(c.id));
        QVERIFY(c.id.startsWith(QLatin1String("ct_")) && c.id.size() == 15);
        QVERIFY(!ids.contains(c.id));
        ids.insert(c.id);
        etapes.insert(c.etape);
    }
    QCOMPARE(etapes, etapesCatalogue);

    // Every exchange belongs to a contact, and each call's entry to its call.
    QSet<QString> appels;
    for (const Appel &a : m_etat.appels)
        appels.insert(a.id);
    int entreesAppel = 0;
    for (const Interaction &i : m_etat.interactions) {
        QVERIFY2(ids.contains(i.contactId), qPrintable(i.id));
        if (i.appelId) {
            QVERIFY(appels.contains(*i.appelId));
            ++entreesAppel;
        }
    }
    QCOMPARE(entreesAppel, m_etat.appels.size());
}

void TestDemo::appelsAnalyses()
{
    // Every call is analysed: a transcript, six scored dimensions, objections
    // or moments, next steps and a follow-up e-mail, on a contact of the demo.
    const Catalogue catalogue(Catalogue::lireDonnees(*m_moteur), QStringLiteral("fr"));
    QSet<QString> dimensions;
    for (const Dimension &d : catalogue.dimensions())
        dimensions.insert(d.id);
    QSet<QString> contacts;
    for (const Contact &c : m_etat.contacts)
        contacts.insert(c.id);

    QVERIFY(!m_etat.appels.isEmpty());
    for (const Appel &a : m_etat.appels) {
        QVERIFY2(a.estAnalyse(), qPrintable(a.id));
        QVERIFY2(a.contactId && contacts.contains(*a.contactId), qPrintable(a.id));
        QVERIFY2(estTypeAppel(catalogue, a.type), qPrintable(a.id));
        QVERIFY2(a.transcript.size() >= 6 && a.metriques, qPrintable(a.id));

        const Analyse &analyse = *a.analyse;
        const QList<QString> cles = analyse.dimensions.keys();
        QVERIFY2(QSet<QString>(cles.cbegin(), cles.cend()) == dimensions, qPrintable(a.id));
        QVERIFY(analyse.score > 0 && analyse.score <= 100);
        QVERIFY(!analyse.resume.isEmpty() && !analyse.moments.isEmpty() && !analyse.prochainesEtapes.isEmpty());
        QVERIFY(!analyse.email.objet.isEmpty() && !analyse.email.corps.isEmpty());
        QVERIFY(!analyse.coaching.conseil.isEmpty());
        QCOMPARE(analyse.meta.value_or(JSONValeur()).valeur(QStringLiteral("source")).value_or(JSONValeur()).texte(),
                 QStringLiteral("demo"));
    }

    // Objections heard, follow-up proposals and a deal won show on the pages.
    int objections = 0;
    int relances = 0;
    int gagnes = 0;
    for (const Appel &a : m_etat.appels) {
        objections += a.analyse->objections.size();
        relances += a.analyse->relances.has_value();
        gagnes += a.analyse->issue && a.analyse->issue->proposee == QLatin1String("gagne");
    }
    QVERIFY(objections >= m_etat.appels.size());
    QVERIFY(relances >= 1);
    QVERIFY(gagnes >= 1);

    // The last call, the demo call of the engine's self-test, is a call with
    // a contact that can be written to and called.
    const QString contactId = m_etat.appels.last().contactId.value_or(QString());
    for (const Contact &c : m_etat.contacts) {
        if (c.id == contactId)
            QVERIFY(!c.email.isEmpty() && !c.tel.isEmpty());
    }
}

void TestDemo::datesAutourDeMaintenant_data()
{
    QTest::addColumn<QString>("maintenant");
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QDate>("veilleOuvree");

    QTest::newRow("un lundi matin") << "2026-10-12T07:30:00.000Z" << QDate(2026, 10, 12) << QDate(2026, 10, 9);
    QTest::newRow("un dimanche soir") << "2026-10-11T21:00:00.000Z" << QDate(2026, 10, 11) << QDate(2026, 10, 9);
    QTest::newRow("un 1er janvier") << "2027-01-01T10:00:00.000Z" << QDate(2027, 1, 1) << QDate(2026, 12, 31);
}

void TestDemo::datesAutourDeMaintenant()
{
    QFETCH(QString, maintenant);
    QFETCH(QDate, aujourdhui);
    QFETCH(QDate, veilleOuvree);
    const QByteArray texte = m_moteur->appelerTexte(QStringLiteral("etatDemo"), {maintenant}).toUtf8();
    const std::optional<Etat> etat = Etat::lire(texte);
    QVERIFY(etat);

    // Calls of the last weeks, on working days, oldest first, none old enough
    // for a 12-month retention; the last one was made the working day before.
    const QDateTime instant = QDateTime::fromString(maintenant, Qt::ISODateWithMs);
    QDate precedent;
    for (const Appel &a : etat->appels) {
        const QDateTime debut = QDateTime::fromString(a.debut, Qt::ISODateWithMs);
        QVERIFY(debut.isValid() && debut < instant);
        QVERIFY(debut.date() >= aujourdhui.addDays(-60));
        QVERIFY(debut.date().dayOfWeek() <= 5);
        QVERIFY(!precedent.isValid() || precedent <= debut.date());
        precedent = debut.date();
    }
    QCOMPARE(precedent, veilleOuvree);

    // Next actions in the coming days, and one already late.
    int aVenir = 0;
    int enRetard = 0;
    for (const Contact &c : etat->contacts) {
        if (!c.prochaineAction)
            continue;
        const QDate echeance = jourDe(c.prochaineAction->echeance);
        QVERIFY2(echeance.isValid() && echeance.dayOfWeek() <= 5, qPrintable(c.id));
        if (echeance >= aujourdhui && echeance <= aujourdhui.addDays(10))
            ++aVenir;
        if (echeance < aujourdhui)
            ++enRetard;
    }
    QVERIFY(aVenir >= 5);
    QCOMPARE(enRetard, 1);

    // Running follow-up sequences still have a step to send from today on,
    // and every step falls on a working day.
    int actives = 0;
    for (const Contact &c : etat->contacts) {
        if (!c.relance)
            continue;
        for (const EtapeRelance &e : c.relance->etapes)
            QVERIFY2(jourDe(e.date).dayOfWeek() <= 5, qPrintable(c.id + QLatin1Char(' ') + e.date));
        if (!c.relance->estActive())
            continue;
        ++actives;
        const std::optional<EtapeRelance> prochaine = c.relance->prochaineEtape();
        QVERIFY2(prochaine && jourDe(prochaine->date) >= aujourdhui, qPrintable(c.id));
    }
    QVERIFY(actives >= 2);
}

void TestDemo::dateInvalideRefusee()
{
    try {
        m_moteur->appelerTexte(QStringLiteral("etatDemo"), {QStringLiteral("hier")});
        QFAIL("une date illisible est acceptée");
    } catch (const ErreurMoteur &e) {
        QVERIFY2(e.detail().contains(QStringLiteral("Date invalide pour la démo")), qPrintable(e.detail()));
    }
}

void TestDemo::methodesEtQuestions()
{
    // Two sales methods, the company's cycle being the default and the
    // method of the settings.
    QCOMPARE(m_etat.frameworks.size(), 2);
    const FrameworkVente *defaut = nullptr;
    for (const FrameworkVente &f : m_etat.frameworks) {
        QVERIFY(f.valider() == std::nullopt);
        if (f.parDefaut) {
            QVERIFY(!defaut);
            defaut = &f;
        }
    }
    QVERIFY(defaut);
    QCOMPARE(m_etat.reglages.methode, defaut->id);

    // Its discovery call has steps of its own, fewer than the whole cycle,
    // each with the manager's base; the second step asks two questions.
    const QList<EtapeFramework> decouverte = defaut->etapesDuType(QStringLiteral("decouverte"));
    QStringList ids;
    for (const EtapeFramework &e : decouverte) {
        ids << e.id;
        QVERIFY(!e.objectif.isEmpty() && !e.questions.isEmpty() && !e.transition.isEmpty());
    }
    QCOMPARE(ids, QStringList({QStringLiteral("douleur"), QStringLiteral("decision")}));
    QVERIFY(decouverte.size() < defaut->etapes.size());
    QCOMPARE(defaut->etapes.at(1).questions.size(), 2);

    // The first call made on the default method is a discovery call, whose
    // first step has several exit criteria and questions.
    const auto premier = std::find_if(m_etat.appels.cbegin(), m_etat.appels.cend(),
                                      [&](const Appel &a) { return a.methode == defaut->id; });
    QVERIFY(premier != m_etat.appels.cend());
    QCOMPARE(premier->type, QStringLiteral("decouverte"));
    QVERIFY(decouverte.first().criteres.size() >= 2 && decouverte.first().questions.size() >= 2);
    // Its analysis judged exactly those steps, weighted as the method says.
    const MethodeAnalyse &methode = premier->analyse->methode;
    QCOMPARE(methode.frameworkId, std::optional<QString>(defaut->id));
    QCOMPARE(methode.etapes.size(), decouverte.size());
    double somme = 0;
    double poids = 0;
    for (qsizetype i = 0; i < methode.etapes.size(); ++i) {
        const EtapeMethode &jugee = methode.etapes.at(i);
        QCOMPARE(jugee.id, decouverte.at(i).id);
        QCOMPARE(jugee.criteres.size(), decouverte.at(i).criteres.size());
        QCOMPARE(jugee.poids, std::optional<double>(decouverte.at(i).poids));
        somme += double(jugee.score.value_or(0)) * decouverte.at(i).poids;
        poids += decouverte.at(i).poids;
    }
    QCOMPARE(methode.score, std::optional<qint64>(qint64(std::round(somme / poids))));

    // The typical objections of the steps are entries of the library, in the
    // same words, so that loading the method's objections adds none twice.
    QMap<QString, QString> bibliotheque;
    for (const ObjectionLib &o : m_etat.objections)
        bibliotheque.insert(o.id, o.libelle);
    int liees = 0;
    for (const FrameworkVente &f : m_etat.frameworks) {
        for (const EtapeFramework &e : f.etapes) {
            for (const ObjectionEtape &o : e.objections) {
                QVERIFY(o.objectionId);
                QCOMPARE(bibliotheque.value(*o.objectionId), o.texte);
                ++liees;
            }
        }
    }
    QVERIFY(liees >= 6);

    // Eight favourite questions that stay a list of their own: the move of
    // favourite questions into the method counts as done.
    QCOMPARE(m_etat.questionsFavorites.size(), 8);
    QVERIFY(!m_etat.migrationProfils.isEmpty());
}

void TestDemo::ecosystemeEtRelances()
{
    // The company and its offer, with its follow-up settings.
    const Entreprise &e = m_etat.entreprise;
    QVERIFY(!e.nom.isEmpty() && !e.description.isEmpty());
    QVERIFY(!e.offre.nom.isEmpty() && !e.offre.prix.isEmpty() && !e.offre.promesse.isEmpty());
    QCOMPARE(e.differenciant, e.offre.positionnement.avantage);
    QVERIFY(e.benefices.size() >= 3 && !e.preuves.isEmpty() && !e.concurrents.isEmpty());
    QVERIFY(e.relances);
    QVERIFY(!e.relances->ressources.isEmpty() && !e.relances->nouveautes.isEmpty());
    QVERIFY(e.relances->modeles && !e.relances->modeles->isEmpty());

    // Profiles with their pitch; objections of several categories, each with
    // its answer. Profiles keep no plain criteria, so nothing is moved later.
    for (const ProfilClient &p : m_etat.profilsClients) {
        QVERIFY(!p.douleurs.isEmpty() && !p.qualification.isEmpty());
        QVERIFY(p.criteres.isEmpty());
    }
    QSet<QString> categories;
    for (const ObjectionLib &o : m_etat.objections) {
        QVERIFY(!o.reponse.isEmpty());
        categories.insert(o.categorie);
    }
    QVERIFY(categories.size() >= 5);

    // Sequences in each state a contact shows.
    QSet<QString> statuts;
    for (const Contact &c : m_etat.contacts) {
        if (c.relance)
            statuts.insert(c.relance->statut.value_or(QString()));
    }
    QCOMPARE(statuts, QSet<QString>({QStringLiteral("active"), QStringLiteral("arretee"), QStringLiteral("terminee")}));
}

void TestDemo::scenarioDuTourGuide()
{
    const ScenarioDemo s = m_moteur->appelerEnregistrement<ScenarioDemo>(QStringLiteral("scenarioDemo"));
    const Catalogue catalogue(Catalogue::lireDonnees(*m_moteur), QStringLiteral("fr"));
    QVERIFY(estTypeAppel(catalogue, s.type));

    // The scenario calls a contact of the demo, and its lines use her first
    // name and the salesperson's, which a real call puts in their place.
    const auto contact = std::find_if(m_etat.contacts.cbegin(), m_etat.contacts.cend(),
                                      [&](const Contact &c) { return c.id == s.contactId; });
    QVERIFY(contact != m_etat.contacts.cend());
    QVERIFY(s.tours.size() >= 12);
    QString dialogue;
    QString derniereProspect;
    for (qsizetype i = 0; i < s.tours.size(); ++i) {
        const TourDemo &t = s.tours.at(i);
        QVERIFY(t.locuteur == QLatin1String("vous") || t.locuteur == QLatin1String("prospect"));
        QVERIFY(t.pauseMs >= 0 && !t.texte.isEmpty());
        dialogue += t.texte + QLatin1Char('\n');
        if (i < 12 && t.locuteur == QLatin1String("prospect"))
            derniereProspect = t.texte;
    }
    QVERIFY(dialogue.contains(contact->prenom));
    QVERIFY(dialogue.contains(m_etat.reglages.commercial.prenom));
    // The prospect's last words in the first twelve turns are the objection
    // the guided tour stops on.
    QVERIFY2(derniereProspect.contains(QLatin1String("trop cher")), qPrintable(derniereProspect));
}

QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
