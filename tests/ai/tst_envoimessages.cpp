// The messages-API client against a real server on 127.0.0.1 speaking
// server-sent events: whole answers sent a byte at a time, error events,
// streams cut mid-value, the 400 rescues, the bounded retries and their
// waits on a clock the test moves, the relay's form, and cancellation.

#include "FluxReponse.h"
#include "HorlogeManuelle.h"
#include "ScriptRegles.h"
#include "ai/EnvoiMessages.h"
#include "engine/Moteur.h"
#include "support/ServeurHttpLocal.h"

#include <QNetworkAccessManager>
#include <QTimer>
#include <QTest>

using kvtest::ReponseHttp;
using kvtest::RequeteHttp;
using kvtest::ServeurHttpLocal;

namespace {
const QString reponseJSON = QStringLiteral(R"({"titre":"Réponse été","points":["un","deux"],"note":4})");
}

class TestEnvoiMessages : public QObject
{
    Q_OBJECT

    using Gestion = std::function<void(const RequeteHttp &, std::shared_ptr<ReponseHttp>)>;

    struct Banc
    {
        HorlogeManuelle horloge;
        QNetworkAccessManager reseau;
        ServeurHttpLocal serveur;
        Moteur moteur{SourceScript::texte(QString::fromUtf8(scriptReglesIA)), QStringLiteral("fr")};
        QHash<QString, QString> cles{{QStringLiteral("anthropic"), QStringLiteral("sk-test")}};
        QList<Gestion> reponses; ///< one per request, the last one repeats
        QList<JSONValeur> partiels;
        std::optional<ResultatEnvoi> resultat;
        std::exception_ptr erreur;
        bool fini = false;
        std::unique_ptr<EnvoiMessages> envoi;
        QList<std::shared_ptr<ReponseHttp>> ouvertes;

        Banc()
        {
            serveur.demarrer();
            serveur.definirGestionnaire([this](const RequeteHttp &req, std::shared_ptr<ReponseHttp> r) {
                ouvertes << r;
                const qsizetype n = serveur.requetes().size() - 1;
                if (!reponses.isEmpty())
                    reponses[std::min(n, reponses.size() - 1)](req, r);
            });
        }
        void lancer(const QString &tache, const JSONValeur &payload, const QString &modele,
                    std::optional<QUrl> relais = std::nullopt)
        {
            EnvoiMessages::Voisins v{&reseau, &horloge, &moteur, [this](const QString &n) { return cles.value(n); },
                                     serveur.url(QStringLiteral("/v1/messages")), {}};
            envoi = std::make_unique<EnvoiMessages>(
                v, tache, payload, modele, relais, [this](const JSONValeur &p) { partiels << p; },
                [this](std::optional<ResultatEnvoi> r, std::exception_ptr e) {
                    resultat = std::move(r);
                    erreur = e;
                    fini = true;
                });
            envoi->demarrer();
        }
        QString messageErreur() const { return texteErreurIA(erreur, QStringLiteral("(aucune)")); }
        JSONValeur corps(int i) const { return *JSONValeur::depuisDonnees(serveur.requetes()[i].corps); }
        /// Runs the pending retry wait, checking its length.
        bool attendre(qint64 ms)
        {
            if (!QTest::qWaitFor([this] { return horloge.prochaine().has_value() || fini; }, 5000))
                return false;
            // The stream watchdog ticks too; the retry wait is the longest pending one.
            horloge.avancer(ms);
            return true;
        }
    };

    static Gestion flux(const QByteArray &corps, int taille = 0, bool fermer = true)
    {
        return [corps, taille, fermer](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
            r->ouvrirFlux(200);
            if (taille <= 0)
                r->envoyer(corps);
            else
                for (qsizetype i = 0; i < corps.size(); i += taille)
                    r->envoyer(corps.mid(i, taille));
            if (fermer)
                r->fermer();
        };
    }
    static Gestion erreurHttp(int statut, const QByteArray &corps, QList<QPair<QByteArray, QByteArray>> entetes = {})
    {
        return [=](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) { r->repondre(statut, corps, "application/json", entetes); };
    }

private Q_SLOTS:
    void reponseEnvoyeeOctetParOctet()
    {
        Banc b;
        b.cles.insert(QStringLiteral("anthropic-workspace"), QStringLiteral("ws-1"));
        b.reponses = {flux(fluxTest::reponse(reponseJSON, 6), 1)};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({{QStringLiteral("a"), QStringLiteral("x/y")}}),
                 QStringLiteral("claude-haiku-4-5"));
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        QVERIFY(b.resultat);
        QCOMPARE(b.resultat->reponse, *JSONValeur::depuisTexte(reponseJSON));
        QCOMPARE(b.resultat->usage, (QMap<QString, qint64>{{QStringLiteral("input_tokens"), 12},
                                                            {QStringLiteral("output_tokens"), 40}}));
        // Partial values came while the answer streamed; the last one is the whole answer.
        QVERIFY(!b.partiels.isEmpty());
        QCOMPARE(b.partiels.last(), b.resultat->reponse);

