#include "support/ChargeurQml.h"
#include "support/EnvironnementTest.h"
#include "ui/Polices.h"
#include "toasts/Toasts.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

// Every component of the design system loads in a window-less engine without a
// single QML warning, in its common forms.
class TstComposants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        enregistrerPolices();
    }

    void charger_data()
    {
        QTest::addColumn<QByteArray>("qml");
        const auto ligne = [](const char *nom, const char *corps) {
            QTest::newRow(nom) << QByteArray(corps);
        };
        ligne("StyleBouton", "StyleBouton { text: 'Appeler'; icone: 'mic'; variante: VarianteBouton.Live; taille: TailleBouton.Petit }");
        ligne("StyleBouton-carre", "StyleBouton { icone: 'plus'; carre: true; taille: TailleBouton.Grand; halo: true }");
        ligne("StyleBouton-neutre", "StyleBouton { text: 'Tester'; variante: VarianteBouton.Neutre; capsule: true; enabled: false }");
        ligne("StyleLigne", "StyleLigne { rayon: 10; contentItem: Text { text: 'Ligne' } }");
        ligne("StyleVerre", "StyleVerre { text: 'Démarrer'; icone: 'sparkle'; genre: GenreVerre.Bleu; enCours: true }");
        ligne("StyleVerre-rond", "StyleVerre { icone: 'sparkles'; rond: true; petit: true; genre: GenreVerre.Neutre }");
        ligne("BoutonGeneration", "BoutonGeneration { titre: 'Générer'; titreEnCours: 'Génération…'; titreFait: 'Prêt' }");
        ligne("BoutonGeneration-fige", "BoutonGeneration { titre: 'a'; titreEnCours: 'b'; titreFait: 'c'; etatFige: EtatGeneration.Fait; jouerALApparition: true }");
        ligne("BoutonConstruireZivel", "BoutonConstruireZivel { petit: true }");
        ligne("StyleEnvoiVerre", "StyleEnvoiVerre { actif: false }");
        ligne("StyleDiscret", "StyleDiscret { text: 'Plus tard'; icone: 'xmark' }");
        ligne("StyleIcone", "StyleIcone { icone: 'xmark'; taille: 36; aide: 'Fermer' }");
        ligne("StyleLien", "StyleLien { text: 'Voir tout'; fleche: true }");
        ligne("StyleRouge", "StyleRouge { text: 'Supprimer'; petit: true }");
        ligne("StyleOutil", "Column { StyleOutil { libelle: true; text: 'Joindre'; icone: 'paperclip' } StyleOutil { icone: 'paperclip'; text: 'Joindre' } }");
        ligne("Separateur", "Separateur { width: 200 }");
        ligne("ContourArrondi", "ContourArrondi { width: 200; height: 100; releve: true }");
        ligne("ChoixListe", "ChoixListe { prefixe: 'Mené en'; valeur: 'b'; capsule: true; ouvert: true; options: [{id: 'a', titre: 'Appel', detail: '20 min'}, {id: 'b', titre: 'Visio', detail: ''}] }");
        ligne("ChoixListe-inactif", "ChoixListe { valeur: 'inconnue'; actif: false; options: [] }");
        ligne("SelecteurLangue", "SelecteurLangue { choix: 'auto'; ouvert: true }");
        ligne("DrapeauRond", "Row { DrapeauRond { langue: 'en' } DrapeauRond { langue: 'EN'; taille: 26 } }");
        ligne("Page", "Page { anchors.fill: parent; bulleAide: true; EnTetePage { titre: 'Agenda'; sousTitre: 'Vos rendez-vous'; retour: true; StyleVerre { text: 'Nouveau'; petit: true } } TitreSection { texte: 'Cette semaine' } Separateur { width: parent.width } }");
        ligne("Page-integree", "Page { anchors.fill: parent; integree: true; dansConteneur: true; EnTetePage { titre: 'Agenda'; integree: true; retour: true } }");
        ligne("Carte", "Carte { titre: 'Votre micro'; sousTitre: 'Vérifiez que le Mac vous entend.'; icone: 'mic'; actions: [StyleVerre { text: 'Tester'; petit: true; genre: GenreVerre.Neutre }] Text { text: 'Contenu' } }");
        ligne("Carte-nue", "Carte { Text { text: 'Contenu' } }");
        ligne("Puces", "Row { Puce { texte: 'Démo'; ton: TonPuce.Etape; cleEtape: 'demo' } Puce { texte: 'Gagné'; ton: TonPuce.Vert; icone: 'checkmark' } Puce { texte: 'Perso'; ton: TonPuce.Personnalise; couleurTexte: 'red'; couleurFond: 'pink' } Touche { texte: '⌘N' } }");
        ligne("Scores", "Row { PastilleScore { score: 82 } PastilleScore { score: null } AnneauScore { score: 64; taille: 100 } AnneauScore { taille: 40 } }");
        ligne("Barres", "Column { width: 200; BarreScore { width: 200; valeur: 1 } BarreScore { width: 200; valeur: 70; couleur: 'green' } Vumetre { width: 200; niveau: 0.5 } Vumetre { width: 200; niveau: 2; couleur: Theme.vert } }");
        ligne("PointLive", "Row { PointLive { } PointLive { pause: true } CapsuleDouble { width: 60; height: 20 } }");
        ligne("Placeholders", "Column { width: 300; LignesSquelette { lignes: 3 } AvatarContact { nom: 'Léa Roux' } AvatarContact { nom: ' !! ' } }");
        ligne("EtatVide", "EtatVide { titre: 'Aucun appel'; texte: 'Vos appels analysés apparaîtront ici.'; libelleAction: 'Nouvel appel'; action: function() {} }");
        ligne("EtatVide-sans-action", "EtatVide { titre: 'Rien'; texte: 'Rien.'; libelleAction: 'Bouton' }");
        ligne("CoucheToasts", "CoucheToasts { anchors.fill: parent; compteConnecte: true }");
        ligne("FondBande", "FondBande { width: 200; height: 100; bande: Theme.teinteDemo.vif }");
    }
    void charger()
    {
        QFETCH(QByteArray, qml);
        kvtest::ChargeurQml chargeur;
        const QByteArray source = "import QtQuick\nimport QtQuick.Layouts\nimport Korvalis.Ui\nItem { width: 600; height: 400\n"
            + qml + "\n}";
        QObject *racine = chargeur.chargerTexte(source);
        QVERIFY2(racine, qPrintable(chargeur.avertissements().join('\n')));
        QVERIFY2(chargeur.avertissements().isEmpty(), qPrintable(chargeur.avertissements().join('\n')));
    }


    // The singletons as the views call them.
    void apiQml()
    {
        kvtest::ChargeurQml chargeur;
        QObject *o = chargeur.chargerTexte(
            "import QtQuick\nimport Korvalis.Ui\nQtObject {\n"
            " property string montant: Formats.formaterMontant(1234.5)\n"
            " property string sansMontant: Formats.formaterMontant(undefined)\n"
            " property string nombre: Formats.formaterNombre(2.96)\n"
            " property string duree: Formats.formaterDureeLisible(61)\n"
            " property string date: Formats.formaterDate(new Date(2026, 2, 3, 15, 5), StyleDate.HeureSeule, false)\n"
            " property string typo: Formats.ajouterEspacesInsecables('Vraiment ?')\n"
            " property color gagne: Theme.teintePourEtape('gagne').fond\n"
            " property color nuance: Theme.teinteNouveau.couleurNuance(0, 5)\n"
            " property color score: Theme.couleurScore(null)\n"
            " property int ressort: Theme.dureeRessort\n"
            "}");
        QVERIFY2(o, qPrintable(chargeur.avertissements().join('\n')));
        QVERIFY2(chargeur.avertissements().isEmpty(), qPrintable(chargeur.avertissements().join('\n')));
        QCOMPARE(o->property("montant").toString(), QString::fromUtf8("1\u00A0235\u00A0€"));
        QCOMPARE(o->property("sansMontant").toString(), QString());
        QCOMPARE(o->property("nombre").toString(), u"3,0");
        QCOMPARE(o->property("duree").toString(), u"1 min 01");
        QCOMPARE(o->property("date").toString(), u"15:05");
        QCOMPARE(o->property("typo").toString(), QString::fromUtf8("Vraiment\u00A0?"));
        QCOMPARE(o->property("gagne").value<QColor>(), QColor(0xE6F6EE));
        QCOMPARE(o->property("nuance").value<QColor>(), QColor(0xA2ACB9));
        QCOMPARE(o->property("score").value<QColor>(), QColor(0xD9DEE7));
        QVERIFY(o->property("ressort").toInt() > 300);
    }

    // Every file of the module, alone with its defaults: none is left unloaded.
    void chaqueComposant()
    {
        const QStringList fichiers = QDir(QStringLiteral(":/qt/qml/Korvalis/Ui")).entryList({"*.qml"});
        QVERIFY(fichiers.size() >= 40);
        for (const QString &f : fichiers) {
            kvtest::ChargeurQml chargeur;
            const QByteArray nom = f.chopped(4).toUtf8();
            QObject *racine = chargeur.chargerTexte("import QtQuick\nimport Korvalis.Ui\nItem { width: 600; height: 400\n"
                                                    + nom + " {}\n}");
            QVERIFY2(racine, qPrintable(nom + ": " + chargeur.avertissements().join('\n')));
            QVERIFY2(chargeur.avertissements().isEmpty(), qPrintable(nom + ": " + chargeur.avertissements().join('\n')));
        }
    }
};

QTEST_MAIN(TstComposants)
#include "tst_composants.moc"
