// The prospect's quick sheet and the brief's extracts for the drawers, and
// the heard answers saved to the contact sheet or dismissed.

#include "call/guidage/FicheExpress.h"
#include "call/guidage/PropositionsEntendues.h"

#include "store/Store.h"

#include <QTest>

using namespace propositionsEntendues;

namespace {

PropositionQualification proposition(const QString &id, const QString &champ, const QString &valeur,
                                     const QString &item = QString())
{
    return PropositionQualification{id, champ, valeur, QStringLiteral("« ") + valeur + QStringLiteral(" »"), 42000, item, item};
}

} // namespace

class TestFicheEtPropositions : public QObject
{
    Q_OBJECT

    std::unique_ptr<Store> store;
    QString contactId;
    ConfigAppel config;

private slots:
    void init()
    {
        store = std::make_unique<Store>();
        store->remplacerEtat(Etat{});
        Contact c;
        c.prenom = QStringLiteral("Claire");
        c.nom = QStringLiteral("Martin");
        c.poste = QStringLiteral("DAF");
        c.societe = QStringLiteral("Ardoise");
        c.etape = QStringLiteral("etape_inconnue");
        contactId = store->creerContact(c).id;
        config = ConfigAppel{};
        config.contactId = contactId;
    }

    void ficheSansDernierAppelTermine()
    {
        QCOMPARE(ficheProspect::construireFicheProspect(*store, std::nullopt, std::nullopt), std::nullopt);
        Appel enCours;
        enCours.contactId = contactId;
        const QString idEnCours = store->ajouterAppel(enCours).id;
        Interaction appel;
        appel.contactId = contactId;
        appel.type = QStringLiteral("appel");
        appel.date = QStringLiteral("2026-12-02T10:00:00.000Z");
        appel.resume = QStringLiteral("Un appel.");
        Interaction note;
        note.contactId = contactId;
        note.date = QStringLiteral("2026-12-01T10:00:00.000Z");
        note.resume = QStringLiteral("Court. Elle attend notre proposition chiffrée avant la fin du mois.");
        store->ajouterInteraction(note);
        store->ajouterInteraction(appel);

        const auto f = ficheProspect::construireFicheProspect(*store, config, QStringLiteral("ap_courant"));
        QCOMPARE(f->nom, QStringLiteral("Claire Martin"));
        QCOMPARE(f->etape, QStringLiteral("etape_inconnue"));
        QCOMPARE(f->dernierAppelId, std::nullopt);
        QCOMPARE(f->ditLaDerniereFois, QStringLiteral("Elle attend notre proposition chiffrée avant la fin du mois."));
        QVERIFY(!idEnCours.isEmpty());
    }

    void ficheAvecDernierAppel()
    {
        Interaction note;
        note.contactId = contactId;
        note.resume = QStringLiteral("Une note bien assez longue pour servir de phrase clé ici.");
        store->ajouterInteraction(note);
        Appel fini;
        fini.contactId = contactId;
        fini.statut = QStringLiteral("analyse");
        fini.debut = QStringLiteral("2026-12-01T10:00:00.000Z");
        const QString id = store->ajouterAppel(fini).id;
        store->modifierAppel(id, [](Appel &a) { a.statut = QStringLiteral("analyse"); });

        // No analysis: no verdict, no score, and the interactions are not used.
        auto f = ficheProspect::construireFicheProspect(*store, config, std::nullopt);
        QCOMPARE(f->dernierAppelId, std::optional<QString>(id));
        QCOMPARE(f->dernierAppelDate, std::optional<QDateTime>(QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC)));
        QCOMPARE(f->dernierVerdict, QString());
        QCOMPARE(f->dernierScore, std::nullopt);
        QCOMPARE(f->ditLaDerniereFois, QString());

