// Every gate screen loaded in a window at the smallest size and a large one:
// no QML warning, no text cut or outside the window; then what each
// one-question screen does under the pointer and the keyboard.

#include "cloud/porte/BancPorte.h" // tests/cloud/porte
#include "support/ChargeurQml.h"

#include <QFont>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <functional>

using kvtest::BancPorte;

namespace {

QQuickItem *chercher(QQuickItem *item, const std::function<bool(QQuickItem *)> &critere)
{
    if (!item)
        return nullptr;
    if (critere(item))
        return item;
    for (QQuickItem *enfant : item->childItems())
        if (QQuickItem *t = chercher(enfant, critere))
            return t;
    return nullptr;
}

void tous(QQuickItem *item, QList<QQuickItem *> &liste)
{
    liste << item;
    for (QQuickItem *enfant : item->childItems())
        tous(enfant, liste);
}

bool visible(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0)
            return false;
    return true;
}

MonCompte compteAna()
{
    MonCompte m;
    m.compte.id = QStringLiteral("u1");
    m.compte.email = QStringLiteral("ana@exemple.fr");
    InfosOrganisation o;
    o.id = QStringLiteral("o1");
    o.nom = QStringLiteral("Atelier Roux & Fils");
    m.organisation = o;
    return m;
}

} // namespace

class TstVuesPorte : public QObject
{
    Q_OBJECT

    std::unique_ptr<kvtest::ChargeurQml> m_collecte;
    std::unique_ptr<BancPorte> m_banc;
    std::unique_ptr<QQuickView> m_vue;

