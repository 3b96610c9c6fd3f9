// Check 38 of the self-test: the contact's qualification grid through a call.
// The grid in force (the method's grid completed with the customer profile's
// items) reaches the call context and the brief, which says what is known and
// what is missing; the live helps ask only for the items not yet obtained,
// report what they heard and say which item each question is for; the
// analysis fills the grid from what was noted, its items go to the contact
// sheet without overwriting a newer correction by hand, and a free call
// follows no grid.

#include "app/autotest/AutoTestMoteur.h"

#include "app/autotest/SupportAutoTest.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "engine/TexteJSON.h"
#include "engine/VueEtatMoteur.h"
#include "model/Contact.h"
#include "model/ProfilClient.h"
#include "model/method/FrameworkVente.h"
#include "model/method/QualificationContact.h"

#include <QDateTime>

#include <cmath>

namespace {

// The elements of an array read as texts: numbers in decimal, booleans as
// "oui" / "non", anything else as the empty text.
QStringList lus(const std::optional<JSONValeur> &v)
{
    QStringList r;
    const JSONValeur::Tableau elements = v ? v->elements().value_or(JSONValeur::Tableau()) : JSONValeur::Tableau();
    for (const JSONValeur &e : elements) {
        if (const std::optional<QString> t = e.texteBrut()) {
            r.append(*t);
        } else if (e.genre() == JSONValeur::Genre::Nombre) {
            const double x = e.nombreBrut();
            r.append(x == std::trunc(x) && std::fabs(x) < 1e15 ? QString::number(qint64(x)) : QString::number(x, 'g', 17));
        } else if (e.genre() == JSONValeur::Genre::Booleen) {
            r.append(e.lireBooleen().value_or(false) ? QStringLiteral("oui") : QStringLiteral("non"));
        } else {
            r.append(QString());
        }
    }
    return r;
}

QString premierMessage(const JSONValeur &corps)
{
    const std::optional<JSONValeur> messages = corps.entrees() ? corps.valeur(QStringLiteral("messages")) : std::nullopt;
    const std::optional<JSONValeur> premier = messages ? messages->element(0) : std::nullopt;
    return chemin(premier, {"content"}).value_or(JSONValeur()).texteBrut().value_or(QString());
}

bool complete(const BriefQualification &l)
{
    return !l.connu.isEmpty() && l.manque.isEmpty() && l.question.isEmpty();
}

QStringList itemsDe(const QList<ItemEntendu> &items)
{
    QStringList r;
    for (const ItemEntendu &i : items)
        r.append(i.item);
    return r;
}

JSONValeur contexteDe(Moteur &m, const QString &contactId, const QString &type, const QString &methode)
{
    moteur::DemandeContexteAppel d;
    d.contactId = contactId;
    d.type = type;
    d.methode = methode;
    d.langue = QStringLiteral("fr");
    return moteur::contexteAppel(m, d);
}

QString verifierQualification(ValeursAutoTest &v)
{
    Moteur &m = v.moteur;
    const QString haiku = QStringLiteral("claude-haiku-4-5");

    const FrameworkVente *f = nullptr;
    for (const FrameworkVente &x : v.etat.frameworks) {
        if (x.parDefaut) {
            f = &x;
            break;
        }
    }
    const Contact *c = nullptr;
    for (const Contact &x : v.etat.contacts) {
        if (x.id == v.scenario.contactId) {
            c = &x;
            break;
        }
    }
    exiger(f && c, QStringLiteral("Framework ou contact de la démo absent"));
    const ProfilClient *profil = nullptr;
    for (const ProfilClient &p : v.etat.profilsClients) {
        if (p.id == c->profilClientId) {
            profil = &p;
            break;
        }
    }
    const GrilleQualification grille = f->grilleEffective().completerParProfil(profil);
    QStringList ids;
    for (const ItemQualification &i : grille.items)
        ids.append(i.id);

    // ---- Brief ----
    m.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});
    const JSONValeur contexte = contexteDe(m, c->id, QStringLiteral("decouverte"), f->id);
    exiger(tailleTableau(chemin(contexte, {"framework", "qualification", "items"})) == grille.items.size(),
           QStringLiteral("grille absente du contexte"));
    const JSONValeur payloadBrief = JSONValeur::objet({{QStringLiteral("contexte"), contexte}});
    const JSONValeur corpsBrief = moteur::requete(m, QStringLiteral("brief"), payloadBrief, haiku, true).corps;
    const QString texteBrief = QString::fromUtf8(corpsBrief.donneesJSON());
    exiger(lus(chemin(corpsBrief, {"output_config", "format", "schema", "properties", "qualification", "items",
                                   "properties", "itemId", "enum"})) == ids
               && chemin(corpsBrief, {"output_config", "format", "schema", "properties", "qualification", "items",
                                      "properties", "itemId", "enum"}) && texteBrief.contains(QStringLiteral("GRILLE DE QUALIFICATION"))
               && texteBrief.contains(QStringLiteral("Déjà connu")),
           QStringLiteral("brief : schéma ou contexte de la qualification"));
    const std::optional<Brief> brief =
        lireJSON<Brief>(m.appelerAvecTexte(QStringLiteral("reponseDemo"), QStringLiteral("brief"), payloadBrief).donneesJSON());
    if (!brief)
        throw ErreurMoteur::decodage(QStringLiteral("reponseDemo : le brief n'a pas la forme attendue."));
    QList<BriefQualification> lignes = brief->qualification;
    BriefQualification complement;
    complement.itemId = QStringLiteral("inconnu");
    complement.connu = QStringLiteral("x");
    lignes.append(complement);
    QList<BriefQualification> nettoyees;
    try {
        nettoyees = m.normaliserBriefQualification(lignes, grille);
    } catch (const ErreurMoteur &) {
        nettoyees = lignes;
    }
    QStringList etats;
    QStringList idsBrief;
    std::optional<bool> besoin;
    std::optional<bool> budget;
    qsizetype manquants = 0;
    for (const BriefQualification &l : nettoyees) {
        etats.append(l.itemId + (complete(l) ? QStringLiteral(":true") : QStringLiteral(":false")));
        idsBrief.append(l.itemId);
        manquants += complete(l) ? 0 : 1;
        if (l.itemId == QLatin1String("besoin") && !besoin)
            besoin = complete(l);
        if (l.itemId == QLatin1String("budget") && !budget)
            budget = complete(l);
    }
    exiger(idsBrief == ids && besoin == std::optional<bool>(true) && budget == std::optional<bool>(false),
           QStringLiteral("brief démo : ") + listeCitee(etats));

    // ---- Live helps ----
    JSONValeur::Tableau transcript;
    for (qsizetype i = 0; i < std::min<qsizetype>(24, v.scenario.tours.size()); ++i) {
        const TourDemo &t = v.scenario.tours.at(i);
        transcript.append(JSONValeur::objet({{QStringLiteral("locuteur"), t.locuteur},
                                             {QStringLiteral("texte"), t.texte},
                                             {QStringLiteral("debutMs"), qint64(i) * 8000}}));
    }
    const JSONValeur live = m.appelerAvecJSON(
        JSONValeur::objet({{QStringLiteral("contexte"), contexte},
                           {QStringLiteral("transcript"), JSONValeur(transcript)},
                           {QStringLiteral("qualificationObtenue"), JSONValeur::tableauDeTextes({QStringLiteral("besoin")})}}),
        QStringLiteral("payloadLive"));
    exiger(live.entrees() && live.valeur(QStringLiteral("qualificationObtenue"))
               && live.valeur(QStringLiteral("qualificationObtenue"))->elements()
               && live.valeur(QStringLiteral("qualificationObtenue"))->textes() == QStringList{QStringLiteral("besoin")},
           QStringLiteral("items obtenus dans le payload"));
    QStringList cibles;
    for (const QString tache : {QStringLiteral("objection"), QStringLiteral("questions"), QStringLiteral("recap")}) {
        const JSONValeur corps = moteur::requete(m, tache, live, haiku, true).corps;
        const QString message = premierMessage(corps);
        exiger(tailleTableau(chemin(corps, {"output_config", "format", "schema", "properties", "qualification", "items",
                                     "properties", "item", "enum"})) == grille.items.size()
                   && message.contains(QStringLiteral("obtenu pendant cet appel : Besoin"))
                   && message.contains(QStringLiteral("Encore à obtenir : Budget [budget]"))
                   && !message.contains(QStringLiteral("Besoin [besoin]")),
               tache + QStringLiteral(" : schéma ou demande de qualification"));
        const JSONValeur reponse = m.appelerAvecTexte(QStringLiteral("reponseDemo"), tache, live);
        const std::optional<JSONValeur> entendue =
            reponse.entrees() ? reponse.valeur(QStringLiteral("qualification")) : std::nullopt;
        const QList<ItemEntendu> items = m.normaliserQualificationEntendue(entendue.value_or(JSONValeur()), grille);
        bool valides = !items.isEmpty();
        for (const ItemEntendu &i : items)
            valides = valides && ids.contains(i.item) && i.item != QLatin1String("besoin") && !i.valeur.isEmpty();
        exiger(valides, tache + QStringLiteral(" démo : items entendus ") + listeCitee(itemsDe(items)));
        if (tache == QLatin1String("questions")) {
            exiger(tailleTableau(chemin(corps, {"output_config", "format", "schema", "properties", "questions", "items",
                                         "properties", "pour", "enum"})) == grille.items.size() + 1,
                   QStringLiteral("questions : « pour » absent du schéma"));
            QStringList pour;
            for (const QuestionSuivi &q : appelerResultatQuestions(reponse).questions)
                pour.append(q.pour);
            cibles = textesNonVides(pour);
        }
    }
    bool ciblesValides = !cibles.isEmpty();
    for (const QString &cible : cibles)
        ciblesValides = ciblesValides && ids.contains(cible) && cible != QLatin1String("besoin");
    exiger(ciblesValides, QStringLiteral("questions de suivi : item visé (") + listeCitee(cibles) + QLatin1Char(')'));

    const JSONValeur echantillon = JSONValeur::tableau({
        JSONValeur::objet({{QStringLiteral("item"), QStringLiteral("budget")}, {QStringLiteral("valeur"), QStringLiteral("« 20 k€ »")},
                           {QStringLiteral("preuve"), QStringLiteral("On a 20 k€.")}}),
        JSONValeur::objet({{QStringLiteral("item"), QStringLiteral("Décideur")}, {QStringLiteral("valeur"), QStringLiteral("Tavio, DG")}}),
        JSONValeur::objet({{QStringLiteral("item"), QStringLiteral("budget")}, {QStringLiteral("valeur"), QStringLiteral("x")}}),
        JSONValeur::objet({{QStringLiteral("item"), QStringLiteral("zz")}, {QStringLiteral("valeur"), QStringLiteral("y")}}),
        JSONValeur::objet({{QStringLiteral("item"), QStringLiteral("echeance")}, {QStringLiteral("valeur"), QStringLiteral(" ")}}),
    });
    const QList<ItemEntendu> tolerance = m.normaliserQualificationEntendue(echantillon, grille);
    exiger(itemsDe(tolerance) == QStringList{QStringLiteral("budget"), QStringLiteral("decideur")}
               && tolerance.at(0).valeur == QStringLiteral("20 k€") && tolerance.at(1).nom == QStringLiteral("Décideur"),
           QStringLiteral("tolérance : ") + listeCitee(itemsDe(tolerance)));

    const JSONValeur libre = m.appelerAvecJSON(
        JSONValeur::objet({{QStringLiteral("contexte"), contexteDe(m, c->id, QStringLiteral("libre"), f->id)},
                           {QStringLiteral("transcript"), JSONValeur(transcript)}}),
        QStringLiteral("payloadLive"));
    const JSONValeur corpsLibre = moteur::requete(m, QStringLiteral("objection"), libre, haiku, true).corps;
    JSONValeur sansGrille = contexte;
    if (std::optional<JSONValeur> fw = sansGrille.entrees() ? sansGrille.valeur(QStringLiteral("framework")) : std::nullopt;
        fw && fw->entrees()) {
        JSONValeur::Objet cles = *fw->entrees();
        cles.remove(QStringLiteral("qualification"));
        sansGrille.definirValeur(JSONValeur(cles), QStringLiteral("framework"));
    } else if (sansGrille.entrees()) {
        JSONValeur::Objet cles = *sansGrille.entrees();
        cles.remove(QStringLiteral("framework"));
        sansGrille = JSONValeur(cles);
    }
    const JSONValeur corpsSansGrille = moteur::requete(
        m, QStringLiteral("questions"),
        JSONValeur::objet({{QStringLiteral("contexte"), sansGrille}, {QStringLiteral("transcript"), JSONValeur(transcript)}}),
        haiku, true).corps;
    const std::optional<JSONValeur> propsLibre = chemin(corpsLibre, {"output_config", "format", "schema", "properties"});
    const std::optional<JSONValeur> propsSans = chemin(corpsSansGrille, {"output_config", "format", "schema", "properties"});
    exiger(!chemin(propsLibre, {"qualification"}) && !chemin(propsSans, {"qualification"})
               && !chemin(propsSans, {"questions", "items", "properties", "pour"})
               && !premierMessage(corpsSansGrille).contains(QStringLiteral("Qualification (")),
           QStringLiteral("Appel libre ou payload sans grille : prompts inchangés"));

    // ---- Analysis and contact sheet ----
    Appel test;
    test.id = QStringLiteral("ap_test_qualif");
    test.contactId = c->id;
    test.type = QStringLiteral("decouverte");
    test.methode = f->id;
    test.langue = QStringLiteral("fr");
    test.source = QStringLiteral("demo");
    test.debut = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    test.duree = 600;
    test.statut = QStringLiteral("analyse_en_cours");
    QList<JSONValeur> lignesTranscript;
    for (const JSONValeur &l : transcript)
        lignesTranscript.append(l);
    test.transcript = segmentsDepuisJSON(lignesTranscript);
    QualificationAppel notee;
    notee.item = QStringLiteral("budget");
    notee.valeur = QStringLiteral("8 € par utilisateur et par mois");
    notee.source = QStringLiteral("zivel");
    notee.tMs = 104000;
    test.qualification = QList<QualificationAppel>{notee};
    Etat etatTest = v.etat;
    etatTest.appels.append(test);
    m.chargerEtat(VueEtatMoteur(etatTest), QString(), false, {});

    const moteur::PayloadAnalyse pa = moteur::payloadAnalyse(m, test.id, std::nullopt);
    const JSONValeur corpsAnalyse =
        moteur::requete(m, QStringLiteral("analyse"), pa.payload, QStringLiteral("claude-sonnet-5-5"), true).corps;
    const QString texteAnalyse = QString::fromUtf8(corpsAnalyse.donneesJSON());
    const std::optional<JSONValeur> notees = chemin(pa.payload, {"qualificationNotee"});
    const std::optional<JSONValeur> premiere = notees ? notees->element(0) : std::nullopt;
    const std::optional<JSONValeur> enumAnalyse = chemin(
        corpsAnalyse, {"output_config", "format", "schema", "properties", "qualification", "items", "properties", "itemId", "enum"});
    exiger(premiere && premiere->entrees() && chemin(premiere, {"item"}) == std::optional<JSONValeur>(JSONValeur(QStringLiteral("budget")))
               && texteAnalyse.contains(QStringLiteral("GRILLE DE QUALIFICATION À REMPLIR"))
               && texteAnalyse.contains(QStringLiteral("Noté pendant l'appel")) && enumAnalyse && lus(enumAnalyse) == ids,
           QStringLiteral("analyse : grille, indice noté ou schéma"));

    const JSONValeur brut = m.appelerAvecTexte(QStringLiteral("reponseDemo"), QStringLiteral("analyse"), pa.payload);
    std::optional<JSONValeur> fw = pa.payload.entrees() ? pa.payload.valeur(QStringLiteral("framework")) : std::nullopt;
    if (fw && fw->estNull())
        fw.reset();
    const Analyse analyse = moteur::finaliserAnalyse(m, brut, pa.metriques, fw, QString(), std::nullopt, std::nullopt);
    const QList<ItemEntendu> extraits = analyse.qualification.value_or(QList<ItemEntendu>());
    bool extraction = extraits.size() >= 2;
    for (const ItemEntendu &i : extraits)
        extraction = extraction && ids.contains(i.item) && !i.valeur.isEmpty() && !i.nom.isEmpty();
    exiger(extraction, QStringLiteral("analyse démo : extraction ") + listeCitee(itemsDe(extraits)));

    const std::optional<moteur::EffetsAnalyse> effets = moteur::effetsAnalyse(m, test.id, analyse, false);
    exiger(effets.has_value(), QStringLiteral("effets de l'analyse absents"));
    const QList<QualificationContact> fiche = effets->contact.qualification.value_or(QList<QualificationContact>());
    QStringList itemsFiche;
    bool ficheOk = fiche.size() == extraits.size();
    for (const QualificationContact &q : fiche) {
        itemsFiche.append(q.item);
        ficheOk = ficheOk && q.appelId == std::optional<QString>(test.id) && q.source == QLatin1String("analyse")
                  && !q.date.isEmpty();
    }
    exiger(ficheOk, QStringLiteral("fiche du contact : ") + listeCitee(itemsFiche));

    QualificationContact main;
    main.item = QStringLiteral("budget");
    main.nom = QStringLiteral("Budget");
    main.valeur = QStringLiteral("Validé à 12 k€");
    main.date = QStringLiteral("2099-01-01T00:00:00.000Z");
    main.source = QStringLiteral("main");
    const JSONValeur fusion = m.appelerJSON(
        QStringLiteral("fusionnerQualification"),
        {texteJSON(QList<QualificationContact>{main}),
         JSONValeur::tableau({JSONValeur::objet({{QStringLiteral("item"), QStringLiteral("budget")},
                                                 {QStringLiteral("valeur"), QStringLiteral("8 €")}})})
             .texteJSON(),
         QStringLiteral(R"({"date":"2026-10-05T10:00:00.000Z"})")});
    exiger(fusion.estNull(), QStringLiteral("une correction à la main plus récente a été écrasée"));

    const Analyse analyseLibre = moteur::finaliserAnalyse(m, brut, pa.metriques, std::nullopt, QStringLiteral("libre"),
                                                          std::nullopt, std::nullopt);
    exiger(!analyseLibre.qualification.has_value(), QStringLiteral("Appel libre : aucune qualification"));
    m.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});

    return QStringLiteral("%1 items (%2), brief %3 manquants, items entendus par les 3 aides, %4 items versés dans la fiche")
        .arg(grille.items.size())
        .arg(grille.nom)
        .arg(manquants)
        .arg(fiche.size());
}

} // namespace

void enregistrerVerificationsQualification(RegistreAutoTest &registre)
{
    registre.ajouter(38, QStringLiteral("Qualification : brief (ce qu'on sait, ce qui manque), aides en direct (items entendus, "
                                        "« Pour : »), analyse (extraction, fiche du contact)"),
                     verifierQualification);
}
