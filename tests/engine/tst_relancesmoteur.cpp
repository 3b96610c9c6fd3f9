// The follow-up operations on the shipped rules script: contact channels,
// rhythms and plans (in every time zone), proposals, the life of a running
// sequence, the second-generation planner, dormancy, replies and figures;
// then the bridge's own reading rules on small scripts of the test's own.

#include "engine/RelancesMoteur.h"
#include "engine/TexteJSON.h"
#include "model/Etat.h"
#include "support/EnvironnementTest.h"
#include "TextesRelances.h"

#include <QTest>

#include <ctime>
#include <memory>

namespace {

JSONValeur json(const char *texte)
{
    return JSONValeur::depuisTexte(QString::fromUtf8(texte)).value_or(JSONValeur());
}

QStringList reduits(const JSONValeur &etapes)
{
    QStringList r;
    for (const JSONValeur &e : etapes.elements().value_or(JSONValeur::Tableau()))
        r.append(e.valeur(QStringLiteral("date")).value_or(JSONValeur()).texte() + QLatin1Char(':')
                 + e.valeur(QStringLiteral("motif")).value_or(JSONValeur()).texte());
    return r;
}

QStringList dates(const SequenceRelance &s)
{
    QStringList r;
    for (const EtapeRelance &e : s.etapes)
        r.append(e.date);
    return r;
}

Contact contact(const QString &id, const QString &prenom = QString())
{
    Contact c;
    c.id = id;
    c.prenom = prenom;
    return c;
}

// Runs `f` and gives the message of the script's refusal (empty when none).
template<typename F>
QString refus(F &&f)
{
    try {
        f();
    } catch (const ErreurMoteur &e) {
        return e.description();
    }
    return QString();
}

// The time zone of the process for the length of a test.
class FuseauTemporaire
{
public:
    explicit FuseauTemporaire(const QByteArray &fuseau) : m_avant(qgetenv("TZ"))
    {
        qputenv("TZ", fuseau);
        tzset();
    }
    ~FuseauTemporaire()
    {
        qputenv("TZ", m_avant);
        tzset();
    }

private:
    QByteArray m_avant;
};




} // namespace

class TstRelancesMoteur : public QObject
{
    Q_OBJECT

    std::unique_ptr<Moteur> m_moteur;
    RelancesMoteur relances() { return RelancesMoteur(*m_moteur); }

