// The address register and the prospect readings of the rules engine: on the
// shipped script (detection, memory, sheet choice, register in force, the
// assistant's call context, contact capture, company merge), then the
// bridge's reading rules on scripts of the test's own.

#include "engine/FichesMoteur.h"
#include "engine/RegistreMoteur.h"
#include "engine/TexteJSON.h"
#include "model/Etat.h"
#include "support/EnvironnementTest.h"
#include "TextesRegistre.h"

#include <QTest>

#include <memory>

namespace {

QList<Segment> dialogue(const QList<std::pair<QString, QString>> &tours)
{
    QList<Segment> segments;
    const int instants[] = {1, 5, 9, 14, 20, 26};
    for (qsizetype i = 0; i < tours.size(); ++i) {
        Segment s;
        s.id = QStringLiteral("rg%1").arg(instants[i]);
        s.locuteur = tours[i].first;
        s.texte = tours[i].second;
        s.debutMs = instants[i] * 1000;
        s.finMs = s.debutMs + 900;
        segments.append(s);
    }
    return segments;
}

const QList<Segment> informel = dialogue({{"vous", "Salut Quentil, dis-moi, comment tu gères ta prospection ?"},
                                          {"prospect", "À la main, sur Excel."},
                                          {"vous", "Et toi, t'as combien de rendez-vous par semaine ?"},
                                          {"prospect", "Quatre ou cinq."}});
const QList<Segment> formel = dialogue({{"vous", "Bonjour Madame Sorlier, comment gérez-vous votre prospection ?"},
                                        {"prospect", "Avec Excel."},
                                        {"vous", "Qu'est-ce qui vous coûte le plus de temps ?"},
                                        {"vous", "Et vos commerciaux, ils sont combien ?"}});

RegistreContact force(const QString &valeur)
{
    RegistreContact r;
    r.force = valeur;
    return r;
}

JSONValeur json(const char *texte)
{
    return JSONValeur::depuisTexte(QString::fromUtf8(texte)).value_or(JSONValeur());
}



} // namespace

class TstRegistreMoteur : public QObject
{
    Q_OBJECT

