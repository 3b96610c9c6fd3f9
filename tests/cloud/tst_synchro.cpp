// The real synchroniser and the real backend client against the loopback
// backend's sync procedure: first load and incremental passes, two members
// editing and deleting the same records in interleaved passes, refusals,
// unreadable replies, edits made while a push is in flight, failures and
// their retries, a pass cut short by killing the application, and the first
// sign-in choice with its set-aside copy.

#include "PosteSynchro.h"

#include "store/workspaces/HorodatageFichier.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QThread>

using namespace kvtest;
using namespace std::chrono_literals;

namespace {

const QString ORG = QStringLiteral("org-1");

QJsonObject contactServeur(const QString &id, const QString &nom, const QString &majLe, const QString &auteur)
{
    return {{"id", id}, {"nom", nom}, {"majLe", majLe}, {"creeLe", majLe}, {"creePar", auteur}};
}

QStringList contactsServeur(const BackendLocal &b)
{
    QStringList r;
    for (const QJsonObject &o : b.synchro.vivants(ORG, "contacts"))
        r.append(o.value("id").toString() + QLatin1Char('=') + o.value("nom").toString());
    r.sort();
    return r;
}

} // namespace

class TestSynchro : public QObject
{
    Q_OBJECT

    struct Banc
    {
        QTemporaryDir racine;
        BackendLocal backend;
        QDateTime horloge = QDateTime(QDate(2026, 3, 5), QTime(9, 0), QTimeZone::utc());
        std::unique_ptr<PosteSynchro> a;
        std::unique_ptr<PosteSynchro> b;

        explicit Banc(const QString &roleA = "manager", const QString &roleB = "manager")
        {
            backend.demarrer();
            backend.synchro.ajouterMembre("ua", ORG, roleA);
            backend.synchro.ajouterMembre("ub", ORG, roleB);
            a = std::make_unique<PosteSynchro>(backend, racine.filePath("A/espace"), "ua", roleA, &horloge);
            b = std::make_unique<PosteSynchro>(backend, racine.filePath("B/espace"), "ub", roleB, &horloge);
        }
        void avancer(int secondes = 1) { horloge = horloge.addSecs(secondes); }
    };

private Q_SLOTS:
    void premierChargementPuisIncremental();
    void convergence_data();
    void convergence();
    void suppressionRefuseeRamenee();
    void reponseIllisibleNAcquitteRien_data();
    void reponseIllisibleNAcquitteRien();
    void modificationPendantLEnvoi();
    void interruptionSansPerte();
    void echecsEtReprises();
    void lotReduitApresDelaiServeur();
    void arretPendantLaRequete();
    void demandesPendantUnePasse();
    void profilReserveRecharge();
    void premiereConnexionEtCopies();
    void changementDeCompte();
    void appelsEtRoles();
    void appelEnDirect();
    void effacementDesDonnees();
    void etatSurDisqueAvantSynchro();
    void reponsePerdueApresTraitement();
    void methodeRefuseeRechargee();
    void etatEnMemoireSansFichier();
};

void TestSynchro::premierChargementPuisIncremental()
{
    Banc banc;
    for (int i = 0; i < 1200; ++i)
        banc.backend.synchro.inserer(ORG, "contacts",
                                     contactServeur(QStringLiteral("s%1").arg(i, 4, 10, QLatin1Char('0')), "Serveur",
                                                    "2026-03-01T10:00:00.000Z", "ub"));
    QStringList progressions;
    connect(banc.a->synchro.get(), &Synchro::publie, this, [&] {
        if (banc.a->synchro->progression() && !progressions.contains(*banc.a->synchro->progression()))
            progressions.append(*banc.a->synchro->progression());
    });
    QVERIFY(banc.a->demarrer());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AJour);
    QCOMPARE(banc.a->synchro->texteEtat(), QStringLiteral("À jour"));
    QCOMPARE(banc.a->store->etat().contacts.size(), 1200);
    // Pages of at most 500 records.
    QCOMPARE(progressions, QStringList({"Récupération de vos appels…", "Récupération de vos appels… (500)",
                                        "Récupération de vos appels… (1000)", "Récupération de vos appels… (1200)"}));
    const QString curseur = banc.a->synchro->disque().depuis.value_or("");
    QVERIFY(!curseur.isEmpty());
    QVERIFY(banc.a->synchro->disque().frameworksCharges && banc.a->synchro->disque().offresChargees);

    // Nothing changed and not forced: no request at all.
    const qsizetype avant = banc.backend.synchro.requetes.size();
    QVERIFY(banc.a->passer(false));
    QCOMPARE(banc.backend.synchro.requetes.size(), avant);
    QCOMPARE(banc.a->synchro->enAttente(), 0);

    // One edit: one record pushed, with the cursor.
    banc.avancer();
    banc.a->ecrireContact("s0007", "Modifie");
    QVERIFY(banc.a->passer(false));
    const QJsonObject p = banc.backend.synchro.requetes.constLast();
    QCOMPARE(p.value("p_depuis").toString(), curseur);
    QCOMPARE(p.value("p_changements").toObject().value("contacts").toArray().size(), 1);
    QCOMPARE(banc.backend.synchro.enregistrement(ORG, "contacts", "s0007")->value("nom").toString(), "Modifie");
    QCOMPARE(banc.a->synchro->disque().connus.value("contacts").value("s0007"), banc.a->horodatage());
    // The sync state survives in its file.
    banc.a->synchro->attendreEcritures();
    QFile f(banc.a->synchro->cheminFichier());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(*EtatDisqueSynchro::decoder(f.readAll()), banc.a->synchro->disque());
}

