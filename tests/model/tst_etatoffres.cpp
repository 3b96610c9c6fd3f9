#include "model/Etat.h"
#include "support/EnvironnementTest.h"

#include <QTest>

namespace {

OffreVente offre(const QString &id, qint64 ordre, const QString &creeLe, bool archivee = false)
{
    OffreVente o;
    o.id = id;
    o.nom = QStringLiteral("Offre ") + id;
    o.ordre = ordre;
    o.creeLe = creeLe;
    o.archivee = archivee;
    return o;
}

Contact contact(const QString &id, std::optional<QString> offreId)
{
    Contact c;
    c.id = id;
    c.offreId = std::move(offreId);
    return c;
}

// Three active offers (two sharing an `ordre`, one without), one archived,
// and contacts in an offer, in a deleted offer and in the archived one.
Etat etatAvecOffres(const QString &affichee = {}, const QString &config = {})
{
    Etat e = Etat::initial();
    e.entreprise.nom = QStringLiteral("Lumen");
    e.entreprise.offre.nom = QStringLiteral("Pack Pro");
    OffreVente a = offre("of_a", 1, "2026-01-02T00:00:00Z");
    a.nomCourt = QStringLiteral(" A ");
    a.couleur = QStringLiteral("vert");
    a.langue = QStringLiteral("en");
    a.registre = QStringLiteral("tu");
    a.entreprise.nom = QStringLiteral("Alpha");
    e.offres = {a, offre("of_b", 1, "2026-01-01T00:00:00Z"), offre("of_c", 0, "2026-02-01T00:00:00Z"),
                offre("of_z", -1, "2025-01-01T00:00:00Z", true)};
    e.offres[3].entreprise.nom = QStringLiteral("Zed");
    e.contacts = {contact("c1", "of_a"), contact("c2", "supprimee"), contact("c3", " of_z "),
                  contact("c4", std::nullopt)};
    e.reglages.offreAffichee = affichee;
    e.reglages.offreConfig = config;
    return e;
}

QStringList ids(const QList<OffreVente> &offres)
{
    QStringList r;
    for (const OffreVente &o : offres)
        r.append(o.id);
    return r;
}

} // namespace

