// Check 54 of the self-test: the formal or informal address, from its
// detection in a call to the contact's sheet and memory, into every AI
// prompt about the contact, the analysis, its effects and the assistant.

#include "app/autotest/AutoTestMoteur.h"

#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "engine/RegistreMoteur.h"
#include "engine/TexteJSON.h"
#include "engine/VueEtatMoteur.h"
#include "ground/DocumentJSON.h"

namespace {

QList<Segment> dialogue(const QList<std::pair<const char *, const char *>> &tours)
{
    const int instants[] = {1, 5, 9, 14};
    QList<Segment> segments;
    for (qsizetype i = 0; i < tours.size() && i < 4; ++i) {
        Segment s;
        s.id = QStringLiteral("rg%1").arg(instants[i]);
        s.locuteur = QString::fromUtf8(tours[i].first);
        s.texte = QString::fromUtf8(tours[i].second);
        s.debutMs = instants[i] * 1000;
        s.finMs = s.debutMs + 900;
        segments.append(s);
    }
    return segments;
}

const QList<Segment> &dialogueInformel()
{
    static const QList<Segment> d = dialogue({{"vous", "Salut Quentil, dis-moi, comment tu gères ta prospection ?"},
                                              {"prospect", "À la main, sur Excel."},
                                              {"vous", "Et toi, t'as combien de rendez-vous par semaine ?"},
                                              {"prospect", "Quatre ou cinq."}});
    return d;
}

const QList<Segment> &dialogueFormel()
{
    static const QList<Segment> d = dialogue({{"vous", "Bonjour Madame Sorlier, comment gérez-vous votre prospection ?"},
                                              {"prospect", "Avec Excel."},
                                              {"vous", "Qu'est-ce qui vous coûte le plus de temps ?"},
                                              {"vous", "Et vos commerciaux, ils sont combien ?"}});
    return d;
}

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

bool estTexte(const JSONValeur &racine, const QStringList &cles, const QString &attendu)
{
    const std::optional<JSONValeur> v = chemin(racine, cles);
    return v && v->texteBrut() == attendu;
}

// The prompt of a request: the content of its first message.
QString prompt(const moteur::RequeteIA &r)
{
    const std::optional<JSONValeur> messages = chemin(r.corps, {"messages"});
    const std::optional<JSONValeur> premier = messages ? messages->element(0) : std::nullopt;
    const std::optional<JSONValeur> contenu = premier ? chemin(*premier, {"content"}) : std::nullopt;
    return contenu ? contenu->texteBrut().value_or(QString()) : QString();
}

JSONValeur valeurDe(const RegistreDetecte &d)
{
    return JSONValeur::depuisTexte(texteJSON(d)).value_or(JSONValeur());
}

void remplacerContact(Etat &etat, const Contact &c)
{
    for (Contact &x : etat.contacts) {
        if (x.id == c.id) {
            x = c;
            return;
        }
    }
}

QString registre(Moteur &moteur, const Etat &etat)
{
    RegistreMoteur r(moteur);
    const QString fr = QStringLiteral("fr");

    // 1 to 7: the register rules on their own.
    const std::optional<RegistreDetecte> da = r.detecterRegistre(dialogueInformel(), fr);
    const std::optional<RegistreDetecte> db = r.detecterRegistre(dialogueFormel(), fr);
    exiger(da && db, QStringLiteral("détection absente"));
    exiger(da->registre == QLatin1String("tu") && da->confiance >= 0.6 && db->registre == QLatin1String("vous")
               && db->confiance >= 0.6,
           QStringLiteral("détection : ") + da->registre + QLatin1Char(' ') + db->registre);
    const std::optional<RegistreDetecte> de = r.detecterRegistre(dialogueInformel(), QStringLiteral("en"));
    exiger(de && de->sansObjet == true, QStringLiteral("anglais sans objet"));
    exiger(r.registreEffectif(std::nullopt, std::nullopt, std::nullopt, fr).libelle == QStringLiteral("Vouvoiement")
               && r.registreEffectif(std::nullopt, da, std::nullopt, fr).libelle == QStringLiteral("Tutoiement détecté")
               && r.registreEffectif(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("en")).libelle.isEmpty(),
           QStringLiteral("libellés de l'indicateur"));
    const std::optional<RegistreContact> r1 = r.choisirRegistre(std::nullopt, QStringLiteral("tu"));
    RegistreContact forceTu;
    forceTu.force = QStringLiteral("tu");
    exiger(r1 == forceTu && r.registreEffectif(r1, db, std::nullopt, fr).valeur == QStringLiteral("tu")
               && r.registreEffectif(r1, std::nullopt, std::nullopt, fr).choix == QLatin1String("tu"),
           QStringLiteral("choix de la fiche avant la détection"));
    exiger(!r.choisirRegistre(r1, QStringLiteral("auto")), QStringLiteral("Automatique sans détection : plus rien"));
    exiger(r.registreEffectif(std::nullopt, db, QStringLiteral("tu"), fr).source == QLatin1String("force"),
           QStringLiteral("choix d'un appel sans contact"));
    const std::optional<RegistreContact> m1 =
        r.fusionnerRegistre(std::nullopt, *da, QStringLiteral("2026-10-09T10:00:00Z"), QStringLiteral("ap_x"));
    exiger(m1 && m1->valeur == QStringLiteral("tu") && m1->appelId == QStringLiteral("ap_x")
               && !r.fusionnerRegistre(m1, *da, QStringLiteral("x"), QStringLiteral("y")),
           QStringLiteral("mémoire du contact après un appel"));

    const Contact *premier = nullptr;
    for (const Contact &c : etat.contacts) {
        if (c.test != true) {
            premier = &c;
            break;
        }
    }
    exiger(premier != nullptr, QStringLiteral("aucun contact"));
    Contact c = *premier;
    RegistreContact memoire;
    memoire.valeur = QStringLiteral("tu");
    memoire.confiance = 0.85;
    memoire.le = QStringLiteral("2026-10-08T10:00:00Z");
    c.registre = memoire;
    const std::optional<Contact> relu = lireJSON<Contact>(texteJSON(c).toUtf8());
    exiger(relu && relu->registre == c.registre, QStringLiteral("contact.registre relu"));
    const std::optional<Contact> invalide =
        lireJSON<Contact>(QByteArray(R"({"id":"x","registre":{"valeur":"toi","force":"nous"}})"));
    exiger(invalide && !invalide->registre, QStringLiteral("registre invalide retiré"));

    // 8 to 15: through the loaded state into the prompts, the analysis and the assistant.
    Etat copie = etat;
    remplacerContact(copie, c);
    moteur.chargerEtat(VueEtatMoteur(copie), QString(), false, {});
    moteur::DemandeContexteAppel demande;
    demande.contactId = c.id;
    const JSONValeur x = moteur::contexteAppel(moteur, demande);
    exiger(x.genre() == JSONValeur::Genre::Objet && estTexte(x, {"contact", "registre", "valeur"}, QStringLiteral("tu")),
           QStringLiteral("contexte : registre du contact"));

    const QString haiku = QStringLiteral("claude-haiku-4-5");
    const QString brief = prompt(moteur::requete(moteur, QStringLiteral("brief"),
                                                 JSONValeur::objet({{QStringLiteral("contexte"), x}}), haiku, true));
    exiger(brief.contains(QStringLiteral("REGISTRE AVEC LE PROSPECT : tutoiement (repéré lors des échanges précédents")),
           QStringLiteral("brief au tutoiement"));

    const JSONValeur ligne = JSONValeur::objet({{QStringLiteral("locuteur"), QStringLiteral("prospect")},
                                                {QStringLiteral("texte"), QStringLiteral("On avance.")},
                                                {QStringLiteral("debutMs"), 20000}});
    const JSONValeur l1 = moteur::payloadLive(moteur, JSONValeur::objet({{QStringLiteral("contexte"), x},
                                                                         {QStringLiteral("transcript"), JSONValeur::Tableau{ligne}},
                                                                         {QStringLiteral("registre"), valeurDe(*db)}}));
    exiger(estTexte(l1, {"registre", "registre"}, QStringLiteral("vous")),
           QStringLiteral("payload live : détection de l'app gardée"));
    exiger(prompt(moteur::requete(moteur, QStringLiteral("objection"), l1, haiku, true))
               .contains(QStringLiteral("REGISTRE AVEC LE PROSPECT : vouvoiement (repéré dans cet appel)")),
           QStringLiteral("aide au vouvoiement repéré dans l'appel"));
    const JSONValeur l2 = moteur::payloadLive(moteur, JSONValeur::objet({{QStringLiteral("contexte"), x},
                                                                         {QStringLiteral("transcript"), JSONValeur::Tableau{ligne}}}));
    exiger(prompt(moteur::requete(moteur, QStringLiteral("questions"), l2, haiku, true))
               .contains(QStringLiteral("tutoiement (repéré lors des échanges précédents")),
           QStringLiteral("aide au tutoiement de la fiche"));

    Appel k;
    k.id = QStringLiteral("ap_registre");
    k.contactId = c.id;
    k.type = QStringLiteral("decouverte");
    k.methode = QStringLiteral("aucune");
    k.langue = fr;
    k.source = QStringLiteral("micro+mac");
    k.debut = QStringLiteral("2026-10-09T10:00:00Z");
    k.duree = 60;
    k.statut = QStringLiteral("analyse_en_cours");
    k.transcript = dialogueInformel();
    c.registre.reset();
    remplacerContact(copie, c);
    copie.appels.append(k);
    moteur.chargerEtat(VueEtatMoteur(copie), QString(), false, {});
    const moteur::PayloadAnalyse q = moteur::payloadAnalyse(moteur, k.id, std::nullopt);
    exiger(q.payload.genre() == JSONValeur::Genre::Objet && estTexte(q.payload, {"registre", "registre"}, QStringLiteral("tu")),
           QStringLiteral("payload de l'analyse : registre détecté"));
    const QString analyse = prompt(moteur::requete(moteur, QStringLiteral("analyse"), q.payload,
                                                   QStringLiteral("claude-sonnet-5-5"), true));
    exiger(analyse.contains(QStringLiteral("REGISTRE AVEC LE PROSPECT : tutoiement (repéré dans cet appel)"))
               && analyse.contains(QStringLiteral("email de suivi")),
           QStringLiteral("analyse au tutoiement (email, meilleures réponses, relances)"));

    const JSONValeur d = moteur::analyseDemo(moteur, k);
    const Analyse f = moteur::finaliserAnalyse(moteur, d, q.metriques, std::nullopt, QString(), std::nullopt, std::nullopt);
    const std::optional<moteur::EffetsAnalyse> e = moteur::effetsAnalyse(moteur, k.id, f, false);
    exiger(e.has_value(), QStringLiteral("effets absents"));
    exiger(e->contact.registre && e->contact.registre->valeur == QStringLiteral("tu")
               && e->contact.registre->appelId == QStringLiteral("ap_registre"),
           QStringLiteral("fiche du contact : tutoiement noté après l'analyse"));

    const JSONValeur z = moteur.zivelContexteAppel(k.id, std::nullopt);
    exiger(estTexte(z, {"registre", "valeur"}, QStringLiteral("tu")), QStringLiteral("Zivel en appel : registre de l'appel"));

    moteur.chargerEtat(VueEtatMoteur(etat), QString(), false, {});
    return QStringLiteral("tu et vous détectés, fiche, brief, aides, analyse, effets et Zivel au bon registre");
}

} // namespace

void enregistrerVerificationsRegistre(RegistreAutoTest &registre)
{
    registre.ajouter(54, QStringLiteral("registre : détection, fiche du contact, prompts et effets de l'analyse"),
                     [](ValeursAutoTest &v) { return ::registre(v.moteur, v.etat); });
}
