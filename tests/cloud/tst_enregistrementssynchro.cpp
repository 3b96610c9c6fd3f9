// The synchroniser's plain functions: the sync state's file, the building of
// a batch (limits, what is never sent, deletions), the request's parameters
// and the lenient reading of a reply, the merge of received records and of
// the company profile, and the deletion rights of handed-over records.

#include "cloud/synchro/FusionSynchro.h"

#include <QTest>
#include <QTimeZone>

using namespace synchro;

namespace {

const QString T0 = QStringLiteral("2026-03-05T10:00:00.000Z");
const QString T1 = QStringLiteral("2026-03-05T11:00:00.000Z");
const QString T2 = QStringLiteral("2026-03-05T12:00:00.000Z");

Contact contact(const QString &id, const QString &majLe, const QString &nom = QStringLiteral("Durand"))
{
    Contact c;
    c.id = id;
    c.nom = nom;
    c.majLe = majLe;
    return c;
}

Appel appel(const QString &id, const QString &majLe)
{
    Appel a;
    a.id = id;
    a.majLe = majLe;
    return a;
}

EntreeLot entree(const Etat &etat, const EtatDisqueSynchro &disque = EtatDisqueSynchro::lie("u1", "org", "commercial"))
{
    EntreeLot e;
    e.etat = etat;
    e.disque = disque;
    e.horodatage = T2;
    e.maintenant = QDateTime(QDate(2026, 3, 5), QTime(12, 0), QTimeZone::utc());
    e.utilisateur = QStringLiteral("u1");
    return e;
}

JSONValeur objet(const QByteArray &json)
{
    return *JSONValeur::depuisDonnees(json);
}

QStringList ids(const LotEnvoi &lot, const QString &collection)
{
    QStringList r;
    for (const JSONValeur &v : lot.objets.value(collection))
        r.append(v.valeur("id")->texte());
    return r;
}

} // namespace

class TestEnregistrementsSynchro : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void disqueAllerRetour();
    void disqueLectureTolerante_data();
    void disqueLectureTolerante();
    void lotLimites_data();
    void lotLimites();
    void lotContenuDesEnregistrements();
    void lotNeJamaisEnvoyer();
    void lotSuppressions();
    void lotEntreprise();
    void lotEspaceVide();
    void parametresDeLaRequete();
    void lectureDeLaReponse_data();
    void lectureDeLaReponse();
    void versions_data();
    void versions();
    void fusionRegles();
    void fusionAppelsEtExtras();
    void fusionParTranches();
    void entrepriseRecue();
    void droitsDeSuppression_data();
    void droitsDeSuppression();
};

void TestEnregistrementsSynchro::disqueAllerRetour()
{
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "manager");
    d.depuis = "42";
    d.connus["contacts"].insert("c1", T0);
    d.suppressions["appels"].insert("a1", T1);
    d.entrepriseSynchro = EmpreinteSynchro{"abc", T0, T0};
    d.extras.insert("contacts/c1", {{"couleurFiche", JSONValeur("bleu")}});
    d.autres.insert("a9");
    d.pointsAppels.insert("a2", QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 123), QTimeZone::utc()));
    d.offresChargees = true;
    const std::optional<EtatDisqueSynchro> lu = EtatDisqueSynchro::decoder(d.encoder());
    QVERIFY(lu);
    QCOMPARE(*lu, d);
    QVERIFY(!lu->entrepriseLocale);
    // The dates are stored as seconds since 2001-01-01, with their fractions.
    QVERIFY(d.encoder().contains(R"("a2":794397600.123)"));
}

void TestEnregistrementsSynchro::disqueLectureTolerante_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("lisible");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("connus illisibles") << QByteArray(R"({"compteId":"u1","connus":{"contacts":3},"depuis":"7"})")
                                       << true << "u1|7|0|0";
    QTest::newRow("compte d'un autre type") << QByteArray(R"({"compteId":12})") << false << "";
    QTest::newRow("equipe en texte") << QByteArray(R"({"compteId":"u1","equipe":"oui"})") << true << "u1||0|0";
    QTest::newRow("empreinte incomplete")
        << QByteArray(R"({"compteId":"u1","entrepriseLocale":{"empreinte":"a","majLe":"b"}})") << true << "u1||0|0";
    QTest::newRow("pas un objet") << QByteArray("[1]") << false << "";
    QTest::newRow("complet") << QByteArray(R"({"compteId":"u1","equipe":true,"connus":{"contacts":{"c1":"x"}}})")
                             << true << "u1||1|1";
}

