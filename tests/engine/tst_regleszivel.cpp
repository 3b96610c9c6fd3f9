#include "engine/Moteur.h"
#include "support/EnvironnementTest.h"

#include <QTest>

// The assistant's tools in the shipped rules script: a request of the model is
// checked before anything runs, reading tools answer from the loaded state,
// action tools only propose, and the memory keeps short lines.
class TstReglesZivel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Moteur> m_moteur;
    QString m_etat;

    static JSONValeur json(const char *texte)
    {
        return JSONValeur::depuisTexte(QString::fromUtf8(texte)).value();
    }

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_moteur = std::make_unique<Moteur>(SourceScript::ressource(), QStringLiteral("fr"));
        QVERIFY(m_moteur->estCharge());
        m_etat = m_moteur->appelerTexte(QStringLiteral("etatDemo"));
        m_moteur->appeler(QStringLiteral("chargerEtat"), {m_etat});
    }

    // Refused requests carry a French reason; nothing of the state changes.
    void validationDesDemandes_data()
    {
        QTest::addColumn<QString>("outil");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("raison");
        QTest::newRow("outil inconnu") << "supprimer_tout" << "{}" << "Outil inconnu : supprimer_tout.";
        QTest::newRow("champ manquant") << "lire_contact" << "{}" << "Champ manquant : id.";
        QTest::newRow("mauvais type") << "lire_contact" << R"({"id":3})" << "id : texte attendu.";
        QTest::newRow("champ en trop") << "pipeline" << R"({"tout":true})" << "Champ inconnu : tout.";
        QTest::newRow("hors liste") << "lire_configuration" << R"({"partie":"compte"})"
                                    << "partie : valeur hors liste (framework, reglages, tout).";
        QTest::newRow("étape hors pipeline") << "creer_contact"
                                             << R"({"prenom":"A","nom":"B","societe":"C","etape":"gagne"})"
                                             << "etape : valeur hors liste (nouveau, contacte, decouverte, demo, proposition, negociation).";
        QTest::newRow("réglage hors liste") << "modifier_reglages" << R"({"changements":[{"cle":"compte.supprimer","valeur":1}]})"
                                            << "Ce réglage ne se change pas par Zivel : compte.supprimer.";
        QTest::newRow("mémoire vide") << "memoriser" << R"({"texte":"  "})" << "Le texte est vide.";
        QTest::newRow("pas un objet") << "pipeline" << "[]" << "entrée : objet attendu.";
    }

    void validationDesDemandes()
    {
        QFETCH(QString, outil);
        QFETCH(QString, entree);
        QFETCH(QString, raison);
        const ValidationZivel v = m_moteur->zivelValider(outil, JSONValeur::depuisTexte(entree).value());
        QVERIFY(!v.ok);
        QCOMPARE(v.erreur, raison);
    }

    void actionsProposeesSansRienChanger()
    {
        const JSONValeur avant = m_moteur->zivelOutil(QStringLiteral("pipeline"), JSONValeur::objet({}));
        QVERIFY(avant.valeur("contactsOuverts")->nombre().value_or(0) > 0);
        const JSONValeur contact = m_moteur->zivelOutil(QStringLiteral("chercher_contacts"),
                                                        JSONValeur::objet({{"texte", ""}}));
        const QString id = contact.valeur("contacts")->element(0)->valeur("id")->texte();
        QVERIFY(m_moteur->zivelValider(QStringLiteral("ajouter_note"), JSONValeur::objet({{"contactId", id}, {"texte", "Rappeler"}})).ok);
        const JSONValeur note = m_moteur->zivelOutil(QStringLiteral("ajouter_note"), JSONValeur::objet({{"contactId", id}, {"texte", "Rappeler"}}));
        QVERIFY(note.valeur("proposition"));
        QCOMPARE(m_moteur->zivelOutil(QStringLiteral("pipeline"), JSONValeur::objet({})), avant);

        const ApplicationZivel a = m_moteur->zivelAppliquer(*note.valeur("proposition"));
        QCOMPARE(a.objets.size(), 1);
        QCOMPARE(a.objets[0].collection, QStringLiteral("interactions"));
        QCOMPARE(a.objets[0].objet.valeur("contactId")->texte(), id);
        QCOMPARE(a.retour.valeur("statut")->texte(), QStringLiteral("applique"));

        const JSONValeur inconnu = m_moteur->zivelOutil(QStringLiteral("ajouter_note"),
                                                        JSONValeur::objet({{"contactId", "ct_zz"}, {"texte", "x"}}));
        QCOMPARE(inconnu.valeur("erreur")->texte(), QStringLiteral("Contact introuvable : ct_zz."));
        QCOMPARE(m_moteur->zivelOutil(QStringLiteral("ouvrir_page"), json(R"({"ecran":"crm","id":""})")),
                 json(R"({"navigation":{"ecran":"crm"}})"));
    }

    // A proposal is checked again before it writes: an unknown tool, a field
    // of the wrong type or a value outside its list is refused with the
    // French reason, no write comes out and the loaded state is unchanged.
    void propositionsRefuseesSansRienEcrire_data()
    {
        QTest::addColumn<QString>("proposition");
        QTest::addColumn<QString>("raison");
        QTest::newRow("outil inconnu") << R"({"outil":"supprimer_tout","contactId":"@"})" << "Outil inconnu : supprimer_tout.";
        QTest::newRow("mauvais type") << R"({"outil":"ajouter_note","contactId":"@","texte":3})" << "texte : texte attendu.";
        QTest::newRow("étape hors liste") << R"({"outil":"modifier_contact","contactId":"@","champs":{"etape":"signe"}})"
                                          << "etape : valeur hors liste (nouveau, contacte, decouverte, demo, proposition, "
                                             "negociation, gagne, perdu, sommeil).";
        QTest::newRow("champ inconnu") << R"({"outil":"modifier_contact","contactId":"@","champs":{"valeur":"1"}})"
                                       << "Champ inconnu : valeur.";
        QTest::newRow("nouveau contact sans nom") << R"({"outil":"creer_contact","contact":{"prenom":"A","societe":"C"}})"
                                                  << "Champ manquant : nom.";
    }

    void propositionsRefuseesSansRienEcrire()
    {
        QFETCH(QString, proposition);
        QFETCH(QString, raison);
        const JSONValeur contacts = m_moteur->zivelOutil(QStringLiteral("chercher_contacts"), JSONValeur::objet({{"texte", ""}}));
        const QString id = contacts.valeur("contacts")->element(0)->valeur("id")->texte();
        const JSONValeur fiche = m_moteur->zivelOutil(QStringLiteral("lire_contact"), JSONValeur::objet({{"id", id}}));
        const JSONValeur pipeline = m_moteur->zivelOutil(QStringLiteral("pipeline"), JSONValeur::objet({}));

        QString refus;
        try {
            const ApplicationZivel a = m_moteur->zivelAppliquer(JSONValeur::depuisTexte(proposition.replace("@", id)).value());
            QFAIL(qPrintable(QStringLiteral("proposition appliquée : %1 écriture(s)").arg(a.objets.size())));
        } catch (const ErreurMoteur &e) {
            refus = e.texte();
        }
        QCOMPARE(refus, raison);
        QCOMPARE(m_moteur->zivelOutil(QStringLiteral("lire_contact"), JSONValeur::objet({{"id", id}})), fiche);
        QCOMPARE(m_moteur->zivelOutil(QStringLiteral("pipeline"), JSONValeur::objet({})), pipeline);
    }

    void reglagesRefusesOuNormalises()
    {
        m_moteur->zivelConfiguration(json(R"({"valeurs":{"vignette.opacite":90},"indisponibles":{},"framework":{}})"));
        const JSONValeur r = m_moteur->zivelOutil(QStringLiteral("modifier_reglages"),
                                                  json(R"({"changements":[{"cle":"vignette.opacite","valeur":"75 %"},
                                                           {"cle":"relances.rythme","valeur":"7, 2, 2, 30"}]})"));
        const JSONValeur::Tableau c = r.valeur("proposition")->valeur("changements")->elements().value();
        QCOMPARE(c[0].valeur("valeur")->nombre(), 75);
        QCOMPARE(c[0].valeur("avant")->texte(), QStringLiteral("90"));
        QCOMPARE(c[1].valeur("valeur")->textes(), (QStringList{"2", "7", "30"}));
        QCOMPARE(m_moteur->zivelOutil(QStringLiteral("modifier_reglages"),
                                      json(R"({"changements":[{"cle":"vignette.theme","valeur":"rose"}]})")),
                 json(R"({"erreur":"Thème du souffleur : Valeur inconnue : rose."})"));
        // Without rights on the method, no Framework is proposed.
        const JSONValeur f = m_moteur->zivelOutil(QStringLiteral("proposer_framework"),
                                                  json(R"({"portee":"complet","nom":"X","etapes":[],"retirer":[],"grille":{"methode":"bant","items":[]}})"));
        QVERIFY(f.valeur("erreur"));
        m_moteur->zivelConfiguration(JSONValeur());
    }

    void memoire()
    {
        MemoireZivel m = m_moteur->zivelMemoire({}, QStringLiteral("memoriser"), json(R"({"texte":"tutoie le prospect"})"));
        QCOMPARE(m.liste, QStringList{"Tutoie le prospect"});
        m = m_moteur->zivelMemoire(m.liste, QStringLiteral("memoriser"), json(R"({"texte":"TUTOIE le prospect"})"));
        QCOMPARE(m.retour.valeur("statut")->texte(), QStringLiteral("deja_retenu"));
        QCOMPARE(m.liste.size(), 1);
        m = m_moteur->zivelMemoire(m.liste, QStringLiteral("oublier"), json(R"({"texte":"tutoie"})"));
        QVERIFY(m.liste.isEmpty());
        QCOMPARE(m.retour.valeur("statut")->texte(), QStringLiteral("oublie"));
        QVERIFY(m_moteur->appeler(QStringLiteral("zivelEstMemoire"), {QStringLiteral("oublier")}).toBool());
        QVERIFY(!m_moteur->appeler(QStringLiteral("zivelEstMemoire"), {QStringLiteral("pipeline")}).toBool());
    }

    void requeteEtReprises()
    {
        const QString corps = m_moteur->appelerTexte(QStringLiteral("zivelRequete"),
                                                     {QStringLiteral(R"({"mode":"page","memoire":false,"strict":false,"messages":[]})")});
        const JSONValeur r = JSONValeur::depuisTexte(corps).value();
        QVERIFY(!r.valeur("tools")->element(0)->valeur("strict"));
        QVERIFY(corps.contains(QStringLiteral("Mémoire désactivée")));
        QVERIFY(m_moteur->appeler(QStringLiteral("zivelErreurGrammaire"), {QStringLiteral("tools.3.input_schema: too complex")}).toBool());
        QVERIFY(!m_moteur->appeler(QStringLiteral("zivelErreurGrammaire"), {QStringLiteral("overloaded")}).toBool());
        const QString sans = m_moteur->appelerTexte(
            QStringLiteral("zivelSansReflexion"),
            {QStringLiteral(R"([{"role":"assistant","content":[{"type":"thinking","thinking":"..."},{"type":"text","text":"Oui"}]}])")});
        QCOMPARE(JSONValeur::depuisTexte(sans).value(), json(R"([{"role":"assistant","content":[{"type":"text","text":"Oui"}]}])"));
    }
};

QTEST_GUILESS_MAIN(TstReglesZivel)
#include "tst_regleszivel.moc"
