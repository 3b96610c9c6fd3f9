// The gate driven as a person would, against the loopback backend: the real
// account, its real backend client, and the gate's QML screens in a window,
// by clicks and typing. The screen shown follows the gate's choice after each
// change of the account. Any QML warning fails the test.

#include "cloud/compte/Compte.h"
#include "cloud/compte/EcranPorte.h"
#include "cloud/porte/ComptePorteCompte.h"
#include "cloud/porte/ServicesPorte.h"
#include "ground/PreferencesMemoire.h"
#include "support/BackendLocal.h"
#include "support/ChargeurQml.h"
#include "support/PlanificateurManuel.h"
#include "toasts/Toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <functional>
#include <memory>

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

bool visible(QQuickItem *item)
{
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0)
            return false;
    return true;
}

const QByteArray documentAna = R"({"compte":{"id":"u1","email":"ana@exemple.fr","role":"utilisateur"},
                                   "organisation":{"id":"o1","nom":"Acme"},"invitations":[]})";

} // namespace

class TstParcoursPorte : public QObject
{
    Q_OBJECT

    std::unique_ptr<kvtest::ChargeurQml> m_collecte;
    std::unique_ptr<kvtest::BackendLocal> m_backend;
    std::unique_ptr<PreferencesMemoire> m_preferences;
    std::unique_ptr<PlanificateurManuel> m_horloge;
    std::unique_ptr<Toasts> m_toasts;
    std::unique_ptr<Compte> m_compte;
    std::unique_ptr<ComptePorteCompte> m_porte;
    std::unique_ptr<ServicesPorte> m_services;
    std::unique_ptr<QQuickView> m_vue;
    QString m_ecran;