void TestEnregistrementsSynchro::disqueLectureTolerante()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, lisible);
    QFETCH(QString, attendu);
    const std::optional<EtatDisqueSynchro> d = EtatDisqueSynchro::decoder(json);
    QCOMPARE(d.has_value(), lisible);
    if (!d)
        return;
    QCOMPARE(QStringList({d->compteId.value_or(""), d->depuis.value_or(""), QString::number(d->equipe),
                          QString::number(d->nombreConnus())})
                 .join('|'),
             attendu);
    QVERIFY(!d->entrepriseLocale);
}

void TestEnregistrementsSynchro::lotLimites_data()
{
    QTest::addColumn<int>("contacts");
    QTest::addColumn<int>("appels");
    QTest::addColumn<int>("limiteObjets");
    QTest::addColumn<int>("limiteAppels");
    QTest::addColumn<int>("tailleNotes");
    QTest::addColumn<int>("nbObjets");
    QTest::addColumn<int>("nbAppels");
    QTest::addColumn<int>("restant");
    QTest::newRow("1200 contacts") << 1200 << 0 << 1000 << 50 << 0 << 1000 << 0 << 200;
    QTest::newRow("60 appels") << 0 << 60 << 1000 << 50 << 0 << 50 << 50 << 10;
    QTest::newRow("limite de 3") << 5 << 0 << 3 << 50 << 0 << 3 << 0 << 2;
    QTest::newRow("un appel a la fois") << 2 << 3 << 1000 << 1 << 0 << 3 << 1 << 2;
    // A record over the byte ceiling goes alone; nothing joins it.
    QTest::newRow("enregistrement geant") << 3 << 0 << 1000 << 50 << 1200000 << 1 << 0 << 2;
    QTest::newRow("gros enregistrements") << 4 << 0 << 1000 << 50 << 400000 << 2 << 0 << 2;
}

void TestEnregistrementsSynchro::lotLimites()
{
    QFETCH(int, contacts);
    QFETCH(int, appels);
    QFETCH(int, limiteObjets);
    QFETCH(int, limiteAppels);
    QFETCH(int, tailleNotes);
    Etat etat;
    for (int i = 0; i < contacts; ++i) {
        Contact c = contact(QStringLiteral("c%1").arg(i), T0);
        c.notes = QString(tailleNotes, QLatin1Char('x'));
        etat.contacts.append(c);
    }
    for (int i = 0; i < appels; ++i)
        etat.appels.append(appel(QStringLiteral("a%1").arg(i), T0));
    EntreeLot e = entree(etat);
    e.limiteObjets = limiteObjets;
    e.limiteAppels = limiteAppels;
    const SortieLot s = construireLot(e);
    QTEST(s.lot.nbObjets, "nbObjets");
    QTEST(s.lot.nbAppels, "nbAppels");
    QTEST(s.lot.restant, "restant");
    qint64 octets = 0;
    for (const auto &l : s.lot.objets)
        for (const JSONValeur &v : l)
            octets += tailleJSON(v);
    QCOMPARE(s.lot.octets, octets);
    QVERIFY(s.lot.nbObjets == 1 || s.lot.octets <= plafondOctets);

    // What was left out goes in the next batch once the first is acknowledged.
    EtatDisqueSynchro d = s.disque;
    for (auto it = s.lot.envoyes.cbegin(); it != s.lot.envoyes.cend(); ++it)
        for (auto jt = it->cbegin(); jt != it->cend(); ++jt)
            d.connus[it.key()].insert(jt.key(), jt.value());
    EntreeLot suite = entree(etat, d);
    suite.limiteObjets = limiteObjets;
    suite.limiteAppels = limiteAppels;
    const SortieLot s2 = construireLot(suite);
    QCOMPARE(s2.lot.nbObjets + s2.lot.restant, s.lot.restant);
    QVERIFY(s2.lot.nbObjets > 0);
}

