// The gate's neighbours built over the application's objects: the
// synchroniser's summary and answers reach the local-data screen, its changes
// are passed on, and "Ouvrir Mail" opens the desktop's mail application.

#include "cloud/porte/PorteDuCompte.h"
#include "ground/PreferencesMemoire.h"
#include "support/PlanificateurManuel.h"
#include "toasts/Toasts.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class SynchroEssai final : public SynchroCompte
{
public:
    std::optional<ResumeDonneesLocales> resume;
    QStringList operations;
    Phase phase() const override { return Phase::AttenteDecision; }
    std::optional<QString> progression() const override { return std::nullopt; }
    std::optional<ResumeDonneesLocales> donneesLocales() const override { return resume; }
    void demarrerPourCompte(const MonCompte &) override {}
    void programmer(double, bool) override {}
    void arreter() override {}
    void synchroniser(std::function<void()> fini) override { fini(); }
    void effacerSuivi(bool) override {}
    void envoyerDonneesLocales(std::function<void()> fini) override
    {
        operations << QStringLiteral("envoyer");
        fini();
    }
    void repartirDeZero(std::function<void()> fini) override
    {
        operations << QStringLiteral("repartir");
        fini();
    }
};

} // namespace

class TstPorteDuCompte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void voisins()
    {
        PreferencesMemoire preferences;
        PlanificateurManuel horloge;
        Toasts toasts(horloge);
        Compte compte(ConfigCloud{}, VoisinsCompte{});
        auto synchro = std::make_shared<SynchroEssai>();
        QList<QUrl> ouvertes;
        PorteDuCompte porte({compte, nullptr, preferences, toasts, horloge, synchro, {},
                             [&ouvertes](const QUrl &u) { ouvertes << u; return true; }, [] { return 2; }, {}});
        ServicesPorte &s = porte.services();

        QVERIFY(!s.donneesLocales());
        synchro->resume = SynchroCompte::ResumeDonneesLocales{3, 4, 5, 6, 7, true};
        const auto r = s.donneesLocales();
        QVERIFY(r);
        QCOMPARE(r->contacts, 3);
        QCOMPARE(r->interactions, 4);
        QCOMPARE(r->appels, 5);
        QCOMPARE(r->profils, 6);
        QCOMPARE(r->objections, 7);
        QVERIFY(r->entreprise);

        QSignalSpy change(&s, &ServicesPorte::synchroChange);
        emit synchro->changement();
        QCOMPARE(change.size(), 1);

        bool fini = false;
        s.voisins().envoyerDonneesLocales([&fini] { fini = true; });
        QVERIFY(fini);
        s.voisins().repartirDeZero([] {});
        QCOMPARE(synchro->operations, QStringList({"envoyer", "repartir"}));

        s.voisins().ouvrirMail();
        QCOMPARE(ouvertes, QList<QUrl>({QUrl(QStringLiteral("mailto:"))}));
        QCOMPARE(s.compterEnregistrements(), 2);
        // No store yet: no names to prefill.
        QCOMPARE(s.voisins().nomCommercial(), qMakePair(QString(), QString()));

        // The account in local mode reaches the screens through the adapter.
        QVERIFY(!s.compte().emailCourant());
        std::optional<Resultat<Rien>> resultat;
        s.compte().connecter(QStringLiteral("a@b.c"), QStringLiteral("12345678"),
                             [&resultat](Resultat<Rien> x) { resultat.emplace(x); });
        QTRY_VERIFY(resultat.has_value());
        QVERIFY(resultat->erreur());
        QCOMPARE(resultat->erreur()->code, QStringLiteral("mode_local"));
    }
};

QTEST_GUILESS_MAIN(TstPorteDuCompte)
#include "tst_porteducompte.moc"
