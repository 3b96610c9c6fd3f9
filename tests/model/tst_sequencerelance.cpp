#include "model/SequenceRelance.h"
#include "model/StatsRelances.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::champEcrit;
using kvtest::lu;

namespace {

EtapeRelance etape(const QString &id, const QString &date, const QString &statut = QStringLiteral("a_venir"))
{
    EtapeRelance e;
    e.id = id;
    e.date = date;
    e.statut = statut;
    return e;
}

SequenceRelance active(QList<EtapeRelance> etapes)
{
    SequenceRelance s;
    s.statut = QStringLiteral("active");
    s.etapes = std::move(etapes);
    return s;
}

QStringList ids(const QList<EtapeRelance> &etapes)
{
    QStringList r;
    for (const EtapeRelance &e : etapes)
        r.append(e.id);
    return r;
}

} // namespace

class TstSequenceRelance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void allerRetourComplet()
    {
        SequenceRelance s;
        EtapeRelance envoyee = etape("e1", "2026-10-12", "envoyee");
        envoyee.jour = 3;
        envoyee.canal = "whatsapp";
        envoyee.objet = "Suite à notre appel";
        envoyee.message = "Bonjour,\nvoici le lien : https://exemple.fr/a";
        envoyee.raison = "rappel";
        envoyee.envoyeeLe = "2026-10-12T08:00:00.000Z";
        envoyee.canalEnvoi = "copier";
        envoyee.interactionId = "in_abc";
        envoyee.motif = "j3";
        envoyee.moment = "salon";
        envoyee.ecriteLe = "2026-10-11T08:00:00.000Z";
        s.etapes = {envoyee, etape("e2", "2026-11-02")};
        s.note = "n";
        s.source = "manuel";
        s.preparee = "p";
        s.dateAppel = "2026-10-09";
        s.issue = "gagne";
        s.appelId = "ap_1";
        s.statut = "arretee";
        s.activeLe = "a";
        s.arreteeLe = "b";
        s.raisonArret = "reponse";
        s.termineeLe = "c";
        s.version = 2;
        s.type = "guidee";
        s.puisTousLes = 90;
        s.moments = QList<MomentRelance>{{"Salon de Lyon", "2027-01-15"}};
        s.compteId = "cpt";
        s.reponse = ReponseRelance{"pas_maintenant", "2026-10-20", "2027-01", "budget", "Re", "Merci"};
        s.sautees = QList<EtapeRelance>{etape("e0", "2026-10-10")};
        QVERIFY(kvtest::faitAllerRetour(s));
        QVERIFY(kvtest::faitAllerRetour(SequenceRelance()));

        const QByteArray minimal = kvtest::ecrit(SequenceRelance());
        QCOMPARE(minimal, QByteArray(R"({"etapes":[],"note":"","source":"analyse","preparee":"","dateAppel":""})"));
    }

    void statsAllerRetour()
    {
        const StatsRelances s = lu<StatsRelances>(R"({"envoyees":"4","enRetard":1.5,"reponses":null,"x":1})");
        QCOMPARE(kvtest::ecrit(s), QByteArray(R"({"envoyees":4,"enRetard":2,"sequences":0,"reponses":0})"));
        QVERIFY(kvtest::faitAllerRetour(StatsRelances{1, 2, 3, 4, 25}));
    }

    void nonObjetIllisible()
    {
        QVERIFY(!lireJSON<SequenceRelance>("[]"));
        QVERIFY(!lireJSON<EtapeRelance>("\"e\""));
        QVERIFY(!lireJSON<StatsRelances>("3"));
    }

    // A sequence keeps only the steps it can plan: an id and a day.
    void etapesFiltrees()
    {
        const SequenceRelance s = lu<SequenceRelance>(R"({"etapes":[
            {"id":"a","date":"2026-10-12"},
            {"id":"b","date":"2026-1-5"},
            {"id":"c","date":"2026-10-21T10:00:00.000Z"},
            {"id":"","date":"2026-10-12"},
            "x",
            {"date":"2026-10-13"}]})");
        QCOMPARE(ids(s.etapes), QStringList{"a"});
        // A step read alone keeps what the sequence would drop.
        QCOMPARE(lu<EtapeRelance>(R"({"date":"2026-1-5"})").date, "2026-1-5");
    }

    void lectureSequence_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("version-1") << QByteArray(R"({"version":1})") << "version" << QByteArray("absent");
        QTest::newRow("version-texte") << QByteArray(R"({"version":"2"})") << "version" << QByteArray("2");
        QTest::newRow("puis-0") << QByteArray(R"({"puisTousLes":0})") << "puisTousLes" << QByteArray("absent");
        QTest::newRow("puis-negatif") << QByteArray(R"({"puisTousLes":-90})") << "puisTousLes" << QByteArray("absent");
        QTest::newRow("puis-90") << QByteArray(R"({"puisTousLes":90})") << "puisTousLes" << QByteArray("90");
        QTest::newRow("statut-propose") << QByteArray(R"({"statut":"proposee"})") << "statut" << QByteArray("absent");
        QTest::newRow("statut-Active") << QByteArray(R"({"statut":"Active"})") << "statut" << QByteArray("absent");
        QTest::newRow("statut-terminee") << QByteArray(R"({"statut":"terminee"})") << "statut"
                                         << QByteArray(R"("terminee")");
        QTest::newRow("issue-aucune") << QByteArray(R"({"issue":"aucune"})") << "issue" << QByteArray("absent");
        QTest::newRow("issue-perdu") << QByteArray(R"({"issue":"perdu"})") << "issue" << QByteArray(R"("perdu")");
        QTest::newRow("source-absente") << QByteArray("{}") << "source" << QByteArray(R"("analyse")");
        QTest::newRow("source-null") << QByteArray(R"({"source":null})") << "source" << QByteArray(R"("analyse")");
        QTest::newRow("source-vide") << QByteArray(R"({"source":""})") << "source" << QByteArray(R"("")");
        QTest::newRow("appel-vide") << QByteArray(R"({"appelId":""})") << "appelId" << QByteArray("absent");
        QTest::newRow("type-nombre") << QByteArray(R"({"type":3})") << "type" << QByteArray(R"("3")");
        QTest::newRow("etapes-objet") << QByteArray(R"({"etapes":{}})") << "etapes" << QByteArray("[]");
        QTest::newRow("reponse-autre-type")
            << QByteArray(R"({"reponse":{"type":"peut_etre","le":"x"}})") << "reponse" << QByteArray("absent");
        QTest::newRow("reponse-texte") << QByteArray(R"({"reponse":"oui"})") << "reponse" << QByteArray("absent");
        QTest::newRow("reponse-gardee")
            << QByteArray(R"({"reponse":{"type":"pas_interesse","raison":"","objet":"Re"}})") << "reponse"
            << QByteArray(R"({"le":"","objet":"Re","type":"pas_interesse"})");
        QTest::newRow("moments-sans-libelle")
            << QByteArray(R"({"moments":[{"date":"2026-12-01"},{"libelle":"","date":"2026-12-02"}]})") << "moments"
            << QByteArray("absent");
        QTest::newRow("moments-filtres")
            << QByteArray(R"({"moments":[{"libelle":"Noël","date":"décembre"},{"libelle":"Salon","date":"2027-02-01"}]})")
            << "moments" << QByteArray(R"([{"date":"2027-02-01","libelle":"Salon"}])");
        QTest::newRow("sautees-vides") << QByteArray(R"({"sautees":[{"id":"a","date":"x"}]})") << "sautees"
                                       << QByteArray("absent");
        QTest::newRow("sautees-vide-tableau") << QByteArray(R"({"sautees":[]})") << "sautees" << QByteArray("absent");
    }
    void lectureSequence()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        QCOMPARE(champEcrit(lu<SequenceRelance>(json), cle), attendu);
    }

    void lectureEtape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("canal-sms") << QByteArray(R"({"canal":"sms"})") << "canal" << QByteArray(R"("email")");
        QTest::newRow("canal-Email") << QByteArray(R"({"canal":"Email"})") << "canal" << QByteArray(R"("email")");
        QTest::newRow("canal-whatsapp") << QByteArray(R"({"canal":"whatsapp"})") << "canal"
                                        << QByteArray(R"("whatsapp")");
        QTest::newRow("canal-copier") << QByteArray(R"({"canal":"copier"})") << "canal" << QByteArray(R"("copier")");
        QTest::newRow("statut-sautee") << QByteArray(R"({"statut":"sautee"})") << "statut"
                                       << QByteArray(R"("a_venir")");
        QTest::newRow("statut-envoyee") << QByteArray(R"({"statut":"envoyee"})") << "statut"
                                        << QByteArray(R"("envoyee")");
        QTest::newRow("jour-texte") << QByteArray(R"({"jour":"7"})") << "jour" << QByteArray("7");
        QTest::newRow("jour-demi") << QByteArray(R"({"jour":-2.5})") << "jour" << QByteArray("-3");
        QTest::newRow("jour-mot") << QByteArray(R"({"jour":"sept"})") << "jour" << QByteArray("0");
        QTest::newRow("motif-vide") << QByteArray(R"({"motif":""})") << "motif" << QByteArray("absent");
        QTest::newRow("message-booleen") << QByteArray(R"({"message":true})") << "message" << QByteArray(R"("true")");
    }
    void lectureEtape()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        QCOMPARE(champEcrit(lu<EtapeRelance>(json), cle), attendu);
    }

    void joursEtLointaine_data()
    {
        QTest::addColumn<QString>("motif"); // "-" for none
        QTest::addColumn<qint64>("jour");
        QTest::addColumn<qint64>("jours");
        QTest::addColumn<bool>("lointaine");
        QTest::newRow("j7") << "j7" << qint64(40) << qint64(7) << false;
        QTest::newRow("j-2") << "j-2" << qint64(40) << qint64(-2) << false;
        QTest::newRow("j+5") << "j+5" << qint64(40) << qint64(5) << false;
        QTest::newRow("J7") << "J7" << qint64(3) << qint64(3) << false;
        QTest::newRow("j-seul") << "j" << qint64(3) << qint64(3) << false;
        QTest::newRow("j-mot") << "jx" << qint64(3) << qint64(3) << false;
        QTest::newRow("j-signe-seul") << "j-" << qint64(3) << qint64(3) << false;
        QTest::newRow("j-espace") << "j 7" << qint64(3) << qint64(3) << false;
        QTest::newRow("j14") << "j14" << qint64(30) << qint64(14) << false;
        QTest::newRow("j15") << "j15" << qint64(0) << qint64(15) << true;
        QTest::newRow("moment") << "moment" << qint64(0) << qint64(1) << true;
        QTest::newRow("trimestre") << "trimestre" << qint64(2) << qint64(2) << true;
        QTest::newRow("reprise-30") << "reprise" << qint64(30) << qint64(30) << true;
        QTest::newRow("sans-15") << "-" << qint64(15) << qint64(15) << true;
        QTest::newRow("sans-14") << "-" << qint64(14) << qint64(14) << false;
        QTest::newRow("sans-0") << "-" << qint64(0) << qint64(1) << false;
        QTest::newRow("sans-negatif") << "-" << qint64(-4) << qint64(1) << false;
    }
    void joursEtLointaine()
    {
        QFETCH(QString, motif);
        QFETCH(qint64, jour);
        QFETCH(qint64, jours);
        QFETCH(bool, lointaine);
        EtapeRelance e;
        if (motif != "-")
            e.motif = motif;
        e.jour = jour;
        QCOMPARE(e.joursMotif(), jours);
        QCOMPARE(e.estLointaine(), lointaine);
    }

    void estActive_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("active") << QByteArray(R"({"statut":"active"})") << true;
        QTest::newRow("sans-statut") << QByteArray("{}") << false;
        QTest::newRow("arretee") << QByteArray(R"({"statut":"arretee"})") << false;
        QTest::newRow("Active") << QByteArray(R"({"statut":"Active"})") << false;
        QTest::newRow("active-espace") << QByteArray(R"({"statut":"active "})") << false;
    }
    void estActive()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, attendu);
        QCOMPARE(lu<SequenceRelance>(json).estActive(), attendu);
    }

    void prochaineEtape()
    {
        SequenceRelance s = active({etape("a", "2026-10-01", "envoyee"), etape("b", "2026-10-12"),
                                    etape("c", "2026-10-20")});
        QCOMPARE(s.prochaineEtape()->id, "b");
        s.statut = "terminee";
        QVERIFY(!s.prochaineEtape());
        QVERIFY(!active({etape("a", "2026-10-01", "envoyee")}).prochaineEtape());
    }

    void etapeSuivante_data()
    {
        QTest::addColumn<QString>("jour");
        QTest::addColumn<QString>("attendu"); // id, or "" for nothing
        QTest::newRow("avant") << "2026-10-09" << "";
        QTest::newRow("le-jour") << "2026-10-12" << "b";
        QTest::newRow("apres") << "2026-10-15" << "b";
        // The later step "c" is due too, but only the first unsent step counts.
        QTest::newRow("bien-apres") << "2027-01-01" << "b";
    }
    void etapeSuivante()
    {
        QFETCH(QString, jour);
        QFETCH(QString, attendu);
        SequenceRelance s = active({etape("a", "2026-10-01", "envoyee"), etape("b", "2026-10-12"),
                                    etape("c", "2026-10-13")});
        const std::optional<EtapeRelance> e = s.etapeSuivante(jour);
        QCOMPARE(e ? e->id : QString(), attendu);
        s.statut.reset();
        QVERIFY(!s.etapeSuivante(jour));
    }

    void etapeSuivanteSansDate()
    {
        // Built in memory (reading would drop it): an undated step is never due.
        QVERIFY(!active({etape("a", "")}).etapeSuivante("2026-10-12"));
    }

    void aEtapesAEcrire_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("v2-tout-ecrit")
            << QByteArray(R"({"version":2,"etapes":[{"id":"a","date":"2026-10-12","message":"Bonjour"}]})") << true;
        QTest::newRow("message-saut-de-ligne")
            << QByteArray(R"({"etapes":[{"id":"a","date":"2026-10-12","message":"\n"}]})") << true;
        QTest::newRow("envoyee-vide")
            << QByteArray(R"({"etapes":[{"id":"a","date":"2026-10-12","message":"","statut":"envoyee"}]})") << false;
        QTest::newRow("tout-ecrit") << QByteArray(R"({"etapes":[{"id":"a","date":"2026-10-12","message":"x"}]})")
                                    << false;
        QTest::newRow("v1-sans-etapes") << QByteArray(R"({"version":1})") << false;
    }
    void aEtapesAEcrire()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, attendu);
        QCOMPARE(lu<SequenceRelance>(json).aEtapesAEcrire(), attendu);
    }
};

QTEST_GUILESS_MAIN(TstSequenceRelance)
#include "tst_sequencerelance.moc"
