#include "platform/CadreMisesAJourSysteme.h"
#include "platform/ServicesBureauQt.h"
#include "support/EnvironnementTest.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

class TestServicesBureau : public QObject
{
    Q_OBJECT

    QList<QUrl> m_ouvertes;

public slots:
    void ouvrir(const QUrl &url) { m_ouvertes.append(url); }

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void pressePapiers()
    {
        ServicesBureauQt services;
        services.copierTexte(QStringLiteral("Relance : « Devis envoyé » à 14:30"));
        QCOMPARE(services.texteCopie(), QStringLiteral("Relance : « Devis envoyé » à 14:30"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Relance : « Devis envoyé » à 14:30"));
    }

    void ouvrirUrl()
    {
        // The desktop's handler for the scheme receives the link unchanged.
        QDesktopServices::setUrlHandler(QStringLiteral("kvtest"), this, "ouvrir");
        ServicesBureauQt services;
        const QUrl lien(QStringLiteral("kvtest://agenda/connexion?etat=a%20b"));
        QCOMPARE(services.ouvrirUrl(lien), std::nullopt);
        QCOMPARE(m_ouvertes, QList<QUrl>{lien});
        QDesktopServices::unsetUrlHandler(QStringLiteral("kvtest"));

        const auto erreur = services.ouvrirUrl(QUrl(QStringLiteral("www.korvalis.io")));
        QVERIFY(erreur.has_value());
        QVERIFY2(erreur->message.contains(QStringLiteral("www.korvalis.io")), qPrintable(erreur->message));
        QCOMPARE(m_ouvertes.size(), 1);
    }

    void misesAJourParLeSysteme()
    {
        // Linux updates come from the packages: the framework never starts,
        // whatever is asked of it.
        CadreMisesAJourSysteme cadre;
        QSignalSpy prete(&cadre, &CadreMisesAJour::miseAJourPrete);
        const auto refus = cadre.demarrer();
        QVERIFY(refus.has_value());
        QVERIFY(refus->message.contains(QStringLiteral("paquets du système")));
        cadre.verifierParUtilisateur();
        QCOMPARE(cadre.derniereVerification(), std::nullopt);
        QCOMPARE(prete.count(), 0);
    }
};

QTEST_MAIN(TestServicesBureau)
#include "tst_servicesbureau.moc"
