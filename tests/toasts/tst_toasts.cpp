#include "support/PlanificateurManuel.h"
#include "support/EnvironnementTest.h"
#include "toasts/Toasts.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// The toast queue: its cap, its timers, its buttons and Command-Z.
class TstToasts : public QObject
{
    Q_OBJECT

    static QStringList messages(const Toasts &t)
    {
        QStringList m;
        for (const auto &toast : t.toasts())
            m.append(toast.message);
        return m;
    }
    static QString id(const Toasts &t, int i) { return t.toasts().at(i).id.toString(QUuid::WithoutBraces); }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void plafondEtOrdre()
    {
        PlanificateurManuel horloge;
        Toasts t(horloge);
        QSignalSpy inserees(t.modele(), &QAbstractItemModel::rowsInserted);
        for (const char *m : {"un", "deux", "trois", "quatre", "cinq"})
            t.afficher(QString::fromLatin1(m), Toasts::Ok);
        QCOMPARE(messages(t), QStringList({"deux", "trois", "quatre", "cinq"}));
        QCOMPARE(t.modele()->rowCount(), 4);
        QCOMPARE(inserees.size(), 5);
        QCOMPARE(t.modele()->data(t.modele()->index(3), ModeleToasts::RoleMessage).toString(), u"cinq");
    }

    void chaqueToastSonDelai()
    {
        PlanificateurManuel horloge;
        Toasts t(horloge);
        t.afficher("Enregistré", Toasts::Ok);
        horloge.avancer(1s);
        t.afficher("Enregistré", Toasts::Ok);
        t.afficher("Erreur réseau", Toasts::Erreur, std::nullopt, std::nullopt, false, 6);
        QCOMPARE(t.toasts().size(), 3);
        QVERIFY(t.toasts()[0].id != t.toasts()[1].id);
        horloge.avancer(2500ms); // 3.5 s for the first
        QCOMPARE(messages(t), QStringList({"Enregistré", "Erreur réseau"}));
        horloge.avancer(1s); // 3.5 s for the second
        QCOMPARE(messages(t), QStringList({"Erreur réseau"}));
        horloge.avancer(2499ms);
        QCOMPARE(t.toasts().size(), 1);
        horloge.avancer(1ms);
        QVERIFY(t.toasts().isEmpty());
    }

    void clicAvantLeDelai()
    {
        PlanificateurManuel horloge;
        Toasts t(horloge);
        t.afficher("a", Toasts::Info);
        t.afficher("b", Toasts::Info);
        QSignalSpy change(&t, &Toasts::listeChangee);
        t.retirer(id(t, 0));
        QCOMPARE(messages(t), QStringList({"b"}));
        horloge.avancer(10s); // the first timer finds nothing, the second removes "b"
        QVERIFY(t.toasts().isEmpty());
        QCOMPARE(change.size(), 2);
        t.retirer(QStringLiteral("pas-un-id"));
        QCOMPARE(change.size(), 2);
    }

    void boutons()
    {
        PlanificateurManuel horloge;
        Toasts t(horloge);
        QStringList journal;
        t.afficher("Contact supprimé", Toasts::Ok,
                   Toasts::Bouton{"Annuler", [&] {
                       journal << QString::number(t.toasts().size());
                       t.afficher("Contact rétabli", Toasts::Ok);
                   }},
                   Toasts::Bouton{"Voir", [&] { journal << "voir"; }}, true, 10);
        const auto *m = t.modele();
        QCOMPARE(m->data(m->index(0), ModeleToasts::RoleLibelleAction).toString(), u"Annuler");
        QCOMPARE(m->data(m->index(0), ModeleToasts::RoleLibelleSecondaire).toString(), u"Voir");
        // The toast leaves before its action runs; the action's own toast stays.
        t.activerAction(id(t, 0));
        QCOMPARE(journal, QStringList({"0"}));
        QCOMPARE(messages(t), QStringList({"Contact rétabli"}));

        t.afficher("x", Toasts::Info, std::nullopt, Toasts::Bouton{"Voir", [&] { journal << "voir"; }});
        t.activerSecondaire(id(t, 1));
        QCOMPARE(journal, QStringList({"0", "voir"}));
        QCOMPARE(messages(t), QStringList({"Contact rétabli"}));
    }

    void commandeZ()
    {
        PlanificateurManuel horloge;
        Toasts t(horloge);
        QStringList annulees;
        QVERIFY(!t.annulerDernier()); // nothing to undo: Command-Z goes elsewhere
        t.afficher("ancien", Toasts::Ok, Toasts::Bouton{"Annuler", [&] { annulees << "ancien"; }},
                   std::nullopt, true, 10);
        t.afficher("sans action", Toasts::Ok, std::nullopt, std::nullopt, true, 10);
        t.afficher("recent", Toasts::Ok, Toasts::Bouton{"Annuler", [&] { annulees << "recent"; }},
                   std::nullopt, true, 10);
        t.afficher("bouton simple", Toasts::Ok, Toasts::Bouton{"Voir", [&] { annulees << "voir"; }});
        QVERIFY(t.annulable());
        QVERIFY(t.annulerDernier());
        QVERIFY(t.annulerDernier());
        QCOMPARE(annulees, QStringList({"recent", "ancien"}));
        QVERIFY(!t.annulable());
        QVERIFY(!t.annulerDernier());
        QCOMPARE(messages(t), QStringList({"sans action", "bouton simple"}));
    }

    void pressePapiersEtMarges()
    {
        PlanificateurManuel horloge;
        Toasts t(horloge);
        QStringList copies;
        t.definirPressePapiers([&](const QString &s) { copies << s; });
        t.copierDansPressePapiers(QString(), "Copié");
        QCOMPARE(copies, QStringList({QString()}));
        QCOMPARE(t.toasts().first().genre, Toasts::Ok);
        QVERIFY(!t.toasts().first().action);
        horloge.avancer(3500ms);
        QVERIFY(t.toasts().isEmpty());

        QCOMPARE(Toasts::margeDroite(true, false), 82.0);
        QCOMPARE(Toasts::margeDroite(true, true), 20.0);
        QCOMPARE(Toasts::margeDroite(false, false), 20.0);
    }

    void queueDetruite()
    {
        PlanificateurManuel horloge;
        {
            Toasts t(horloge);
            t.afficher("a", Toasts::Ok);
        }
        horloge.avancer(5s); // the queue is gone: its timer does nothing
        QCOMPARE(horloge.enAttente(), 0);
    }
};

QTEST_GUILESS_MAIN(TstToasts)
#include "tst_toasts.moc"