    std::unique_ptr<Moteur> m_moteur;

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_moteur = std::make_unique<Moteur>(SourceScript::ressource(), QStringLiteral("fr"));
        QVERIFY(m_moteur->estCharge());
    }

    void detection_data()
    {
        QTest::addColumn<QList<Segment>>("segments");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("registre");
        QTest::addColumn<bool>("sur"); // confidence of at least 0.6
        QTest::newRow("tutoiement") << informel << "fr" << "tu" << true;
        QTest::newRow("vouvoiement") << formel << "fr" << "vous" << true;
        QTest::newRow("rendez-vous ne vouvoie personne")
            << dialogue({{"vous", "On cale un rendez-vous ?"}}) << "fr" << "inconnu" << false;
        QTest::newRow("apostrophe typographique")
            << dialogue({{"vous", "T’as vu mon mail ? Dis-moi ce que tu en penses, toi."}}) << "fr" << "tu" << true;
        QTest::newRow("seul le prospect parle")
            << dialogue({{"prospect", "Vous pouvez me rappeler ?"}}) << "fr" << "inconnu" << false;
        QTest::newRow("une seule occurrence, peu sûre")
            << dialogue({{"vous", "Et vous ?"}}) << "fr" << "vous" << false;
        QTest::newRow("vide") << QList<Segment>() << "fr" << "inconnu" << false;
    }

    void detection()
    {
        QFETCH(QList<Segment>, segments);
        QFETCH(QString, langue);
        QFETCH(QString, registre);
        QFETCH(bool, sur);
        const std::optional<RegistreDetecte> d = RegistreMoteur(*m_moteur).detecterRegistre(segments, langue);
        QVERIFY(d);
        QCOMPARE(d->registre, registre);
        QCOMPARE(d->confiance >= 0.6, sur);
    }

    void anglaisSansObjet()
    {
        const std::optional<RegistreDetecte> d = RegistreMoteur(*m_moteur).detecterRegistre(informel, "en");
        QVERIFY(d && d->sansObjet == true);
        const RegistreEffectif e = RegistreMoteur(*m_moteur).registreEffectif(std::nullopt, d, std::nullopt, "en");
        QVERIFY(e.libelle.isEmpty());
    }

    void registreEnVigueur_data()
    {
        QTest::addColumn<std::optional<RegistreContact>>("memoire");
        QTest::addColumn<bool>("detectionTu"); // the informal dialogue, else the formal one
        QTest::addColumn<bool>("avecDetection");
        QTest::addColumn<QString>("forceAppel");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("choix");
        RegistreContact memoireTu;
        memoireTu.valeur = QStringLiteral("tu");
        memoireTu.confiance = 0.85;
        using O = std::optional<RegistreContact>;
        QTest::newRow("rien de connu") << O() << false << false << "" << "vous" << "defaut" << "Vouvoiement" << "auto";
        QTest::newRow("détection") << O() << true << true << "" << "tu" << "appel" << "Tutoiement détecté" << "auto";
        QTest::newRow("mémoire") << O(memoireTu) << false << false << "" << "tu" << "memoire" << "Tutoiement" << "auto";
        QTest::newRow("détection avant mémoire") << O(memoireTu) << false << true << "" << "vous" << "appel"
                                                 << "Vouvoiement détecté" << "auto";
        QTest::newRow("fiche avant détection") << O(force("tu")) << false << true << "" << "tu" << "fiche"
                                               << "Tutoiement" << "tu";
        QTest::newRow("choix de l'appel sans contact") << O() << false << true << "tu" << "tu" << "force"
                                                       << "Tutoiement" << "auto";
    }

    void registreEnVigueur()
    {
        QFETCH(std::optional<RegistreContact>, memoire);
        QFETCH(bool, detectionTu);
        QFETCH(bool, avecDetection);
        QFETCH(QString, forceAppel);
        QFETCH(QString, valeur);
        QFETCH(QString, source);
        QFETCH(QString, libelle);
        QFETCH(QString, choix);
        RegistreMoteur r(*m_moteur);
        const std::optional<RegistreDetecte> d =
            avecDetection ? r.detecterRegistre(detectionTu ? informel : formel, "fr") : std::nullopt;
        const RegistreEffectif e = r.registreEffectif(
            memoire, d, forceAppel.isEmpty() ? std::nullopt : std::optional(forceAppel), "fr");
        QCOMPARE(e.valeur, valeur);
        QCOMPARE(e.source, source);
        QCOMPARE(e.libelle, libelle);
        QCOMPARE(e.choix, choix);
        QVERIFY(!e.detail.isEmpty());
    }

    void choixEtMemoire()
    {
        RegistreMoteur r(*m_moteur);
        const std::optional<RegistreContact> r1 = r.choisirRegistre(std::nullopt, "tu");
        QCOMPARE(r1, force("tu"));
        QVERIFY(!r.choisirRegistre(r1, "auto"));

        const std::optional<RegistreDetecte> da = r.detecterRegistre(informel, "fr");
        const std::optional<RegistreContact> m1 = r.fusionnerRegistre(std::nullopt, *da, "2026-10-09T10:00:00Z", QStringLiteral("ap_x"));
        QVERIFY(m1);
        QCOMPARE(m1->valeur, QStringLiteral("tu"));
        QCOMPARE(m1->appelId, QStringLiteral("ap_x"));
        QCOMPARE(m1->le, QStringLiteral("2026-10-09T10:00:00Z"));
        QVERIFY(!r.fusionnerRegistre(m1, *da, "x", QStringLiteral("y")));

        // "auto" keeps what the calls taught and drops only the choice.
        RegistreContact appris = *m1;
        appris.force = QStringLiteral("vous");
        const std::optional<RegistreContact> auto_ = r.choisirRegistre(appris, "auto");
        QVERIFY(auto_ && !auto_->force);
        QCOMPARE(auto_->valeur, QStringLiteral("tu"));
        // A new detection keeps the user's choice.
        const std::optional<RegistreContact> m2 = r.fusionnerRegistre(appris, *r.detecterRegistre(formel, "fr"),
                                                                      "2026-10-12T10:00:00Z", std::nullopt);
        QCOMPARE(m2->valeur, QStringLiteral("vous"));
        QCOMPARE(m2->force, QStringLiteral("vous"));
        QVERIFY(!m2->appelId);
        // A weak detection teaches nothing.
        RegistreDetecte faible;
        faible.registre = QStringLiteral("tu");
        faible.confiance = 0.4;
        QVERIFY(!r.fusionnerRegistre(std::nullopt, faible, "2026-10-12T10:00:00Z", std::nullopt));
    }

    void contexteDuZivelEnAppel()
    {
        Etat etat;
        Contact c;
        c.id = QStringLiteral("ct_1");
        c.prenom = QStringLiteral("Quentil");
        etat.contacts = {c};
        Appel a;
        a.id = QStringLiteral("ap_1");
        a.contactId = c.id;
        a.debut = QStringLiteral("2026-10-09T10:00:00Z");
        a.transcript = informel;
        etat.appels = {a};
        m_moteur->appeler(QStringLiteral("chargerEtat"), {texteJSON(etat)});
        const JSONValeur z = m_moteur->zivelContexteAppel(QStringLiteral("ap_1"), std::nullopt);
        QCOMPARE(z.valeur("registre")->valeur("valeur")->texte(), QStringLiteral("tu"));
        QVERIFY(z.valeur("consigneRegistre")->texte().startsWith(QStringLiteral("REGISTRE AVEC LE PROSPECT : tutoiement (repéré dans cet appel)")));
        JSONValeur::Tableau segments;
        for (const Segment &x : formel)
            segments.append(JSONValeur::objet({{"locuteur", x.locuteur}, {"texte", x.texte}, {"debutMs", x.debutMs}}));
        const JSONValeur f = m_moteur->zivelContexteAppel(QStringLiteral("ap_1"), JSONValeur(segments));
        QCOMPARE(f.valeur("registre")->valeur("valeur")->texte(), QStringLiteral("vous"));
    }

    void captureDeContact_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("champs"); // prenom, nom, poste, societe, email, telephone
        QTest::newRow("signature") << "Tavio Quessan\nDirecteur commercial chez Ordival\ntavio.quessan@ordival.fr\n06 12 34 56 78"
                                   << QStringList{"Tavio", "Quessan", "Directeur commercial", "Ordival",
                                                  "tavio.quessan@ordival.fr", "06 12 34 56 78"};
        QTest::newRow("adresse seule, domaine public")
            << "jeanne.dupont@gmail.com" << QStringList{"Jeanne", "Dupont", "", "", "jeanne.dupont@gmail.com", ""};
        QTest::newRow("numéro britannique") << "+44 7700 900123" << QStringList{"", "", "", "", "", "+44 7700 900123"};
        QTest::newRow("forme sociale") << "Ondine Martel\nMartel Conseil SARL"
                                       << QStringList{"Ondine", "Martel", "", "Martel Conseil SARL", "", ""};
    }

    void captureDeContact()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, champs);
        const std::optional<ContactDepuisTexte> c = FichesMoteur(*m_moteur).contactDepuisTexteLocal(texte);
        QVERIFY(c);
        QCOMPARE((QStringList{c->prenom, c->nom, c->poste, c->societe, c->email, c->telephone}), champs);
    }

    void lectureDeLIARetenue()
    {
        const std::optional<ContactDepuisTexte> c = FichesMoteur(*m_moteur).normaliserContactTexte(
            json(donnees1),
            QStringLiteral("M. Quessan, Ordival, t.quessan@ordival.fr, 06 12 34 56 78"));
        QVERIFY(c);
        QCOMPARE((QStringList{c->prenom, c->nom, c->poste, c->societe, c->email, c->telephone}),
                 (QStringList{"", "Quessan", "", "Ordival", "t.quessan@ordival.fr", ""}));
    }

    void fusionDeFiches()
    {
        const std::optional<JSONValeur> f = FichesMoteur(*m_moteur).fusionnerRecherche(
            json(donnees2),
            json(donnees3));
        QVERIFY(f);
        const char *const brut1 = donnees4;
        QCOMPARE(f->texteJSON(), QString::fromUtf8(brut1));
    }

    // The bridge's rules, on scripts of the test's own.
    void lecturesDuPont()
    {
        Moteur m(SourceScript::texte(scriptLectures), QStringLiteral("fr"));
        RegistreMoteur r(m);
        const std::optional<RegistreDetecte> d = r.detecterRegistre({}, "fr");
        QCOMPARE(d->registre, QStringLiteral("inconnu"));
        QCOMPARE(d->raison, QString());
        QVERIFY(!r.fusionnerRegistre(std::nullopt, *d, "2026-10-09T10:00:00Z", std::nullopt));
        QVERIFY(!r.choisirRegistre(std::nullopt, "auto"));
        QCOMPARE(r.registreEffectif(std::nullopt, std::nullopt, std::nullopt, "fr"), RegistreEffectif::parDefaut());
        const char *const recus = donnees5;
        QCOMPARE(m.appelerJSON(QStringLiteral("recus")).texteJSON(), QString::fromUtf8(recus));

        FichesMoteur p(m);
        QCOMPARE(p.contactDepuisTexteLocal(QStringLiteral("x")), (ContactDepuisTexte{"", "", "", "", "a@b.fr", ""}));
        QVERIFY(!p.normaliserContactTexte(JSONValeur::objet({}), QStringLiteral("x")));
        QVERIFY(!p.fusionnerRecherche(JSONValeur::objet({}), JSONValeur::objet({})));

        Moteur sans(SourceScript::texte(QStringLiteral("var = ;")), QStringLiteral("fr"));
        QCOMPARE(RegistreMoteur(sans).registreEffectif(force("tu"), std::nullopt, std::nullopt, "fr"),
                 RegistreEffectif::parDefaut());
        QVERIFY(!FichesMoteur(sans).fusionnerRecherche(JSONValeur::objet({}), JSONValeur::objet({})));
    }
};

QTEST_GUILESS_MAIN(TstRegistreMoteur)
#include "tst_registremoteur.moc"
