// Takes the screenshots of the design system's gallery and of the shell, for
// the screenshot script (scripts/captures.sh). Not a test: it writes PNGs.
//
//   captures galerie <page> <fr|en> <largeur>x<hauteur> <sortie.png>
//   captures coque <largeur>x<hauteur> <sortie.png> [offres|feuille|menu]
//   captures porte <ecran> <largeur>x<hauteur> <sortie.png>   (language from KV_LANGUE)

#include "app/Lanceur.h"
#include "cloud/porte/BancPorte.h" // tests/cloud/porte
#include "app/Partages.h"
#include "app/shell/Racine.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"
#include "texts/LangueInterface.h"
#include "support/EtatDemo.h"
#include "cloud/porte/ControleurConnexion.h"
#include "texts/LangueInterface.h"
#include "ui/Polices.h"
#include "ui/composants/LiensComposants.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

namespace {

QSize lireTaille(const QString &texte)
{
    const QStringList p = texte.split('x');
    return p.size() == 2 ? QSize(p[0].toInt(), p[1].toInt()) : QSize(1080, 700);
}

void attendre(int ms)
{
    QTest::qWait(ms);
}

int galerie(const QStringList &args)
{
    enregistrerPolices();
    // The components' own labels follow the gallery's language.
    const bool anglais = args.value(3) == QLatin1String("en");
    LangueInterface langue;
    langue.courante = anglais ? QStringLiteral("en") : QStringLiteral("fr");
    LangueInterface::definir(langue);
    // The few catalog labels the gallery's rows show.
    LiensComposants::partages().libelleFamille = [anglais](const QString &cle) -> std::optional<QString> {
        if (cle != QLatin1String("prix"))
            return std::nullopt;
        return anglais ? QStringLiteral("Price") : QStringLiteral("Prix");
    };
    LiensComposants::partages().libelleEtape = [anglais](const QString &cle) -> std::optional<QString> {
        if (cle == QLatin1String("decouverte"))
            return anglais ? QStringLiteral("Discovery") : QStringLiteral("Découverte");
        if (cle == QLatin1String("proposition"))
            return anglais ? QStringLiteral("Proposal") : QStringLiteral("Proposition");
        return std::nullopt;
    };
    QQuickView vue;
    for (const QByteArray &p : qgetenv("QML_IMPORT_PATH").split(':'))
        if (!p.isEmpty())
            vue.engine()->addImportPath(QString::fromLocal8Bit(p));
    vue.setInitialProperties({{"page", args.value(2).toInt()}, {"langue", args.value(3)}});
    vue.setResizeMode(QQuickView::SizeRootObjectToView);
    vue.setSource(QUrl::fromLocalFile(QStringLiteral(KV_GALERIE)));
    if (!vue.errors().isEmpty())
        return 1;
    vue.resize(lireTaille(args.value(4)));
    vue.show();
    if (!QTest::qWaitForWindowExposed(&vue))
        return 1;
    // Keys reach a window only while it is the active one.
    vue.requestActivate();
    QTest::qWaitForWindowActive(&vue);
    // Show a focused control and the hovered look, as a person tabbing would.
    if (args.value(2).toInt() == 1)
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&vue, Qt::Key_Tab);
    attendre(600);
    return vue.grabWindow().save(args.value(5)) ? 0 : 1;
}

QQuickItem *titreMenu(QQuickItem *item, const QString &titre)
{
    if (QByteArray(item->metaObject()->className()).contains("MenuBarItem") && item->property("text").toString() == titre)
        return item;
    for (QQuickItem *enfant : item->childItems())
        if (QQuickItem *t = titreMenu(enfant, titre))
            return t;
    return nullptr;
}