    void ouvrir(const QByteArray &qml, QSize taille = QSize(1080, 700))
    {
        m_vue = std::make_unique<QQuickView>();
        for (const QByteArray &p : qgetenv("QML_IMPORT_PATH").split(':'))
            if (!p.isEmpty())
                m_vue->engine()->addImportPath(QString::fromLocal8Bit(p));
        QQmlComponent c(m_vue->engine());
        c.setData("import QtQuick\nimport Korvalis.Cloud\nItem { width: " + QByteArray::number(taille.width())
                      + "; height: " + QByteArray::number(taille.height()) + "\n" + qml + " { id: vue; anchors.fill: parent }\n}",
                  QUrl(QStringLiteral("qrc:/test/Vue.qml")));
        QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        auto *racine = qobject_cast<QQuickItem *>(c.create());
        QVERIFY(racine);
        m_vue->setContent(QUrl(), &c, racine);
        m_vue->resize(taille);
        m_vue->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_vue.get()));
    }
    QQuickItem *nomme(const QString &nom)
    {
        return chercher(m_vue->contentItem(), [&nom](QQuickItem *i) { return i->objectName() == nom && visible(i); });
    }
    QQuickItem *texte(const QString &t)
    {
        return chercher(m_vue->contentItem(), [&t](QQuickItem *i) { return i->property("text").toString() == t && visible(i); });
    }
    void cliquer(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_vue.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    /// No visible text is cut short, nor runs past the window's sides.
    void verifierTextes()
    {
        QList<QQuickItem *> items;
        tous(m_vue->rootObject(), items);
        int vus = 0;
        for (QQuickItem *i : items) {
            if (!i->inherits("QQuickText") || !visible(i) || i->property("text").toString().isEmpty())
                continue;
            ++vus;
            const QString t = i->property("text").toString();
            QVERIFY2(!i->property("truncated").toBool(), qPrintable(t));
            QVERIFY2(i->implicitHeight() <= i->height() + 1 || i->property("wrapMode").toInt() == 0, qPrintable(t));
            const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
            QVERIFY2(r.left() >= -0.5 && r.right() <= m_vue->width() + 0.5, qPrintable(t));
            if (i->property("wrapMode").toInt() != 0)
                QVERIFY2(i->implicitWidth() <= i->width() + 1 || i->property("lineCount").toInt() > 1, qPrintable(t));
        }
        QVERIFY(vus > 0);
    }

private Q_SLOTS:
    void init()
    {
        m_collecte = std::make_unique<kvtest::ChargeurQml>();
        m_banc = std::make_unique<BancPorte>();
    }
    void cleanup()
    {
        m_vue.reset();
        QVERIFY2(m_collecte->avertissements().isEmpty(), qPrintable(m_collecte->avertissements().join('\n')));
        m_banc.reset();
        m_collecte.reset();
    }

    void ecrans_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QSize>("taille");
        const QList<QPair<const char *, QByteArray>> ecrans = {
            {"inscription", "PorteConnexionVue"},
            {"chargement", "ChargementCompteVue { anchors.fill: parent; texte: \"Connexion à votre compte…\" }\nItem"},
            {"code", "CodeDoubleAuthVue"},
            {"mot de passe", "ChoixMotDePasseVue"},
            {"entreprise", "EntrepriseCompteVue"},
            {"sans équipe", "SansEquipeVue"},
            {"données locales", "DonneesLocalesVue"},
            {"porte", "PorteVue"},
        };
        for (const auto &[nom, qml] : ecrans) {
            QTest::addRow("%s 1080×700", nom) << qml << QSize(1080, 700);
            QTest::addRow("%s 1600×1000", nom) << qml << QSize(1600, 1000);
        }
    }
    void ecrans()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QSize, taille);
        m_banc->compte.courant = QStringLiteral("ana@exemple.fr");
        m_banc->compte.compte = compteAna();
        m_banc->resume = ServicesPorte::ResumeDonneesLocales{12, 40, 7, 3, 9, true};
        ouvrir(qml, taille);
        verifierTextes();
    }

    void choixDeLEcran_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<QString>("titre");
        QTest::newRow("chargement") << "chargement" << "Connexion à votre compte…";
        QTest::newRow("connexion") << "connexion" << "Créer mon compte";
        QTest::newRow("codeMFA") << "codeMFA" << "Code de vérification";
        QTest::newRow("motDePasse") << "motDePasse" << "Choisissez votre mot de passe";
        QTest::newRow("entreprise") << "entreprise" << "Une dernière chose";
        QTest::newRow("sansEquipe") << "sansEquipe" << "Votre compte n'est rattaché à aucune équipe";
        QTest::newRow("donneesLocales") << "donneesLocales" << "Retrouver vos appels et votre Pipeline sur votre compte ?";
    }
    void choixDeLEcran()
    {
        QFETCH(QString, ecran);
        QFETCH(QString, titre);
        ouvrir("PorteVue { anchors.fill: parent; texte: \"Connexion à votre compte…\" }\nItem");
        QQuickItem *porte = m_vue->rootObject()->childItems().value(0);
        QVERIFY(porte);
        porte->setProperty("ecran", ecran);
        QTRY_VERIFY(texte(titre));
    }

    void feuilleSuppression()
    {
        m_banc->compte.courant = QStringLiteral("ana@exemple.fr");
        m_banc->enregistrements = 2;
        ouvrir("Item { anchors.fill: parent; FeuilleSuppressionCompte { anchors.centerIn: parent } }\nItem");
        QVERIFY(texte(QStringLiteral("Un instant, nous vérifions votre compte…")));
        m_banc->compte.apercu.possible = true;
        m_banc->compte.apercu.appels = 12;
        m_banc->compte.repondre();
        QTRY_VERIFY(texte(QStringLiteral("2 enregistrements seront supprimés de ce Mac.")));
        verifierTextes();
    }

    void attenteGoogle()
    {
        m_banc->compte.google = QUrl(QStringLiteral("https://exemple.fr/auth"));
        ouvrir("PorteConnexionVue");
        QVERIFY(texte(QStringLiteral("Terminez la connexion dans votre navigateur")));
        verifierTextes();
        cliquer(nomme(QStringLiteral("boutonRouvrir")));
        QCOMPARE(m_banc->compte.reouvertures, 1);
        // Escape is "Annuler".
        QTest::keyClick(m_vue.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_banc->compte.annulationsGoogle, 1);
        QTRY_VERIFY(nomme(QStringLiteral("boutonGoogle")));
    }

    void connexionAvecBannieres()
    {
        m_banc->preferences.definir(ServicesPorte::cleDejaConnecte, true);
        m_banc->compte.session = QStringLiteral("Votre session a expiré. Reconnectez-vous.");
        ouvrir("PorteConnexionVue");
        QVERIFY(texte(QStringLiteral("Pas encore de compte ?")));
        QVERIFY(chercher(m_vue->contentItem(), [](QQuickItem *i) {
            return i->property("texte").toString() == QStringLiteral("Votre session a expiré. Reconnectez-vous.") && visible(i);
        }));
        verifierTextes();
        // "Mot de passe oublié ?" brings the reset panel; its way back keeps the address.
        cliquer(texte(QStringLiteral("Mot de passe oublié ?")));
        QTRY_VERIFY(texte(QStringLiteral("Recevoir le lien")));
        verifierTextes();
    }

    void lienSouligneAuSurvolSeulement()
    {
        ouvrir("PorteConnexionVue");
        QQuickItem *lien = nomme(QStringLiteral("lienBascule"));
        QVERIFY(lien);
        QQuickItem *libelle = lien->property("contentItem").value<QQuickItem *>();
        QVERIFY(!libelle->property("font").value<QFont>().underline());
        const QPoint centre = lien->mapToScene(QPointF(lien->width() / 2, lien->height() / 2)).toPoint();
        QTest::mouseMove(m_vue.get(), centre);
        QTRY_VERIFY(libelle->property("font").value<QFont>().underline());
        QTest::mouseMove(m_vue.get(), QPoint(5, 5));
        QTRY_VERIFY(!libelle->property("font").value<QFont>().underline());
    }

    void autresEspacesSousLaConnexion()
    {
        m_banc->preferences.definir(ServicesPorte::cleDejaConnecte, true);
        m_banc->compte.autres = {{"e2", "Atelier Roux", "Manager · lea@roux.fr"}, {"e3", "Mon espace", "lea@moi.fr"}};
        ouvrir("PorteConnexionVue");
        QVERIFY(texte(QStringLiteral("Vos autres espaces sur ce Mac")));
        verifierTextes();
        cliquer(nomme(QStringLiteral("autreEspace")));
        QCOMPARE(m_banc->compte.espacesOuverts, QStringList({"e2"}));
    }

    void retourALEspaceQuitte()
    {
        m_banc->compte.ajout = ComptePorte::AjoutEspace{"e1", "Atelier Roux", "lea@roux.fr", false};
        ouvrir("PorteConnexionVue");
        QVERIFY(texte(QStringLiteral("Un autre compte Korvalis. « Atelier Roux » reste sur ce Mac.")));
        verifierTextes();
        cliquer(nomme(QStringLiteral("revenirEspace")));
        QCOMPARE(m_banc->compte.retoursEspace, 1);
        QTRY_VERIFY(!nomme(QStringLiteral("revenirEspace")));
    }

    void entrepriseAuClavier()
    {
        ouvrir("EntrepriseCompteVue");
        QQuickItem *continuer = nomme(QStringLiteral("boutonContinuer"));
        QVERIFY(!continuer->isEnabled());
        QQuickItem *saisie = chercher(nomme(QStringLiteral("champEntrepriseCompte")),
                                      [](QQuickItem *i) { return i->inherits("QQuickTextInput"); });
        cliquer(saisie);
        QTRY_VERIFY(saisie->hasActiveFocus());
        for (const char c : QByteArray("Acme"))
            QTest::keyClick(m_vue.get(), c);
        QVERIFY(continuer->isEnabled());
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QCOMPARE(m_banc->compte.nombre(QStringLiteral("entreprise")), 1);
        QVERIFY(!continuer->isEnabled());
        m_banc->compte.repondre(ErreurCloud{ErreurCloud::Genre::Base, 500, "x", "Le serveur ne répond pas.", {}});
        QTRY_VERIFY(nomme(QStringLiteral("erreurEntrepriseCompte")));
        QVERIFY(continuer->isEnabled());
        cliquer(nomme(QStringLiteral("boutonPasser")));
        QCOMPARE(m_banc->compte.passesEntreprise, 1);
    }

    void motDePasseAuClavier()
    {
        ouvrir("ChoixMotDePasseVue");
        cliquer(nomme(QStringLiteral("boutonEnregistrerMotDePasse")));
        QTRY_VERIFY(texte(QStringLiteral("Mot de passe trop faible : 8 caractères au moins.")));
        QVERIFY(m_banc->compte.appels.isEmpty());
        cliquer(nomme(QStringLiteral("boutonPlusTard")));
        QCOMPARE(m_banc->compte.passesMotDePasse, 1);
    }

    void sansEquipeEtAlerte()
    {
        m_banc->compte.courant = QStringLiteral("ana@exemple.fr");
        m_banc->enregistrements = 2;
        ouvrir("SansEquipeVue");
        QVERIFY(texte(QStringLiteral("Connecté avec ana@exemple.fr")));
        cliquer(nomme(QStringLiteral("boutonActualiser")));
        QCOMPARE(m_banc->compte.nombre(QStringLiteral("rafraichir")), 1);
        m_banc->compte.repondre();
        cliquer(nomme(QStringLiteral("boutonDeconnexionSansEquipe")));
        QTRY_VERIFY(texte(QStringLiteral("Se déconnecter ?")));
        cliquer(nomme(QStringLiteral("alerteAnnuler")));
        QTRY_VERIFY(!texte(QStringLiteral("Se déconnecter ?")));
        QCOMPARE(m_banc->compte.nombre(QStringLiteral("deconnecter")), 0);
        cliquer(nomme(QStringLiteral("boutonDeconnexionSansEquipe")));
        QTRY_VERIFY(nomme(QStringLiteral("alerteConfirmerNeutre")));
        cliquer(nomme(QStringLiteral("alerteConfirmerNeutre")));
        QCOMPARE(m_banc->compte.nombre(QStringLiteral("deconnecter")), 1);
    }

    void donneesLocalesEtAlerte()
    {
        m_banc->resume = ServicesPorte::ResumeDonneesLocales{0, 0, 0, 0, 0, true};
        ouvrir("DonneesLocalesVue");
        QVERIFY(texte(QStringLiteral("Profil de l'entreprise")));
        cliquer(nomme(QStringLiteral("boutonRepartir")));
        QTRY_VERIFY(texte(QStringLiteral("Repartir de zéro ?")));
        QTest::keyClick(m_vue.get(), Qt::Key_Escape);
        QTRY_VERIFY(!texte(QStringLiteral("Repartir de zéro ?")));
        QVERIFY(m_banc->operationsSynchro.isEmpty());
        // Return sends this machine's data.
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QCOMPARE(m_banc->operationsSynchro, QStringList({"envoyer"}));
        QVERIFY(!nomme(QStringLiteral("boutonRepartir"))->isEnabled());
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QCOMPARE(m_banc->operationsSynchro.size(), 1);
        m_banc->reponsesSynchro.takeFirst()();
        QTRY_VERIFY(nomme(QStringLiteral("boutonRepartir"))->isEnabled());
        cliquer(nomme(QStringLiteral("boutonRepartir")));
        QTRY_VERIFY(nomme(QStringLiteral("alerteConfirmer")));
        cliquer(nomme(QStringLiteral("alerteConfirmer")));
        QCOMPARE(m_banc->operationsSynchro, QStringList({"envoyer", "repartir"}));
    }
};

QTEST_MAIN(TstVuesPorte)
#include "tst_vuesporte.moc"