        const RequeteHttp &req = b.serveur.requetes()[0];
        QCOMPARE(req.methode, QByteArray("POST"));
        QCOMPARE(req.chemin, QByteArray("/v1/messages"));
        QCOMPARE(req.entete("x-api-key"), QByteArray("sk-test"));
        QCOMPARE(req.entete("anthropic-version"), QByteArray("2023-06-01"));
        QCOMPARE(req.entete("anthropic-workspace-id"), QByteArray("ws-1"));
        QCOMPARE(req.entete("accept"), QByteArray("text/event-stream"));
        QCOMPARE(req.entete("content-type"), QByteArray("application/json"));
        QVERIFY(req.entete("anthropic-beta").isEmpty());
        const JSONValeur corps = b.corps(0);
        QCOMPARE(corps.valeur(QStringLiteral("stream")), std::optional<JSONValeur>(true));
        QVERIFY(corps.valeur(QStringLiteral("output_format")));
        QVERIFY(!corps.valeur(QStringLiteral("fallbacks")));
        QVERIFY(req.corps.contains("x/y")); // slashes stay unescaped
    }

    void sauvetagesDUn400()
    {
        Banc b;
        b.reponses = {erreurHttp(400, R"({"error":{"type":"invalid_request_error","message":"Server-side FALLBACK unavailable"}})"),
                      erreurHttp(400, R"({"error":{"message":"output_format: unknown field"}})"),
                      flux(fluxTest::reponse(reponseJSON))};
        b.lancer(QStringLiteral("analyse"), JSONValeur::objet({}), QStringLiteral("claude-sonnet-5-5"));
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        QVERIFY2(b.resultat, qPrintable(b.messageErreur()));
        QCOMPARE(b.serveur.requetes().size(), 3);
        QCOMPARE(b.envoi->tentative(), 3);
        // First with the provider's fallback, then without it, then without the format.
        QCOMPARE(b.corps(0).valeur(QStringLiteral("fallbacks")), std::optional<JSONValeur>(QStringLiteral("default")));
        QCOMPARE(b.serveur.requetes()[0].entete("anthropic-beta"), QByteArray("server-side-fallback-2026-07-01"));
        QVERIFY(!b.corps(1).valeur(QStringLiteral("fallbacks")));
        QVERIFY(b.serveur.requetes()[1].entete("anthropic-beta").isEmpty());
        QVERIFY(b.corps(1).valeur(QStringLiteral("output_format")));
        QVERIFY(!b.corps(2).valeur(QStringLiteral("output_format")));
        // No wait was asked for the rescues.
        QVERIFY(std::none_of(b.horloge.delaisDemandes().begin(), b.horloge.delaisDemandes().end(),
                             [](qint64 d) { return d == 600; }));
    }

    void reessaisBornes_data()
    {
        QTest::addColumn<QString>("tache");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<QList<qint64>>("attentes");
        QTest::addColumn<QString>("message");
        const QString demande = QStringLiteral("Zivel est très demandé. Réessayez dans un instant.");
        QTest::newRow("529 sans en-tête") << "brief" << 529 << QByteArray() << QList<qint64>{600, 1200} << demande;
        QTest::newRow("429 retry-after 30") << "brief" << 429 << QByteArray(" 30\t") << QList<qint64>{10000, 10000}
                                            << "Trop de demandes en même temps. Réessayez dans une minute.";
        QTest::newRow("retry-after négatif") << "brief" << 503 << QByteArray("-4") << QList<qint64>{600, 1200} << demande;
        QTest::newRow("tâche en direct") << "objection" << 503 << QByteArray() << QList<qint64>{600} << demande;
    }
    void reessaisBornes()
    {
        QFETCH(QString, tache);
        QFETCH(int, statut);
        QFETCH(QByteArray, apres);
        QFETCH(QList<qint64>, attentes);
        QFETCH(QString, message);
        Banc b;
        QList<QPair<QByteArray, QByteArray>> entetes;
        if (!apres.isEmpty())
            entetes.append({"retry-after", apres});
        b.reponses = {erreurHttp(statut, R"({"error":{"message":"busy"}})", entetes)};
        b.lancer(tache, JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        for (int i = 0; i < attentes.size(); ++i) {
            QTRY_COMPARE(b.serveur.requetes().size(), i + 1);
            QTRY_VERIFY(b.horloge.prochaine().has_value());
            QCOMPARE(*b.horloge.prochaine(), attentes[i]);
            b.horloge.avancer(attentes[i] - 1);
            QTest::qWait(30);
            QCOMPARE(b.serveur.requetes().size(), i + 1);
            b.horloge.avancer(1);
        }
        QTRY_VERIFY(b.fini);
        QCOMPARE(b.serveur.requetes().size(), attentes.size() + 1);
        QCOMPARE(b.messageErreur(), message);
    }

    void finsDeFlux_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("message"); // empty: success
        using namespace fluxTest;
        QTest::newRow("sans fin mais objet complet") << debut() + delta(reponseJSON) << QString();
        QTest::newRow("moitié d'objet") << debut() + delta(reponseJSON.left(20))
                                        << QStringLiteral("La réponse a été coupée. Réessayez.");
        QTest::newRow("tableau complet") << reponse(QStringLiteral("[1,2]"))
                                         << QStringLiteral("Réponse illisible. Relancez la demande.");
        QTest::newRow("refus") << reponse(QStringLiteral("{}"), 1, "refusal")
                               << QStringLiteral("Zivel ne peut pas répondre à cette demande. Reformulez-la et réessayez.");
        QTest::newRow("longueur maximale") << reponse(reponseJSON, 2, "max_tokens")
                                           << QStringLiteral("La réponse a dépassé la longueur maximale. Réessayez, ou raccourcissez la demande.");
        QTest::newRow("événement d'erreur") << debut() + delta(QStringLiteral("{\"a\":"))
                + evenement("error", R"({"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}})")
                                            << QStringLiteral("Zivel est très demandé. Réessayez dans un instant.");
        QTest::newRow("texte autour de l'objet") << reponse(QStringLiteral("Voici :\n```json\n") + reponseJSON + QStringLiteral("\n```"))
                                                 << QString();
    }
    void finsDeFlux()
    {
        QFETCH(QByteArray, corps);
        QFETCH(QString, message);
        Banc b;
        b.reponses = {flux(corps, 7)};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        if (message.isEmpty()) {
            QVERIFY2(b.resultat, qPrintable(b.messageErreur()));
            QCOMPARE(b.resultat->reponse, *JSONValeur::depuisTexte(reponseJSON));
        } else {
            QVERIFY(!b.resultat);
            QCOMPARE(b.messageErreur(), message);
        }
        // None of these is retried.
        QCOMPARE(b.serveur.requetes().size(), 1);
    }

    void fluxCoupeEnPleinValeurPuisRepris()
    {
        Banc b;
        b.reponses = {[](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                          r->ouvrirFlux(200);
                          r->envoyer(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"titre\":\"Répo")));
                          r->envoyer(QByteArray("data: {\"type\":\"content_bl"));
                          QTimer::singleShot(50, [r] { r->couper(); });
                      },
                      flux(fluxTest::reponse(reponseJSON))};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        QTRY_VERIFY2_WITH_TIMEOUT(b.horloge.delaisDemandes().contains(600), qPrintable(QStringLiteral("délais %1, fini %2, erreur %3").arg(QString::number(b.horloge.delaisDemandes().size())).arg(b.fini).arg(b.messageErreur())), 20000);
        QTRY_VERIFY(b.horloge.prochaine().has_value());
        b.horloge.avancer(600);
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        QVERIFY2(b.resultat, qPrintable(b.messageErreur()));
        QCOMPARE(b.resultat->reponse, *JSONValeur::depuisTexte(reponseJSON));
        QCOMPARE(b.serveur.requetes().size(), 2);
        // The text of the cut attempt never leaks into a later value.
        QCOMPARE(b.partiels.last(), b.resultat->reponse);
    }

    void fluxMuetPasseLaLimite()
    {
        Banc b;
        b.reponses = {flux(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"a\":1")), 0, false)};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        QTRY_COMPARE(b.serveur.requetes().size(), 1);
        QTRY_VERIFY(!b.partiels.isEmpty());
        b.horloge.avancer(45000);
        QTRY_VERIFY(b.fini);
        QCOMPARE(b.messageErreur(), QStringLiteral("Zivel met trop de temps à répondre. Réessayez dans un instant."));
        // The partial value of the text received was handed over before the failure.
        QCOMPARE(b.partiels.last(), JSONValeur::objet({{QStringLiteral("a"), 1}}));
        QTest::qWait(50);
        QCOMPARE(b.serveur.requetes().size(), 1);
    }

    void toutSuccesPorteLeFlux()
    {
        Banc b;
        b.reponses = {[](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
            r->ouvrirFlux(201);
            r->envoyer(fluxTest::reponse(reponseJSON));
            r->fermer();
        }};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        QVERIFY2(b.resultat, qPrintable(b.messageErreur()));
    }

    void corpsDErreurTropLong()
    {
        Banc b;
        b.reponses = {erreurHttp(418, QByteArray(70000, 'x'))};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        QCOMPARE(b.messageErreur(), QString(64001, u'x'));
    }

    void parLeRelais()
    {
        Banc b;
        b.reponses = {erreurHttp(400, R"({"message":"Quota du relais atteint"})"), flux(fluxTest::reponse(reponseJSON))};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({{QStringLiteral("a"), QStringLiteral("x")}}),
                 QStringLiteral("claude-sonnet-5-5"), b.serveur.url(QStringLiteral("/base")));
        QTRY_VERIFY_WITH_TIMEOUT(b.fini, 10000);
        // A 400 through the relay is never rescued: the relay's own sentence.
        QCOMPARE(b.messageErreur(), QStringLiteral("Quota du relais atteint"));
        const RequeteHttp &req = b.serveur.requetes()[0];
        QCOMPARE(req.chemin, QByteArray("/base/api/v1/messages"));
        // The user's key never goes to a relay, in a header or in the body.
        QVERIFY(req.entete("x-api-key").isEmpty());
        QVERIFY(!req.corps.contains("sk-test"));
        QVERIFY(req.entete("anthropic-version").isEmpty());
        const JSONValeur corps = b.corps(0);
        QCOMPARE(corps.valeur(QStringLiteral("model")), std::optional<JSONValeur>(QStringLiteral("claude-sonnet-5-5")));
        QCOMPARE(corps.valeur(QStringLiteral("max_tokens")), std::optional<JSONValeur>(16000));
        QVERIFY(!corps.valeur(QStringLiteral("fallbacks")));
        const JSONValeur message = *corps.valeur(QStringLiteral("messages"))->element(0);
        QCOMPARE(message.valeur(QStringLiteral("role")), std::optional<JSONValeur>(QStringLiteral("user")));
        QCOMPARE(message.valeur(QStringLiteral("content")),
                 std::optional<JSONValeur>(QStringLiteral(R"({"payload":{"a":"x"},"tache":"brief"})")));
    }

    void annulation()
    {
        Banc b;
        b.reponses = {flux(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"a\":1")), 0, false)};
        b.lancer(QStringLiteral("brief"), JSONValeur::objet({}), QStringLiteral("claude-haiku-4-5"));
        QTRY_VERIFY(!b.partiels.isEmpty());
        b.envoi->annuler();
        // The request is aborted: the server sees its connection go.
        QTRY_VERIFY(!b.ouvertes[0]->ouverte());
        b.ouvertes[0]->envoyer(fluxTest::delta(QStringLiteral("}")) + fluxTest::fin());
        b.horloge.avancer(600000);
        QTest::qWait(50);
        QVERIFY(!b.fini);
        QCOMPARE(b.partiels.size(), 1);
    }

    void delaisDeRequete()
    {
        QCOMPARE(EnvoiMessages::delaiRequeteMs(QStringLiteral("framework_depuis_texte")), 180000);
        QCOMPARE(EnvoiMessages::delaiRequeteMs(QStringLiteral("analyse")), 60000);
    }
};

QTEST_GUILESS_MAIN(TestEnvoiMessages)
#include "tst_envoimessages.moc"
