// Checks 30 and 31 of the self-test: what the rules script offers the
// assistant Zivel. Its tools, its AI request with the user's memory, its demo
// loop and memory tool; then the settings it may change, its reading of the
// configuration and the validation and shaping of its proposals.

#include "app/autotest/AutoTestMoteur.h"

#include "engine/VueEtatMoteur.h"

namespace {

qsizetype tailleListe(const JSONValeur &objet, const QString &cle)
{
    const std::optional<JSONValeur> v = objet.valeur(cle);
    return v && v->elements() ? v->elements()->size() : -1;
}

// A member path that holds a non-empty object; nothing otherwise.
std::optional<JSONValeur> objetNonVide(const std::optional<JSONValeur> &v)
{
    if (!v || !v->entrees() || v->entrees()->isEmpty())
        return std::nullopt;
    return v;
}

std::optional<JSONValeur> membre(const std::optional<JSONValeur> &v, const QString &cle)
{
    if (!v || !v->entrees())
        return std::nullopt;
    return v->valeur(cle);
}

JSONValeur message(const QString &contenu)
{
    return JSONValeur::tableau({JSONValeur::objet({{QStringLiteral("role"), QStringLiteral("user")},
                                                   {QStringLiteral("content"), contenu}})});
}

// The whitelist of settings, an empty list when the call fails or answers no list.
JSONValeur::Tableau listeBlanche(Moteur &moteur)
{
    try {
        return moteur.appelerJSON(QStringLiteral("zivelReglagesModifiables")).elements().value_or(JSONValeur::Tableau());
    } catch (const ErreurMoteur &) {
        return {};
    }
}

QString texteDe(const std::optional<JSONValeur> &v)
{
    return v ? v->texteBrut().value_or(QString()) : QString();
}

JSONValeur etapeProposee(const QString &nom)
{
    return JSONValeur::objet({
        {QStringLiteral("ref"), QString()},
        {QStringLiteral("apres"), QString()},
        {QStringLiteral("nom"), nom},
        {QStringLiteral("objectif"), QStringLiteral("Obtenir un accord.")},
        {QStringLiteral("questions"), JSONValeur::tableauDeTextes({QStringLiteral("Qu'est-ce qui coince ?")})},
        {QStringLiteral("criteres"), JSONValeur::tableauDeTextes({QStringLiteral("Douleur dite")})},
        {QStringLiteral("objections"),
         JSONValeur::tableau({JSONValeur::objet({{QStringLiteral("objection"), QStringLiteral("Trop cher.")},
                                                 {QStringLiteral("reponse"), QStringLiteral("Par rapport à quoi ?")}})})},
        {QStringLiteral("phase"), QString()},
    });
}

JSONValeur changements(std::initializer_list<std::pair<QString, QString>> liste)
{
    JSONValeur::Tableau c;
    for (const auto &[cle, valeur] : liste)
        c.append(JSONValeur::objet({{QStringLiteral("cle"), cle}, {QStringLiteral("valeur"), valeur}}));
    return JSONValeur::objet({{QStringLiteral("changements"), JSONValeur(c)}});
}

QString verifierCadreZivel(ValeursAutoTest &v)
{
    Moteur &m = v.moteur;
    m.zivelConfiguration(JSONValeur::objet({
        {QStringLiteral("valeurs"), JSONValeur::objet({{QStringLiteral("notifications.bilan"), true}})},
        {QStringLiteral("indisponibles"),
         JSONValeur::objet({{QStringLiteral("vignette.mode_discret"), QStringLiteral("Réglé par votre administrateur.")}})},
        {QStringLiteral("framework"), JSONValeur::objet({{QStringLiteral("peut_modifier"), true}})},
    }));

    // 3. Whitelist keys.
    QStringList cles;
    for (const JSONValeur &e : listeBlanche(m)) {
        if (const std::optional<JSONValeur> cle = membre(e, QStringLiteral("cle")); cle && cle->texteBrut())
            cles.append(*cle->texteBrut());
    }
    const bool interdites = std::any_of(cles.cbegin(), cles.cend(), [](const QString &c) {
        return c.startsWith(QLatin1String("compte")) || c.contains(QLatin1String("relais"))
            || c.contains(QLatin1String("detection"));
    });
    exiger(cles.size() >= 40 && !interdites, QStringLiteral("liste blanche des réglages"));

    // 4. Whitelist labels.
    bool libellesPropres = !cles.contains(QStringLiteral("appels.source_audio"))
        && !cles.contains(QStringLiteral("vignette.animations"));
    for (const JSONValeur &e : listeBlanche(m)) {
        for (const QString &t : {texteDe(membre(e, QStringLiteral("libelle"))), texteDe(membre(e, QStringLiteral("groupe")))}) {
            if (t.toLower().contains(QLatin1String("vignette")) || t.contains(QLatin1String("Micro seul")))
                libellesPropres = false;
        }
    }
    exiger(libellesPropres, QStringLiteral("liste blanche : source audio, animations ou « vignette » encore là"));

    // 5. Reading the configuration.
    const JSONValeur a = m.zivelOutil(QStringLiteral("lire_configuration"),
                                      JSONValeur::objet({{QStringLiteral("partie"), QStringLiteral("framework")}}));
    const std::optional<JSONValeur> fw = objetNonVide(membre(a, QStringLiteral("framework")));
    const std::optional<JSONValeur> grille = objetNonVide(membre(fw, QStringLiteral("grille")));
    const std::optional<JSONValeur> droits = objetNonVide(membre(a, QStringLiteral("droits")));
    exiger(objetNonVide(a) && fw && tailleListe(*fw, QStringLiteral("etapes")) >= 2 && grille
               && grille->valeur(QStringLiteral("items")) && droits
               && membre(droits, QStringLiteral("peut_modifier")).value_or(JSONValeur()).lireBooleen() == true,
           QStringLiteral("lire_configuration framework"));
    const JSONValeur b = m.zivelOutil(QStringLiteral("lire_configuration"),
                                      JSONValeur::objet({{QStringLiteral("partie"), QStringLiteral("reglages")}}));
    bool discretBloque = false;
    const std::optional<JSONValeur> reglages = membre(b, QStringLiteral("reglages"));
    for (const JSONValeur &r : reglages && reglages->elements() ? *reglages->elements() : JSONValeur::Tableau()) {
        if (texteDe(membre(r, QStringLiteral("cle"))) == QLatin1String("vignette.mode_discret")
            && membre(r, QStringLiteral("modifiable")).value_or(JSONValeur()).lireBooleen() == false)
            discretBloque = true;
    }
    exiger(objetNonVide(b) && reglages && reglages->elements() && reglages->elements()->size() == cles.size()
               && discretBloque && membre(b, QStringLiteral("jamais_par_zivel")).value_or(JSONValeur()).texteBrut(),
           QStringLiteral("lire_configuration reglages"));

    // 6. A full Framework proposal.
    JSONValeur p = JSONValeur::objet({
        {QStringLiteral("portee"), QStringLiteral("complet")},
        {QStringLiteral("nom"), QStringLiteral("Cycle SaaS")},
        {QStringLiteral("etapes"), JSONValeur::tableau({etapeProposee(QStringLiteral("Découverte")),
                                                        etapeProposee(QStringLiteral("Démo")),
                                                        etapeProposee(QStringLiteral("Closing"))})},
        {QStringLiteral("retirer"), JSONValeur::tableau({})},
        {QStringLiteral("grille"), JSONValeur::objet({{QStringLiteral("methode"), QStringLiteral("meddic")},
                                                      {QStringLiteral("items"), JSONValeur::tableau({})}})},
    });
    exiger(m.zivelValider(QStringLiteral("proposer_framework"), p).ok, QStringLiteral("proposer_framework complet refusé"));
    const std::optional<JSONValeur> q =
        membre(m.zivelOutil(QStringLiteral("proposer_framework"), p), QStringLiteral("proposition"));
    const std::optional<JSONValeur> qfw = objetNonVide(membre(q, QStringLiteral("framework")));
    const std::optional<JSONValeur> etapes = membre(qfw, QStringLiteral("etapes"));
    qint64 somme = 0;
    for (const JSONValeur &e : etapes && etapes->elements() ? *etapes->elements() : JSONValeur::Tableau()) {
        if (const std::optional<JSONValeur> poids = membre(e, QStringLiteral("poids")))
            somme += poids->nombre().value_or(0);
    }
    const std::optional<JSONValeur> deuxieme = etapes ? objetNonVide(etapes->element(1)) : std::nullopt;
    exiger(q && q->entrees() && qfw && tailleListe(*qfw, QStringLiteral("etapes")) >= 2 && deuxieme
               && texteDe(membre(deuxieme, QStringLiteral("id"))) == QLatin1String("demo") && somme == 100
               && texteDe(membre(objetNonVide(membre(q, QStringLiteral("grille"))), QStringLiteral("methode")))
                      == QLatin1String("meddic")
               && texteDe(membre(qfw, QStringLiteral("methode"))) == QLatin1String("meddic"),
           QStringLiteral("Framework complet : ids, poids sur 100, grille MEDDIC"));

    // 7. A house grid without items.
    p.definirValeur(JSONValeur::objet({{QStringLiteral("methode"), QStringLiteral("perso")},
                                       {QStringLiteral("items"), JSONValeur::tableau({})}}),
                    QStringLiteral("grille"));
    exiger(!m.zivelValider(QStringLiteral("proposer_framework"), p).ok, QStringLiteral("grille perso sans item acceptée"));

    // 8. Settings changes.
    const JSONValeur m1 = changements({{QStringLiteral("vignette.theme"), QStringLiteral("Clair")},
                                       {QStringLiteral("notifications.bilan"), QStringLiteral("non")}});
    const std::optional<JSONValeur> c = membre(membre(m.zivelOutil(QStringLiteral("modifier_reglages"), m1),
                                                      QStringLiteral("proposition")),
                                               QStringLiteral("changements"));
    const std::optional<JSONValeur> c0 = c ? objetNonVide(c->element(0)) : std::nullopt;
    const std::optional<JSONValeur> c1 = c ? objetNonVide(c->element(1)) : std::nullopt;
    exiger(c && c->elements() && c->elements()->size() == 2 && c0
               && texteDe(membre(c0, QStringLiteral("valeur"))) == QLatin1String("clair") && c1
               && texteDe(membre(c1, QStringLiteral("avant"))) == QStringLiteral("Activé")
               && texteDe(membre(c1, QStringLiteral("apres"))) == QStringLiteral("Coupé"),
           QStringLiteral("modifier_reglages : valeurs normalisées, avant et après"));
    exiger(!m.zivelValider(QStringLiteral("modifier_reglages"),
                           changements({{QStringLiteral("compte.supprimer"), QStringLiteral("oui")}}))
                .ok,
           QStringLiteral("clé hors liste ou indisponible acceptée"));
    const JSONValeur m3 = m.zivelOutil(QStringLiteral("modifier_reglages"),
                                       changements({{QStringLiteral("vignette.mode_discret"), QStringLiteral("oui")}}));
    exiger(objetNonVide(m3) && m3.valeur(QStringLiteral("erreur")),
           QStringLiteral("clé hors liste ou indisponible acceptée"));

    // 9. The demo reads the Framework first.
    const JSONValeur demo = m.appelerJSON(
        QStringLiteral("zivelDemo"),
        {message(QStringLiteral("Je vends un logiciel aux PME : découverte, démo puis signature.")).texteJSON(),
         JSONValeur::objet({}).texteJSON()});
    std::optional<JSONValeur> dernier;
    const std::optional<JSONValeur> contenu = membre(demo, QStringLiteral("content"));
    for (const JSONValeur &bloc : contenu && contenu->elements() ? *contenu->elements() : JSONValeur::Tableau()) {
        if (texteDe(membre(bloc, QStringLiteral("type"))) == QLatin1String("tool_use"))
            dernier = bloc;
    }
    exiger(dernier && texteDe(membre(dernier, QStringLiteral("name"))) == QLatin1String("lire_configuration"),
           QStringLiteral("démo : lecture du Framework d'abord"));

    return QStringLiteral("%1 réglages permis, Framework complet et retouche, réglages avant et après, refus, démo")
        .arg(cles.size());
}

} // namespace