void TestEnregistrementsSynchro::lotContenuDesEnregistrements()
{
    Etat etat;
    Contact c = contact("c1", QString());
    c.creePar = "u2";
    c.majPar = "u2";
    etat.contacts.append(c);
    Appel a = appel("a1", T0);
    a.compteId = "u1";
    a.enregistrement = EnregistrementAppel{"a1.mp4", 12, 100, true};
    etat.appels.append(a);
    OffreVente o;
    o.id = "o1";
    o.majLe = T0;
    o.creePar = "u2";
    etat.offres.append(o);
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "commercial");
    d.extras.insert("contacts/c1", {{"couleurFiche", JSONValeur("bleu")}, {"nom", JSONValeur("Autre")}});
    const SortieLot s = construireLot(entree(etat, d));

    const JSONValeur rc = s.lot.objets.value("contacts").value(0);
    QCOMPARE(rc.valeur("couleurFiche")->texte(), QStringLiteral("bleu"));
    QCOMPARE(rc.valeur("nom")->texte(), QStringLiteral("Durand"));
    QVERIFY(!rc.valeur("creePar") && !rc.valeur("majPar"));
    // An empty version goes out stamped, and is remembered as it is locally.
    QCOMPARE(rc.valeur("majLe")->texte(), T2);
    QCOMPARE(s.lot.envoyes.value("contacts").value("c1", "absent"), QString());
    const JSONValeur ra = s.lot.objets.value("appels").value(0);
    QVERIFY(!ra.valeur("compteId") && !ra.valeur("enregistrement"));
    QCOMPARE(s.lot.objets.value("offres").value(0).valeur("creePar")->texte(), QStringLiteral("u2"));
    // The order of the collections.
    QCOMPARE(s.lot.objets.keys(), QStringList({"appels", "contacts", "offres"}));

    // Once acknowledged, an unchanged record is not sent again.
    EtatDisqueSynchro apres = s.disque;
    apres.connus["contacts"].insert("c1", QString());
    apres.connus["appels"].insert("a1", T0);
    apres.connus["offres"].insert("o1", T0);
    QVERIFY(construireLot(entree(etat, apres)).lot.vide());
    etat.contacts[0].majLe = T1;
    QCOMPARE(ids(construireLot(entree(etat, apres)).lot, "contacts"), QStringList({"c1"}));
}

void TestEnregistrementsSynchro::lotNeJamaisEnvoyer()
{
    Etat etat;
    Contact test = contact("ct", T0);
    test.test = true;
    etat.contacts.append(test);
    Interaction i;
    i.id = "i1";
    i.contactId = "ct";
    i.majLe = T0;
    etat.interactions.append(i);
    Appel surTest = appel("a-test", T0);
    surTest.contactId = "ct";
    Appel autreMembre = appel("a-autre", T0);
    autreMembre.compteId = "u2";
    Appel videCompte = appel("a-vide", T0);
    videCompte.compteId = QString();
    etat.appels = {surTest, autreMembre, videCompte, appel("a-refuse", T0), appel("a-essai", T0),
                   appel("a-direct", T0), appel("a-direct-neuf", T0), appel("", T0)};
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "commercial");
    d.autres.insert("a-refuse");
    d.connus["contacts"].insert("ct", "ancien");
    d.connus["appels"].insert("", "x");
    EntreeLot e = entree(etat, d);
    e.appelsEssai = {"a-essai"};
    e.appelsEnDirect = {"a-direct", "a-direct-neuf"};
    d.pointsAppels.insert("a-direct", e.maintenant.addSecs(-299));
    e.disque = d;
    SortieLot s = construireLot(e);
    QCOMPARE(ids(s.lot, "appels"), QStringList({"a-vide", "a-direct-neuf", ""}));
    QVERIFY(!s.lot.objets.contains("contacts") && !s.lot.objets.contains("interactions"));
    // A test contact is present: it is not deleted either; a blank id never counts.
    QVERIFY(!s.disque.suppressions.contains("contacts"));
    QVERIFY(s.disque.suppressions.value("appels").contains(""));

    // 300 s after its checkpoint, a live call goes again.
    d.pointsAppels.insert("a-direct", e.maintenant.addSecs(-300));
    e.disque = d;
    QVERIFY(ids(construireLot(e).lot, "appels").contains("a-direct"));
}