void TestSynchro::convergence_data()
{
    // Steps: "A+x" creates contact x on A, "A~x" edits it, "A-x" deletes it,
    // "A>" syncs A; one second passes between steps. The expected state is
    // the one both devices and the server end with.
    QTest::addColumn<QString>("etapes");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("modification croisee") << "A+c1 A> B> B~c1 B> A>" << "c1=B3";
    QTest::newRow("concurrentes, B pousse en premier") << "A+c1 A> B> A~c1 B~c1 B> A>" << "c1=B4";
    QTest::newRow("concurrentes, A pousse en premier") << "A+c1 A> B> A~c1 B~c1 A> B>" << "c1=B4";
    QTest::newRow("la plus recente gagne meme poussee avant") << "A+c1 A> B> B~c1 A~c1 B> A>" << "c1=A4";
    QTest::newRow("suppression apres modification") << "A+c1 A> B> B~c1 A-c1 B> A>" << "";
    QTest::newRow("modification poussee apres la suppression") << "A+c1 A> B> A-c1 B~c1 A> B>" << "";
    QTest::newRow("modification posterieure a la suppression") << "A+c1 A> B> A-c1 A> B~c1 B> A>" << "c1=B5";
    QTest::newRow("les deux suppriment") << "A+c1 A> B> A-c1 B-c1 A> B>" << "";
    QTest::newRow("creations des deux cotes") << "A+c1 B+c2 A> B> A>" << "c1=A0|c2=B1";
    QTest::newRow("sans synchronisation entre deux") << "A+c1 A~c1 A~c1 B+c1 B> A>" << "c1=B3";
}

void TestSynchro::convergence()
{
    QFETCH(QString, etapes);
    QFETCH(QString, attendu);
    Banc banc;
    QVERIFY(banc.a->demarrer());
    QVERIFY(banc.b->demarrer());
    const QStringList liste = etapes.split(' ');
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString &e = liste[i];
        PosteSynchro &p = e.startsWith('A') ? *banc.a : *banc.b;
        const QString id = e.mid(2);
        banc.avancer();
        switch (e.at(1).toLatin1()) {
        case '+':
        case '~':
            p.ecrireContact(id, e.left(1) + QString::number(i));
            break;
        case '-':
            p.supprimerContact(id);
            break;
        case '>':
            QVERIFY2(p.passer(), qPrintable(e));
            QCOMPARE(p.synchro->etat().genre, Synchro::Genre::AJour);
            break;
        }
    }
    for (PosteSynchro *p : {banc.a.get(), banc.b.get(), banc.a.get(), banc.b.get()}) {
        banc.avancer();
        QVERIFY(p->passer());
    }
    const QStringList attendus = attendu.isEmpty() ? QStringList() : attendu.split('|');
    QCOMPARE(banc.a->contacts(), attendus);
    QCOMPARE(banc.b->contacts(), attendus);
    QCOMPARE(contactsServeur(banc.backend), attendus);
    // Nothing left waiting on either side.
    QCOMPARE(banc.a->synchro->enAttente(), 0);
    QCOMPARE(banc.b->synchro->enAttente(), 0);
}

void TestSynchro::suppressionRefuseeRamenee()
{
    Banc banc("commercial", "commercial");
    banc.backend.synchro.inserer(ORG, "contacts", contactServeur("c1", "Remis", "2026-03-01T10:00:00.000Z", "ub"));
    QVERIFY(banc.a->demarrer());
    QCOMPARE(banc.a->contacts(), QStringList({"c1=Remis"}));
    banc.a->supprimerContact("c1");
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->refus().size(), 1);
    QCOMPARE(banc.a->synchro->refus().first(), (RefusSynchro{"contacts", "c1", "suppression_reservee"}));
    QCOMPARE(banc.a->toasts,
             QStringList({"Ce contact a été remis : seul son auteur, le propriétaire ou un manager peut le supprimer."}));
    QCOMPARE(*banc.a->synchro->dernierRefusSuppression(), banc.a->toasts.first());
    QCOMPARE(banc.a->synchro->texteEtat(), QStringLiteral("À jour · 1 modification(s) refusée(s)"));
    QVERIFY(banc.a->synchro->enErreur());
    // The server kept it: it is back here, known, and no deletion is pending.
    QCOMPARE(banc.a->contacts(), QStringList({"c1=Remis"}));
    QVERIFY(!banc.a->synchro->disque().suppressions.contains("contacts"));
    QCOMPARE(banc.a->synchro->disque().connus.value("contacts").value("c1"), QStringLiteral("2026-03-01T10:00:00.000Z"));
    QVERIFY(banc.a->synchro->aReprendre().value("contacts").isEmpty());
    QVERIFY(banc.a->synchro->collectionsARecharger().isEmpty());
    QCOMPARE(contactsServeur(banc.backend), QStringList({"c1=Remis"}));
}

