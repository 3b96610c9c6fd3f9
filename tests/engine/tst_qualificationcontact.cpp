#include "model/method/ProfilAcheteur.h"
#include "model/method/QualificationContact.h"
#include "support/EnvironnementTest.h"

#include <QTest>

// What a contact sheet records of the qualification items and of the buyer
// lever: finding an item's value, recording it, and taking over a lever.
class TstQualificationContact : public QObject
{
    Q_OBJECT

    // The two parts of a contact that qualification touches.
    struct Champs
    {
        QString budget;
        QString decideur;
        QString echeance;
        QString douleur;
    };
    struct Contact
    {
        ListeQualificationContact qualification;
        Champs champs;

        bool noter(const ItemQualification &item, const QString &valeur, const QString &source,
                   const std::optional<QString> &appelId = std::nullopt)
        {
            return qualificationContact::noter(qualification, qualificationContact::champ(champs, item.champ), item,
                                               valeur, QStringLiteral("preuve"), appelId, source, std::nullopt,
                                               QStringLiteral("2026-03-04T09:00:00.000Z"));
        }
    };

    static ItemQualification item(const char *id, const char *nom, const char *champ)
    {
        ItemQualification i;
        i.id = QString::fromUtf8(id);
        i.nom = QString::fromUtf8(nom);
        i.champ = QString::fromUtf8(champ);
        return i;
    }