        store->modifierAppel(id, [](Appel &a) {
            Analyse an;
            an.score = 72;
            an.verdict = QStringLiteral("Prometteur");
            an.crm.resumeInteraction = QStringLiteral("Le budget de vingt mille euros est validé par la direction.");
            a.analyse = an;
        });
        f = ficheProspect::construireFicheProspect(*store, config, std::nullopt);
        QCOMPARE(f->dernierScore, std::optional<qint64>(72));
        QCOMPARE(f->dernierVerdict, QStringLiteral("Prometteur"));
        QCOMPARE(f->ditLaDerniereFois, QStringLiteral("Le budget de vingt mille euros est validé par la direction."));
        // The call itself is never its own last call.
        QCOMPARE(ficheProspect::construireFicheProspect(*store, config, id)->dernierAppelId, std::nullopt);
    }

    void extraitsDuBrief()
    {
        QCOMPARE(ficheProspect::listerPointsCles(config), QStringList{});
        QCOMPARE(ficheProspect::objectifMesurableBrief(std::nullopt), QString());
        Brief b;
        b.pointsCles = {"un", "", "trois", " ", "cinq"};
        b.objectifMesurable = QStringLiteral("Rendez-vous démo fixé");
        config.brief = b;
        QCOMPARE(ficheProspect::listerPointsCles(config), (QStringList{"un", "trois", " "}));
        QCOMPARE(ficheProspect::objectifMesurableBrief(config), QStringLiteral("Rendez-vous démo fixé"));
    }

    void enregistrerUnChampSimple()
    {
        QList<PropositionQualification> propositions = {proposition("q1", "budget", "20 000 €")};
        QSet<QString> vues;
        ContextePropositions c{config, QStringLiteral("ap_1"), std::nullopt, {}, {}};
        QVERIFY(enregistrerProposition(*store, "q1", propositions, vues, c));
        QVERIFY(propositions.isEmpty());
        QCOMPARE(store->contact(contactId)->champs.budget, QStringLiteral("20 000 €"));
        QVERIFY(vues.contains(cleChamp("budget", "20 000 €")));
        QVERIFY(!enregistrerProposition(*store, "q1", propositions, vues, c));

        // "douleur" is never set from a proposal.
        propositions = {proposition("q2", "douleur", "Les plannings")};
        QVERIFY(enregistrerProposition(*store, "q2", propositions, vues, c));
        QCOMPARE(store->contact(contactId)->champs.douleur, QString());

        // Without a contact the proposal goes and nothing is written.
        propositions = {proposition("q3", "decideur", "Paul")};
        c.config->contactId = QStringLiteral("ct_disparu");
        QVERIFY(!enregistrerProposition(*store, "q3", propositions, vues, c));
        QVERIFY(propositions.isEmpty());
    }

    void enregistrerUnItemDeGrille()
    {
        GrilleQualification grille;
        ItemQualification besoin;
        besoin.id = QStringLiteral("besoin");
        besoin.nom = QStringLiteral("Besoin");
        grille.items = {besoin};
        QList<QList<ItemEntendu>> enregistres;
        ContextePropositions c{config, QStringLiteral("ap_1"), grille, {}, [&](const QList<ItemEntendu> &items, const QString &source, qint64 tMs, bool chrono) {
                                   QCOMPARE(source, QStringLiteral("ecoute"));
                                   QCOMPARE(tMs, qint64(42000));
                                   QVERIFY(!chrono);
                                   enregistres.append(items);
                               }};
        QList<PropositionQualification> propositions = {proposition("q1", "besoin", "Planifier", "besoin")};
        QSet<QString> vues;
        QVERIFY(enregistrerProposition(*store, "q1", propositions, vues, c));
        QCOMPARE(enregistres.size(), 1);
        QCOMPARE(enregistres.front().front().preuve, QStringLiteral("« Planifier »"));
        const auto q = store->contact(contactId)->qualification;
        QVERIFY(q && q->size() == 1 && q->front().valeur == QLatin1String("Planifier"));
        QVERIFY(vues.contains(cleItem("besoin", "Planifier")));

        // The call already holds an answer: it is not replaced.
        c.qualificationAppel = {QualificationAppel{"besoin", "Autre", "", "main", 0}};
        propositions = {proposition("q2", "besoin", "Autre chose", "besoin")};
        QVERIFY(enregistrerProposition(*store, "q2", propositions, vues, c));
        QCOMPARE(enregistres.size(), 1);
    }

    void ignorer()
    {
        QList<PropositionQualification> propositions = {proposition("q1", "budget", "Dix MILLE"), proposition("q2", "besoin", "X", "besoin")};
        QSet<QString> vues;
        ignorerProposition("inconnue", propositions, vues);
        QCOMPARE(propositions.size(), 2);
        ignorerProposition("q1", propositions, vues);
        ignorerProposition("q2", propositions, vues);
        QVERIFY(propositions.isEmpty());
        QVERIFY(vues.contains(cleChamp("budget", "dix  mille")));
        QVERIFY(!vues.contains(cleChamp("budget", "Vingt mille")));
        QVERIFY(vues.contains(cleItem("besoin", "x")));
        QCOMPARE(store->contact(contactId)->champs.budget, QString());
    }
};

QTEST_GUILESS_MAIN(TestFicheEtPropositions)
#include "tst_ficheetpropositions.moc"