void TestSynchro::reponseIllisibleNAcquitteRien_data()
{
    QTest::addColumn<QByteArray>("corps");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("tableau") << QByteArray("[]");
    QTest::newRow("nombre") << QByteArray("3");
    QTest::newRow("pas du JSON") << QByteArray("<html>");
}

void TestSynchro::reponseIllisibleNAcquitteRien()
{
    QFETCH(QByteArray, corps);
    Banc banc;
    QVERIFY(banc.a->demarrer());
    banc.avancer();
    banc.a->ecrireContact("c1", "Local");
    SynchroLocale::Incident incident;
    incident.brut = true;
    incident.corps = corps;
    banc.backend.synchro.incidents.append(incident);
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::Erreur);
    QVERIFY(!banc.a->synchro->disque().connus.value("contacts").contains("c1"));
    QCOMPARE(banc.a->signalements, QStringList({"synchro_echec: synchroniser : reponse_illisible (200)"}));
    // Tried again 60 s later: the contact goes then.
    QVERIFY(banc.a->synchro->prochainEssai());
    QSignalSpy inactif(banc.a->synchro.get(), &Synchro::inactif);
    banc.a->planificateur.avancer(59s);
    QCOMPARE(inactif.size(), 0);
    banc.a->planificateur.avancer(1s);
    QVERIFY(inactif.wait(20000));
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AJour);
    QCOMPARE(contactsServeur(banc.backend), QStringList({"c1=Local"}));
    QVERIFY(banc.a->synchro->disque().connus.value("contacts").contains("c1"));
}

void TestSynchro::modificationPendantLEnvoi()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    banc.avancer();
    banc.a->ecrireContact("c1", "Premier");
    banc.a->store->modifier([](Etat &e) { e.entreprise.nom = "Avant"; });
    SynchroLocale::Incident lent;
    lent.delaiMs = 300;
    banc.backend.synchro.incidents.append(lent);
    const qsizetype depart = banc.backend.synchro.requetes.size();
    bool fini = false;
    banc.a->synchro->synchroniser(true, [&] { fini = true; });
    // Edited while the push is on the wire.
    QVERIFY(QTest::qWaitFor([&] { return banc.backend.synchro.requetes.size() == depart + 1; }, 10000));
    banc.avancer();
    banc.a->ecrireContact("c1", "Second");
    banc.a->store->modifier([](Etat &e) { e.entreprise.nom = "Apres"; });
    QVERIFY(QTest::qWaitFor([&] { return fini; }, 20000));
    // The echo of the first push did not overwrite the edits; the same pass sent them.
    QCOMPARE(banc.a->contacts(), QStringList({"c1=Second"}));
    QCOMPARE(banc.a->store->etat().entreprise.nom, QStringLiteral("Apres"));
    QCOMPARE(banc.backend.synchro.requetes.size(), depart + 2);
    QCOMPARE(contactsServeur(banc.backend), QStringList({"c1=Second"}));
    QCOMPARE(banc.backend.synchro.enregistrement(ORG, "entreprises_profil", "ua")->value("nom").toString(), "Apres");
    QCOMPARE(banc.a->synchro->enAttente(), 0);
    QCOMPARE(banc.a->synchro->disque().connus.value("contacts").value("c1"), banc.a->horodatage());
}

void TestSynchro::interruptionSansPerte()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    for (int i = 0; i < 30; ++i)
        banc.a->ecrireContact(QStringLiteral("c%1").arg(i), "Local");
    banc.a->store->sauvegarderMaintenant();
    // The server takes the first batch but its reply never arrives: killed meanwhile.
    SynchroLocale::Incident perdu;
    perdu.delaiMs = 5000;
    banc.backend.synchro.incidents.append(perdu);
    const qsizetype depart = banc.backend.synchro.requetes.size();
    banc.a->synchro->synchroniser(true);
    QVERIFY(QTest::qWaitFor([&] { return banc.backend.synchro.requetes.size() == depart + 1; }, 10000));
    QCOMPARE(banc.backend.synchro.requetes.constLast().value("p_changements").toObject().value("contacts").toArray().size(), 30);
    banc.a->ecrireContact("c99", "Juste avant");
    banc.a->store->sauvegarderMaintenant();
    banc.a->detruire();

    banc.a->construire();
    QCOMPARE(banc.a->store->etat().contacts.size(), 31);
    QVERIFY(banc.a->demarrer());
    QCOMPARE(contactsServeur(banc.backend).size(), 31);
    QCOMPARE(banc.a->synchro->enAttente(), 0);
    QCOMPARE(banc.a->synchro->disque().connus.value("contacts").size(), 31);
}