int coque(const QStringList &args)
{
    kvtest::DossierTemporaire dossier;
    const QString fichier = dossier.fichier("etat.json");
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(kvtest::etatDemoJSON());
    f.close();
    Lanceur::Options options;
    options.instanceUnique = false;
    options.fichierEtat = fichier;
    Lanceur lanceur(options);
    QSignalSpy demarre(&lanceur, &Lanceur::demarre);
    if (lanceur.preparer() || !demarre.wait(15000))
        return 1;
    auto *fenetre = qobject_cast<QQuickWindow *>(lanceur.qml().rootObjects().value(0));
    if (!fenetre)
        return 1;
    lanceur.partages().store().modifier([](Etat &e) {
        OffreVente planning;
        planning.id = QStringLiteral("of_planning");
        planning.nom = QStringLiteral("Planning Pro pour les équipes terrain");
        OffreVente paie;
        paie.id = QStringLiteral("of_paie");
        paie.nom = QStringLiteral("Paie Express");
        paie.couleur = QStringLiteral("vert");
        paie.ordre = 1;
        e.offres = {planning, paie};
        e.reglages.offreAffichee = paie.id;
    });
    fenetre->resize(lireTaille(args.value(2)));
    fenetre->requestActivate();
    QTest::qWaitForWindowActive(fenetre);
    attendre(1500);
    const QString mode = args.value(4);
    if (mode == QLatin1String("offres")) {
        if (QObject *liste = fenetre->findChild<QObject *>("listeOffres"))
            QMetaObject::invokeMethod(liste, "open");
    } else if (mode == QLatin1String("feuille")) {
        lanceur.partages().racine().ouvrirFeuille(Racine::Feuille::NouvelleOffre);
    } else if (mode == QLatin1String("accueil")) {
        // The welcome screen a workspace without its set-up shows.
        lanceur.partages().store().modifier([](Etat &e) { e.reglages.onboarde = false; });
    } else if (mode == QLatin1String("menu")) {
        // The longest menu, open.
        if (QQuickItem *titre = titreMenu(fenetre->contentItem(), QCoreApplication::translate("CommandesApp", "Aller")))
            QTest::mouseClick(fenetre, Qt::LeftButton, {}, titre->mapToScene(QPointF(titre->width() / 2, titre->height() / 2)).toPoint());
    } else if (mode == QLatin1String("focus")) {
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(fenetre, Qt::Key_Tab);
    }
    attendre(700);
    return fenetre->grabWindow().save(args.value(3)) ? 0 : 1;
}

