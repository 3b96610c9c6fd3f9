// The rules-script operations of a call and of its analysis, on the shipped
// script for the rules and on small scripts for the bridge's own handling of
// answers of the wrong form; and the state mirror that pushes only what
// changed.

#include "engine/MiroirEtatMoteur.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "engine/TexteJSON.h"

#include <QTest>

namespace {

Moteur &moteurLivre()
{
    static Moteur m(SourceScript::ressource(), QStringLiteral("fr"));
    return m;
}

// A script whose function `f` answers `reponse` (a JS expression).
Moteur *scriptRepondant(const QString &fonction, const QString &reponse)
{
    return new Moteur(SourceScript::texte(QStringLiteral("var Moteur = { %1: function () { return %2; } };")
                                              .arg(fonction, reponse)),
                      QStringLiteral("fr"));
}

Segment segment(const QString &locuteur, const QString &texte, qint64 debut, qint64 fin)
{
    Segment s;
    s.locuteur = locuteur;
    s.texte = texte;
    s.debutMs = debut;
    s.finMs = fin;
    return s;
}

} // namespace

class TestOperationsAppel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Bridge handling of the answers ----

    void requeteSansCorps_data()
    {
        QTest::addColumn<QString>("reponse");
        QTest::newRow("corps tableau") << QStringLiteral("JSON.stringify({corps: []})");
        QTest::newRow("null") << QStringLiteral("null");
        QTest::newRow("texte") << QStringLiteral("JSON.stringify(\"corps\")");
    }

    void requeteSansCorps()
    {
        QFETCH(QString, reponse);
        std::unique_ptr<Moteur> m(scriptRepondant(QStringLiteral("requete"), reponse));
        try {
            moteur::requete(*m, QStringLiteral("recap"), JSONValeur(), QStringLiteral("x"), false);
            QFAIL("une requête vide acceptée");
        } catch (const ErreurMoteur &e) {
            QCOMPARE(e.description(),
                     QStringLiteral("Réponse du moteur illisible. La requête construite pour « recap » est vide."));
        }
    }

    void requeteJetons_data()
    {
        QTest::addColumn<QString>("maxTokens");
        QTest::addColumn<qint64>("attendu");
        QTest::addColumn<bool>("effort");
        QTest::newRow("absent") << QString() << qint64(4000) << false;
        QTest::newRow("texte à virgule") << QStringLiteral(", maxTokens: \"2000,4\", effort: \"low\"") << qint64(2000) << true;
        QTest::newRow("espace dans les chiffres") << QStringLiteral(", maxTokens: \"2 000\"") << qint64(4000) << false;
        QTest::newRow("demi") << QStringLiteral(", maxTokens: 2000.5") << qint64(2001) << false;
        QTest::newRow("effort non texte") << QStringLiteral(", effort: 3") << qint64(4000) << false;
    }

    void requeteJetons()
    {
        QFETCH(QString, maxTokens);
        QFETCH(qint64, attendu);
        QFETCH(bool, effort);
        std::unique_ptr<Moteur> m(scriptRepondant(QStringLiteral("requete"),
                                                  QStringLiteral("JSON.stringify({corps: {a: 1}%1})").arg(maxTokens)));
        const moteur::RequeteIA r = moteur::requete(*m, QStringLiteral("t"), JSONValeur(), QStringLiteral("x"), true);
        QCOMPARE(r.maxTokens, attendu);
        QCOMPARE(r.effort.has_value(), effort);
    }

    void payloadIncomplet()
    {
        std::unique_ptr<Moteur> m(scriptRepondant(QStringLiteral("payloadAnalyse"), QStringLiteral("JSON.stringify({payload: {}})")));
        QVERIFY_THROWS_EXCEPTION(ErreurMoteur, moteur::payloadAnalyse(*m, QStringLiteral("ap"), std::nullopt));
        std::unique_ptr<Moteur> n(scriptRepondant(QStringLiteral("payloadAnalyse"),
                                                  QStringLiteral("JSON.stringify({payload: null, metriques: {dureeSec: 3}})")));
        const moteur::PayloadAnalyse p = moteur::payloadAnalyse(*n, QStringLiteral("ap"), std::nullopt);
        QVERIFY(p.payload.estNull());
        QCOMPARE(p.metriques.dureeSec, 3.0);
    }

    void effetsSansContact()
    {
        std::unique_ptr<Moteur> m(scriptRepondant(QStringLiteral("effetsAnalyse"), QStringLiteral("JSON.stringify({contact: null})")));
        QVERIFY(!moteur::effetsAnalyse(*m, QStringLiteral("ap"), Analyse::vide(), false));
        std::unique_ptr<Moteur> n(scriptRepondant(QStringLiteral("effetsAnalyse"),
                                                  QStringLiteral("JSON.stringify({contact: {id: \"c\"}, interactions: \"x\"})")));
        const std::optional<moteur::EffetsAnalyse> e = moteur::effetsAnalyse(*n, QStringLiteral("ap"), Analyse::vide(), true);
        QVERIFY(e);
        QCOMPARE(e->contact.id, QStringLiteral("c"));
        QVERIFY(e->interactions.isEmpty());
    }

    // The live detectors never fail: a broken script gives their fallback.
    void detecteursSansScript()
    {
        Moteur m(SourceScript::texte(QStringLiteral("var Moteur = { detecterObjection: function () { throw new Error(\"x\"); },"
                                                    " compterQuestions: function () { return \"2\"; },"
                                                    " resoudreEcheance: function () { return \"12\"; } };")),
                 QStringLiteral("fr"));
        QVERIFY(!moteur::detecterObjection(m, QStringLiteral("trop cher")));
        QCOMPARE(moteur::compterQuestions(m, QStringLiteral("?")), 0);
        QVERIFY(!moteur::resoudreEcheance(m, QStringLiteral("demain"), QDateTime::currentDateTimeUtc()));
        QVERIFY(moteur::detecterQualification(m, QStringLiteral("budget"), QString()).isEmpty());
        QVERIFY(!moteur::estPremierContact(m, JSONValeur()));
        QCOMPARE(moteur::normaliserLien(m, QStringLiteral("x.fr")), QString());
        EtapeRelance etape;
        etape.message = QStringLiteral("Bonjour Nadia");
        QCOMPARE(moteur::texteRelance(m, etape), etape.message);
    }

    void appelPourObjections()
    {
        Appel a;
        a.detections = {Detection{60000, QStringLiteral("prix"), QStringLiteral("cher")}};
        QVERIFY(!moteur::appelPourObjections(a).contains(QStringLiteral("prospectionSansContact")));
        a.prospection = ProspectionAppel();
        QVERIFY(moteur::appelPourObjections(a).contains(QStringLiteral("\"prospectionSansContact\":true")));
        a.contactId = QStringLiteral("ct");
        QVERIFY(moteur::appelPourObjections(a).contains(QStringLiteral("\"prospectionSansContact\":false")));
    }

    // ---- The shipped script's detectors ----

    void objections_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("categorie"); // empty: nothing detected
        QTest::newRow("prix") << QStringLiteral("Honnêtement, c'est trop cher pour nous.") << QStringLiteral("prix");
        QTest::newRow("prix sans accents") << QStringLiteral("ca depasse notre budget, c'est hors budget") << QStringLiteral("prix");
        QTest::newRow("price") << QStringLiteral("Honestly it's too expensive for a team our size.") << QStringLiteral("prix");
        QTest::newRow("moment") << QStringLiteral("Ce n'est pas le bon moment, rappelez-moi dans trois mois.") << QStringLiteral("timing");
        QTest::newRow("timing") << QStringLiteral("We're too busy right now, maybe next year.") << QStringLiteral("timing");
        QTest::newRow("concurrence") << QStringLiteral("On travaille déjà avec un prestataire.") << QStringLiteral("concurrence");
        QTest::newRow("décideur") << QStringLiteral("Je dois en parler avec mon directeur.") << QStringLiteral("decideur");
        QTest::newRow("besoin") << QStringLiteral("We don't need that, our spreadsheet works fine.") << QStringLiteral("besoin");
        QTest::newRow("confiance") << QStringLiteral("Je ne suis pas convaincu, vous êtes trop jeunes.") << QStringLiteral("confiance");
        QTest::newRow("salutation") << QStringLiteral("Bonjour, merci pour votre temps.") << QString();
        QTest::newRow("question") << QStringLiteral("Et le délai de mise en route ?") << QString();
        QTest::newRow("thanks") << QStringLiteral("Thanks, that sounds great.") << QString();
    }

    void objections()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, categorie);
        const std::optional<Detection> d = moteur::detecterObjection(moteurLivre(), phrase);
        QCOMPARE(d ? d->categorie : QString(), categorie);
        if (d)
            QCOMPARE(d->extrait, phrase);
    }

    void qualification_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("attendus"); // "champ=valeur"
        QTest::newRow("budget mensuel") << QStringLiteral("On peut mettre 700 € par mois, pas plus.")
                                        << QStringList{QStringLiteral("budget=700 € par mois")};
        QTest::newRow("décideur en fin de phrase")
            << QStringLiteral("Moi pour l'opérationnel, mais c'est notre directeur financier qui signe.")
            << QStringList{QStringLiteral("decideur=Leur directeur financier signe")};
        QTest::newRow("échéance de mise en place") << QStringLiteral("Il faut que ce soit en place d'ici septembre.")
                                                   << QStringList{QStringLiteral("echeance=Mise en place d'ici septembre")};
        QTest::newRow("chiffre d'affaires") << QStringLiteral("On fait 2 millions d'euros de chiffre d'affaires.") << QStringList();
        QTest::newRow("perte") << QStringLiteral("We lost $200k last year on late jobs.") << QStringList();
        QTest::newRow("mois sans montant") << QStringLiteral("Ça fait 20 mois qu'on en parle.") << QStringList();
    }

    void qualification()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, attendus);
        QStringList lus;
        for (const QualificationEntendue &q : moteur::detecterQualification(moteurLivre(), texte, QString()))
            lus.append(q.champ + QLatin1Char('=') + q.valeur);
        QCOMPARE(lus, attendus);
    }

    void echeances_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("jour"); // empty: none
        // Said on Sunday 4 October 2026 at 10:00 UTC.
        QTest::newRow("jeudi") << QStringLiteral("Rappeler jeudi 11 h") << QStringLiteral("2026-10-08");
        QTest::newRow("même jour de semaine") << QStringLiteral("dimanche") << QStringLiteral("2026-10-11");
        QTest::newRow("demain") << QStringLiteral("On se rappelle demain") << QStringLiteral("2026-10-05");
        QTest::newRow("date") << QStringLiteral("le 12 octobre") << QStringLiteral("2026-10-12");
        QTest::newRow("date passée") << QStringLiteral("le 2 octobre") << QStringLiteral("2027-10-02");
        QTest::newRow("dans deux semaines") << QStringLiteral("dans deux semaines") << QStringLiteral("2026-10-18");
        QTest::newRow("next week") << QStringLiteral("next week on Tuesday") << QStringLiteral("2026-10-06");
        QTest::newRow("fin du mois") << QStringLiteral("avant la fin du mois") << QStringLiteral("2026-10-31");
        QTest::newRow("vague") << QStringLiteral("Bientôt") << QString();
        QTest::newRow("jour impossible") << QStringLiteral("le 31/02") << QString();
    }

    void echeances()
    {
        QFETCH(QString, texte);
        QFETCH(QString, jour);
        const QDateTime ref = QDateTime(QDate(2026, 10, 4), QTime(10, 0), Qt::UTC);
        QCOMPARE(moteur::resoudreEcheance(moteurLivre(), texte, ref).value_or(QString()), jour);
    }

    // Talk shares, the longest run of the user, interruptions and exchanges.
    void metriques()
    {
        const QList<Segment> transcript{
            segment(QStringLiteral("vous"), QStringLiteral("Bonjour, comment allez-vous ?"), 0, 10000),
            segment(QStringLiteral("vous"), QStringLiteral("Je vous présente notre offre."), 10000, 70000),
            segment(QStringLiteral("prospect"), QStringLiteral("Très bien, mais"), 70000, 80000),
            segment(QStringLiteral("vous"), QStringLiteral("Et le budget ? Et qui décide ?"), 75000, 90000),
            segment(QStringLiteral("prospect"), QStringLiteral("Moi."), 90000, 100000),
        };
        const Metriques m = moteur::metriques(moteurLivre(), transcript, 120);
        QCOMPARE(m.dureeSec, 120.0);
        QCOMPARE(m.partVous, 81); // 85 s of 105 s spoken, overlaps counted for both
        QCOMPARE(m.partProspect, 19);
        QCOMPARE(m.questionsVous, 3);
        QCOMPARE(m.plusLongMonologueSec, 70);
        QCOMPARE(m.interruptions, 1);
        QCOMPARE(m.nbEchanges, 4);
        const Metriques vide = moteur::metriques(moteurLivre(), {}, 0);
        QCOMPARE(vide.partVous, 0);
        QCOMPARE(vide.nbEchanges, 0);
    }

    void liensEtRelances()
    {
        QCOMPARE(moteur::normaliserLien(moteurLivre(), QStringLiteral(" www.Tramelys.fr/Contact ")),
                 QStringLiteral("https://www.tramelys.fr/Contact"));
        QCOMPARE(moteur::normaliserLien(moteurLivre(), QStringLiteral("jean@thermivo.fr")),
                 QStringLiteral("mailto:jean@thermivo.fr"));
        QCOMPARE(moteur::normaliserLien(moteurLivre(), QStringLiteral("javascript:alert(1)")), QString());
        QCOMPARE(moteur::normaliserLien(moteurLivre(), QStringLiteral("deux mots")), QString());
        EtapeRelance etape;
        etape.canal = QStringLiteral("whatsapp");
        etape.jour = 3;
        QCOMPARE(moteur::texteRelance(moteurLivre(), etape), QStringLiteral("WhatsApp de relance (J+3) à écrire"));
        etape.message = QStringLiteral("Bonjour Nadia");
        QCOMPARE(moteur::texteRelance(moteurLivre(), etape), etape.message);
    }

    // Ceilings the measures make certain, scores held to 0..100, the overall
    // score from the weighted dimensions when the model gives none.
    void finalisation()
    {
        Metriques m;
        m.dureeSec = 600;
        m.partVous = 80;
        m.questionsVous = 1;
        const JSONValeur brut = *JSONValeur::depuisTexte(QStringLiteral(
            R"({"dimensions":{"ecoute":{"score":150},"decouverte":90,"closing":{"score":-4}},)"
            R"("objections":[{"libelle":"  Trop cher ","categorie":"inconnue","traitement":"bof","tMs":"61000"}],)"
            R"("crm":{"etapeSuggeree":"nulle_part","probabilite":140}})"));
        const Analyse a = moteur::finaliserAnalyse(moteurLivre(), brut, m, std::nullopt, QStringLiteral("decouverte"),
                                                   std::nullopt, std::nullopt);
        QCOMPARE(a.dimensions.size(), 6);
        QCOMPARE(a.dimensions.value(QStringLiteral("ecoute")).score, 60);     // spoke 80 % of the time
        QCOMPARE(a.dimensions.value(QStringLiteral("decouverte")).score, 50); // one question in ten minutes
        QCOMPARE(a.dimensions.value(QStringLiteral("closing")).score, 0);
        QVERIFY(a.plafonds && a.plafonds->size() == 3);
        QVERIFY(a.score >= 0 && a.score <= 100);
        QCOMPARE(a.objections.size(), 1);
        QCOMPARE(a.objections.first().libelle, QStringLiteral("Trop cher"));
        QCOMPARE(a.objections.first().categorie, QStringLiteral("autre"));
        QCOMPARE(a.objections.first().traitement, QStringLiteral("non"));
        QCOMPARE(a.objections.first().tMs, std::optional<qint64>(61000));
        QCOMPARE(a.crm.etapeSuggeree, QString());
        QCOMPARE(a.crm.probabilite, 100.0);
    }

    // The analysis moves a contact forward, never back; the next step noted
    // in the call comes first; nothing happens to a call without contact.
    void effetsSurLeContact()
    {
        Moteur &m = moteurLivre();
        m.chargerEtat(EtatTexteMoteur(QStringLiteral(
                          R"({"contacts":[{"id":"c1","prenom":"Nadia","etape":"negociation","champs":{"budget":"10 k€"}}],)"
                          R"("appels":[{"id":"a1","contactId":"c1","type":"suivi","debut":"2026-10-05T09:00:00.000Z"},)"
                          R"({"id":"a2","type":"suivi"}],"interactions":[],"reglages":{}})")),
                      QString(), false, {});
        Analyse a;
        a.crm.etapeSuggeree = QStringLiteral("decouverte");
        a.crm.prochaineAction = QStringLiteral("Envoyer la proposition");
        a.crm.champs.decideur = QStringLiteral("Le DG signe");
        const std::optional<moteur::EffetsAnalyse> e = moteur::effetsAnalyse(m, QStringLiteral("a1"), a, false);
        QVERIFY(e);
        QCOMPARE(e->contact.etape, QStringLiteral("negociation"));
        QCOMPARE(e->contact.champs.budget, QStringLiteral("10 k€"));
        QCOMPARE(e->contact.champs.decideur, QStringLiteral("Le DG signe"));
        QCOMPARE(e->contact.prochaineAction->texte, QStringLiteral("Envoyer la proposition"));
        QCOMPARE(e->interactions.size(), 1);
        QCOMPARE(e->interactions.first().appelId, std::optional<QString>(QStringLiteral("a1")));
        QVERIFY(!moteur::effetsAnalyse(m, QStringLiteral("a2"), a, false));
        QVERIFY_THROWS_EXCEPTION(ErreurMoteur, moteur::effetsAnalyse(m, QStringLiteral("a3"), a, false));
    }

    // ---- The state mirror ----

    void miroir()
    {
        Moteur &m = moteurLivre();
        Etat etat = m.appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
        MiroirEtatMoteur miroir(m);
        const quint64 depart = m.nombrePoussees();
        miroir.pourOffre(etat, QString());
        miroir.pourOffre(etat, QString());
        QCOMPARE(m.nombrePoussees(), depart + 1);

        const Appel &appel = etat.appels.constLast();
        miroir.pourAppel(etat, appel.id);
        QCOMPARE(m.nombrePoussees(), depart + 2);
        miroir.pourAppel(etat, appel.id);
        QCOMPARE(m.nombrePoussees(), depart + 2);
        // Only the call's contact went: another contact is unknown to the script.
        const QString autre = etat.contacts.constFirst().id != appel.contactId ? etat.contacts.constFirst().id
                                                                                 : etat.contacts.constLast().id;
        QVERIFY(moteur::contexteContact(m, autre).valeur(QStringLiteral("contact")).value_or(JSONValeur()).estNull());
        QVERIFY(!moteur::contexteContact(m, *appel.contactId).valeur(QStringLiteral("contact"))->estNull());

        // A change of another contact leaves the call's push as it is; a
        // change of the call's contact pushes again, and so does a push made
        // by someone else.
        for (Contact &c : etat.contacts)
            c.notes = c.id == appel.contactId ? c.notes : QStringLiteral("changé");
        miroir.pourAppel(etat, appel.id);
        QCOMPARE(m.nombrePoussees(), depart + 2);
        for (Contact &c : etat.contacts)
            c.notes = QStringLiteral("changé");
        miroir.pourAppel(etat, appel.id);
        QCOMPARE(m.nombrePoussees(), depart + 3);
        m.chargerEtat(EtatTexteMoteur(QStringLiteral("{}")), QString(), false, {});
        miroir.pourAppel(etat, appel.id);
        QCOMPARE(m.nombrePoussees(), depart + 5);
    }
};

QTEST_GUILESS_MAIN(TestOperationsAppel)
#include "tst_operationsappel.moc"