void TestSynchro::echecsEtReprises()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    // Network failures: 5, 15, 60, then 300 s. Nothing waits to be sent, so
    // the periodic tick of a background application stays out of the way.
    banc.backend.synchro.horsLigne = true;
    const QList<int> delais{5, 15, 60, 300, 300};
    QSignalSpy inactif(banc.a->synchro.get(), &Synchro::inactif);
    QVERIFY(banc.a->passer());
    for (int i = 0; i < delais.size(); ++i) {
        QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::HorsLigne);
        QCOMPARE(banc.a->synchro->essaisReseau(), i + 1);
        QCOMPARE(banc.a->synchro->prochainEssai(), banc.horloge.addSecs(delais[i]));
        QVERIFY(banc.a->synchro->texteEtat().startsWith("Hors ligne · nouvel essai à "));
        if (i == delais.size() - 1)
            banc.backend.synchro.horsLigne = false;
        inactif.clear();
        banc.a->planificateur.avancer(std::chrono::seconds(delais[i] - 1));
        QCOMPARE(inactif.size(), 0);
        banc.a->planificateur.avancer(1s);
        QVERIFY(inactif.wait(20000));
    }
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AJour);
    QCOMPARE(banc.a->synchro->essaisReseau(), 0);
    QVERIFY(banc.a->signalements.isEmpty());

    // Missing rights: the account is reloaded, nothing is retried.
    SynchroLocale::Incident droits;
    droits.statut = 403;
    droits.code = "42501";
    banc.backend.synchro.incidents.append(droits);
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::Erreur);
    QVERIFY(QTest::qWaitFor([&] { return banc.a->rafraichissements == 1; }, 5000));
    QVERIFY(!banc.a->synchro->prochainEssai());
    QVERIFY(banc.a->signalements.isEmpty());
    // The account record comes back unchanged: no pass at once, or both
    // would go round forever; changed rights ask for one.
    const qsizetype avant = banc.backend.synchro.requetes.size();
    banc.a->synchro->demarrer(banc.a->monCompte());
    QTest::qWait(100);
    QCOMPARE(banc.backend.synchro.requetes.size(), avant);
    QCOMPARE(banc.a->rafraichissements, 1);
    banc.a->role = "proprietaire";
    banc.a->synchro->demarrer(banc.a->monCompte());
    QVERIFY(QTest::qWaitFor([&] { return banc.backend.synchro.requetes.size() == avant + 1; }, 5000));
    banc.a->role = "manager";
    QVERIFY(banc.a->demarrer());
    // Any other failure: reported once and retried after 60 s.
    SynchroLocale::Incident panne;
    panne.statut = 500;
    panne.code = "XX000";
    banc.backend.synchro.incidents.append(panne);
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->etat(), (Synchro::Phase{Synchro::Genre::Erreur, ErreurCloud::messageGenerique()}));
    QCOMPARE(banc.a->signalements, QStringList({"synchro_echec: synchroniser : XX000 (500)"}));
    QCOMPARE(banc.a->synchro->prochainEssai(), banc.horloge.addSecs(60));
}

void TestSynchro::lotReduitApresDelaiServeur()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    for (int i = 0; i < 9; ++i)
        banc.a->ecrireContact(QStringLiteral("c%1").arg(i), "Local");
    banc.backend.synchro.plafondLot = 3;
    QVERIFY(banc.a->passer());
    // 9 → 4 → 2: then batches of two until everything went.
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AJour);
    QCOMPARE(contactsServeur(banc.backend).size(), 9);
    QList<int> tailles;
    for (const QJsonObject &p : banc.backend.synchro.requetes)
        tailles.append(p.value("p_changements").toObject().value("contacts").toArray().size());
    QCOMPARE(tailles.mid(2), QList<int>({9, 4, 2, 2, 2, 2, 1}));
    QCOMPARE(banc.a->synchro->limiteObjets(), 1000);

    // A single record the server still cannot take is reported.
    banc.backend.synchro.plafondLot = 0;
    banc.avancer();
    banc.a->ecrireContact("c0", "Encore");
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::Erreur);
    QCOMPARE(banc.a->signalements, QStringList({"synchro_echec: synchroniser : 57014 (500)"}));
}