// A gate screen in a given state, over an account whose fields the tool sets.
int porte(const QStringList &args)
{
    enregistrerPolices();
    // The screens read their labels as they are built: the language first.
    LangueInterface langue;
    langue.courante = LangueInterface::normaliser(qEnvironmentVariable("KV_LANGUE", QStringLiteral("fr")));
    LangueInterface::definir(langue);
    kvtest::BancPorte banc;
    const QString ecran = args.value(2);
    banc.compte.courant = QStringLiteral("camille.martin@atelier-lumen.fr");
    MonCompte infos;
    infos.compte.id = QStringLiteral("u1");
    infos.compte.email = *banc.compte.courant;
    InfosOrganisation organisation;
    organisation.id = QStringLiteral("o1");
    organisation.nom = QStringLiteral("Atelier Lumen");
    infos.organisation = organisation;
    banc.compte.compte = infos;
    banc.resume = ServicesPorte::ResumeDonneesLocales{48, 212, 37, 12, 9, true};
    banc.enregistrements = 3;
    banc.compte.apercu.possible = true;
    banc.compte.apercu.appels = 37;
    if (ecran.startsWith(QLatin1String("connexion")) || ecran == QLatin1String("oubli"))
        banc.preferences.definir(ServicesPorte::cleDejaConnecte, true);
    if (ecran == QLatin1String("connexion"))
        banc.compte.autres = {{"e2", "Atelier Lumen", "Manager · camille@atelier-lumen.fr"},
                              {"e3", "Mon espace", "camille.martin@gmail.com"}};
    if (ecran == QLatin1String("connexion-session"))
        banc.compte.session = QCoreApplication::translate("Compte", "Votre session a expiré. Reconnectez-vous.");
    if (ecran == QLatin1String("attenteGoogle"))
        banc.compte.google = QUrl(QStringLiteral("https://exemple.fr/auth"));
    if (ecran == QLatin1String("confirmation"))
        banc.compte.aConfirmer = QStringLiteral("camille.martin@atelier-lumen.fr");
    if (ecran == QLatin1String("ajoutEspace"))
        banc.compte.ajout = ComptePorte::AjoutEspace{"e1", "Atelier Lumen", "camille@atelier-lumen.fr", true};

    QByteArray qml;
    if (ecran == QLatin1String("suppression"))
        qml = "Rectangle { color: Qt.rgba(0.04, 0.05, 0.08, 0.32)\n"
              "  FeuilleSuppressionCompte { anchors.centerIn: parent } }";
    else if (ecran == QLatin1String("chargement"))
        qml = "ChargementCompteVue { texte: qsTr(\"Connexion à votre compte…\") }";
    else
        qml = "PorteVue { ecran: \"" + (QStringList{"codeMFA", "motDePasse", "entreprise", "sansEquipe", "donneesLocales"}
                                              .contains(ecran) ? ecran.toUtf8() : QByteArray("connexion")) + "\" }";
    QQuickView vue;
    for (const QByteArray &p : qgetenv("QML_IMPORT_PATH").split(':'))
        if (!p.isEmpty())
            vue.engine()->addImportPath(QString::fromLocal8Bit(p));
    vue.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent composant(vue.engine());
    composant.setData("import QtQuick\nimport Korvalis.Cloud\n" + qml, QUrl(QStringLiteral("qrc:/captures/Porte.qml")));
    auto *racine = qobject_cast<QQuickItem *>(composant.create());
    if (!racine)
        return 1;
    vue.setContent(QUrl(), &composant, racine);
    vue.resize(lireTaille(args.value(3)));
    vue.show();
    if (!QTest::qWaitForWindowExposed(&vue))
        return 1;
    attendre(300);
    // States reached through the controllers, as a click would.
    auto controleur = [&vue](const char *classe) -> QObject * {
        const QList<QObject *> objets = vue.rootObject()->findChildren<QObject *>();
        for (QObject *o : objets)
            if (o->inherits(classe))
                return o;
        return nullptr;
    };
    if (ecran == QLatin1String("inscription-erreurs")) {
        QMetaObject::invokeMethod(controleur("ControleurConnexion"), "soumettre");
    } else if (ecran == QLatin1String("connexion-erreur")) {
        QObject *c = controleur("ControleurConnexion");
        c->setProperty("email", QStringLiteral("camille.martin@atelier-lumen.fr"));
        c->setProperty("motDePasse", QStringLiteral("secret-12"));
        QMetaObject::invokeMethod(c, "soumettre");
        banc.compte.repondre(ErreurCloud{ErreurCloud::Genre::Auth, 400, QStringLiteral("email_not_confirmed"),
                                         QStringLiteral("Confirmez d'abord votre adresse email : ouvrez le lien reçu."), {}});
    } else if (ecran == QLatin1String("oubli")) {
        QMetaObject::invokeMethod(controleur("ControleurConnexion"), "changerMode",
                                  Q_ARG(ControleurConnexion::Mode, ControleurConnexion::Oubli));
    } else if (ecran == QLatin1String("codeMFA")) {
        QObject *c = controleur("ControleurCodeMFA");
        c->setProperty("code", QStringLiteral("12345"));
        QMetaObject::invokeMethod(c, "valider");
        banc.compte.repondre(ErreurCloud{ErreurCloud::Genre::Auth, 0, QStringLiteral("code_invalide"),
                                         QCoreApplication::translate("Compte", "Tapez les 6 chiffres affichés par votre app d'authentification."), {}});
    } else if (ecran == QLatin1String("suppression")) {
        banc.compte.repondre();
    }
    attendre(500);
    return vue.grabWindow().save(args.value(4)) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    kvtest::preparerEnvironnement();
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("galerie"))
        return galerie(args);
    if (args.value(1) == QLatin1String("coque"))
        return coque(args);
    if (args.value(1) == QLatin1String("porte"))
        return porte(args);
    QTextStream(stderr) << "usage : captures galerie <page> <fr|en> <LxH> <png> | coque <LxH> <png> [offres|feuille|focus|menu|accueil]"
                           " | porte <ecran> <LxH> <png>\n";
    return 2;
}