    SequenceRelance activee()
    {
        const std::optional<SequenceRelance> p = relances().normaliserRelances(json(propositionDeuxEtapes),
                                                                               json(donnees1));
        return relances().activerRelance(*p, QStringLiteral("ap1"), QStringLiteral("2026-10-09T15:00:00.000Z"));
    }

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_moteur = std::make_unique<Moteur>(SourceScript::ressource(), QStringLiteral("fr"));
        QVERIFY(m_moteur->estCharge());
    }

    void telephones_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("français national") << "06 12 34 56 78" << "33612345678";
        QTest::newRow("français +33") << "+33 6 12 34 56 78" << "33612345678";
        QTest::newRow("français +33 (0)") << "+33 (0)6 12 34 56 78" << "33612345678";
        QTest::newRow("français 0033") << "0033 6 12 34 56 78" << "33612345678";
        QTest::newRow("neuf chiffres à points") << "6.12.34.56.78" << "33612345678";
        QTest::newRow("déjà international") << "33612345678" << "33612345678";
        QTest::newRow("+33 puis 0") << "+33 06 12 34 56 78" << "33612345678";
        QTest::newRow("britannique +44") << "+44 7700 900123" << "447700900123";
        QTest::newRow("britannique (0)") << "+44 (0)7700 900123" << "447700900123";
        QTest::newRow("britannique national") << "07700 900123" << "447700900123";
        QTest::newRow("belge mobile") << "+32 470 12 34 56" << "32470123456";
        QTest::newRow("belge 0032 (0)") << "0032 (0)470 12 34 56" << "32470123456";
        QTest::newRow("belge fixe national") << "02 123 45 67" << "3221234567";
        QTest::newRow("suisse") << "+41 79 123 45 67" << "41791234567";
        QTest::newRow("suisse à tirets") << "+41-79-123-45-67" << "41791234567";
        QTest::newRow("trop court") << "12 34" << "";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("sans chiffre") << "abc" << "";
        QTest::newRow("français tronqué") << "+33 6 12 34" << "";
    }

    void telephones()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, attendu);
        QCOMPARE(m_moteur->appeler(QStringLiteral("normaliserTelephone"), {saisie}).toString(), attendu);
    }

    void liens()
    {
        const std::optional<QUrl> wa = relances().lienWhatsApp(QStringLiteral("06 12 34 56 78"),
                                                               QStringLiteral("Bonjour Ondine, ça va ?\nOrsolo"));
        QVERIFY(wa);
        QCOMPARE(wa->toString(QUrl::FullyEncoded),
                 QStringLiteral("https://") + relances().hoteWhatsApp()
                     + QStringLiteral("/33612345678?text=Bonjour%20Ondine%2C%20%C3%A7a%20va%20%3F%0AOrsolo"));
        QVERIFY(!relances().lienWhatsApp(QString(), QStringLiteral("x")));

        auto email = [&](const QString &a, const QString &s, const QString &c) {
            return m_moteur->appeler(QStringLiteral("lienEmail"), {a, s, c}).toString();
        };
        QCOMPARE(email(QStringLiteral("ondine@exemple.fr"), QStringLiteral("Où en êtes-vous ?"),
                       QStringLiteral("Bonjour\nOndine")),
                 QStringLiteral("mailto:ondine@exemple.fr?subject=O%C3%B9%20en%20%C3%AAtes-vous%20%3F&body=Bonjour%0AOndine"));
        QCOMPARE(email(QStringLiteral("pas-un-email"), QString(), QStringLiteral("x")), QString());
        // An address may not carry fields of its own into the link.
        QCOMPARE(email(QStringLiteral("a@b.fr?bcc=c@d.fr"), QString(), QStringLiteral("x")), QString());
        QCOMPARE(email(QStringLiteral("a@b.fr&body=x"), QString(), QStringLiteral("x")), QString());

        Contact tel = contact(QStringLiteral("c1"));
        tel.tel = QStringLiteral("06 12 34 56 78");
        Contact mail = contact(QStringLiteral("c2"));
        mail.email = QStringLiteral("ondine@exemple.fr");
        QCOMPARE(relances().canauxContact(tel), (CanauxContact{true, false}));
        QCOMPARE(relances().canauxContact(mail), (CanauxContact{false, true}));
        QCOMPARE(relances().canauxContact(std::nullopt), (CanauxContact{false, false}));
        QCOMPARE(relances().canalParDefaut(mail), QStringLiteral("email"));
        tel.email = mail.email;
        QCOMPARE(relances().canalParDefaut(tel), QStringLiteral("email"));
        tel.registre = RegistreContact();
        tel.registre->valeur = QStringLiteral("vous");
        tel.registre->force = QStringLiteral("tu");
        QCOMPARE(relances().canalParDefaut(tel), QStringLiteral("whatsapp"));
    }

    void rythmePremiereGeneration_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("défaut, jours calendaires")
            << donnees2 << QStringList{"2026-10-10:j1", "2026-10-16:j7", "2026-11-08:j30"};
        QTest::newRow("rendez-vous") << donnees3
                                     << QStringList{"2026-10-14:confirmation"};
        QTest::newRow("rendez-vous le lendemain") << donnees4 << QStringList();
        QTest::newRow("date demandée") << donnees5
                                       << QStringList{"2026-10-15:date_demandee", "2026-10-22:j7"};
        QTest::newRow("gagné") << donnees6
                               << QStringList{"2026-10-10:remerciement"};
        QTest::newRow("perdu") << donnees7 << QStringList{"2026-11-08:derniere"};
        QTest::newRow("fin d'année") << donnees8
                                     << QStringList{"2026-12-29:j1", "2027-01-04:j7", "2027-01-27:j30"};
    }

    void rythmePremiereGeneration()
    {
        QFETCH(QString, entree);
        QFETCH(QStringList, attendu);
        QCOMPARE(reduits(m_moteur->appelerAvecJSON(json(entree.toUtf8()), QStringLiteral("rythmeRelances"))), attendu);
    }

    // The plan is the same whatever the machine's time zone, across a
    // daylight-saving change and across a year end.
    void planDansChaqueFuseau_data()
    {
        QTest::addColumn<QByteArray>("fuseau");
        QTest::addColumn<QString>("dateAppel");
        QTest::addColumn<QStringList>("attendu");
        const QStringList vendredi{"2026-10-12:j1", "2026-10-13:j3", "2026-10-16:j7", "2026-10-23:j14",
                                   "2026-11-09:j30", "2026-12-08:j60", "2027-01-07:j90"};
        // Europe leaves summer time on 25 October 2026, America on 1 November.
        // J+3 falls on J+1's Monday and moves on to Tuesday.
        const QStringList avantHeureHiver{"2026-10-26:j1", "2026-10-27:j3", "2026-10-30:j7", "2026-11-06:j14",
                                          "2026-11-23:j30", "2026-12-22:j60", "2027-01-21:j90"};
        const QStringList finAnnee{"2026-12-31:j1", "2027-01-04:j3", "2027-01-06:j7", "2027-01-13:j14",
                                   "2027-01-29:j30", "2027-03-01:j60", "2027-03-30:j90"};
        for (const char *f : {"UTC", "Europe/Paris", "America/New_York", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
            QTest::addRow("%s, vendredi", f) << QByteArray(f) << "2026-10-09" << vendredi;
            QTest::addRow("%s, changement d'heure", f) << QByteArray(f) << "2026-10-23" << avantHeureHiver;
            QTest::addRow("%s, fin d'année", f) << QByteArray(f) << "2026-12-30" << finAnnee;
        }
    }

    void planDansChaqueFuseau()
    {
        QFETCH(QByteArray, fuseau);
        QFETCH(QString, dateAppel);
        QFETCH(QStringList, attendu);
        FuseauTemporaire tz(fuseau);
        Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
        RelancesMoteur r(moteur);
        const JSONValeur plan = r.planRelances(JSONValeur::objet(
            {{QStringLiteral("dateAppel"), dateAppel},
             {QStringLiteral("rythme"), json("[1,3,7,14,30,60,90]")}}));
        QCOMPARE(reduits(plan.valeur(QStringLiteral("etapes")).value_or(JSONValeur())), attendu);
        QCOMPARE(plan.valeur(QStringLiteral("puisTousLes"))->nombre(), 90);
        QCOMPARE(r.jourOuvre(QStringLiteral("2027-01-02")), QStringLiteral("2027-01-04"));

        // A proposal normalised late in the evening keeps the call's day.
        const std::optional<SequenceRelance> s = r.normaliserRelances(
            json(donnees9),
            JSONValeur::objet({{QStringLiteral("dateAppel"), dateAppel + QStringLiteral("T23:59:00.000Z")}}));
        QCOMPARE(s->dateAppel, dateAppel);
    }

    void proposition()
    {
        const JSONValeur brut = json(donnees10);
        const std::optional<SequenceRelance> s = relances().normaliserRelances(
            brut, json(donnees11));
        QVERIFY(s);
        QCOMPARE(dates(*s), (QStringList{"2026-10-10", "2026-10-16", "2026-10-20"}));
        QCOMPARE(s->etapes[2].jour, 11);
        QCOMPARE(s->etapes[0].id + s->etapes[1].id + s->etapes[2].id, QStringLiteral("r1r2r3"));
        for (const EtapeRelance &e : s->etapes)
            QCOMPARE(e.canal, QStringLiteral("email"));
        QVERIFY(!s->note.contains(QStringLiteral("—")));
        QCOMPARE(s->etapes[1].message, QStringLiteral("Bonjour Ondine, la suite ?"));
        QVERIFY(!s->statut);
        QCOMPARE(s->dateAppel, QStringLiteral("2026-10-09"));
        QCOMPARE(lireJSON<SequenceRelance>(texteJSON(*s).toUtf8()), s);

        const std::optional<SequenceRelance> gagne = relances().normaliserRelances(
            brut, json(donnees12));
        QCOMPARE(gagne->etapes.size(), 1);
        QCOMPARE(gagne->issue, QStringLiteral("gagne"));
        const char *const brut1 = donnees13;
        QVERIFY(!relances().normaliserRelances(JSONValeur(QStringLiteral("x")), json(brut1)));
        const std::optional<SequenceRelance> vide = relances().normaliserRelances(
            json(donnees14), json(donnees15));
        QVERIFY(vide && vide->etapes.isEmpty());
        QCOMPARE(vide->note, QStringLiteral("Rendez-vous demain"));
    }

    void cycleDeVie()
    {
        const SequenceRelance s = activee();
        QCOMPARE(s.statut, QStringLiteral("active"));
        QCOMPARE(s.activeLe, QStringLiteral("2026-10-09T15:00:00.000Z"));
        SequenceRelance vide;
        QVERIFY(refus([&] { relances().activerRelance(vide, QStringLiteral("ap1")); }).contains(QStringLiteral("au moins une relance")));

        using Table = QMap<QString, QString>;
        QCOMPARE(relances().statutsRelance(s, QStringLiteral("2026-10-10")),
                 (Table{{"r1", "aujourdhui"}, {"r2", "a_venir"}}));
        QCOMPARE(relances().statutsRelance(s, QStringLiteral("2026-10-12")).value("r1"), QStringLiteral("en_retard"));

        const SequenceRelance s2 = relances().marquerRelanceEnvoyee(s, QStringLiteral("r1"),
            json(donnees16));
        QCOMPARE(s2.etapes[0].statut, QStringLiteral("envoyee"));
        QCOMPARE(s2.etapes[0].interactionId, QStringLiteral("in_1"));
        QCOMPARE(s2.prochaineEtape()->id, QStringLiteral("r2"));
        const SequenceRelance annule = relances().annulerEnvoiRelance(s2, QStringLiteral("r1"));
        QCOMPARE(annule.etapes[0].statut, QStringLiteral("a_venir"));
        QVERIFY(!annule.etapes[0].interactionId);

        const SequenceRelance finie = relances().marquerRelanceEnvoyee(s2, QStringLiteral("r2"),
                                                                       json(donnees17));
        QCOMPARE(finie.statut, QStringLiteral("terminee"));
        QVERIFY(finie.termineeLe);
        QCOMPARE(relances().annulerEnvoiRelance(finie, QStringLiteral("r2")).statut, QStringLiteral("active"));

        const SequenceRelance corrigee = relances().modifierEtapeRelance(s, QStringLiteral("r1"),
            json(donnees18));
        QCOMPARE(corrigee.etapes[0].id + corrigee.etapes[1].id, QStringLiteral("r2r1"));
        QCOMPARE(corrigee.etapes[1].message, QStringLiteral("Nouveau texte, court"));
        QCOMPARE(corrigee.etapes[1].jour, 52);
        const char *const brut2 = donnees19;
        QVERIFY(refus([&] { relances().modifierEtapeRelance(s, "r1", json(brut2)); }).contains("après l'appel"));
        const char *const brut3 = donnees20;
        QVERIFY(refus([&] { relances().modifierEtapeRelance(s, "r1", json(brut3)); }).contains("message"));
        const char *const brut4 = donnees21;
        QVERIFY(refus([&] { relances().modifierEtapeRelance(s, "r1", json(brut4)); }).contains("ce jour-là"));
        const char *const brut5 = donnees22;
        QVERIFY(!refus([&] { relances().modifierEtapeRelance(s2, "r1", json(brut5)); }).isEmpty());

        const SequenceRelance une = relances().supprimerEtapeRelance(s, QStringLiteral("r2"));
        QCOMPARE(une.statut, QStringLiteral("active"));
        const SequenceRelance aucune = relances().supprimerEtapeRelance(une, QStringLiteral("r1"));
        QCOMPARE(aucune.statut, QStringLiteral("arretee"));
        QCOMPARE(aucune.raisonArret, QStringLiteral("manuel"));
    }

    void reglesDArret_data()
    {
        QTest::addColumn<QString>("issue");
        QTest::addColumn<QString>("evenement");
        QTest::addColumn<QString>("raison"); // empty: still running
        QTest::newRow("gagné") << "" << donnees23 << "gagne";
        QTest::newRow("perdu") << "" << donnees24 << "perdu";
        QTest::newRow("autre étape") << "" << donnees25 << "";
        QTest::newRow("suite d'une affaire gagnée, gagné") << "gagne" << donnees26 << "";
        QTest::newRow("suite d'une affaire gagnée, perdu") << "gagne" << donnees27 << "perdu";
        QTest::newRow("appel d'origine plus tard") << "" << donnees28 << "";
        QTest::newRow("appel plus ancien") << "" << donnees29 << "";
        QTest::newRow("nouvel appel") << "" << donnees30 << "nouvel_appel";
        QTest::newRow("réponse") << "" << donnees31 << "reponse";
        QTest::newRow("manuel") << "" << donnees32 << "manuel";
    }

    void reglesDArret()
    {
        QFETCH(QString, issue);
        QFETCH(QString, evenement);
        QFETCH(QString, raison);
        SequenceRelance s = activee();
        if (!issue.isEmpty())
            s.issue = issue;
        const SequenceRelance apres = relances().relanceEvenement(s, json(evenement.toUtf8()));
        QCOMPARE(apres.statut, raison.isEmpty() ? QStringLiteral("active") : QStringLiteral("arretee"));
        QCOMPARE(apres.raisonArret.value_or(QString()), raison);
    }

    void arreteeLeReste()
    {
        const SequenceRelance r = relances().relanceEvenement(activee(), json(donnees33));
        const SequenceRelance m = relances().relanceEvenement(r, json(donnees34));
        QCOMPARE(m.raisonArret, QStringLiteral("reponse"));
        QCOMPARE(relances().statutsRelance(r, QStringLiteral("2026-10-12")),
                 (QMap<QString, QString>{{"r1", "arretee"}, {"r2", "arretee"}}));
        QCOMPARE(relances().libellesArret().value(QStringLiteral("reponse")), QStringLiteral("Le prospect a répondu"));
    }

    void relancesDuJour()
    {
        const SequenceRelance s = activee();
        const std::optional<SequenceRelance> p = relances().normaliserRelances(json(propositionDeuxEtapes),
                                                                               json(donnees35));
        Contact c1 = contact(QStringLiteral("c1"), QStringLiteral("Ondine"));
        c1.relance = s;
        Contact c2 = contact(QStringLiteral("c2"), QStringLiteral("Albane"));
        c2.relance = relances().activerRelance(*p, QStringLiteral("ap9"));
        Contact c3 = contact(QStringLiteral("c3"), QStringLiteral("Basile"));
        c3.relance = relances().relanceEvenement(s, json(donnees36));
        Contact c4 = contact(QStringLiteral("c4"), QStringLiteral("Cyprien"));
        c4.relance = relances().marquerRelanceEnvoyee(s, QStringLiteral("r1"), json(donnees37));
        const QList<RelanceDuJour> duJour = relances().relancesDuJour({c1, c2, c3, c4}, QStringLiteral("2026-10-12"));
        QCOMPARE(duJour, (QList<RelanceDuJour>{{"c2", "r1", true}, {"c1", "r1", true}}));
        QCOMPARE(relances().relancesDuJour({c1}, QStringLiteral("2026-10-10")),
                 (QList<RelanceDuJour>{{"c1", "r1", false}}));
    }

    void planificateurV2()
    {
        const JSONValeur contexte = json(donnees38);
        const std::optional<SequenceRelance> v = relances().normaliserRelances(
            json(donnees39),
            contexte);
        QVERIFY(v);
        QVERIFY(v->aEtapesAEcrire());
        QCOMPARE(v->etapes.size(), 7);
        QCOMPARE(v->etapes[0].motif, QStringLiteral("j1"));
        QCOMPARE(v->etapes[0].message, QStringLiteral("Merci Ondine."));
        QCOMPARE(std::count_if(v->etapes.cbegin(), v->etapes.cend(), [](const EtapeRelance &e) { return e.estAEcrire(); }), 6);
        QCOMPARE(v->puisTousLes, 90);

        SequenceRelance s = relances().activerRelance(*v, QStringLiteral("ap1"), std::nullopt, QStringLiteral("u1"));
        QCOMPARE(s.compteId, QStringLiteral("u1"));
        for (const EtapeRelance &e : v->etapes)
            s = relances().marquerRelanceEnvoyee(s, e.id, JSONValeur::objet({{"canal", "email"}, {"maintenant", e.date + "T09:00:00.000Z"}}));
        QCOMPARE(s.statut, QStringLiteral("active"));
        QCOMPARE(std::count_if(s.etapes.cbegin(), s.etapes.cend(), [](const EtapeRelance &e) { return e.statut != "envoyee"; }), 2);
        QCOMPARE(relances().apercuSuiteRelance(s, 3).size(), 3);

        SequenceRelance courtes = relances().activerRelance(*v, QStringLiteral("ap1"));
        for (const EtapeRelance &e : v->etapes) {
            if (!e.estLointaine())
                courtes = relances().marquerRelanceEnvoyee(courtes, e.id, JSONValeur::objet({{"canal", "email"}, {"maintenant", e.date + "T09:00:00.000Z"}}));
        }
        Contact c = contact(QStringLiteral("c1"));
        c.etape = QStringLiteral("demo");
        c.relance = courtes;
        QVERIFY(relances().doitPasserEnSommeil(c, QStringLiteral("2026-10-23")));
        QVERIFY(!relances().doitPasserEnSommeil(c, QStringLiteral("2026-10-21")));

        const ContactApresReponse plusTard = relances().contactApresReponse(c, QStringLiteral("pas_maintenant"),
            json(donnees40), QStringLiteral("2026-10-21T10:00:00.000Z"));
        QCOMPARE(plusTard.patch.valeur("relance")->valeur("reponse")->valeur("type")->texte(), QStringLiteral("pas_maintenant"));
        QCOMPARE(plusTard.patch.valeur("relance")->valeur("reponse")->valeur("reprise")->texte(), QStringLiteral("2026-11-23"));
        QVERIFY(!plusTard.titreInteraction.isEmpty());
        const ContactApresReponse non = relances().contactApresReponse(c, QStringLiteral("pas_interesse"),
                                                                        json(donnees41));
        QVERIFY(non.perdu);
        QCOMPARE(non.patch.valeur("relance")->valeur("statut")->texte(), QStringLiteral("arretee"));
        QVERIFY(!refus([&] { relances().contactApresReponse(c, QStringLiteral("peut_etre"), JSONValeur()); }).isEmpty());

        const QMap<QString, StatsRelances> chiffres = relances().statsRelances({c},
            json(donnees42));
        QCOMPARE(chiffres.value(QStringLiteral("u0")).envoyees, 4);
    }

    // Messages written later: near steps at once, far ones the day before;
    // the writing payload, the written message, the guided demo sequence.
    void redaction()
    {
        const std::optional<SequenceRelance> v = relances().normaliserRelances(
            JSONValeur::objet({{"note", "x"}, {"etapes", JSONValeur::Tableau{}}}),
            JSONValeur::objet({{"dateAppel", "2026-10-06"}, {"rythme", JSONValeur::Tableau{1, 3, 30}}}));
        Contact c = contact(QStringLiteral("c1"), QStringLiteral("Ondine"));
        c.relance = relances().activerRelance(*v, QStringLiteral("ap1"), QStringLiteral("2026-10-06T15:00:00.000Z"));
        QStringList aEcrire;
        for (const EtapeAEcrire &e : relances().etapesAEcrire({c}, QStringLiteral("2026-10-06T16:00:00.000Z")))
            aEcrire.append(e.etapeId + QLatin1Char('@') + e.date);
        QCOMPARE(aEcrire, (QStringList{"r1@2026-10-07", "r2@2026-10-09"}));
        aEcrire.clear();
        for (const EtapeAEcrire &e : relances().etapesAEcrire({c}, QStringLiteral("2026-11-04T08:00:00.000Z")))
            aEcrire.append(e.etapeId);
        QCOMPARE(aEcrire, (QStringList{"r1", "r2", "r3"}));

        Etat etat;
        etat.contacts = {c};
        m_moteur->appeler(QStringLiteral("chargerEtat"), {texteJSON(etat)});
        const JSONValeur p = relances().payloadRedaction(QStringLiteral("c1"), QStringLiteral("r3"), QStringLiteral("etape"));
        QCOMPARE(p.valeur("etape")->valeur("date")->texte(), QStringLiteral("2026-11-05"));
        QCOMPARE(p.valeur("contact")->valeur("prenom")->texte(), QStringLiteral("Ondine"));
        QVERIFY(p.valeur("registre")->valeur("valeur"));
        QCOMPARE(relances().payloadRedaction(QStringLiteral("c1"), QString(), QStringLiteral("rdv"))
                     .valeur("mode")->texte(), QStringLiteral("rdv"));
        QVERIFY(!refus([&] { relances().payloadRedaction(QStringLiteral("inconnu"), "r1", "etape"); }).isEmpty());

        const SequenceRelance ecrite = relances().appliquerRedaction(
            *c.relance, QStringLiteral("r3"), JSONValeur::objet({{"objet", "Suite"}, {"message", "Bonjour — on avance ?"}}),
            QStringLiteral("2026-11-04T08:00:00.000Z"));
        QCOMPARE(ecrite.etapes[2].message, QStringLiteral("Bonjour, on avance ?"));
        QCOMPARE(ecrite.etapes[2].ecriteLe, QStringLiteral("2026-11-04T08:00:00.000Z"));
        const SequenceRelance copier = relances().changerCanalRelance(ecrite, QStringLiteral("copier"));
        QVERIFY(std::all_of(copier.etapes.cbegin(), copier.etapes.cend(), [](const EtapeRelance &e) { return e.canal == "copier"; }));
        QVERIFY(!refus([&] { relances().changerCanalRelance(ecrite, QStringLiteral("sms")); }).isEmpty());

        const JSONValeur demo = relances().relancesDemo(JSONValeur::objet(
            {{"dateAppel", "2026-10-09"}, {"rythme", JSONValeur::Tableau{1, 3, 7}}, {"prenom", "Ondine"},
             {"societe", "Ordival"}, {"signature", "Orsolo"}, {"langue", "fr"},
             {"canaux", JSONValeur::objet({{"whatsapp", true}, {"email", false}})}}));
        const std::optional<SequenceRelance> s = lireJSON<SequenceRelance>(demo.donneesJSON());
        QVERIFY(s);
        QCOMPARE(dates(*s), (QStringList{"2026-10-12", "2026-10-13", "2026-10-16"}));
        for (const EtapeRelance &e : s->etapes) {
            QVERIFY(e.message.contains(QStringLiteral("Ondine")) && e.message.endsWith(QStringLiteral("Orsolo")));
            QCOMPARE(e.canal, QStringLiteral("whatsapp"));
        }
    }

    void reglagesEtRythmes()
    {
        ReglagesRelances r = ReglagesRelances::parDefaut();
        r.parType.insert(QStringLiteral("closing"), {1, 2});
        r.parType.insert(QStringLiteral("demo"), r.rythme);
        ReglagesCommercialRelances local;
        local.lienRdv = QStringLiteral("agenda.exemple.fr/rdv");
        local.activationAuto = true;
        r.commerciaux.insert(QStringLiteral("local"), local);
        ReglagesCommercialRelances piege;
        piege.lienRdv = QStringLiteral("javascript:alert(1)");
        r.commerciaux.insert(QStringLiteral("u2"), piege);
        const ReglagesRelances n = relances().normaliserReglagesRelances(r);
        QCOMPARE(n.commerciaux.value("local").lienRdv, QStringLiteral("https://agenda.exemple.fr/rdv"));
        QCOMPARE(n.commerciaux.value("u2").lienRdv, QString());
        QCOMPARE(n.parType.value("closing"), (QList<int>{1, 2}));
        QVERIFY(!n.parType.contains("demo"));

        QCOMPARE(std::get<QList<int>>(relances().lireRythme(QStringLiteral("J+1, J+5"))), (QList<int>{1, 5}));
        QCOMPARE(std::get<QList<int>>(relances().lireRythme(QStringLiteral("J + 3 ; 1"))), (QList<int>{1, 3}));
        QVERIFY(std::holds_alternative<QString>(relances().lireRythme(QStringLiteral("x"))));
        QCOMPARE(relances().texteRythme({1, 3}, true), QStringLiteral("J+1, J+3"));
        QVERIFY(relances().texteRythme({1, 3}, false).contains(QStringLiteral("puis tous les 3 mois")));
        QCOMPARE(relances().jourOuvre(QStringLiteral("2026-10-11")), QStringLiteral("2026-10-12"));
        const char *const brut6 = donnees43;
        QCOMPARE(relances().jourReprise(json(brut6), QStringLiteral("2026-10-09T10:00:00.000Z")).date,
                 QStringLiteral("2026-10-23"));
        const char *const brut7 = donnees44;
        QVERIFY(relances().jourReprise(json(brut7), QStringLiteral("2026-10-09T10:00:00.000Z")).erreur);
    }

    // The bridge's reading rules, on scripts that answer what the test needs.
    void lecturesDuPont()
    {
        Moteur m(SourceScript::texte(scriptLectures), QStringLiteral("fr"));
        RelancesMoteur r(m);
        QCOMPARE(r.relancesDuJour({}, QStringLiteral("2026-10-12")), (QList<RelanceDuJour>{{"c", "r", true}, {"", "", false}}));
        QCOMPARE(r.statutsRelance(SequenceRelance(), "2026-10-12"), (QMap<QString, QString>{{"r1", "a_venir"}}));
        QCOMPARE(std::get<QList<int>>(r.lireRythme(QStringLiteral("?"))), (QList<int>{1, 3, 7}));
        QCOMPARE(r.texteRythme({1, 3}, true), QStringLiteral("J+1, J+3"));
        QCOMPARE(r.canauxContact(Contact()), (CanauxContact{true, false}));
        const ContactApresReponse a = r.contactApresReponse(Contact(), QStringLiteral("interesse"), JSONValeur(),
                                                            QStringLiteral("2026-10-09T10:00:00.000Z"));
        const char *const brut8 = donnees45;
        QCOMPARE(a.patch.valeur("recu")->texteJSON(), QString::fromUtf8(brut8));
        QVERIFY(a.titreInteraction.isEmpty() && a.resumeInteraction.isEmpty());
        QVERIFY(!r.normaliserRelances(JSONValeur::objet({}), JSONValeur::objet({})));
        const QString erreur = refus([&] { r.activerRelance(SequenceRelance(), QStringLiteral("ap1")); });
        QCOMPARE(erreur, QStringLiteral("Réponse du moteur illisible. Moteur.activerRelance n'a pas rendu de texte JSON."));
        Contact tu;
        tu.registre = RegistreContact();
        tu.registre->valeur = QStringLiteral("vous");
        tu.registre->force = QStringLiteral("tu");
        const char *const brut9 = donnees46;
        QCOMPARE(r.canalParDefaut(tu), QString::fromUtf8(brut9));
    }

    // With no script at all, the defaulting operations answer their defaults.
    void sansScript()
    {
        Moteur m(SourceScript::texte(QStringLiteral("var = ;")), QStringLiteral("fr"));
        RelancesMoteur r(m);
        const ReglagesRelances d = r.normaliserReglagesRelances(std::nullopt);
        QCOMPARE(d.rythme, (QList<int>{1, 3, 7, 14, 30, 60, 90}));
        QVERIFY(d.parType.isEmpty() && d.commerciaux.isEmpty());
        QCOMPARE(std::get<QString>(r.lireRythme(QStringLiteral("J+1"))), QStringLiteral("Rythme illisible."));
        QCOMPARE(r.texteRythme({1, 3}, false), QStringLiteral("J+1, J+3"));
        QCOMPARE(r.jourOuvre(QStringLiteral("2026-10-11")), QStringLiteral("2026-10-11"));
        QCOMPARE(r.canalParDefaut(Contact()), QStringLiteral("email"));
        QVERIFY(!r.doitPasserEnSommeil(Contact(), QStringLiteral("2026-10-11")));
        QVERIFY(r.apercuSuiteRelance(SequenceRelance(), 2).isEmpty());
        QVERIFY(r.etapesAEcrire({}).isEmpty());
        QCOMPARE(r.jourReprise(JSONValeur::objet({})).erreur, QStringLiteral("Date illisible."));
        QVERIFY(!r.lienWhatsApp(QStringLiteral("0612345678"), QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TstRelancesMoteur)
#include "tst_relancesmoteur.moc"