void TestEnregistrementsSynchro::lotSuppressions()
{
    Etat etat;
    etat.contacts = {contact("c1", T0)};
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "commercial");
    d.connus["contacts"] = {{"c1", T0}, {"c2", T0}, {"c3", T0}};
    d.connus["appels"] = {{"a-autre", T0}, {"a1", T0}};
    d.autres.insert("a-autre");
    d.extras.insert("contacts/c2", {{"x", JSONValeur(1)}});
    EntreeLot e = entree(etat, d);
    e.limiteObjets = 2;
    const SortieLot s = construireLot(e);
    // Noticed even when the batch is full; sent in a fixed order.
    QCOMPARE(s.disque.suppressions.value("contacts"), (QHash<QString, QString>{{"c2", T2}, {"c3", T2}}));
    QCOMPARE(ids(s.lot, "contacts"), QStringList({"c2", "c3"}));
    QCOMPARE(s.lot.restant, 1);
    QCOMPARE(s.lot.suppressions.value("contacts"), (QSet<QString>{"c2", "c3"}));
    const JSONValeur marque = s.lot.objets.value("contacts").first();
    QCOMPARE(QString::fromUtf8(marque.donneesJSON()),
             QStringLiteral(R"({"id":"c2","majLe":"%1","supprimeLe":"%1"})").arg(T2));
    QVERIFY(!s.disque.extras.contains("contacts/c2"));
    // Another member's call is only forgotten.
    QVERIFY(!s.disque.connus.value("appels").contains("a-autre"));
    QVERIFY(s.disque.suppressions.value("appels").contains("a1"));

    // Sent again later with the same stamp; a record restored meanwhile cancels its deletion.
    etat.contacts.append(contact("c3", T0));
    EntreeLot plusTard = entree(etat, s.disque);
    plusTard.horodatage = "2026-03-06T00:00:00.000Z";
    const SortieLot s2 = construireLot(plusTard);
    QCOMPARE(s2.disque.suppressions.value("contacts"), (QHash<QString, QString>{{"c2", T2}}));
    QCOMPARE(ids(s2.lot, "contacts"), QStringList({"c2"}));
}

void TestEnregistrementsSynchro::lotEntreprise()
{
    Etat etat;
    QVERIFY(construireLot(entree(etat)).lot.vide());
    etat.entreprise.nom = "Korvalis";
    const SortieLot s = construireLot(entree(etat));
    QCOMPARE(s.lot.nbObjets, 1);
    const JSONValeur r = s.lot.objets.value("entreprises_profil").first();
    QCOMPARE(r.valeur("majLe")->texte(), T2);
    QCOMPARE(r.valeur("creeLe")->texte(), T2);
    QVERIFY(s.lot.entreprise && s.disque.entrepriseLocale);
    QCOMPARE(s.lot.entreprise->empreinte, empreinteEntreprise(etat.entreprise));
    QCOMPARE(s.lot.envoyes.value("entreprises_profil").value("_"), T2);

    // Built again before it was accepted: the same fingerprint and dates.
    EntreeLot e2 = entree(etat, s.disque);
    e2.horodatage = "2026-03-07T00:00:00.000Z";
    QCOMPARE(construireLot(e2).lot.entreprise, s.lot.entreprise);
    // Accepted: nothing more to send.
    EtatDisqueSynchro d = s.disque;
    d.entrepriseSynchro = d.entrepriseLocale;
    d.entrepriseLocale.reset();
    QVERIFY(construireLot(entree(etat, d)).lot.vide());
    // No room at all: counted as waiting.
    EntreeLot plein = entree(etat);
    plein.limiteObjets = 0;
    QCOMPARE(construireLot(plein).lot.restant, 1);
    // The digest of nothing is the digest of empty input.
    QCOMPARE(empreinteEntreprise(Entreprise()).size(), 24);
}