void TestSynchro::arretPendantLaRequete()
{
    Banc banc;
    banc.backend.synchro.inserer(ORG, "contacts", contactServeur("c1", "Serveur", "2026-03-01T10:00:00.000Z", "ub"));
    SynchroLocale::Incident lent;
    lent.delaiMs = 300;
    banc.backend.synchro.incidents.append(lent);
    banc.a->synchro->demarrer(banc.a->monCompte());
    QVERIFY(QTest::qWaitFor([&] { return banc.backend.synchro.requetes.size() == 1; }, 10000));
    banc.a->synchro->arreter();
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::Inactive);
    QVERIFY(QTest::qWaitFor([&] { return !banc.a->synchro->passeEnCours(); }, 10000));
    QTest::qWait(400);
    QVERIFY(banc.a->contacts().isEmpty());
    QVERIFY(!banc.a->synchro->disque().depuis);
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::Inactive);
    // And after a reset of the workspace's memory, the same.
    banc.backend.synchro.incidents.append(lent);
    const qsizetype depart = banc.backend.synchro.requetes.size();
    banc.a->synchro->demarrer(banc.a->monCompte());
    QVERIFY(QTest::qWaitFor([&] { return banc.backend.synchro.requetes.size() == depart + 1; }, 10000));
    banc.a->synchro->viderMemoire();
    QVERIFY(QTest::qWaitFor([&] { return !banc.a->synchro->passeEnCours(); }, 10000));
    QVERIFY(banc.a->contacts().isEmpty());
}

void TestSynchro::demandesPendantUnePasse()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    const qsizetype depart = banc.backend.synchro.requetes.size();
    // Three changes within two seconds: one request, 3 s after the last.
    banc.a->ecrireContact("c1", "Un");
    banc.a->planificateur.avancer(1s);
    banc.a->ecrireContact("c2", "Deux");
    banc.a->planificateur.avancer(1s);
    banc.a->ecrireContact("c3", "Trois");
    banc.a->planificateur.avancer(2900ms);
    QTest::qWait(50);
    QCOMPARE(banc.backend.synchro.requetes.size(), depart);
    QSignalSpy inactif(banc.a->synchro.get(), &Synchro::inactif);
    banc.a->planificateur.avancer(100ms);
    QVERIFY(inactif.wait(20000));
    QCOMPARE(banc.backend.synchro.requetes.size(), depart + 1);
    QCOMPARE(contactsServeur(banc.backend).size(), 3);

    // Requests made during a pass: exactly one more pass, forced.
    SynchroLocale::Incident lent;
    lent.delaiMs = 200;
    banc.backend.synchro.incidents.append(lent);
    bool fini = false;
    banc.a->synchro->synchroniser(true, [&] { fini = true; });
    banc.a->synchro->synchroniser(false);
    banc.a->synchro->synchroniser(true);
    banc.a->synchro->synchroniser(false);
    QVERIFY(QTest::qWaitFor([&] { return fini; }, 20000));
    QCOMPARE(banc.backend.synchro.requetes.size(), depart + 3);

    // The periodic tick: nothing in the background with nothing waiting.
    banc.a->planificateur.avancer(60s);
    QTest::qWait(50);
    QCOMPARE(banc.backend.synchro.requetes.size(), depart + 3);
    banc.a->actif = true;
    inactif.clear();
    banc.a->planificateur.avancer(60s);
    QVERIFY(inactif.wait(20000));
    QCOMPARE(banc.backend.synchro.requetes.size(), depart + 4);
    // Stopped: nothing planned runs.
    banc.a->synchro->arreter();
    banc.a->ecrireContact("c4", "Quatre");
    banc.a->planificateur.avancer(120s);
    QTest::qWait(50);
    QCOMPARE(banc.backend.synchro.requetes.size(), depart + 4);
}

void TestSynchro::profilReserveRecharge()
{
    Banc banc("commercial", "manager");
    banc.backend.synchro.reserveGestionnaire = true;
    QVERIFY(banc.a->demarrer());
    QVERIFY(banc.b->demarrer());
    banc.avancer();
    banc.b->store->modifier([&](Etat &e) {
        ProfilClient p;
        p.id = "pc1";
        p.nom = "Equipe";
        p.majLe = banc.b->horodatage();
        e.profilsClients.append(p);
    });
    QVERIFY(banc.b->passer());
    QVERIFY(banc.a->passer());
    banc.avancer();
    banc.a->store->modifier([&](Etat &e) {
        e.profilsClients[0].nom = "Change par un membre";
        e.profilsClients[0].majLe = banc.a->horodatage();
        ProfilClient neuf;
        neuf.id = "pc2";
        neuf.nom = "Neuf";
        neuf.majLe = banc.a->horodatage();
        e.profilsClients.append(neuf);
    });
    QVERIFY(banc.a->passer());
    // Refused: the server's copy is taken back, the one it never had is dropped.
    const QJsonObject recharge = banc.backend.synchro.requetes.constLast();
    QCOMPARE(recharge.value("p_options").toObject().value("recharge").toArray(), QJsonArray({"profils_clients"}));
    QCOMPARE(banc.a->store->etat().profilsClients.size(), 1);
    QCOMPARE(banc.a->store->etat().profilsClients[0].nom, QStringLiteral("Equipe"));
    QVERIFY(banc.a->synchro->aReprendre().value("profils_clients").isEmpty());
    QVERIFY(!banc.a->synchro->disque().connus.value("profils_clients").contains("pc2"));
    QCOMPARE(banc.a->synchro->refus().size(), 2);
}