void enregistrerVerificationsZivel(RegistreAutoTest &registre)
{
    registre.ajouter(30, QStringLiteral("Zivel : outils, requête, mémoire, démo"), [](ValeursAutoTest &v) {
        Moteur &m = v.moteur;
        const JSONValeur infos = m.appelerJSON(QStringLiteral("zivelInfos"));
        exiger(infos.entrees() && tailleListe(infos, QStringLiteral("outilsLecture")) == 9
                   && tailleListe(infos, QStringLiteral("outilsAction")) == 8
                   && tailleListe(infos, QStringLiteral("outilsMemoire")) == 2,
               QStringLiteral("outils de Zivel incomplets"));

        const QString demande = QStringLiteral(
            R"({"mode":"page","memoire":["Préfère des réponses courtes"],"messages":[{"role":"user","content":"Où en est mon pipeline ?"}]})");
        const QString requete = m.appelerTexte(QStringLiteral("zivelRequete"), {demande});
        const std::optional<JSONValeur> corps = JSONValeur::depuisTexte(requete);
        exiger(corps && corps->entrees() && tailleListe(*corps, QStringLiteral("tools")) == 20
                   && requete.contains(QStringLiteral("Préfère des réponses courtes")),
               QStringLiteral("requête Zivel incomplète"));

        const JSONValeur demo = m.appelerJSON(QStringLiteral("zivelDemo"),
                                              {message(QStringLiteral("Où en est mon pipeline ?")).texteJSON(),
                                               JSONValeur::objet({}).texteJSON()});
        exiger(texteDe(membre(demo, QStringLiteral("stop_reason"))) == QLatin1String("tool_use"),
               QStringLiteral("démo Zivel sans outil"));

        const MemoireZivel memoire = m.zivelMemoire({}, QStringLiteral("memoriser"),
                                                    JSONValeur::objet({{QStringLiteral("texte"),
                                                                        QStringLiteral("préfère le tutoiement interne")}}));
        exiger(memoire.liste == QStringList{QStringLiteral("Préfère le tutoiement interne")},
               QStringLiteral("mémoire de Zivel"));
        return QStringLiteral("20 outils, mémoire dans le système, démo en boucle d'outils");
    });

    registre.ajouter(31, QStringLiteral("Zivel : Framework et réglages (liste blanche, propositions, démo)"),
                     [](ValeursAutoTest &v) {
                         // The configuration is cleared whatever happens once it was handed over.
                         struct Effacer
                         {
                             Moteur &m;
                             bool actif = false;
                             ~Effacer()
                             {
                                 if (actif)
                                     m.zivelConfiguration(JSONValeur());
                             }
                         } effacer{v.moteur};
                         v.moteur.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});
                         effacer.actif = true;
                         return verifierCadreZivel(v);
                     });
}