void TestEnregistrementsSynchro::lotEspaceVide()
{
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "commercial");
    d.depuis = "9";
    for (int i = 0; i < 10; ++i)
        d.connus["contacts"].insert(QStringLiteral("c%1").arg(i), T0);
    Etat vide;
    const SortieLot s = construireLot(entree(vide, d));
    QVERIFY(s.reinitialise && s.lot.vide());
    QVERIFY(!s.disque.depuis && s.disque.connus.isEmpty());
    // An onboarded workspace that lost its contacts deletes them instead.
    vide.reglages.onboarde = true;
    const SortieLot s2 = construireLot(entree(vide, d));
    QVERIFY(!s2.reinitialise);
    QCOMPARE(s2.lot.suppressions.value("contacts").size(), 10);
}

void TestEnregistrementsSynchro::parametresDeLaRequete()
{
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "manager");
    const QSet<QString> aRecharger{"offres", "contacts"};
    QCOMPARE(QString::fromUtf8(parametres(LotEnvoi(), d, aRecharger).donneesJSON()),
             QStringLiteral(R"({"p_changements":{},"p_depuis":null,)"
                            R"("p_options":{"equipe":true,"limite":500,"limite_appels":50,"offres":true}})"));
    d.depuis = "12";
    QCOMPARE(collectionsRecharge(d, aRecharger), QStringList({"contacts", "frameworks", "offres"}));
    d.frameworksCharges = d.offresChargees = true;
    QCOMPARE(collectionsRecharge(d, {}), QStringList());
    LotEnvoi lot;
    lot.objets["contacts"].append(JSONValeur::objet({{"id", "c/1"}}));
    QCOMPARE(QString::fromUtf8(parametres(lot, d, {}).donneesJSON()),
             QStringLiteral(R"({"p_changements":{"contacts":[{"id":"c/1"}]},"p_depuis":"12",)"
                            R"("p_options":{"equipe":true,"limite":500,"limite_appels":50,"offres":true}})"));
}

void TestEnregistrementsSynchro::lectureDeLaReponse_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("complet");
    QTest::newRow("0") << QByteArray(R"({"complet":0})") << false;
    QTest::newRow("texte false") << QByteArray(R"({"complet":"false"})") << false;
    QTest::newRow("faux") << QByteArray(R"({"complet":false})") << false;
    QTest::newRow("non") << QByteArray(R"({"complet":"non"})") << true;
    QTest::newRow("absent") << QByteArray(R"({})") << true;
    QTest::newRow("2") << QByteArray(R"({"complet":2})") << true;
}

void TestEnregistrementsSynchro::lectureDeLaReponse()
{
    QFETCH(QByteArray, json);
    QTEST(lireComplet(objet(json)), "complet");
    const RefusSynchro r = lireRefus(objet(R"({"collection":"appels","id":42,"raison":7})"));
    QCOMPARE(r, (RefusSynchro{"appels", "42", ""}));
    QCOMPARE(lireRefus(JSONValeur("x")), RefusSynchro());
}

void TestEnregistrementsSynchro::versions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("plusRecent");
    QTest::newRow("un jour avant, millisecondes") << "2026-03-04T10:00:00.500Z" << "2026-03-05T10:00:00Z" << false;
    QTest::newRow("un jour apres") << "2026-03-06T10:00:00Z" << "2026-03-05T10:00:00.000Z" << true;
    QTest::newRow("meme instant ecrit autrement") << "2026-03-05T11:00:00+01:00" << "2026-03-05T10:00:00Z" << false;
    QTest::newRow("textes") << "b" << "a" << true;
    QTest::newRow("egaux") << "x" << "x" << false;
    QTest::newRow("vide jamais plus recent") << "" << T0 << false;
}

void TestEnregistrementsSynchro::versions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QTEST(estPlusRecent(a, b), "plusRecent");
}

