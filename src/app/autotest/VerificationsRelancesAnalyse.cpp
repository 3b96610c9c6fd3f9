// Checks 50, 52 and 53 of the self-test: follow-ups through the analysis and
// their own AI task, the company sheet filled from a site text, and what a
// call of a cold-calling session brings back — each time nothing invented.

#include "app/autotest/AutoTestMoteur.h"

#include "model/crm/LecteurSite.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "engine/RelancesMoteur.h"
#include "engine/TexteJSON.h"
#include "engine/VueEtatMoteur.h"

namespace {

// A member path through objects; nothing as soon as a level is missing or
// is not an object.
std::optional<JSONValeur> chemin(const JSONValeur &racine, const QStringList &cles)
{
    JSONValeur v = racine;
    for (const QString &cle : cles) {
        if (v.genre() != JSONValeur::Genre::Objet)
            return std::nullopt;
        const std::optional<JSONValeur> suivant = v.valeur(cle);
        if (!suivant)
            return std::nullopt;
        v = *suivant;
    }
    return v;
}

QString texteEn(const JSONValeur &racine, const QStringList &cles)
{
    const std::optional<JSONValeur> v = chemin(racine, cles);
    return v ? v->texteBrut().value_or(QString()) : QString();
}

bool estTexte(const JSONValeur &racine, const QStringList &cles, const QString &attendu)
{
    const std::optional<JSONValeur> v = chemin(racine, cles);
    return v && v->texteBrut() == attendu;
}

bool estObjetNonVide(const std::optional<JSONValeur> &v)
{
    return v && v->genre() == JSONValeur::Genre::Objet && v->entrees() && !v->entrees()->isEmpty();
}

JSONValeur json(const char *texte)
{
    return JSONValeur::depuisTexte(QString::fromUtf8(texte)).value_or(JSONValeur());
}

Segment segment(const char *id, const char *locuteur, const char *texte, qint64 debut, qint64 fin)
{
    Segment s;
    s.id = QString::fromUtf8(id);
    s.locuteur = QString::fromUtf8(locuteur);
    s.texte = QString::fromUtf8(texte);
    s.debutMs = debut;
    s.finMs = fin;
    return s;
}

QString relancesDe(Moteur &moteur, ValeursAutoTest &v)
{
    v.moteur.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});
    const moteur::PayloadAnalyse pa = moteur::payloadAnalyse(moteur, v.appelDemo.id, std::nullopt);
    const JSONValeur &payload = pa.payload;
    const std::optional<JSONValeur> ctx = chemin(payload, {"relances"});
    const auto lisible = [&](const char *cle) {
        const std::optional<JSONValeur> b = chemin(payload, {"relances", QString::fromUtf8(cle)});
        return b && b->lireBooleen().has_value();
    };
    const std::optional<JSONValeur> dateAppel = chemin(payload, {"relances", "dateAppel"});
    exiger(estObjetNonVide(ctx) && dateAppel && dateAppel->texteBrut() && dateAppel->texteBrut()->size() == 10
               && lisible("telephone") && lisible("email"),
           QStringLiteral("payload.relances : ") + (ctx ? ctx->texteJSON() : QStringLiteral("absent")));

    const moteur::RequeteIA analyse = moteur::requete(moteur, QStringLiteral("analyse"), payload,
                                                      QStringLiteral("claude-sonnet-5-5"), true);
    const std::optional<JSONValeur> canaux = chemin(
        analyse.corps, {"output_config", "format", "schema", "properties", "relances", "properties", "etapes", "items",
                        "properties", "canal", "enum"});
    const QString corps = QString::fromUtf8(analyse.corps.donneesJSON());
    const std::optional<JSONValeur> rythme = chemin(payload, {"relances", "rythme"});
    exiger(canaux && canaux->genre() == JSONValeur::Genre::Tableau
               && canaux->textes() == QStringList{"whatsapp", "email", "copier"}
               && corps.contains(QStringLiteral("RELANCES À PRÉPARER"))
               && corps.contains(QStringLiteral("puis tous les 3 mois jusqu'à une réponse")) && rythme
               && rythme->elements() && rythme->elements()->size() == 7,
           QStringLiteral("schéma et consigne des relances v2 dans l'analyse"));

    const std::optional<JSONValeur> framework = chemin(payload, {"framework"});
    const JSONValeur demo = moteur::analyseDemo(moteur, v.appelDemo);
    const Analyse premiere = moteur::finaliserAnalyse(
        moteur, demo, pa.metriques, framework && !framework->estNull() ? framework : std::nullopt, v.appelDemo.type,
        ctx, std::nullopt);
    exiger(premiere.relances.has_value(), QStringLiteral("analyse de démo sans relance"));

    const SequenceRelance &s = *premiere.relances;
    RelancesMoteur relances(moteur);
    bool bon = !s.statut && s.aEtapesAEcrire() && !s.note.trimmed().isEmpty();
    QStringList vues;
    for (const EtapeRelance &e : s.etapes) {
        vues.append(e.date + QLatin1Char(' ') + e.canal);
        bon = bon && e.date > s.dateAppel && (e.estLointaine() || !e.message.trimmed().isEmpty())
              && (e.motif == QLatin1String("confirmation") || relances.jourOuvre(e.date) == e.date);
    }
    exiger(bon, QStringLiteral("relances v2 de l'analyse de démo (jours ouvrés, lointaines écrites la veille) : ")
                    + listeCitee(vues));

    const Analyse seconde = moteur::finaliserAnalyse(moteur, demo, pa.metriques, std::nullopt, QString(), std::nullopt,
                                                     std::nullopt);
    exiger(!seconde.relances, QStringLiteral("sans payload.relances : rien de gardé"));

    Etat copie = v.etat;
    for (Appel &a : copie.appels) {
        if (a.id == v.appelDemo.id) {
            a.analyse = premiere;
            break;
        }
    }
    moteur.chargerEtat(VueEtatMoteur(copie), QString(), false, {});
    const JSONValeur tache = moteur.appelerJSON(QStringLiteral("payloadRelances"), {v.appelDemo.id});
    const std::optional<JSONValeur> contexte = chemin(tache, {"contexte"});
    exiger(tache.genre() == JSONValeur::Genre::Objet && !tache.valeur(QStringLiteral("transcript"))
               && !texteEn(tache, {"analyse", "resume"}).isEmpty()
               && (!contexte || contexte->genre() != JSONValeur::Genre::Objet
                   || !contexte->valeur(QStringLiteral("framework"))),
           QStringLiteral("payload de la tâche relances, sans transcript ni process"));

    const moteur::RequeteIA r = moteur::requete(moteur, QStringLiteral("relances"), tache,
                                                QStringLiteral("claude-haiku-4-5"), true);
    const std::optional<JSONValeur> requis = chemin(r.corps, {"output_config", "format", "schema", "required"});
    exiger(QString::fromUtf8(r.corps.donneesJSON()).contains(QStringLiteral("Préparez les relances de cet appel."))
               && r.effort == QStringLiteral("low") && r.maxTokens == 2000 && requis
               && requis->genre() == JSONValeur::Genre::Tableau
               && requis->textes() == QStringList{"note", "rdv", "dateDemandee", "moments", "etapes"},
           QStringLiteral("requête de la tâche relances"));

    const JSONValeur reponse = moteur::reponseTache(moteur, QStringLiteral("relances"), tache);
    JSONValeur ctxDemo = chemin(tache, {"relances"}).value_or(JSONValeur::objet({}));
    if (ctxDemo.genre() != JSONValeur::Genre::Objet)
        ctxDemo = JSONValeur::objet({});
    ctxDemo.definirValeur(JSONValeur(QStringLiteral("demo")), QStringLiteral("source"));
    const std::optional<SequenceRelance> demoSequence = relances.normaliserRelances(reponse, ctxDemo);
    const qsizetype n = demoSequence ? demoSequence->etapes.size() : 0;
    exiger(demoSequence && n >= 1 && demoSequence->source == QLatin1String("demo"),
           QStringLiteral("relances de démo : ") + QString::number(n));

    try {
        moteur::requete(moteur, QStringLiteral("relances"), json(R"({"appel":{"dateIso":"2026-10-09"}})"),
                        QStringLiteral("claude-haiku-4-5"), true);
        exiger(false, QStringLiteral("tâche sans analyse acceptée"));
    } catch (const ErreurMoteur &e) {
        if (e.genre() != ErreurMoteur::Genre::Js)
            throw;
        exiger(e.detail().contains(QStringLiteral("Analysez")), QStringLiteral("tâche relances sans analyse refusée"));
    }

    moteur.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});
    return QString::number(s.etapes.size()) + QStringLiteral(" relances dans l'analyse de démo, tâche relances prête");
}

