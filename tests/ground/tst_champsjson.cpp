#include "ground/ChampsJSON.h"
#include "ground/DocumentJSON.h"

#include <QTest>

namespace {

struct Sous
{
    QString nom;
    static std::optional<Sous> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Sous &) const = default;
};

struct Fiche
{
    QString titre = QStringLiteral("sans titre");
    bool actif = true;
    qint64 nombre = 7;
    double part = 0.5;
    std::optional<QString> note;
    QStringList mots;
    QList<Sous> sous;
    std::optional<Sous> principal;
    QString etiquette;          // left out when empty
    bool animation = false;     // written, never read back
    QString majuscule;          // its own reader

    static std::optional<Fiche> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Fiche &) const = default;
};

constexpr std::array champsSous{champ<&Sous::nom>("nom")};

constexpr std::array champsFiche{
    champ<&Fiche::titre>("titre"),
    champ<&Fiche::actif>("actif"),
    champ<&Fiche::nombre>("nombre"),
    champ<&Fiche::part>("part"),
    champ<&Fiche::note>("note"),
    champ<&Fiche::mots>("mots"),
    champ<&Fiche::sous>("sous"),
    champ<&Fiche::principal>("principal"),
    champSiNonVide<&Fiche::etiquette>("etiquette"),
    champEcritSeulement<&Fiche::animation>("animation"),
    champ<&Fiche::majuscule>("majuscule",
        [](Fiche &r, const LecteurJSON &l, std::string_view cle) { r.majuscule = l.decoderTexteSouple(cle).toUpper(); }),
};

std::optional<Sous> Sous::depuisJSON(const NoeudJSON &v) { return lireEnregistrement(v, champsSous); }
void Sous::versJSON(EcrivainJSON &e) const { ecrireEnregistrement(*this, e, champsSous); }
std::optional<Fiche> Fiche::depuisJSON(const NoeudJSON &v) { return lireEnregistrement(v, champsFiche); }
void Fiche::versJSON(EcrivainJSON &e) const { ecrireEnregistrement(*this, e, champsFiche); }

std::optional<Fiche> lire(const char *json)
{
    return lireJSON<Fiche>(QByteArray(json));
}

QByteArray ecrire(const Fiche &f)
{
    return QByteArray::fromStdString(*ecrireJSON(f));
}

} // namespace

class TestChampsJSON : public QObject
{
    Q_OBJECT

private slots:
    void champsAbsentsGardentLaValeurInitiale()
    {
        const std::optional<Fiche> f = lire("{}");
        QVERIFY(f);
        QCOMPARE(*f, Fiche());
        QVERIFY(!lire("[]"));
    }

    void toutEstLuEtEcritDansLOrdreDeLaTable()
    {
        const char *json = R"({"titre":"Devis","actif":false,"nombre":3,"part":0.25,"note":"n",)"
                           R"("mots":["a","b"],"sous":[{"nom":"x"},7],"principal":{"nom":"p"},)"
                           R"("etiquette":"e","animation":true,"majuscule":"abc"})";
        const std::optional<Fiche> f = lire(json);
        QVERIFY(f);
        QCOMPARE(f->titre, QStringLiteral("Devis"));
        QCOMPARE(f->actif, false);
        QCOMPARE(f->nombre, 3);
        QCOMPARE(f->part, 0.25);
        QCOMPARE(f->note, QStringLiteral("n"));
        QCOMPARE(f->mots, (QStringList{"a", "b"}));
        QCOMPARE(f->sous.size(), 1); // the unreadable element is dropped
        QCOMPARE(f->principal->nom, QStringLiteral("p"));
        QCOMPARE(f->majuscule, QStringLiteral("ABC"));
        QCOMPARE(f->animation, false); // never read back
        QCOMPARE(ecrire(*f), QByteArray(R"({"titre":"Devis","actif":false,"nombre":3,"part":0.25,"note":"n",)"
                                        R"("mots":["a","b"],"sous":[{"nom":"x"}],"principal":{"nom":"p"},)"
                                        R"("etiquette":"e","animation":false,"majuscule":"ABC"})"));
    }

    void valeursDuMauvaisGenreSontTolerees()
    {
        const std::optional<Fiche> f = lire(R"({"titre":12,"actif":"oui","nombre":"x","note":"","principal":3})");
        QVERIFY(f);
        QCOMPARE(f->titre, QStringLiteral("12"));
        QCOMPARE(f->nombre, 7);
        QVERIFY(!f->note);
        QVERIFY(!f->principal);
    }

    void champVideOmisALEcriture()
    {
        Fiche f;
        f.etiquette.clear();
        QVERIFY(!ecrire(f).contains("etiquette"));
        f.etiquette = QStringLiteral("x");
        QVERIFY(ecrire(f).contains(R"("etiquette":"x")"));
    }
};

QTEST_GUILESS_MAIN(TestChampsJSON)
#include "tst_champsjson.moc"