void TestEnregistrementsSynchro::fusionRegles()
{
    Etat etat;
    etat.contacts = {contact("vieux", T1, "Local"), contact("neuf", T1, "Local"), contact("egal", T1, "Local"),
                     contact("envoye", T2, "Local"), contact("supprime", T2, "Local"), contact("modifie", T2, "Local")};
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "commercial");
    d.suppressions["contacts"] = {{"attente-vieux", T1}, {"attente-neuf", T1}};
    d.autres.insert("supprime");
    Reprises r;
    LotEnvoi lot;
    lot.envoyes["contacts"] = {{"envoye", T2}, {"modifie", T1}, {"efface-ici", T1}};
    const auto recu = [](const QString &id, const QString &majLe) {
        return JSONValeur::objet({{"id", id}, {"majLe", majLe}, {"nom", "Serveur"}});
    };
    JSONValeur::Tableau elements{recu("vieux", T0),
                                 recu("neuf", "2026-03-05T11:30:00.000Z"),
                                 recu("egal", T1),
                                 recu("envoye", T0),
                                 JSONValeur::objet({{"id", "supprime"}, {"majLe", T0}, {"supprimeLe", T0}}),
                                 recu("attente-vieux", T1),
                                 recu("attente-neuf", T2),
                                 recu("modifie", T1),
                                 recu("efface-ici", T1),
                                 JSONValeur("pas un objet"),
                                 JSONValeur::objet({{"nom", "sans id"}}),
                                 JSONValeur::objet({{"id", 12}, {"majLe", T0}})};
    const ChangementsRecus recus = decoderChangements(JSONValeur::objet({{"contacts", JSONValeur(elements)}}));
    appliquerChangements(etat, d, r, recus, lot, QStringLiteral("u1"));

    QHash<QString, QString> noms;
    for (const Contact &c : etat.contacts)
        noms.insert(c.id, c.nom);
    const QHash<QString, QString> attendus{{"vieux", "Local"},     {"neuf", "Serveur"},  {"egal", "Local"},
                                           {"envoye", "Serveur"},  {"attente-neuf", "Serveur"},
                                           {"modifie", "Local"},   {"12", ""}};
    QCOMPARE(noms, attendus);
    QCOMPARE(r.objetsRecus, 12);
    // The server's version is known for what was applied and for an equal text.
    QCOMPARE(d.connus.value("contacts").value("egal"), T1);
    QCOMPARE(d.connus.value("contacts").value("neuf"), QStringLiteral("2026-03-05T11:30:00.000Z"));
    QVERIFY(!d.connus.value("contacts").contains("vieux"));
    // A pending deletion keeps an older copy out and yields to a later one.
    QCOMPARE(d.suppressions.value("contacts"), (QHash<QString, QString>{{"attente-vieux", T1}}));
    QVERIFY(!d.autres.contains("supprime"));
}

