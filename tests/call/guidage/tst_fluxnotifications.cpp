// The session's side of the in-call prompts: talk-time alerts, the snapshot of
// the call, the next-step threshold, the dated next step, the missing
// qualification items and the guided mode.

#include "call/guidage/FluxNotifications.h"

#include "engine/Moteur.h"
#include "store/Store.h"

#include <QTest>

namespace {

const QDateTime debutAppel(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);

Appel appelPasse(const QString &type, double minutes, const QString &debut, const QString &statut = QStringLiteral("analyse"))
{
    Appel a;
    a.type = type;
    a.duree = minutes * 60;
    a.debut = debut;
    a.statut = statut;
    return a;
}

ItemQualification item(const QString &id, const QString &nom, const QString &champ = QString(), const QString &profil = QString())
{
    ItemQualification i;
    i.id = id;
    i.nom = nom;
    i.champ = champ;
    i.profil = profil;
    return i;
}

RecapTermine recap(const QString &id, const QString &prochaineEtape)
{
    return RecapTermine{id, JSONValeur::objet({{QStringLiteral("prochaineEtape"), prochaineEtape}})};
}

} // namespace

class TestFluxNotifications : public QObject
{
    Q_OBJECT

    std::unique_ptr<Store> store;
    EntreeFlux entree;

    void reglages(const std::function<void(Reglages &)> &changer)
    {
        Etat etat = store->etat();
        changer(etat.reglages);
        store->remplacerEtat(etat);
    }

private slots:
    void init()
    {
        store = std::make_unique<Store>();
        store->remplacerEtat(Etat{});
        entree = EntreeFlux{};
        entree.config = ConfigAppel{};
        entree.config->type = QStringLiteral("decouverte");
        entree.appelId = QStringLiteral("ap_courant");
        entree.maintenant = debutAppel.addSecs(3600);
        entree.debut = debutAppel;
    }

    void alertesEtFile()
    {
        FluxNotifications flux(*store, store->moteur());
        Segment monologue;
        monologue.locuteur = QStringLiteral("vous");
        monologue.texte = QStringLiteral("je vous explique tout en détail");
        monologue.finMs = 95000;
        entree.finals = {monologue};
        QList<CoachingAlerte> coaching;
        FileNotificationsAppel file;
        QVERIFY(flux.mettreAJourCoaching(coaching, file, entree, 96000));
        QCOMPARE(coaching.size(), 1);
        QCOMPARE(file.bulleId, std::optional<QString>(QStringLiteral("monologue|0")));
        // Guided mode: the prompt hands the floor over instead of the alert's text.
        QCOMPARE(file.actives.front().texte,
                 QStringLiteral("Passez-lui la parole : « Et de votre côté, comment ça se passe aujourd'hui ? »"));
        // Nothing moved: nothing to publish.
        QVERIFY(!flux.mettreAJourNotifications(file, coaching, entree, 96000));

        // Talk-time prompts switched off: the alerts go at the next second.
        reglages([](Reglages &r) { r.souffleur.notifications.tempsParole = false; });
        QVERIFY(flux.mettreAJourCoaching(coaching, file, entree, 97000));
        QVERIFY(coaching.isEmpty());
        QVERIFY(file.actives.isEmpty());
    }

    void modeDiscret()
    {
        FluxNotifications flux(*store, store->moteur());
        const QList<CoachingAlerte> alerte = {{CoachingAlerte::Genre::SansQuestion, QStringLiteral("Aucune question depuis 4 min"), 0}};
        QVERIFY(flux.construireEntreeNotifications(alerte, entree, 250000).guide);
        reglages([](Reglages &r) { r.souffleur.modeAide = QStringLiteral("discret"); });
        const EntreeNotifications e = flux.construireEntreeNotifications(alerte, entree, 250000);
        QVERIFY(!e.guide);
        QCOMPARE(e.listerCandidates().front().texte, QStringLiteral("Aucune question depuis 4 min"));
    }