QString enrichissement(Moteur &moteur)
{
    const QString site = QStringLiteral("sobrelia.example");
    const LecteurSite::PagesLues lues = LecteurSite::pagesDemo(site);
    const JSONValeur payload = JSONValeur::objet(
        {{QStringLiteral("texte"), lues.texte},
         {QStringLiteral("pages"), JSONValeur::tableauDeTextes(lues.pages)},
         {QStringLiteral("contact"), JSONValeur::objet({{QStringLiteral("societe"), QStringLiteral("Sobrelia")}})}});
    const moteur::RequeteIA r = moteur::requete(moteur, QStringLiteral("enrichir_entreprise"), payload,
                                                QStringLiteral("claude-haiku-4-5"), true);
    const std::optional<JSONValeur> config = chemin(r.corps, {"output_config"});
    exiger(config && config->genre() == JSONValeur::Genre::Objet && config->valeur(QStringLiteral("format")),
           QStringLiteral("requête sans schéma"));
    exiger(r.maxTokens == 1500, QStringLiteral("requête sans schéma"));

    const JSONValeur demo = moteur::reponseTache(moteur, QStringLiteral("enrichir_entreprise"), payload);
    exiger(estObjetNonVide(demo) && estTexte(demo, {"taille"}, QStringLiteral("50 collaborateurs"))
               && !lues.pages.isEmpty() && estTexte(demo, {"source"}, lues.pages.first()),
           QStringLiteral("démo : ") + demo.texteJSON().left(200));

    const JSONValeur source = JSONValeur::objet({{QStringLiteral("texte"), lues.texte},
                                                 {QStringLiteral("pages"), JSONValeur::tableauDeTextes(lues.pages)},
                                                 {QStringLiteral("site"), site}});
    const JSONValeur normalise = moteur.appelerJSON(
        QStringLiteral("normaliserEnrichissement"),
        {json(R"({"taille":"200 salariés","secteur":"Logiciel RSE"})").texteJSON(), source.texteJSON()});
    exiger(estObjetNonVide(normalise) && estTexte(normalise, {"taille"}, QString())
               && estTexte(normalise, {"secteur"}, QStringLiteral("Logiciel RSE")),
           QStringLiteral("taille inventée gardée"));
    const std::optional<JSONValeur> actualites = chemin(demo, {"actualites"});
    const qsizetype n = actualites && actualites->elements() ? actualites->elements()->size() : 0;
    return QStringLiteral("schéma, démo (") + QString::number(n) + QStringLiteral(" actualités), taille absente du site retirée");
}