void TestSynchro::premiereConnexionEtCopies()
{
    Banc banc;
    banc.a->ecrireContact("local", "Avant connexion");
    banc.a->store->sauvegarderMaintenant();
    banc.a->synchro->demarrer(banc.a->monCompte());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AttenteDecision);
    QCOMPARE(banc.a->synchro->donneesLocales(), (ResumeDonneesLocales{1, 0, 0, 0, 0, false}));
    banc.a->synchro->arreter();
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AttenteDecision);

    // Starting from zero when no copy can be written: nothing is emptied.
    QFile bloque(banc.a->sauvegardes);
    QVERIFY(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    bool fini = false;
    banc.a->synchro->repartirDeZero([&] { fini = true; });
    QVERIFY(fini);
    QCOMPARE(banc.a->contacts(), QStringList({"local=Avant connexion"}));
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AttenteDecision);
    QCOMPARE(banc.a->toasts.size(), 1);
    QVERIFY(QFile::remove(banc.a->sauvegardes));

    // With a copy kept: emptied, bound, loaded; the copy holds the state file.
    banc.backend.synchro.inserer(ORG, "contacts", contactServeur("s1", "Serveur", "2026-03-01T10:00:00.000Z", "ub"));
    fini = false;
    banc.a->synchro->repartirDeZero([&] { fini = true; });
    QVERIFY(QTest::qWaitFor([&] { return fini; }, 20000));
    QCOMPARE(banc.a->contacts(), QStringList({"s1=Serveur"}));
    QCOMPARE(banc.a->synchro->disque().compteId, std::optional<QString>("ua"));
    const QStringList copies = QDir(banc.a->sauvegardes).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(copies, QStringList({"repartir-de-zero-ua-" + horodatageFichier(banc.horloge)}));
    QVERIFY(QFileInfo::exists(QDir(banc.a->sauvegardes).filePath(copies.first() + "/etat.json")));
    // A second copy within the same second gets a suffix.
    QVERIFY(banc.a->synchro->mettreDeCote("repartir-de-zero", "ua"));
    QCOMPARE(QDir(banc.a->sauvegardes).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    QVERIFY(QFileInfo::exists(QDir(banc.a->sauvegardes).filePath(copies.first() + "-2/cloud/synchro.json")));

    // B sends its local data to the account instead; a second click does nothing.
    banc.b->ecrireContact("b-local", "A envoyer");
    banc.b->synchro->demarrer(banc.b->monCompte());
    fini = false;
    banc.b->synchro->envoyerDonneesLocales([&] { fini = true; });
    banc.b->synchro->envoyerDonneesLocales();
    QVERIFY(QTest::qWaitFor([&] { return fini; }, 20000));
    QCOMPARE(banc.b->contacts(), QStringList({"b-local=A envoyer", "s1=Serveur"}));
    QCOMPARE(contactsServeur(banc.backend), QStringList({"b-local=A envoyer", "s1=Serveur"}));
}

void TestSynchro::changementDeCompte()
{
    Banc banc;
    banc.backend.synchro.ajouterMembre("uc", "org-2", "commercial");
    QVERIFY(banc.a->demarrer());
    banc.a->ecrireContact("c1", "De ua");
    QVERIFY(banc.a->passer());
    // Another account signs in on the same workspace: set aside, emptied, loaded.
    banc.a->compteId = "uc";
    banc.a->role = "commercial";
    banc.a->client->installerSession(
        *SessionAuth::depuisReponseJeton(*JSONValeur::depuisDonnees(
                                             QJsonDocument(banc.backend.emettreJetons("uc")).toJson(QJsonDocument::Compact)),
                                         std::nullopt, QDateTime::currentDateTimeUtc()),
        ClientSupabase::Evenement::Connexion);
    QVERIFY(banc.a->demarrer());
    QVERIFY(banc.a->contacts().isEmpty());
    QCOMPARE(banc.a->synchro->disque().compteId, std::optional<QString>("uc"));
    const QStringList copies = QDir(banc.a->sauvegardes).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(copies.size(), 1);
    QVERIFY(copies.first().startsWith("autre-compte-ua-"));
    // Nothing of ua's went to uc's organisation.
    QVERIFY(banc.backend.synchro.vivants("org-2", "contacts").isEmpty());
}