class TstEtatOffres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void identifiants_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("existant");
        QTest::addColumn<bool>("utilisable");
        QTest::newRow("vide") << "" << "" << true;
        QTest::newRow("blanc") << " \n" << "" << true;
        QTest::newRow("rogne") << " of_a\n" << "of_a" << true;
        QTest::newRow("archivee") << "of_z" << "of_z" << false;
        QTest::newRow("casse") << "OF_A" << "" << false;
        QTest::newRow("inconnue") << "supprimee" << "" << false;
    }
    void identifiants()
    {
        QFETCH(QString, id);
        QFETCH(QString, existant);
        QFETCH(bool, utilisable);
        const Etat e = etatAvecOffres();
        QCOMPARE(e.offreIdExistant(id), existant);
        QCOMPARE(e.offreUtilisable(id), utilisable);
        QCOMPARE(e.offreIdExistant(std::nullopt), QString());
    }

    void offresActivesTriees()
    {
        Etat e = etatAvecOffres();
        // Without `ordre` an offer has 0; equal orders go by creation time.
        QCOMPARE(ids(e.offresActives()), (QStringList{"of_c", "of_b", "of_a"}));
        e.offres[1].creeLe = e.offres[0].creeLe; // a tie keeps the stored order
        QCOMPARE(ids(e.offresActives()), (QStringList{"of_c", "of_a", "of_b"}));
    }

    void offreAffichee_data()
    {
        QTest::addColumn<bool>("avecOffres");
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QString>("attendu"); // "<toutes>" for none
        QTest::newRow("sans-offre-etoile") << false << "*" << "";
        QTest::newRow("sans-offre-id") << false << "of_a" << "";
        QTest::newRow("etoile") << true << "*" << "<toutes>";
        QTest::newRow("etoile-espaces") << true << " * " << "<toutes>";
        QTest::newRow("offre") << true << " of_b" << "of_b";
        QTest::newRow("archivee") << true << "of_z" << "";
        QTest::newRow("inconnue") << true << "nulle" << "";
        QTest::newRow("vide") << true << "" << "";
    }
    void offreAffichee()
    {
        QFETCH(bool, avecOffres);
        QFETCH(QString, reglage);
        QFETCH(QString, attendu);
        Etat e = etatAvecOffres(reglage);
        if (!avecOffres)
            e.offres = {offre("of_a", 0, "", true)}; // an archived offer alone counts as none
        QCOMPARE(e.offreAfficheeId().value_or("<toutes>"), attendu);
    }

    void offreCourante_data()
    {
        QTest::addColumn<QString>("affichee");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("contactId"); // "-" for none
        QTest::addColumn<QString>("attendu");
        QTest::newRow("contact") << "of_b" << "" << "c1" << "of_a";
        QTest::newRow("contact-offre-supprimee") << "of_b" << "" << "c2" << "";
        QTest::newRow("contact-offre-archivee") << "of_b" << "" << "c3" << "of_z";
        QTest::newRow("contact-sans-offre") << "of_b" << "" << "c4" << "";
        QTest::newRow("contact-inconnu") << "of_b" << "" << "c9" << "of_b";
        QTest::newRow("contact-id-non-rogne") << "of_b" << "" << " c1" << "of_b";
        QTest::newRow("sans-contact") << "of_c" << "of_b" << "-" << "of_c";
        QTest::newRow("id-vide") << "of_c" << "of_b" << "" << "of_c";
        QTest::newRow("toutes-config") << "*" << " of_b " << "-" << "of_b";
        QTest::newRow("toutes-config-archivee") << "*" << "of_z" << "-" << "";
        QTest::newRow("toutes-config-vide") << "*" << "" << "-" << "";
    }
    void offreCourante()
    {
        QFETCH(QString, affichee);
        QFETCH(QString, config);
        QFETCH(QString, contactId);
        QFETCH(QString, attendu);
        const Etat e = etatAvecOffres(affichee, config);
        const std::optional<QString> id = contactId == "-" ? std::nullopt : std::optional(contactId);
        QCOMPARE(e.offreCourante(id), attendu);
    }

    void entrepriseLangueRegistre()
    {
        Etat e = etatAvecOffres();
        QCOMPARE(e.entrepriseOffre(" of_a ").nom, QStringLiteral("Alpha"));
        QCOMPARE(e.entrepriseOffre("of_z").nom, QStringLiteral("Zed"));
        QCOMPARE(e.entrepriseOffre("nulle").nom, QStringLiteral("Lumen"));
        QCOMPARE(e.entrepriseOffre(std::nullopt).nom, QStringLiteral("Lumen"));

        QCOMPARE(e.langue("of_a"), std::optional<QString>("en"));
        QCOMPARE(e.registre(" of_a"), std::optional<QString>("tu"));
        QVERIFY(!e.langue("of_b"));
        QVERIFY(!e.langue("nulle"));
        QVERIFY(!e.registre(""));
        e.entreprise.offreParDefaut = ReperesOffre{"", "rose", "multi", "vous"};
        QCOMPARE(e.langue(" "), std::optional<QString>("multi"));
        QCOMPARE(e.registre(""), std::optional<QString>("vous"));
        QVERIFY(!e.registre("nulle")); // a named offer that does not exist is not the default one
    }

    void resumes()
    {
        Etat e = etatAvecOffres();
        QList<ResumeOffre> r = e.resumesOffres();
        const QString lumen = QString::fromUtf8("Lumen \u00B7 Pack Pro");
        QCOMPARE(r.size(), 4);
        QCOMPARE(r[0], (ResumeOffre{"", lumen, lumen, "bleu"}));
        QCOMPARE(r[1], (ResumeOffre{"of_c", "Offre of_c", "Offre of_c", "violet"}));
        QCOMPARE(r[3], (ResumeOffre{"of_a", "Offre of_a", "A", "vert"}));

        e.entreprise.offreParDefaut = ReperesOffre{" Lu ", "ambre", {}, {}};
        QCOMPARE(e.resumesOffres().first(), (ResumeOffre{"", lumen, "Lu", "ambre"}));
        // Archived offers are left out of the list but still found by id.
        QCOMPARE(e.resumeOffre(" of_z").id, QStringLiteral("of_z"));
        QCOMPARE(e.resumeOffre("nulle"), e.resumesOffres().first());
        QCOMPARE(Etat::initial().resumesOffres("en"),
                 (QList<ResumeOffre>{{"", "Offer 1", "Offer 1", "bleu"}}));
    }

    void definirEntreprise()
    {
        Etat e = etatAvecOffres();
        Entreprise nouvelle;
        nouvelle.nom = QStringLiteral("Nova");
        e.definirEntreprise(nouvelle, " of_z ", "2026-05-01T10:00:00Z");
        QCOMPARE(e.offres[3].entreprise, nouvelle);
        QCOMPARE(e.offres[3].majLe, QStringLiteral("2026-05-01T10:00:00Z"));
        QCOMPARE(e.entreprise.nom, QStringLiteral("Lumen"));

        const Etat avant = e;
        e.definirEntreprise(nouvelle, "nulle", "2026-05-02T10:00:00Z");
        QCOMPARE(e.entreprise, nouvelle);
        QCOMPARE(e.offres, avant.offres);
    }

    void definirRegistre_data()
    {
        QTest::addColumn<QString>("offre");
        QTest::addColumn<QString>("registre"); // "-" for none
        QTest::addColumn<bool>("avecReperes");
        QTest::addColumn<QString>("attendu");  // "-" for none
        QTest::addColumn<bool>("horodate");
        QTest::addColumn<bool>("reperesApres");
        QTest::newRow("offre-change") << "of_a" << "vous" << false << "vous" << true << false;
        QTest::newRow("offre-pareil") << " of_a " << "tu" << false << "tu" << false << false;
        QTest::newRow("offre-TU-efface") << "of_a" << "TU" << false << "-" << true << false;
        QTest::newRow("offre-archivee") << "of_z" << "tu" << false << "tu" << true << false;
        QTest::newRow("defaut-cree") << "" << "tu" << false << "tu" << false << true;
        QTest::newRow("defaut-rien") << "" << "-" << false << "-" << false << false;
        QTest::newRow("inconnue-vise-defaut") << "nulle" << "vous" << false << "vous" << false << true;
        QTest::newRow("defaut-efface") << "" << "Vous" << true << "-" << false << true;
        QTest::newRow("defaut-change") << "" << "tu" << true << "tu" << false << true;
    }
    void definirRegistre()
    {
        QFETCH(QString, offre);
        QFETCH(QString, registre);
        QFETCH(bool, avecReperes);
        QFETCH(QString, attendu);
        QFETCH(bool, horodate);
        QFETCH(bool, reperesApres);
        Etat e = etatAvecOffres();
        if (avecReperes)
            e.entreprise.offreParDefaut = ReperesOffre{"Lu", "rose", "en", "vous"};
        const Etat avant = e;
        const QString maj = QStringLiteral("2026-06-01T00:00:00Z");
        e.definirRegistre(registre == "-" ? std::nullopt : std::optional(registre), offre, maj);

        QCOMPARE(e.registre(e.offreIdExistant(offre)).value_or("-"), attendu);
        const qsizetype i = ids(e.offres).indexOf(offre.trimmed());
        if (i >= 0) {
            QCOMPARE(e.offres[i].majLe == maj, horodate);
            QCOMPARE(e.entreprise, avant.entreprise);
        } else {
            QCOMPARE(e.offres, avant.offres);
        }
        QCOMPARE(e.entreprise.offreParDefaut.has_value(), reperesApres);
        if (reperesApres && !avecReperes)
            QCOMPARE(*e.entreprise.offreParDefaut, (ReperesOffre{"", "bleu", std::nullopt, attendu}));
        if (avecReperes) // the other markers stay
            QCOMPARE(e.entreprise.offreParDefaut->couleur, QStringLiteral("rose"));
    }

    void textes_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("filtre"); // "-" for none
        QTest::newRow("deux-mots") << "  alpha beta " << "alpha" << "alpha beta";
        QTest::newRow("vide") << "" << "" << "-";
        QTest::newRow("etoile") << " * " << "*" << "-";
        QTest::newRow("ligne") << "\nof_1\t" << "of_1" << "of_1";
    }
    void textes()
    {
        QFETCH(QString, texte);
        QFETCH(QString, mot);
        QFETCH(QString, filtre);
        QCOMPARE(premierMot(texte), mot);
        QCOMPARE(idOffreDeFiltre(texte).value_or("-"), filtre);
    }

    void reglagesOffreAllerRetour()
    {
        Etat e = etatAvecOffres(" * ", "of_b");
        const Etat relu = *Etat::lire(*e.ecrire());
        QCOMPARE(relu.reglages.offreAffichee, QStringLiteral(" * "));
        QCOMPARE(relu.reglages.offreConfig, QStringLiteral("of_b"));
        QCOMPARE(relu, e);
    }
};

QTEST_GUILESS_MAIN(TstEtatOffres)
#include "tst_etatoffres.moc"