    void preparer(const QString &qml = QStringLiteral("PorteVue { width: 1080; height: 700 }"))
    {
        m_backend = std::make_unique<kvtest::BackendLocal>();
        QVERIFY(m_backend->demarrer());
        m_backend->ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
        m_backend->reponsesRpc.insert(QStringLiteral("mon_compte"), documentAna);
        m_preferences = std::make_unique<PreferencesMemoire>();
        m_horloge = std::make_unique<PlanificateurManuel>();
        m_toasts = std::make_unique<Toasts>(*m_horloge);
        ConfigCloud config;
        config.supabaseUrl = QUrl(m_backend->url());
        config.anonKey = QStringLiteral("cle-publique");
        VoisinsCompte voisins;
        voisins.preferences = m_preferences.get();
        voisins.langueInterface = [] { return QStringLiteral("fr"); };
        // The account's periodic refresh never fires in these tests.
        voisins.planifier = [](double, std::function<void()>) { return std::function<void()>([] {}); };
        m_compte = std::make_unique<Compte>(config, voisins, std::make_unique<MemoireSession>());
        m_porte = std::make_unique<ComptePorteCompte>(*m_compte);
        m_services = std::make_unique<ServicesPorte>(*m_porte, *m_preferences, *m_toasts, *m_horloge,
                                                     ServicesPorte::Voisins{});
        ServicesPorte::definirPartage(m_services.get());

        m_vue = std::make_unique<QQuickView>();
        for (const QByteArray &p : qgetenv("QML_IMPORT_PATH").split(':'))
            if (!p.isEmpty())
                m_vue->engine()->addImportPath(QString::fromLocal8Bit(p));
        connect(m_vue->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &erreurs) {
            for (const QQmlError &e : erreurs)
                QFAIL(qPrintable(e.toString()));
        });
        QQmlComponent c(m_vue->engine());
        c.setData("import QtQuick\nimport Korvalis.Cloud\n" + qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/Porte.qml")));
        QVERIFY2(!c.isError(), qPrintable(c.errorString()));
        auto *racine = qobject_cast<QQuickItem *>(c.create());
        QVERIFY(racine);
        m_vue->setContent(QUrl(), &c, racine);
        m_vue->resize(1080, 700);
        m_vue->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_vue.get()));
        connect(m_compte.get(), &Compte::change, this, &TstParcoursPorte::evaluer);
        evaluer();
    }

    /// The gate's choice again, as the root view makes it.
    void evaluer()
    {
        m_ecran = EcranPorte::calculer(*m_compte, nullptr, true, false).nom();
        if (m_ecran != QLatin1String("app") && m_vue && m_vue->rootObject()
            && m_vue->rootObject()->property("ecran").isValid())
            m_vue->rootObject()->setProperty("ecran", m_ecran);
    }

    QQuickItem *nomme(const QString &nom)
    {
        return chercher(m_vue->rootObject(), [&nom](QQuickItem *i) { return i->objectName() == nom && visible(i); });
    }
    QQuickItem *texte(const QString &t)
    {
        return chercher(m_vue->rootObject(), [&t](QQuickItem *i) {
            return i->property("text").toString() == t && visible(i);
        });
    }
    /// Scrolls the page that holds the item until the item shows, as a person would.
    void montrer(QQuickItem *item)
    {
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            QQuickItem *contenu = p->property("contentItem").value<QQuickItem *>();
            const QRectF r = item->mapRectToItem(contenu, QRectF(0, 0, item->width(), item->height()));
            const qreal haut = p->property("contentY").toReal();
            qreal y = haut;
            if (r.bottom() > haut + p->height())
                y = r.bottom() - p->height() + 8;
            if (r.top() < y)
                y = r.top() - 8;
            const qreal max = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", std::clamp<qreal>(y, 0, max));
        }
    }
    void cliquer(QQuickItem *item)
    {
        QVERIFY(item);
        montrer(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (qEnvironmentVariableIsSet("KV_DEBUG_PORTE"))
            qDebug() << "clic" << item << centre << item->size() << m_vue->size();
        QTest::mouseClick(m_vue.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    void cliquer(const QString &nom)
    {
        QQuickItem *i = nomme(nom);
        QVERIFY2(i, qPrintable(nom));
        cliquer(i);
    }
    /// Types the text, one key at a time, into the item that has the focus.
    void taper(const QString &t)
    {
        for (const QChar c : t)
            QTest::sendKeyEvent(QTest::Click, m_vue.get(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    /// Clicks into a field and types, as a person would.
    void saisir(const QString &champ, const QString &t)
    {
        QQuickItem *c = nomme(champ);
        QVERIFY2(c, qPrintable(champ));
        QQuickItem *saisie = chercher(c, [](QQuickItem *i) { return i->inherits("QQuickTextInput") && visible(i); });
        QVERIFY(saisie);
        cliquer(saisie);
        QTRY_VERIFY(saisie->hasActiveFocus());
        taper(t);
    }
    void verifierSansAvertissement()
    {
        QVERIFY2(m_collecte->avertissements().isEmpty(), qPrintable(m_collecte->avertissements().join('\n')));
    }

private Q_SLOTS:
    void init() { m_collecte = std::make_unique<kvtest::ChargeurQml>(); }
    void cleanup()
    {
        verifierSansAvertissement();
        m_vue.reset();
        ServicesPorte::definirPartage(nullptr);
        m_services.reset();
        m_porte.reset();
        m_compte.reset();
        m_toasts.reset();
        m_backend.reset();
        m_collecte.reset();
    }

    void connexion()
    {
        preparer();
        QCOMPARE(m_ecran, QStringLiteral("connexion"));
        // First launch: the form opens on sign-up; the link switches to sign-in.
        QVERIFY(texte(QStringLiteral("Créer mon compte")));
        cliquer(QStringLiteral("lienBascule"));
        QTRY_VERIFY(texte(QStringLiteral("Pas encore de compte ?")));

        // Nothing typed: the errors sit under their fields and nothing is sent.
        cliquer(QStringLiteral("boutonPrincipal"));
        QTRY_VERIFY(texte(QStringLiteral("Adresse email invalide.")));
        QVERIFY(texte(QStringLiteral("Votre mot de passe.")));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/token"), 0);

        // A wrong password: the backend's sentence in the banner, the form again usable.
        saisir(QStringLiteral("champEmail"), QStringLiteral(" ana@exemple.fr "));
        saisir(QStringLiteral("champMotDePasse"), QStringLiteral("mauvais-1"));
        cliquer(QStringLiteral("boutonPrincipal"));
        QTRY_VERIFY(nomme(QStringLiteral("erreurConnexion")));
        QVERIFY(!nomme(QStringLiteral("erreurConnexion"))->property("texte").toString().isEmpty());
        QTRY_VERIFY(nomme(QStringLiteral("boutonPrincipal"))->isEnabled());

        // The right one, sent by Return, clicked again while it runs: one request.
        QQuickItem *motDePasse = nomme(QStringLiteral("champMotDePasse"));
        QQuickItem *saisie = chercher(motDePasse, [](QQuickItem *i) { return i->inherits("QQuickTextInput"); });
        cliquer(saisie);
        QTest::keyClick(m_vue.get(), Qt::Key_A, Qt::ControlModifier);
        taper(QStringLiteral("secret-ana-1"));
        const int avant = m_backend->compter("POST", "/auth/v1/token");
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QVERIFY(!nomme(QStringLiteral("boutonPrincipal"))->isEnabled());
        cliquer(QStringLiteral("boutonPrincipal"));
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QTRY_COMPARE(m_ecran, QStringLiteral("app"));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/token") - avant, 1);
        QTRY_VERIFY(m_services->dejaConnecte());
        QCOMPARE(m_compte->infos()->compte.id, QStringLiteral("u1"));
    }

    void motDePasseOublie()
    {
        preparer();
        cliquer(QStringLiteral("lienBascule"));
        QTRY_VERIFY(texte(QStringLiteral("Mot de passe oublié ?")));
        saisir(QStringLiteral("champEmail"), QStringLiteral("ana@exemple.fr "));
        cliquer(texte(QStringLiteral("Mot de passe oublié ?")));
        QTRY_VERIFY(nomme(QStringLiteral("boutonRecevoirLien")));
        // The address typed for the sign-in is kept; Return asks once.
        QCOMPARE(nomme(QStringLiteral("emailOubli"))->property("texte").toString(), QStringLiteral("ana@exemple.fr "));
        cliquer(QStringLiteral("boutonRecevoirLien"));
        cliquer(QStringLiteral("boutonRecevoirLien"));
        QTRY_VERIFY(texte(QStringLiteral("C'est envoyé. Ouvrez le lien reçu sur ce Mac pour choisir un nouveau mot de passe.")));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/recover"), 1);
        QVERIFY(!nomme(QStringLiteral("boutonRecevoirLien")));
        cliquer(texte(QStringLiteral("Retour à la connexion")));
        QTRY_VERIFY(texte(QStringLiteral("Pas encore de compte ?")));
        QCOMPARE(nomme(QStringLiteral("champEmail"))->property("texte").toString(), QStringLiteral("ana@exemple.fr "));
    }

    void inscriptionAConfirmer()
    {
        preparer();
        QVERIFY(texte(QStringLiteral("Créer mon compte")));
        saisir(QStringLiteral("champEmail"), QStringLiteral("lea@exemple.fr"));
        saisir(QStringLiteral("champMotDePasse"), QStringLiteral("court"));
        cliquer(QStringLiteral("boutonPrincipal"));
        QTRY_VERIFY(texte(QStringLiteral("Votre prénom.")));
        QVERIFY(texte(QStringLiteral("Le nom de votre entreprise.")));
        QVERIFY(texte(QStringLiteral("8 caractères au moins.")));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/signup"), 0);

        saisir(QStringLiteral("champPrenom"), QStringLiteral("Léa"));
        saisir(QStringLiteral("champEntreprise"), QStringLiteral("Atelier Roux"));
        saisir(QStringLiteral("champMotDePasse"), QStringLiteral("-assez-long"));
        cliquer(QStringLiteral("boutonPrincipal"));
        cliquer(QStringLiteral("boutonPrincipal"));
        // The backend wants the address confirmed: the confirmation takes the form's place.
        QTRY_VERIFY(nomme(QStringLiteral("texteConfirmation")));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/signup"), 1);
        QVERIFY(nomme(QStringLiteral("texteConfirmation"))->property("text").toString().contains(QStringLiteral("lea@exemple.fr")));

        cliquer(QStringLiteral("boutonRenvoyer"));
        QTRY_VERIFY(texte(QStringLiteral("Email renvoyé.")));
        QVERIFY(!nomme(QStringLiteral("boutonRenvoyer"))->isEnabled());
        QCOMPARE(m_backend->compter("POST", "/auth/v1/resend"), 1);

        // "Se connecter": the sign-in form with the address, the password empty.
        cliquer(QStringLiteral("lienConnecterConfirmation"));
        QTRY_VERIFY(texte(QStringLiteral("Pas encore de compte ?")));
        // What the fields show, not only what they were given: typing earlier did not cut them off.
        auto saisieDe = [this](const char *champ) {
            return chercher(nomme(QString::fromLatin1(champ)), [](QQuickItem *i) { return i->inherits("QQuickTextInput"); });
        };
        QCOMPARE(saisieDe("champEmail")->property("text").toString(), QStringLiteral("lea@exemple.fr"));
        QCOMPARE(saisieDe("champMotDePasse")->property("text").toString(), QString());
    }

    void secondFacteur()
    {
        preparer();
        m_backend->facteurs.append(QJsonObject{{"id", "f1"}, {"factor_type", "totp"}, {"status", "verified"}});
        m_preferences->definir(ServicesPorte::cleDejaConnecte, true);
        // The form was created before the preference: sign-up, so switch.
        cliquer(QStringLiteral("lienBascule"));
        saisir(QStringLiteral("champEmail"), QStringLiteral("ana@exemple.fr"));
        saisir(QStringLiteral("champMotDePasse"), QStringLiteral("secret-ana-1"));
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QTRY_COMPARE(m_ecran, QStringLiteral("codeMFA"));
        QTRY_VERIFY(nomme(QStringLiteral("champCode")));
        QVERIFY(texte(QStringLiteral("Connecté en tant que ana@exemple.fr.")));

        // Five digits: refused here, without a request.
        saisir(QStringLiteral("champCode"), QStringLiteral("12345"));
        cliquer(QStringLiteral("boutonValiderCode"));
        QTRY_VERIFY(texte(QStringLiteral("Tapez les 6 chiffres affichés par votre app d'authentification.")));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/factors/f1/verify"), 0);

        // A wrong code: the backend's sentence; then the right one, in two groups.
        QQuickItem *code = chercher(nomme(QStringLiteral("champCode")), [](QQuickItem *i) { return i->inherits("QQuickTextInput"); });
        cliquer(code);
        QTest::keyClick(m_vue.get(), Qt::Key_A, Qt::ControlModifier);
        taper(QStringLiteral("000 000"));
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QTRY_COMPARE(m_backend->compter("POST", "/auth/v1/factors/f1/verify"), 1);
        QTRY_VERIFY(nomme(QStringLiteral("boutonValiderCode"))->isEnabled());
        QCOMPARE(m_ecran, QStringLiteral("codeMFA"));
        QVERIFY(!nomme(QStringLiteral("erreurCode"))->property("texte").toString().isEmpty());
        QCOMPARE(nomme(QStringLiteral("champCode"))->property("texte").toString(), QStringLiteral("000 000"));

        cliquer(code);
        QTest::keyClick(m_vue.get(), Qt::Key_A, Qt::ControlModifier);
        taper(QStringLiteral("123 456"));
        cliquer(QStringLiteral("boutonValiderCode"));
        cliquer(QStringLiteral("boutonValiderCode"));
        QTRY_COMPARE(m_ecran, QStringLiteral("app"));
        QCOMPARE(m_backend->compter("POST", "/auth/v1/factors/f1/verify"), 2);
    }

    void suppression()
    {
        preparer(QStringLiteral("Item { width: 1080; height: 700\n"
                                "  property string ecran\n"
                                "  Loader { id: l; active: false; anchors.centerIn: parent; sourceComponent: FeuilleSuppressionCompte {} }\n"
                                "  function ouvrir() { l.active = true }\n"
                                "  readonly property bool ouverte: l.active\n"
                                "  Connections { target: l.item; function onFermer() { l.active = false } }\n"
                                "}"));
        // Signed in first, straight through the account.
        std::optional<Resultat<Rien>> connexion;
        m_compte->connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"),
                            [&connexion](Resultat<Rien> r) { connexion.emplace(r); });
        QTRY_VERIFY(connexion.has_value());
        QVERIFY(connexion->ok());
        QTRY_COMPARE(m_ecran, QStringLiteral("app"));

        // The preview, then the deletion: the same function, told apart by its action.
        int suppressions = 0;
        bool reponseNue = true;
        m_backend->avant = [&](const kvtest::RequeteHttp &r, std::shared_ptr<kvtest::ReponseHttp> rep) {
            if (!r.chemin.startsWith("/functions/v1/compte"))
                return false;
            const QJsonObject corps = QJsonDocument::fromJson(r.corps).object();
            if (corps.value("action") == QLatin1String("apercu")) {
                rep->repondre(200, R"({"possible":true,"appels":3,"organisation_supprimee":false})");
                return true;
            }
            ++suppressions;
            // A portal's bare 200 first: nothing local may go.
            rep->repondre(200, reponseNue ? QByteArray() : QByteArray(R"({"ok":true})"));
            return true;
        };
        QMetaObject::invokeMethod(m_vue->rootObject(), "ouvrir");
        QTRY_VERIFY(texte(QStringLiteral("Vos 3 appels : transcripts, aides de Zivel, analyses et notes")));
        QVERIFY(texte(QStringLiteral("Votre compte (ana@exemple.fr)")));
        QVERIFY(!nomme(QStringLiteral("boutonSupprimerCompte"))->isEnabled());

        saisir(QStringLiteral("champSaisieSuppression"), QStringLiteral("supprime"));
        QVERIFY(!nomme(QStringLiteral("boutonSupprimerCompte"))->isEnabled());
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        taper(QStringLiteral("r"));
        QTRY_VERIFY(nomme(QStringLiteral("boutonSupprimerCompte"))->isEnabled());
        cliquer(QStringLiteral("boutonSupprimerCompte"));
        QTest::keyClick(m_vue.get(), Qt::Key_Return);
        QTRY_VERIFY(texte(QStringLiteral("Une erreur est survenue. Réessayez dans un instant.")));
        QCOMPARE(suppressions, 1);
        QVERIFY(m_compte->aUneSession());
        QVERIFY(m_vue->rootObject()->property("ouverte").toBool());

        reponseNue = false;
        cliquer(QStringLiteral("boutonSupprimerCompte"));
        QTRY_VERIFY(!m_vue->rootObject()->property("ouverte").toBool());
        QCOMPARE(suppressions, 2);
        QVERIFY(!m_compte->aUneSession());
        QCOMPARE(m_toasts->nombre(), 1);
        QCOMPARE(m_toasts->toasts().first().message, QStringLiteral("Votre compte a été supprimé. Merci d'avoir essayé Korvalis."));
        QTRY_COMPARE(m_ecran, QStringLiteral("connexion"));
    }
};

QTEST_MAIN(TstParcoursPorte)
#include "tst_parcoursporte.moc"