void TestSynchro::appelsEtRoles()
{
    Banc banc("commercial", "manager");
    const auto appelServeur = [&](const QString &id, const QString &compte) {
        banc.backend.synchro.inserer(ORG, "appels", {{"id", id}, {"majLe", "2026-03-01T10:00:00.000Z"},
                                                     {"compteId", compte}, {"statut", "termine"}});
    };
    appelServeur("a-ub", "ub");
    appelServeur("a-ua", "ua");
    QVERIFY(banc.a->demarrer());
    const auto appels = [&] {
        QStringList r;
        for (const Appel &a : banc.a->store->etat().appels)
            r.append(a.id);
        r.sort();
        return r;
    };
    QCOMPARE(appels(), QStringList({"a-ua"}));

    // Becoming a manager reloads everything the team view shows.
    banc.backend.synchro.ajouterMembre("ua", ORG, "manager");
    banc.a->role = "manager";
    QVERIFY(banc.a->demarrer());
    QVERIFY(banc.a->synchro->disque().equipe);
    QCOMPARE(banc.backend.synchro.requetes.constLast().value("p_options").toObject().value("equipe").toBool(), true);
    QCOMPARE(appels(), QStringList({"a-ua", "a-ub"}));
    QCOMPARE(banc.a->synchro->disque().autres, QSet<QString>({"a-ub"}));
    // Another member's call changed here is never pushed.
    banc.avancer();
    banc.a->store->modifier([&](Etat &e) {
        for (Appel &a : e.appels)
            a.majLe = banc.a->horodatage();
    });
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.backend.synchro.requetes.constLast().value("p_changements").toObject().value("appels").toArray().size(), 1);

    // A call past the team's retention is removed here when the server refuses it.
    banc.backend.synchro.appelsExpires.insert("a-ua");
    banc.avancer();
    banc.a->store->modifier([&](Etat &e) { e.appels[0].majLe = banc.a->horodatage(); });
    QVERIFY(banc.a->passer());
    QCOMPARE(appels(), QStringList({"a-ub"}));
    QVERIFY(!banc.a->synchro->disque().connus.value("appels").contains("a-ua"));

    // The role lost: the other members' calls leave.
    banc.backend.synchro.ajouterMembre("ua", ORG, "commercial");
    banc.a->role = "commercial";
    QVERIFY(banc.a->demarrer());
    QVERIFY(appels().isEmpty());
    QVERIFY(banc.a->synchro->disque().autres.isEmpty());
    QVERIFY(!banc.a->synchro->disque().suppressions.contains("appels"));
}

void TestSynchro::appelEnDirect()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    const auto enregistrer = [&] {
        banc.a->store->modifier([&](Etat &e) {
            if (e.appels.isEmpty()) {
                Appel a;
                a.id = "direct";
                e.appels.append(a);
            }
            e.appels[0].majLe = banc.a->horodatage();
        });
    };
    const auto envoyes = [&] { return banc.backend.synchro.vivants(ORG, "appels").size(); };
    banc.a->synchro->appelCommence("direct");
    enregistrer();
    QVERIFY(banc.a->passer());
    QCOMPARE(envoyes(), 0);
    QCOMPARE(banc.a->synchro->enAttente(), 0);
    // 300 s after the call began, the call goes; then not again before 300 s more.
    banc.avancer(300);
    enregistrer();
    QVERIFY(banc.a->passer());
    QCOMPARE(envoyes(), 1);
    QCOMPARE(banc.a->synchro->disque().pointsAppels.value("direct"), banc.horloge);
    banc.avancer(120);
    enregistrer();
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->disque().connus.value("appels").value("direct"),
             banc.horloge.addSecs(-120).toString("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    // The call ends: pushed half a second later, its checkpoint gone.
    QSignalSpy inactif(banc.a->synchro.get(), &Synchro::inactif);
    banc.a->synchro->appelTermine("direct");
    banc.a->planificateur.avancer(500ms);
    QVERIFY(inactif.wait(20000));
    QVERIFY(!banc.a->synchro->disque().pointsAppels.contains("direct"));
    QCOMPARE(banc.a->synchro->disque().connus.value("appels").value("direct"), banc.a->horodatage());
}

void TestSynchro::effacementDesDonnees()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    banc.a->ecrireContact("c1", "Local");
    QVERIFY(banc.a->passer());
    banc.a->synchro->attendreEcritures();
    QVERIFY(QFileInfo::exists(banc.a->synchro->cheminFichier()));
    banc.a->synchro->reinitialiser(true);
    QVERIFY(!QFileInfo::exists(banc.a->synchro->cheminFichier()));
    QVERIFY(banc.a->contacts().isEmpty());
    QCOMPARE(banc.a->synchro->disque(), EtatDisqueSynchro());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::Inactive);
    QVERIFY(!banc.a->synchro->actif());
    // The account's records stay on the server.
    QCOMPARE(contactsServeur(banc.backend), QStringList({"c1=Local"}));
}

void TestSynchro::etatSurDisqueAvantSynchro()
{
    Banc banc;
    for (int i = 0; i < 40; ++i)
        banc.backend.synchro.inserer(ORG, "contacts",
                                     contactServeur(QStringLiteral("s%1").arg(i), "Serveur", "2026-03-01T10:00:00.000Z", "ub"));
    // A slow disk: the state reaches its file 150 ms after it was handed over.
    banc.a->store->definirEcriture([](const Etat &etat, const QString &chemin) {
        QThread::msleep(150);
        return EcrivainEtat::ecrireFichier(etat, chemin);
    });
    // Whatever moment the application is killed, a record the sync state
    // knows is in the state file: otherwise the restart would delete it.
    const QString fichierEtat = QDir(banc.a->dossier).filePath("etat.json");
    QStringList ecarts;
    int controles = 0;
    QTimer sonde;
    connect(&sonde, &QTimer::timeout, this, [&] {
        QFile f(banc.a->synchro->cheminFichier());
        if (!f.open(QIODevice::ReadOnly))
            return;
        const auto disque = EtatDisqueSynchro::decoder(f.readAll());
        QFile e(fichierEtat);
        const std::optional<Etat> etat = e.open(QIODevice::ReadOnly) ? Etat::lire(e.readAll()) : std::optional(Etat());
        if (!disque || !etat)
            return;
        ++controles;
        QSet<QString> presents;
        for (const Contact &c : etat->contacts)
            presents.insert(c.id);
        for (const QString &id : disque->connus.value("contacts").keys())
            if (!presents.contains(id) && !ecarts.contains(id))
                ecarts.append(id);
    });
    sonde.start(5);
    QVERIFY(banc.a->demarrer());
    banc.a->synchro->attendreEcritures();
    QTest::qWait(20);
    sonde.stop();
    QVERIFY(controles > 0);
    QCOMPARE(ecarts, QStringList());
    QCOMPARE(banc.a->synchro->disque().connus.value("contacts").size(), 40);
}