Appel appelDeSession(const QString &id, bool enSession)
{
    Appel a;
    a.id = id;
    a.type = QStringLiteral("prospection");
    a.methode = QStringLiteral("aucune");
    a.langue = QStringLiteral("fr");
    a.source = QStringLiteral("demo");
    a.debut = QStringLiteral("2026-10-26T09:00:00.000Z");
    a.duree = 60;
    a.statut = QStringLiteral("analyse_en_cours");
    a.transcript = {
        segment("p1", "vous", "Bonjour, Orsolo de Nuvelta, je vous appelle au sujet de vos notes de frais.", 0, 4000),
        segment("p2", "prospect", "Oui, Tavio Quessan, chez Ordival. Mon portable : 06 12 34 56 78.", 5000, 9000)};
    if (enSession) {
        ProspectionAppel p;
        p.sessionId = QStringLiteral("sp_test");
        p.niche = QStringLiteral("artisans du BTP en Gironde");
        a.prospection = p;
    }
    return a;
}

QString sessionProspection(Moteur &moteur, const Etat &etat)
{
    const Appel session = appelDeSession(QStringLiteral("ap_prospection_test"), true);
    Etat copie = etat;
    copie.appels.append(session);
    moteur.chargerEtat(VueEtatMoteur(copie), QString(), false, {});
    const JSONValeur p = moteur::payloadAnalyse(moteur, session.id, std::nullopt).payload;
    const std::optional<JSONValeur> prospection = chemin(p, {"prospection"});
    const std::optional<JSONValeur> identite = chemin(p, {"prospection", "identite"});
    exiger(prospection && prospection->genre() == JSONValeur::Genre::Objet && identite
               && identite->lireBooleen() == true
               && estTexte(p, {"contexte", "sessionProspection", "niche"}, QStringLiteral("artisans du BTP en Gironde")),
           QStringLiteral("payload : ") + (prospection ? prospection->texteJSON() : QStringLiteral("absent")));

    const QString corps = QString::fromUtf8(
        moteur::requete(moteur, QStringLiteral("analyse"), p, QStringLiteral("claude-sonnet-4-5"), true).corps.donneesJSON());
    exiger(corps.contains(QStringLiteral("SESSION DE PROSPECTION")) && corps.contains(QStringLiteral("\"prospection\""))
               && corps.contains(QStringLiteral("artisans du BTP en Gironde")),
           QStringLiteral("requête de l'analyse sans la consigne ni le schéma"));

    const Appel horsSession = appelDeSession(QStringLiteral("ap_hors_session"), false);
    copie.appels.append(horsSession);
    moteur.chargerEtat(VueEtatMoteur(copie), QString(), false, {});
    const JSONValeur p2 = moteur::payloadAnalyse(moteur, horsSession.id, std::nullopt).payload;
    const QString corps2 = QString::fromUtf8(
        moteur::requete(moteur, QStringLiteral("analyse"), p2, QStringLiteral("claude-sonnet-4-5"), true).corps.donneesJSON());
    exiger((p2.genre() != JSONValeur::Genre::Objet || !p2.valeur(QStringLiteral("prospection")))
               && !corps2.contains(QStringLiteral("SESSION DE PROSPECTION"))
               && !corps2.contains(QStringLiteral("\"prospection\":{")),
           QStringLiteral("hors session : requête changée"));

    const JSONValeur brut = json(R"({"prospection":{"issue":"rendez_vous","prenom":"Ludrin","nom":"Quessan",)"
                                 R"("entreprise":"Nuvelta","telephone":"07 99 99 99 99","email":"","poste":""}})");
    const Analyse a = moteur::finaliserAnalyse(moteur, brut, Metriques{}, std::nullopt, QStringLiteral("prospection"),
                                               std::nullopt, session);
    const std::optional<ProspectionEntendue> &pe = a.prospection;
    exiger(pe && pe->issue == QLatin1String("rendez_vous") && pe->prenom.isEmpty() && pe->nom == QLatin1String("Quessan")
               && pe->telephone.isEmpty(),
           QStringLiteral("normalisation : ") + (pe ? texteJSON(*pe) : QStringLiteral("absent")));

    const JSONValeur demo = moteur::analyseDemo(moteur, session);
    const std::optional<JSONValeur> pd = chemin(demo, {"prospection"});
    exiger(pd && pd->genre() == JSONValeur::Genre::Objet && estTexte(*pd, {"prenom"}, QStringLiteral("Tavio"))
               && estTexte(*pd, {"entreprise"}, QStringLiteral("Ordival"))
               && estTexte(*pd, {"telephone"}, QStringLiteral("06 12 34 56 78")),
           QStringLiteral("démo : ") + (pd ? pd->texteJSON() : QStringLiteral("absent")));

    if (etat.entreprise.nom == QLatin1String("Nuvelta"))
        exiger(pe && pe->entreprise.isEmpty(), QStringLiteral("votre entreprise prise pour celle du prospect"));

    moteur.chargerEtat(VueEtatMoteur(etat), QString(), false, {});
    return QStringLiteral("niche dans le contexte, consigne et schéma seulement en session, prénom et numéro inventés "
                          "retirés, démo tirée du transcript");
}

} // namespace

void enregistrerVerificationsRelancesAnalyse(RegistreAutoTest &registre)
{
    registre.ajouter(50, QStringLiteral("relances : prompt de l'analyse, tâche relances et démo"),
                     [](ValeursAutoTest &v) { return relancesDe(v.moteur, v); });
    registre.ajouter(52, QStringLiteral("enrichir_entreprise : requête, démo tirée du site, rien d'inventé"),
                     [](ValeursAutoTest &v) { return enrichissement(v.moteur); });
    registre.ajouter(53, QStringLiteral("session de prospection : niche dans le contexte, issue et identité dans "
                                        "l'analyse, rien d'inventé"),
                     [](ValeursAutoTest &v) { return sessionProspection(v.moteur, v.etat); });
}