    void seuilDeProchaineEtape()
    {
        entree.finPrevueMs = 400000;
        QCOMPARE(FluxNotifications(*store, store->moteur()).calculerSeuilProchaineEtape(entree), qint64(120000));
        entree.finPrevueMs = 1800000;
        QCOMPARE(FluxNotifications(*store, store->moteur()).calculerSeuilProchaineEtape(entree), qint64(1500000));
        entree.finPrevueMs.reset();

        // Usual length of the same type: 20, 30 and 40 minutes (2 minutes ignored).
        Etat etat = store->etat();
        etat.appels = {appelPasse("decouverte", 20, "2026-12-01"), appelPasse("decouverte", 30, "2026-12-02"),
                       appelPasse("decouverte", 40, "2026-12-03"), appelPasse("decouverte", 2, "2026-12-04"),
                       appelPasse("suivi", 90, "2026-12-05"), appelPasse("decouverte", 90, "2026-12-06", "en_cours")};
        Appel courant = appelPasse("decouverte", 90, "2026-12-07");
        courant.id = *entree.appelId;
        etat.appels.append(courant);
        store->remplacerEtat(etat);
        QCOMPARE(FluxNotifications(*store, store->moteur()).calculerSeuilProchaineEtape(entree), qint64(1500000));

        etat.appels = {appelPasse("decouverte", 8, "2026-12-01"), appelPasse("decouverte", 8, "2026-12-02"),
                       appelPasse("decouverte", 8, "2026-12-03")};
        store->remplacerEtat(etat);
        FluxNotifications flux(*store, store->moteur());
        QCOMPARE(flux.calculerSeuilProchaineEtape(entree), qint64(300000));
        // Read once per call: later calls change nothing until the next one.
        etat.appels.clear();
        store->remplacerEtat(etat);
        QCOMPARE(flux.calculerSeuilProchaineEtape(entree), qint64(300000));
        flux.reinitialiser();
        QCOMPARE(flux.calculerSeuilProchaineEtape(entree), qint64(1500000));
    }

    void medianes()
    {
        QCOMPARE(FluxNotifications::medianeDureesHabituelles({300, 300}), std::nullopt);
        QCOMPARE(FluxNotifications::medianeDureesHabituelles({300, 400, 500, 600}), std::optional<qint64>(450000));
        QCOMPARE(FluxNotifications::medianeDureesHabituelles({1, 1, 1, 1, 1, 1, 1, 1, 400, 400, 400, 400}), std::nullopt);
        QCOMPARE(FluxNotifications::medianeDureesHabituelles({300.0005, 400, 500}), std::optional<qint64>(400000));
    }

    void prochaineEtapeDatee()
    {
        FluxNotifications flux(*store, store->moteur());
        QVERIFY(!flux.aProchaineEtapeDatee(entree));
        entree.prochaineEtape = ProchaineAction{QStringLiteral("Démo"), QString()};
        QVERIFY(!flux.aProchaineEtapeDatee(entree));
        entree.prochaineEtape->echeance = QStringLiteral("2026-12-20");
        QVERIFY(flux.aProchaineEtapeDatee(entree));
        entree.prochaineEtape.reset();
        entree.prochaineEtapeEntendue = QStringLiteral("on se rappelle mardi");
        QVERIFY(flux.aProchaineEtapeDatee(entree));
        entree.prochaineEtapeEntendue.reset();

        // A recap whose next step lands on the call's own day does not count.
        entree.recaps = {recap("ai_1", QStringLiteral("On refait le point ce soir")), recap("ai_2", QString()),
                         RecapTermine{"ai_3", JSONValeur(QStringLiteral("pas un objet"))}};
        QVERIFY(!flux.aProchaineEtapeDatee(entree));
        entree.recaps.append(recap("ai_4", QStringLiteral("Je vous rappelle demain")));
        QVERIFY(flux.aProchaineEtapeDatee(entree));
    }

    void qualificationManquante()
    {
        GrilleQualification grille;
        grille.items = {item("budget", "Budget", "budget"), item("besoin", "Besoin"), item("decideur", "Décideur"),
                        item("profil", "Profil", QString(), QStringLiteral("dirigeant"))};
        entree.grille = grille;
        Contact c;
        c.champs.budget = QStringLiteral("20 000 €");
        entree.config->contactId = store->creerContact(c).id;
        entree.qualificationAppel = {QualificationAppel{"besoin", "Planifier", "", "ecoute", 0}};

        FluxNotifications flux(*store, store->moteur());
        // The budget is on the sheet, the need was heard, a profile item is never listed.
        const auto manquants = flux.listerQualificationManquante(entree);
        QCOMPARE(manquants.size(), 1);
        QCOMPARE(manquants.front().id, QStringLiteral("decideur"));

        QVERIFY(flux.construireEntreeNotifications({}, entree, 599999).qualificationManquante.isEmpty());
        const EntreeNotifications e = flux.construireEntreeNotifications({}, entree, 600000);
        QCOMPARE(e.qualificationManquante, QStringList{"Décideur"});
        QCOMPARE(e.questionQualification, QStringLiteral("Qui d'autre participe à la décision ?"));

        // Without a contact, only the call's own answers count.
        QVERIFY(FluxNotifications::estQualificationManquante(grille.items.at(0), {"budget"}, {}, std::nullopt));
        QVERIFY(!FluxNotifications::estQualificationManquante(grille.items.at(0), {"besoin"}, {}, std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TestFluxNotifications)
#include "tst_fluxnotifications.moc"
