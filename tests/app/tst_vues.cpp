// Every view of the shell loads on the rules script's demo workspace, in the
// states that change what it shows, without a QML warning.

#include "app/LiensServices.h"
#include "app/Partages.h"
#include "app/shell/Racine.h"
#include "app/system/MiseAJourRequise.h"
#include "platform/CommandesApp.h"
#include "store/Store.h"
#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <functional>

/// Changes the shared objects for a case, and gives the view properties that
/// name them.
using Preparation = std::function<void(Partages &, QVariantMap &proprietes)>;
Q_DECLARE_METATYPE(Preparation)

namespace {

QUrl vue(const QString &nom)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvalis/App/qml/") + nom);
}

struct Cas
{
    const char *nom;
    QString fichier;
    QVariantMap proprietes = {};
    Preparation preparation = [](Partages &, QVariantMap &) {};
};

/// Two live offers beside the workspace's own company, the second displayed.
void ajouterOffres(Partages &p)
{
    p.store().modifier([](Etat &e) {
        OffreVente planning;
        planning.id = QStringLiteral("of_planning");
        planning.nom = QStringLiteral("Planning Pro");
        OffreVente paie;
        paie.id = QStringLiteral("of_paie");
        paie.nom = QStringLiteral("Paie Express");
        paie.couleur = QStringLiteral("vert");
        paie.ordre = 1;
        e.offres = {planning, paie};
        e.reglages.offreAffichee = paie.id;
    });
}

QList<Cas> tousLesCas()
{
    const Preparation enAppel = [](Partages &p, QVariantMap &) {
        p.liens().dureeEcoulee = [] { return 65.0; };
        p.liens().definirEtatAppel(EtatSession::Pause);
    };
    return {
        {"fenêtre", "Main.qml"},
        {"racine", "RacineVue.qml"},
        {"racine, premiers pas", "RacineVue.qml", {},
         [](Partages &p, QVariantMap &) { p.store().modifier([](Etat &e) { e.reglages.onboarde = false; }); }},
        {"coque", "CoqueVue.qml"},
        {"barre latérale", "BarreLateraleVue.qml", {{"width", 236}, {"height", 820}}},
        {"barre latérale compacte", "BarreLateraleVue.qml", {{"width", 236}, {"height", 560}}},
        {"barre latérale défilante", "BarreLateraleVue.qml", {{"width", 236}, {"height", 380}}},
        {"barre latérale en appel", "BarreLateraleVue.qml", {{"width", 236}, {"height", 820}}, enAppel},
        {"bouton d'appel", "BoutonAppelBarre.qml", {{"width", 208}}},
        {"bouton d'appel en pause", "BoutonAppelBarre.qml", {{"width", 208}}, enAppel},
        {"entrée", "EntreeNav.qml",
         {{"titre", "Relances"}, {"symbole", "arrow.uturn.forward"}, {"actif", true}, {"pastille", 3},
          {"aide", "3 relances à envoyer aujourd'hui"}}},
        {"pied", "PiedDeBarre.qml", {{"width", 208}}},
        {"barre latérale avec offres", "BarreLateraleVue.qml", {{"width", 236}, {"height", 820}},
         [](Partages &p, QVariantMap &) { ajouterOffres(p); }},
        {"sélecteur sans offre", "VousVendezBarre.qml", {{"width", 208}}},
        {"sélecteur d'offre", "VousVendezBarre.qml", {{"width", 208}}, [](Partages &p, QVariantMap &) { ajouterOffres(p); }},
        {"sélecteur sur toutes les offres", "VousVendezBarre.qml", {{"width", 208}},
         [](Partages &p, QVariantMap &) {
             ajouterOffres(p);
             p.store().modifier([](Etat &e) { e.reglages.offreAffichee = "*"; });
         }},
        {"ligne de choix", "LigneChoix.qml", {{"texte", "Paie Express"}, {"pastille", QColor("#0E9F6E")}, {"choisi", true}}},
        {"touche", "ToucheBarre.qml", {{"texte", "Ctrl+K"}, {"claire", true}}},
        {"avatar", "AvatarCommercial.qml", {{"nom", "Claire Fontaine"}, {"initiales", "CF"}}},
        {"avatar sans nom", "AvatarCommercial.qml"},
        {"barre de menus", "BarreMenus.qml", {{"width", 1000}},
         [](Partages &p, QVariantMap &m) { m.insert("commandes", QVariant::fromValue(&p.commandes())); }},
        {"hôte des pages", "EcranCourant.qml", {{"width", 1000}, {"height", 800}}},
        {"page à venir", "PageAVenir.qml", {{"titre", "Pipeline"}, {"width", 1000}, {"height", 800}}},
        {"réglages", "ReglagesVue.qml", {{"titre", "Réglages"}, {"width", 1000}, {"height", 800}}},
        {"chargement", "ChargementVue.qml", {{"texte", "Ouverture de votre espace…"}}},
        {"premiers pas", "PremiersPasVue.qml", {{"width", 1000}, {"height", 800}}},
        {"bandeau de mise à jour", "BandeauMiseAJourRequise.qml", {{"width", 1000}},
         [](Partages &p, QVariantMap &) {
             p.miseAJourRequise().evaluer(VersionRequise{"2.0", "1.4", VersionRequise::pageTelechargement(), "m"});
         }},
        {"feuille", "FeuilleRacine.qml", {},
         [](Partages &p, QVariantMap &) { p.racine().ouvrirFeuille(Racine::Feuille::EspacePerso); }},
        {"alerte de mise à jour", "AlerteMiseAJour.qml"},
    };
}

} // namespace

class TestVues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void chaqueFichierEstCouvert()
    {
        // A new view must join the table below.
        QSet<QString> couverts;
        for (const Cas &c : tousLesCas())
            couverts.insert(c.fichier);
        const QStringList fichiers = QDir(QStringLiteral(":/qt/qml/Korvalis/App/qml")).entryList({"*.qml"});
        QVERIFY(!fichiers.isEmpty());
        for (const QString &f : fichiers)
            QVERIFY2(couverts.contains(f), qPrintable(f + " n'est chargé par aucun test"));
    }

    void charger_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QVariantMap>("proprietes");
        QTest::addColumn<Preparation>("preparation");
        for (const Cas &c : tousLesCas())
            QTest::newRow(c.nom) << c.fichier << c.proprietes << c.preparation;
    }

    void charger()
    {
        QFETCH(QString, fichier);
        QFETCH(QVariantMap, proprietes);
        QFETCH(Preparation, preparation);
        Partages::Options options;
        options.environnement = QProcessEnvironment();
        Partages partages(options);
        auto store = std::make_unique<Store>();
        store->remplacerEtat(kvtest::etatDemo());
        partages.installerStore(std::move(store));
        partages.racine().definirStore(&partages.store());
        preparation(partages, proprietes);

        kvtest::ChargeurQml chargeur;
        QObject *objet = chargeur.charger(vue(fichier), proprietes);
        QVERIFY2(objet, qPrintable(chargeur.avertissements().join('\n')));
        QCoreApplication::processEvents();
        QVERIFY2(chargeur.avertissements().isEmpty(), qPrintable(chargeur.avertissements().join('\n')));
    }
};

QTEST_MAIN(TestVues)
#include "tst_vues.moc"
