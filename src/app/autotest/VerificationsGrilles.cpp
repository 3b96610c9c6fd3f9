// Check 37 of the self-test: the built-in qualification grids and cycle
// templates keep their editorial rules, and the grid in force for a method is
// the same in the program and in the rules script, for stored grids of
// retired methods and for a house grid after cleaning.

#include "app/autotest/AutoTestMoteur.h"

#include "engine/Catalogue.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "model/method/ReferentielVente.h"
#include "engine/TexteJSON.h"
#include "ground/DocumentJSON.h"
#include "ground/LangueApp.h"

namespace {

QStringList idsItems(const GrilleQualification &g)
{
    QStringList ids;
    for (const ItemQualification &i : g.items)
        ids.append(i.id);
    return ids;
}

QString sigles(const GrilleQualification &g)
{
    QString s;
    for (const ItemQualification &i : g.items)
        s += i.sigle;
    return s;
}

ItemQualification item(const QString &id, const QString &nom, const QString &pourquoi = {},
                       const QStringList &questions = {}, const QString &champ = {})
{
    ItemQualification i;
    i.id = id;
    i.nom = nom;
    i.pourquoi = pourquoi;
    i.questions = questions;
    i.champ = champ;
    return i;
}

QString verifierGrilles(Moteur &moteur)
{
    const bool anglais = LangueApp::code() == QLatin1String("en");
    const QList<GrilleQualification> &proposees = ReferentielVente::partage()->grilles();

    // 1. The proposed grids, in order.
    QStringList methodes;
    for (const GrilleQualification &g : proposees)
        methodes.append(g.methode);
    exiger(methodes == QStringList{"bant", "meddic", "champ", "spiced"},
           QStringLiteral("grilles modèles : ") + listeCitee(methodes));

    // 2. L'essentiel is retired, kept to migrate older grids.
    const std::optional<GrilleQualification> essentielRetiree = GrilleQualification::modeleRetire(QStringLiteral("essentiel"));
    exiger(!GrilleQualification::modele(QStringLiteral("essentiel")) && essentielRetiree
               && idsItems(*essentielRetiree) == QStringList{"douleur", "budget", "decideur", "echeance"},
           QStringLiteral("BANT par défaut, L'essentiel retirée (gardée pour la migration)"));

    // 3. Sigles and retired methods.
    const auto modele = [](const char *m) { return GrilleQualification::modele(QString::fromUtf8(m)); };
    const auto retiree = [](const char *m) { return GrilleQualification::modeleRetire(QString::fromUtf8(m)); };
    const bool siglesJustes = modele("meddic") && sigles(*modele("meddic")) == QLatin1String("MEDDIC")
        && modele("meddic")->items.size() == 6 && modele("bant") && sigles(*modele("bant")) == QLatin1String("BANT")
        && modele("champ") && sigles(*modele("champ")) == QLatin1String("CHAMP") && modele("spiced")
        && sigles(*modele("spiced")) == QLatin1String("SPICED") && !modele("spin") && !modele("soncas")
        && retiree("spin") && retiree("spin")->genre == QLatin1String("familles") && retiree("soncas")
        && retiree("soncas")->genre == QLatin1String("signaux");
    exiger(siglesJustes, QStringLiteral("MEDDIC, BANT, CHAMP, SPICED incomplets, ou SPIN et SONCAS encore proposées"));

    // 4. Every item has its reason and one or two questions.
    bool itemsComplets = true;
    for (const GrilleQualification &g : proposees) {
        for (const ItemQualification &i : g.items) {
            if (i.pourquoi.isEmpty() || i.questions.isEmpty() || i.questions.size() > 2)
                itemsComplets = false;
        }
        if (g.valider())
            itemsComplets = false;
    }
    exiger(itemsComplets, QStringLiteral("chaque item a son pourquoi et 1 ou 2 questions"));

    // 5. No long dash in any built-in text.
    const QList<ModeleCycle> &modeles = anglais ? ModeleCycle::modelesEN() : ModeleCycle::modelesFR();
    QStringList textes;
    for (const GrilleQualification &g : proposees) {
        for (const ItemQualification &i : g.items)
            textes << i.nom << i.pourquoi << i.questions;
    }
    for (const ModeleCycle &t : modeles) {
        textes << t.nom << t.description << t.pourQui;
        for (const EtapeFramework &e : t.etapes) {
            textes << e.nom << e.objectif << e.transition << e.questions << e.criteres;
            for (const ObjectionEtape &o : e.objections)
                textes << o.texte << o.reponse;
        }
    }
    exiger(std::none_of(textes.cbegin(), textes.cend(), [](const QString &t) { return t.contains(QChar(0x2014)); }),
           QStringLiteral("tiret long dans une grille ou un modèle de cycle"));

    // 6 and 7. Every cycle template makes a valid method of complete steps.
    const QStringList phases = Catalogue::partage().phasesEtape();
    const QStringList idsProposes{"bant", "meddic", "champ", "spiced"};
    for (const ModeleCycle &t : modeles) {
        FrameworkVente f;
        f.nom = t.nom;
        f.description = t.description;
        f.methode = idsProposes.contains(t.grille) ? t.grille : QStringLiteral("aucune");
        f.etapes = t.etapes;
        f.parDefaut = true;
        f.qualification = GrilleQualification::modele(t.grille);
        f.deroules = ModeleDeroule::deroules(QStringLiteral("simple"));
        exiger(!f.valider(), QStringLiteral("modèle « %1 » invalide").arg(t.nom));
        for (const EtapeFramework &e : t.etapes) {
            exiger(!e.objectif.isEmpty() && e.questions.size() >= 2 && e.questions.size() <= 3 && !e.criteres.isEmpty()
                       && !e.objections.isEmpty() && phases.contains(e.phase),
                   QStringLiteral("étape « %1 » du modèle « %2 » incomplète").arg(e.nom, t.nom));
        }
    }

    // 8. The same grid in force on both sides, method by method.
    for (const char *m : {"spin", "bant", "meddic", "soncas", "essentiel", "perso", "aucune", ""}) {
        FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), anglais);
        f.methode = QString::fromUtf8(m);
        f.qualification.reset();
        const GrilleQualification application = f.grilleEffective();
        const std::optional<GrilleQualification> script = moteur.grilleFramework(f);
        exiger(script && idsItems(*script) == idsItems(application) && script->methode == application.methode,
               QStringLiteral("grille de la méthode « %1 » : côté application %2, moteur %3")
                   .arg(QString::fromUtf8(m), application.methode, script ? script->methode : QStringLiteral("nil")));
    }

    // 9 and 10. A stored L'essentiel grid, unchanged or with one more item.
    exiger(essentielRetiree.has_value(), QStringLiteral("L'essentiel absente des grilles retirées du moteur"));
    GrilleQualification plus = *essentielRetiree;
    plus.items.append(item(QStringLiteral("concurrents"), QStringLiteral("Concurrents")));
    for (const auto &[grille, attendue] : {std::pair{*essentielRetiree, QStringLiteral("bant")},
                                           std::pair{plus, QStringLiteral("perso")}}) {
        FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("aucune"), anglais);
        f.qualification = grille;
        const GrilleQualification application = f.grilleEffective();
        const std::optional<GrilleQualification> script = moteur.grilleFramework(f);
        exiger(application.methode == attendue && script && script->methode == attendue
                   && idsItems(*script) == idsItems(application),
               QStringLiteral("L'essentiel enregistrée : côté application %1, moteur %2, attendu %3")
                   .arg(application.methode, script ? script->methode : QStringLiteral("nil"), attendue));
    }

    // 11. A house grid after cleaning.
    GrilleQualification maison;
    maison.methode = QStringLiteral("perso");
    maison.nom = QStringLiteral("Ma grille");
    maison.genre = QStringLiteral("faits");
    maison.items = {item({}, QStringLiteral(" Équipe terrain "), QStringLiteral("Savoir qui l'utilisera."),
                         {QStringLiteral("Combien sont sur le terrain ?"), QString()}),
                    item({}, QStringLiteral("Équipe terrain")),
                    item(QStringLiteral("budget"), QStringLiteral("Budget"), {}, {QStringLiteral("Quel budget ?")},
                         QStringLiteral("budget"))};
    FrameworkVente house = FrameworkVente::etapesParDefaut(QStringLiteral("spin"), anglais);
    house.qualification = maison;
    const FrameworkVente n = house.normaliser();
    const QStringList idsN = n.qualification ? idsItems(*n.qualification) : QStringList();
    const std::optional<GrilleQualification> grilleN = moteur.grilleFramework(n);
    exiger(n.qualification && idsN == QStringList{"equipe_terrain", "equipe_terrain_2", "budget"}
               && n.qualification->items.first().questions == QStringList{QStringLiteral("Combien sont sur le terrain ?")}
               && grilleN && idsItems(*grilleN) == idsN,
           QStringLiteral("grille maison nettoyée : ") + listeCitee(idsN));

    // 12. The grid survives JSON; a method without one writes none.
    const std::optional<FrameworkVente> relu = lireJSON<FrameworkVente>(texteJSON(n).toUtf8());
    exiger(relu && *relu == n
               && !texteJSON(FrameworkVente::etapesParDefaut(QStringLiteral("bant"), anglais)).contains(QStringLiteral("qualification")),
           QStringLiteral("JSON de la grille"));

    // 13. Twelve items at most.
    FrameworkVente treize = n;
    if (treize.qualification) {
        treize.qualification->items.clear();
        for (int k = 1; k <= 13; ++k)
            treize.qualification->items.append(item(QStringLiteral("i%1").arg(k), QStringLiteral("Item %1").arg(k)));
    }
    const FrameworkVente coupee = treize.normaliser();
    exiger(treize.valider() == QStringLiteral("12 items au plus dans la grille.") && coupee.qualification
               && coupee.qualification->items.size() == 12,
           QStringLiteral("12 items au plus"));

    return QStringLiteral("%1 grilles, %2 modèles de cycle, migration identique dans l'application et dans le moteur")
        .arg(proposees.size())
        .arg(modeles.size());
}

} // namespace

void enregistrerVerificationsGrilles(RegistreAutoTest &registre)
{
    registre.ajouter(37,
                     QStringLiteral("Grille de qualification : modèles, grille d'un Framework (migration), même règle "
                                    "dans l'application et dans le moteur"),
                     [](ValeursAutoTest &v) { return verifierGrilles(v.moteur); });
}