void TestSynchro::reponsePerdueApresTraitement()
{
    Banc banc;
    QVERIFY(banc.a->demarrer());
    QVERIFY(banc.b->demarrer());
    banc.avancer();
    banc.a->ecrireContact("c1", "Un");
    banc.a->supprimerContact("c1");
    banc.a->ecrireContact("c2", "Deux");
    // The server takes the batch, then the connection drops before the reply.
    SynchroLocale::Incident perdu;
    perdu.couper = true;
    perdu.apresTraitement = true;
    banc.backend.synchro.incidents.append(perdu);
    QVERIFY(banc.a->passer());
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::HorsLigne);
    QCOMPARE(contactsServeur(banc.backend), QStringList({"c2=Deux"}));
    QVERIFY(!banc.a->synchro->disque().connus.value("contacts").contains("c2"));
    // Sent again at the retry: the same record, once.
    QSignalSpy inactif(banc.a->synchro.get(), &Synchro::inactif);
    banc.a->planificateur.avancer(5s);
    QVERIFY(inactif.wait(20000));
    QCOMPARE(banc.a->synchro->etat().genre, Synchro::Genre::AJour);
    QCOMPARE(contactsServeur(banc.backend), QStringList({"c2=Deux"}));
    QVERIFY(banc.b->passer());
    QCOMPARE(banc.b->contacts(), QStringList({"c2=Deux"}));
    QCOMPARE(banc.a->contacts(), QStringList({"c2=Deux"}));
}

void TestSynchro::methodeRefuseeRechargee()
{
    Banc banc;
    banc.backend.synchro.inserer(ORG, "frameworks", {{"id", "fw-equipe"}, {"nom", "Equipe"},
                                                     {"majLe", "2026-03-01T10:00:00.000Z"}});
    QVERIFY(banc.a->demarrer());
    banc.backend.synchro.reserveesProprietaire.insert("frameworks");
    banc.avancer();
    banc.a->store->modifier([&](Etat &e) {
        e.frameworks[0].nom = "Modifiee ici";
        e.frameworks[0].majLe = banc.a->horodatage();
        FrameworkVente f;
        f.id = "fw-local";
        f.nom = "Locale";
        f.majLe = banc.a->horodatage();
        e.frameworks.append(f);
    });
    const qsizetype depart = banc.backend.synchro.requetes.size();
    QVERIFY(banc.a->passer());
    // Both refused: the methods are reloaded from the server, which knows only its own.
    const QList<QJsonObject> requetes = banc.backend.synchro.requetes.mid(depart);
    QCOMPARE(requetes.size(), 2);
    QCOMPARE(requetes[1].value("p_options").toObject().value("recharge").toArray(), QJsonArray({"frameworks"}));
    QCOMPARE(banc.a->store->etat().frameworks.size(), 1);
    QCOMPARE(banc.a->store->etat().frameworks[0].nom, QStringLiteral("Equipe"));
    QVERIFY(banc.a->synchro->disque().frameworksCharges);
    QVERIFY(banc.a->synchro->frameworksAReprendre().isEmpty());
    QVERIFY(!banc.a->synchro->disque().connus.value("frameworks").contains("fw-local"));
    QCOMPARE(banc.a->synchro->enAttente(), 0);
}

void TestSynchro::etatEnMemoireSansFichier()
{
    Banc banc;
    banc.backend.synchro.inserer(ORG, "contacts", contactServeur("s1", "Serveur", "2026-03-01T10:00:00.000Z", "ub"));
    // A state in memory only (a self-test run): synced, but nothing of it is
    // written into the workspace folder, whose own state it is not.
    banc.a->store = std::make_unique<Store>();
    QVERIFY(banc.a->demarrer());
    QCOMPARE(banc.a->contacts(), QStringList({"s1=Serveur"}));
    banc.a->synchro->attendreEcritures();
    QVERIFY(!QFileInfo::exists(banc.a->synchro->cheminFichier()));
}

QTEST_GUILESS_MAIN(TestSynchro)
#include "tst_synchro.moc"