    static QualificationContact entree(const char *item, const char *valeur, const char *source = "main")
    {
        QualificationContact q;
        q.item = QString::fromUtf8(item);
        q.valeur = QString::fromUtf8(valeur);
        q.source = QString::fromUtf8(source);
        return q;
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void valeurDuChampStandard()
    {
        Contact c;
        c.qualification = QList<QualificationContact>{entree("budget", "20 k€")};
        const ItemQualification annuel = item("budget_annuel", "Budget annuel", "budget");
        QCOMPARE(qualificationContact::entree(c.qualification, annuel)->valeur, QStringLiteral("20 k€"));
        QVERIFY(c.noter(annuel, "20 k€", "main"));
        QCOMPARE(c.qualification->size(), 1);
        QCOMPARE(c.qualification->at(0).item, QStringLiteral("budget_annuel"));
        QCOMPARE(c.qualification->at(0).nom, QStringLiteral("Budget annuel"));
        QCOMPARE(c.qualification->at(0).date, QStringLiteral("2026-03-04T09:00:00.000Z"));
        QCOMPARE(c.champs.budget, QStringLiteral("20 k€"));
        QCOMPARE(qualificationContact::valeurChamp(c.champs, "budget"), QStringLiteral("20 k€"));
        QCOMPARE(qualificationContact::valeurChamp(c.champs, "Budget"), QString());
    }

    void valeurRepliee_data()
    {
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<QString>("nouvelle");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("change");
        QTest::newRow("espaces-casse") << "directeur   FINANCIER" << " Directeur financier" << "main" << false;
        QTest::newRow("autre-source") << "directeur   FINANCIER" << "Directeur financier" << "appel" << true;
        QTest::newRow("accents") << "Valide a 12 k€" << "Validé à 12 k€" << "main" << false;
        QTest::newRow("apostrophe") << "L'équipe" << "L’équipe" << "main" << false;
        QTest::newRow("autre-valeur") << "Directeur" << "DAF" << "main" << true;
    }
    void valeurRepliee()
    {
        QFETCH(QString, stockee);
        QFETCH(QString, nouvelle);
        QFETCH(QString, source);
        QFETCH(bool, change);
        Contact c;
        QualificationContact q = entree("decideur", "", "main");
        q.valeur = stockee;
        c.qualification = QList<QualificationContact>{q};
        const Contact avant = c;
        QCOMPARE(c.noter(item("decideur", "Décideur", "decideur"), nouvelle, source), change);
        if (change) {
            QCOMPARE(c.qualification->at(0).valeur, nouvelle.trimmed());
            QCOMPARE(c.qualification->at(0).source, source);
            QCOMPARE(c.champs.decideur, nouvelle.trimmed());
        } else {
            QCOMPARE(c.qualification, avant.qualification);
            QCOMPARE(c.champs.decideur, avant.champs.decideur);
        }
    }

    void valeurVide()
    {
        Contact c;
        const ItemQualification douleur = item("douleur", "Douleur", "douleur");
        QVERIFY(!c.noter(douleur, "  ", "main"));
        QVERIFY(!c.qualification);

        QVERIFY(c.noter(douleur, "Trop de ressaisies", "appel", QStringLiteral("ap_1")));
        QCOMPARE(c.qualification->at(0).appelId, QStringLiteral("ap_1"));
        QCOMPARE(c.champs.douleur, QStringLiteral("Trop de ressaisies"));
        QVERIFY(c.noter(douleur, "", "main"));
        QVERIFY(!c.qualification);
        QVERIFY(c.champs.douleur.isEmpty());

        // An empty value that moves an older entry off its field name still changes.
        c.qualification = QList<QualificationContact>{entree("budget", "5 k€"), entree("autre", "x")};
        QVERIFY(c.noter(item("budget_annuel", "Budget", "budget"), "", "main"));
        QCOMPARE(c.qualification->size(), 1);
    }

    void valeurDeLaFiche()
    {
        Contact c;
        c.champs.decideur = QStringLiteral(" Directeur financier ");
        const auto v = qualificationContact::valeur(c.qualification, item("qui", "Qui signe", "decideur"),
                                                    qualificationContact::valeurChamp(c.champs, "decideur"));
        QVERIFY(v);
        QCOMPARE(v->valeur, QStringLiteral("Directeur financier"));
        QCOMPARE(v->source, QStringLiteral("fiche"));
        QCOMPARE(v->item, QStringLiteral("qui"));
        QVERIFY(!qualificationContact::valeur(c.qualification, item("x", "X", ""), QString()));
        // An entry without value does not count.
        c.qualification = QList<QualificationContact>{entree("qui", "")};
        QVERIFY(!qualificationContact::entree(c.qualification, item("qui", "Qui", "")));
    }

    // ---- Buyer lever of a contact ----

    void choisirLevier()
    {
        std::optional<ProfilAcheteurContact> p = ProfilAcheteurContact{"argent", "confort", "Parle du prix", "d",
                                                                       "ap_1", "appel"};
        ProfilAcheteurContact::choisirLevier(p, "argent", "maintenant");
        QCOMPARE(p->preuve, QStringLiteral("Parle du prix"));
        QCOMPARE(p->source, QStringLiteral("main"));
        QVERIFY(p->second.isEmpty());
        QVERIFY(!p->appelId);
        QCOMPARE(p->date, QStringLiteral("maintenant"));
        ProfilAcheteurContact::choisirLevier(p, "confort", "maintenant");
        QVERIFY(p->preuve.isEmpty());
        ProfilAcheteurContact::choisirLevier(p, "", "maintenant");
        QVERIFY(!p);
    }

    void levierDetecte()
    {
        const ProfilAcheteurDetecte argent{"argent", "argent", "Combien ça coûte ?"};
        std::optional<ProfilAcheteurContact> p;
        QVERIFY(!ProfilAcheteurContact::appliquerLevierDetecte(p, {"", "x", ""}, QStringLiteral("ap"), "appel",
                                                               std::nullopt, "t"));
        QVERIFY(ProfilAcheteurContact::appliquerLevierDetecte(p, argent, QStringLiteral("ap_1"), "appel", std::nullopt,
                                                              "t0"));
        QVERIFY(p->second.isEmpty());
        QCOMPARE(p->date, QStringLiteral("t0"));
        QCOMPARE(p->preuve, QStringLiteral("Combien ça coûte ?"));
        // The same lever from the same call changes nothing.
        QVERIFY(!ProfilAcheteurContact::appliquerLevierDetecte(p, argent, QStringLiteral("ap_1"), "appel",
                                                               std::nullopt, "t1"));
        QVERIFY(ProfilAcheteurContact::appliquerLevierDetecte(p, argent, QStringLiteral("ap_2"), "appel",
                                                              QStringLiteral("d2"), "t1"));
        QCOMPARE(p->date, QStringLiteral("d2"));
        // A lever chosen by hand is never replaced.
        ProfilAcheteurContact::choisirLevier(p, "confort", "t");
        const auto avant = p;
        QVERIFY(!ProfilAcheteurContact::appliquerLevierDetecte(p, argent, QStringLiteral("ap_3"), "appel",
                                                               std::nullopt, "t"));
        QCOMPARE(p, avant);
    }
};

QTEST_GUILESS_MAIN(TstQualificationContact)
#include "tst_qualificationcontact.moc"