void TestEnregistrementsSynchro::fusionAppelsEtExtras()
{
    Etat etat;
    Appel local = appel("a1", T0);
    local.enregistrement = EnregistrementAppel{"a1.mp4", 3, 10, false};
    etat.appels = {local, appel("a2", T0)};
    ConversationZivel conv;
    conv.id = "z1";
    conv.appelId = "a2";
    etat.zivelConversations.append(conv);
    EtatDisqueSynchro d = EtatDisqueSynchro::lie("u1", "org", "manager");
    Reprises r;
    const JSONValeur big(QString(200001, QLatin1Char('x')));
    const ChangementsRecus recus = decoderChangements(objet(QStringLiteral(
        R"({"appels":[{"id":"a1","majLe":"%1","compteId":"u2","champServeur":{"a":1}},)"
        R"({"id":"a2","majLe":"%1","supprimeLe":"%1"},{"id":"a3","majLe":"%1","compteId":"u1"}],)"
        R"("inconnue":[{"id":"z"}],"contacts":[]})").arg(T1).toUtf8()));
    appliquerChangements(etat, d, r, recus, LotEnvoi(), QStringLiteral("u1"));
    QCOMPARE(etat.appels.size(), 2);
    QCOMPARE(etat.appels[0].enregistrement->fichier, QStringLiteral("a1.mp4"));
    QVERIFY(etat.zivelConversations.isEmpty());
    QCOMPARE(d.autres, QSet<QString>({"a1"}));
    QCOMPARE(d.extras.value("appels/a1").value("champServeur").donneesJSON(), QByteArray(R"({"a":1})"));
    QVERIFY(!d.suppressions.contains("contacts"));

    // A later copy without the extra field forgets it; one too large is not kept.
    retenirExtras(d, "appels", "a1", JSONValeur::objet({{"id", "a1"}}));
    QVERIFY(!d.extras.contains("appels/a1"));
    retenirExtras(d, "contacts", "c1", JSONValeur::objet({{"enorme", big}, {"creePar", "u1"}, {"nom", "x"}}));
    QVERIFY(!d.extras.contains("contacts/c1"));
    retenirExtras(d, "offres", "o1", JSONValeur::objet({{"proprietaireNom", "x"}, {"compteId", "u1"}}));
    QVERIFY(!d.extras.contains("offres/o1"));
    retenirExtras(d, "inconnue", "1", JSONValeur::objet({{"nom", "x"}, {"id", "1"}}));
    QCOMPARE(d.extras.value("inconnue/1").keys(), QStringList({"nom"}));

    // Other members' calls leave when the team view is lost.
    Appel sansCompte = appel("s", T0);
    Appel compteVide = appel("v", T0);
    compteVide.compteId = QString();
    etat.appels.append({sansCompte, compteVide});
    d.connus["appels"].insert("v", T0);
    retirerAppelsDesAutres(etat, d, "u1");
    QStringList restants;
    for (const Appel &a : etat.appels)
        restants.append(a.id);
    QCOMPARE(restants, QStringList({"a3", "s"}));
    QVERIFY(!d.connus.value("appels").contains("v"));
}

void TestEnregistrementsSynchro::fusionParTranches()
{
    Etat depart;
    depart.contacts = {contact("c1", T1, "Local"), contact("c2", T0, "Local")};
    depart.offres.append(OffreVente{});
    depart.offres[0].id = "o1";
    QByteArray json = R"({"entreprises_profil":[{"nom":"Serveur"}],"offres":[)";
    for (int i = 0; i < 5; ++i)
        json += (i ? "," : "") + QStringLiteral(R"({"id":"o%1","majLe":"%2","nom":"Offre"})").arg(i).arg(T2).toUtf8();
    json += QStringLiteral(R"(],"contacts":[{"id":"c1","majLe":"%1","nom":"Ancien"},{"id":"c2","majLe":"%2","nom":"Neuf"},)"
                           R"({"id":"c1","majLe":"%2","nom":"Encore plus neuf"},{"id":"c3","majLe":"%1","supprimeLe":"%1"},)"
                           R"({"id":"c4","majLe":"%1","nom":"Nouveau","x":1},"rien",{"id":"c2","majLe":"%1","nom":"Vieux"}]})")
                .arg(T0, T2)
                .toUtf8();
    const ChangementsRecus recus = decoderChangements(objet(json));
    const QList<ChangementsRecus> tranches = decouper(recus, 4);
    QList<qsizetype> tailles;
    for (const ChangementsRecus &t : tranches)
        tailles.append(t.entreprise.size() + t.offres.elements.size() + t.contacts.elements.size());
    QCOMPARE(tailles, QList<qsizetype>({4, 4, 4, 1}));

    // Merged in slices or whole: the same state, the same sync state.
    Etat entier = depart, parTranches = depart;
    EtatDisqueSynchro d1, d2;
    Reprises r1, r2;
    appliquerChangements(entier, d1, r1, recus, LotEnvoi(), QStringLiteral("u1"));
    for (const ChangementsRecus &t : tranches)
        appliquerChangements(parTranches, d2, r2, t, LotEnvoi(), QStringLiteral("u1"));
    QCOMPARE(parTranches, entier);
    QCOMPARE(d2, d1);
    QCOMPARE(r2.objetsRecus, r1.objetsRecus);
    QCOMPARE(r1.objetsRecus, 13);
    QCOMPARE(entier.contacts.size(), 3);
    QCOMPARE(entier.entreprise.nom, QStringLiteral("Serveur"));
}

void TestEnregistrementsSynchro::entrepriseRecue()
{
    Etat etat;
    etat.entreprise.nom = "Local";
    EtatDisqueSynchro d;
    d.entrepriseLocale = EmpreinteSynchro{"x", T1, T0};
    appliquerEntreprise(etat, d, objet(QStringLiteral(R"({"nom":"Serveur","majLe":"%1"})").arg(T0).toUtf8()), false);
    QCOMPARE(etat.entreprise.nom, QStringLiteral("Local"));
    appliquerEntreprise(etat, d, objet(R"({"nom":"Supprime","majLe":"2027-01-01T00:00:00Z","supprimeLe":"x"})"), true);
    QCOMPARE(etat.entreprise.nom, QStringLiteral("Local"));
    appliquerEntreprise(etat, d, objet(QStringLiteral(R"({"nom":"Serveur","majLe":"%1","slogan":"Vite"})").arg(T0).toUtf8()),
                        true);
    QCOMPARE(etat.entreprise.nom, QStringLiteral("Serveur"));
    QVERIFY(!d.entrepriseLocale);
    QCOMPARE(d.entrepriseSynchro, (EmpreinteSynchro{empreinteEntreprise(etat.entreprise), T0, T0}));
    QCOMPARE(d.extras.value("entreprises_profil/_").keys(), QStringList({"slogan"}));
    // Nothing waiting: any date wins; the extra field goes back with the next push.
    appliquerEntreprise(etat, d, objet(R"({"nom":"Ancien","slogan":"Vite"})"), false);
    QCOMPARE(etat.entreprise.nom, QStringLiteral("Ancien"));
    etat.entreprise.nom = "Change";
    const SortieLot s = construireLot(entree(etat, d));
    QCOMPARE(s.lot.objets.value("entreprises_profil").first().valeur("slogan")->texte(), QStringLiteral("Vite"));
}

void TestEnregistrementsSynchro::droitsDeSuppression_data()
{
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("auteur");
    QTest::addColumn<QString>("utilisateur");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("auteurContact");
    QTest::addColumn<bool>("permis");
    QTest::newRow("non connecte") << "contacts" << "A" << "" << "" << "" << true;
    QTest::newRow("sans auteur") << "contacts" << "  " << "B" << "commercial" << "" << true;
    QTest::newRow("auteur") << "contacts" << "A" << " A " << "commercial" << "" << true;
    QTest::newRow("manager") << "contacts" << "A" << "B" << "manager" << "" << true;
    QTest::newRow("Manager") << "contacts" << "A" << "B" << "Manager" << "" << false;
    QTest::newRow("membre") << "contacts" << "A" << "B" << "commercial" << "B" << false;
    QTest::newRow("echange, auteur du contact") << "interactions" << "A" << "B" << "commercial" << "B" << true;
    QTest::newRow("echange, autre") << "interactions" << "A" << "C" << "commercial" << "B" << false;
    QTest::newRow("echange, proprietaire") << "interactions" << "A" << "C" << "proprietaire" << "B" << true;
}

void TestEnregistrementsSynchro::droitsDeSuppression()
{
    QFETCH(QString, collection);
    QFETCH(QString, auteur);
    QFETCH(QString, utilisateur);
    QFETCH(QString, role);
    QFETCH(QString, auteurContact);
    const auto opt = [](const QString &t) { return t.isEmpty() ? std::nullopt : std::optional(t); };
    QTEST(peutSupprimer(collection, auteur, opt(utilisateur), opt(role), opt(auteurContact)), "permis");
    QVERIFY(!messageRefusSuppression("autre", "contacts"));
    QVERIFY(messageRefusSuppression("suppression_reservee", "interactions")->startsWith("Cet échange"));
    QVERIFY(messageRefusSuppression("suppression_reservee", "contacts")->startsWith("Ce contact"));
}

QTEST_GUILESS_MAIN(TestEnregistrementsSynchro)
#include "tst_enregistrementssynchro.moc"
