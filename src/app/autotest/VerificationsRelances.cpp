// Self-test checks of follow-ups: contact channels and links, the
// first-generation rhythm, proposals, the life of a running sequence and the
// second-generation planner (checks 46 to 49 and 51).

#include "app/autotest/AutoTestMoteur.h"

#include "engine/ErreurMoteur.h"
#include "engine/RelancesMoteur.h"
#include "engine/TexteJSON.h"
#include "ground/DocumentJSON.h"

namespace {

JSONValeur json(const char *texte)
{
    return JSONValeur::depuisTexte(QString::fromUtf8(texte)).value_or(JSONValeur());
}

// "date:motif" of each step of an answer read as a list.
QStringList etapesReduites(const JSONValeur &reponse)
{
    QStringList r;
    for (const JSONValeur &e : reponse.elements().value_or(JSONValeur::Tableau())) {
        if (e.genre() != JSONValeur::Genre::Objet) {
            r.append(QStringLiteral(":"));
            continue;
        }
        const auto texte = [&](const QString &cle) {
            const std::optional<JSONValeur> v = e.valeur(cle);
            return v ? v->texteBrut().value_or(QString()) : QString();
        };
        r.append(texte(QStringLiteral("date")) + QLatin1Char(':') + texte(QStringLiteral("motif")));
    }
    return r;
}

QStringList datesEtapes(const SequenceRelance &s)
{
    QStringList r;
    for (const EtapeRelance &e : s.etapes)
        r.append(e.date);
    return r;
}

QString texteAppele(Moteur &moteur, const QString &fonction, const ArgumentsMoteur &arguments)
{
    try {
        const QJSValue r = moteur.appeler(fonction, arguments);
        return r.isUndefined() || r.isNull() ? QString() : r.toString();
    } catch (const ErreurMoteur &) {
        return QString();
    }
}

// The script's refusal: only an exception of the script counts.
std::optional<QString> refusDuScript(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ErreurMoteur &e) {
        if (e.genre() != ErreurMoteur::Genre::Js)
            throw;
        return e.detail();
    }
    return std::nullopt;
}

Contact contactNouveau(const QString &id, const QString &prenom = QString())
{
    Contact c;
    c.id = id;
    c.prenom = prenom;
    c.etape = QStringLiteral("nouveau");
    return c;
}

QString telephonesEtLiens(Moteur &moteur)
{
    RelancesMoteur relances(moteur);
    const QStringList entrees{"06 12 34 56 78", "+33 6 12 34 56 78", "+33 (0)6 12 34 56 78", "0033 6 12 34 56 78",
                              "6.12.34.56.78", "33612345678", "+44 7700 900123", "12 34", "", "abc"};
    const QStringList attendus{"33612345678", "33612345678", "33612345678", "33612345678", "33612345678",
                               "33612345678", "447700900123", "", "", ""};
    QStringList obtenus;
    for (const QString &e : entrees)
        obtenus.append(texteAppele(moteur, QStringLiteral("normaliserTelephone"), {e}));
    exiger(obtenus == attendus, QStringLiteral("normalisation : ") + listeCitee(obtenus));

    const QString hote = relances.hoteWhatsApp();
    const std::optional<QUrl> wa = relances.lienWhatsApp(QStringLiteral("06 12 34 56 78"),
                                                         QStringLiteral("Bonjour Ondine, ça va ?\nOrsolo"));
    const QString texteWa = wa ? wa->toString(QUrl::FullyEncoded) : QString();
    exiger(!hote.isEmpty() && texteWa == QStringLiteral("https://") + hote
                                            + QStringLiteral("/33612345678?text=Bonjour%20Ondine%2C%20%C3%A7a%20va%20%3F%0AOrsolo"),
           QStringLiteral("lien WhatsApp : ") + texteWa);
    exiger(!relances.lienWhatsApp(QString(), QStringLiteral("x")), QStringLiteral("WhatsApp sans numéro"));

    const QString adresse = QStringLiteral("ondine.martel@exemple.fr");
    const QString mail = texteAppele(moteur, QStringLiteral("lienEmail"),
                                     {adresse, QStringLiteral("Où en êtes-vous ?"), QStringLiteral("Bonjour\nOndine")});
    exiger(mail == QStringLiteral("mailto:") + adresse
                       + QStringLiteral("?subject=O%C3%B9%20en%20%C3%AAtes-vous%20%3F&body=Bonjour%0AOndine"),
           QStringLiteral("lien email : ") + mail);
    exiger(texteAppele(moteur, QStringLiteral("lienEmail"), {QStringLiteral("pas-un-email"), QString(), QStringLiteral("x")})
               .isEmpty(),
           QStringLiteral("email invalide"));

    Contact tel = contactNouveau(QStringLiteral("c_tel"));
    tel.tel = QStringLiteral("06 12 34 56 78");
    Contact mel = contactNouveau(QStringLiteral("c_mel"));
    mel.email = adresse;
    const CanauxContact a = relances.canauxContact(tel);
    const CanauxContact b = relances.canauxContact(mel);
    exiger(a.whatsapp && !a.email && !b.whatsapp && b.email, QStringLiteral("canaux du contact"));
    return QStringLiteral("10 numéros, liens ") + hote + QStringLiteral(" et mailto, canaux");
}

QString rythmeAjuste(Moteur &moteur)
{
    struct Cas
    {
        const char *entree;
        QStringList attendu;
        const char *message;
    };
    const QList<Cas> cas{
        {R"({"dateAppel":"2026-10-09"})", {"2026-10-10:j1", "2026-10-16:j7", "2026-11-08:j30"}, "défaut J+1, J+7, J+30"},
        {R"({"dateAppel":"2026-10-09","rdv":"2026-10-15"})", {"2026-10-14:confirmation"}, "rendez-vous fixé : la veille"},
        {R"({"dateAppel":"2026-10-09","rdv":"2026-10-10"})", {}, "rendez-vous le lendemain : rien"},
        {R"({"dateAppel":"2026-10-09","dateDemandee":"2026-10-15"})", {"2026-10-15:date_demandee", "2026-10-22:j7"}, "date donnée"},
        {R"({"dateAppel":"2026-10-09","issue":"gagne"})", {"2026-10-10:remerciement"}, "gagné"},
        {R"({"dateAppel":"2026-10-09","issue":"perdu"})", {"2026-11-08:derniere"}, "perdu"},
    };
    for (const Cas &c : cas) {
        const JSONValeur r = moteur.appelerAvecJSON(json(c.entree), QStringLiteral("rythmeRelances"));
        exiger(etapesReduites(r) == c.attendu, QString::fromUtf8(c.message));
    }
    return QStringLiteral("défaut, rendez-vous, date donnée, gagné, perdu");
}

QString propositionValidee(Moteur &moteur)
{
    RelancesMoteur relances(moteur);
    const JSONValeur brut = json(R"({"note":"Rythme — habituel","etapes":[)"
        R"({"jour":7,"date":"","canal":"email","objet":"Où en êtes-vous ?","message":"Bonjour Ondine — la suite ?","raison":"Une semaine après"},)"
        R"({"jour":1,"date":"","canal":"whatsapp","objet":"","message":"Merci pour l'échange.","raison":"Le lendemain"},)"
        R"({"jour":1,"date":"","canal":"email","objet":"","message":"Doublon du même jour","raison":""},)"
        R"({"jour":0,"date":"","canal":"email","objet":"","message":"Le jour même","raison":""},)"
        R"({"jour":3,"date":"","canal":"email","objet":"","message":"   ","raison":""},)"
        R"({"jour":30,"date":"2026-10-20","canal":"sms","objet":"","message":"Date précise","raison":""},)"
        R"({"jour":40,"date":"","canal":"email","objet":"","message":"Après le rendez-vous","raison":""}]})");
    const std::optional<SequenceRelance> s = relances.normaliserRelances(
        brut, json(R"({"dateAppel":"2026-10-09T14:00:00.000Z","telephone":false,"email":true,"rdv":"2026-11-01"})"));
    exiger(s.has_value(), QStringLiteral("proposition absente"));

    QStringList ids;
    QList<qint64> jours;
    for (const EtapeRelance &e : s->etapes) {
        ids.append(e.id);
        jours.append(e.jour);
    }
    exiger(datesEtapes(*s) == QStringList{"2026-10-10", "2026-10-16", "2026-10-20"}
               && ids == QStringList{"r1", "r2", "r3"} && jours == QList<qint64>{1, 7, 11},
           QStringLiteral("dates, tri, doublon, jour 0, vide et après le rendez-vous : ") + listeCitee(datesEtapes(*s)));
    exiger(std::all_of(s->etapes.cbegin(), s->etapes.cend(), [](const EtapeRelance &e) { return e.canal == "email"; }),
           QStringLiteral("WhatsApp sans numéro et canal inconnu : email"));
    const QString tiret = QStringLiteral("—");
    exiger(!s->note.contains(tiret) && !s->etapes[1].message.contains(tiret), QStringLiteral("tiret long retiré"));
    exiger(!s->statut && s->dateAppel == QLatin1String("2026-10-09")
               && std::all_of(s->etapes.cbegin(), s->etapes.cend(), [](const EtapeRelance &e) { return e.statut == "a_venir"; }),
           QStringLiteral("proposition, pas encore active"));

    const std::optional<SequenceRelance> gagne = relances.normaliserRelances(brut, json(R"({"dateAppel":"2026-10-09","issue":"gagne"})"));
    exiger(gagne && gagne->etapes.size() == 1 && gagne->issue == QLatin1String("gagne"),
           QStringLiteral("affaire gagnée : une seule relance, issue gardée"));
    exiger(!relances.normaliserRelances(JSONValeur(QStringLiteral("x")), json(R"({"dateAppel":"2026-10-09"})")),
           QStringLiteral("brut illisible : rien"));
    const std::optional<SequenceRelance> vide = relances.normaliserRelances(
        json(R"({"note":"Rendez-vous demain","etapes":[]})"), json(R"({"dateAppel":"2026-10-09"})"));
    exiger(vide && vide->etapes.isEmpty() && vide->note == QLatin1String("Rendez-vous demain"),
           QStringLiteral("aucune relance proposée : une proposition vide avec sa note"));

    const std::optional<JSONValeur> valeur = JSONValeur::depuisTexte(texteJSON(*s));
    const std::optional<SequenceRelance> relue = valeur ? lireJSON<SequenceRelance>(valeur->donneesJSON()) : std::nullopt;
    exiger(relue == s, QStringLiteral("aller-retour JSON"));
    return QString::number(s->etapes.size()) + QStringLiteral(" étapes gardées sur 7, canal, tiret, issue");
}

QString cycleDeVie(Moteur &moteur)
{
    RelancesMoteur relances(moteur);
    const JSONValeur brut = json(
        R"({"etapes":[{"jour":1,"date":"","canal":"whatsapp","objet":"","message":"Merci pour l'échange.","raison":""},)"
        R"({"jour":7,"date":"","canal":"email","objet":"Suite","message":"Où en êtes-vous ?","raison":""}]})");
    const std::optional<SequenceRelance> p = relances.normaliserRelances(brut, json(R"({"dateAppel":"2026-10-09"})"));
    exiger(p.has_value(), QStringLiteral("proposition"));

    const SequenceRelance s = relances.activerRelance(*p, QStringLiteral("ap1"), QStringLiteral("2026-10-09T15:00:00.000Z"));
    exiger(s.statut == QLatin1String("active") && s.appelId == QLatin1String("ap1")
               && s.activeLe == QLatin1String("2026-10-09T15:00:00.000Z"),
           QStringLiteral("activée sur l'appel"));

    SequenceRelance vide;
    const std::optional<QString> refusVide = refusDuScript([&] { relances.activerRelance(vide, QStringLiteral("ap1")); });
    exiger(refusVide.has_value(), QStringLiteral("activation vide acceptée"));
    exiger(refusVide->contains(QStringLiteral("au moins une relance")), QStringLiteral("activation vide refusée : ") + *refusVide);

    const QMap<QString, QString> statuts = relances.statutsRelance(s, QStringLiteral("2026-10-10"));
    QStringList paires;
    for (auto it = statuts.cbegin(); it != statuts.cend(); ++it)
        paires.append(QStringLiteral("\"%1\": \"%2\"").arg(it.key(), it.value()));
    const std::optional<EtapeRelance> due = s.etapeSuivante(QStringLiteral("2026-10-12"));
    exiger(statuts == QMap<QString, QString>{{"r1", "aujourdhui"}, {"r2", "a_venir"}}
               && !s.etapeSuivante(QStringLiteral("2026-10-09")) && due && due->id == QLatin1String("r1"),
           QStringLiteral("statuts et étape due : [") + paires.join(QStringLiteral(", ")) + QLatin1Char(']'));
    exiger(relances.statutsRelance(*p, QStringLiteral("2026-10-10"))
               == QMap<QString, QString>{{"r1", "proposee"}, {"r2", "proposee"}},
           QStringLiteral("proposition : proposee"));

    const SequenceRelance s2 = relances.marquerRelanceEnvoyee(s, QStringLiteral("r1"),
        json(R"({"canal":"whatsapp","maintenant":"2026-10-10T08:00:00.000Z","interactionId":"in_1"})"));
    const std::optional<EtapeRelance> suivante = s2.prochaineEtape();
    exiger(s2.etapes.size() == 2 && s2.etapes[0].statut == QLatin1String("envoyee")
               && s2.etapes[0].canalEnvoi == QLatin1String("whatsapp") && s2.etapes[0].interactionId == QLatin1String("in_1")
               && s2.statut == QLatin1String("active") && suivante && suivante->id == QLatin1String("r2"),
           QStringLiteral("étape envoyée, la suivante attend"));
    const SequenceRelance annule = relances.annulerEnvoiRelance(s2, QStringLiteral("r1"));
    exiger(!annule.etapes.isEmpty() && annule.etapes[0].statut != QLatin1String("envoyee") && !annule.etapes[0].interactionId,
           QStringLiteral("envoi annulé"));

    const SequenceRelance finie = relances.marquerRelanceEnvoyee(
        s2, QStringLiteral("r2"), JSONValeur::objet({{"canal", "email"}, {"maintenant", moteur.maintenant()}}));
    const SequenceRelance rouverte = relances.annulerEnvoiRelance(finie, QStringLiteral("r2"));
    exiger(finie.statut == QLatin1String("terminee") && finie.termineeLe && rouverte.statut == QLatin1String("active"),
           QStringLiteral("toutes envoyées : terminée, rouverte par une annulation"));

    const JSONValeur correction = json(R"({"date":"2026-11-30","message":"  Nouveau texte — court  ","canal":"copier"})");
    const SequenceRelance corrigee = relances.modifierEtapeRelance(s, QStringLiteral("r1"), correction);
    QStringList ordre;
    for (const EtapeRelance &e : corrigee.etapes)
        ordre.append(e.id);
    exiger(ordre == QStringList{"r2", "r1"} && corrigee.etapes[1].message == QLatin1String("Nouveau texte, court")
               && corrigee.etapes[1].canal == QLatin1String("copier") && corrigee.etapes[1].jour == 52,
           QStringLiteral("date corrigée, étapes retriées : ") + listeCitee(ordre));

    const QList<std::pair<const char *, QString>> refusees{{R"({"date":"2026-10-09"})", QStringLiteral("après l'appel")},
                                                           {R"({"message":" "})", QStringLiteral("message")},
                                                           {R"({"date":"2026-10-16"})", QStringLiteral("ce jour-là")}};
    for (const auto &[texte, attendu] : refusees) {
        const JSONValeur m = json(texte);
        const std::optional<QString> r = refusDuScript([&] { relances.modifierEtapeRelance(s, QStringLiteral("r1"), m); });
        exiger(r.has_value(), QStringLiteral("correction acceptée : ") + m.texteJSON());
        exiger(r->contains(attendu), QStringLiteral("correction refusée : ") + *r);
    }
    exiger(refusDuScript([&] { relances.modifierEtapeRelance(s2, QStringLiteral("r1"), json(R"({"message":"x"})")); })
               .has_value(),
           QStringLiteral("étape envoyée modifiée"));

    // The nine stop rules.
    const SequenceRelance une = relances.supprimerEtapeRelance(s, QStringLiteral("r2"));
    const SequenceRelance aucune = relances.supprimerEtapeRelance(une, QStringLiteral("r1"));
    exiger(une.etapes.size() == 1 && une.statut == QLatin1String("active") && aucune.statut == QLatin1String("arretee")
               && aucune.raisonArret == QLatin1String("manuel"),
           QStringLiteral("étape retirée ; plus rien à envoyer : arrêtée"));

    const auto evenement = [&](const SequenceRelance &seq, const char *e) { return relances.relanceEvenement(seq, json(e)); };
    exiger(evenement(s, R"({"type":"etape","etape":"gagne"})").raisonArret == QLatin1String("gagne")
               && evenement(s, R"({"type":"etape","etape":"perdu"})").raisonArret == QLatin1String("perdu")
               && evenement(s, R"({"type":"etape","etape":"demo"})").statut == QLatin1String("active"),
           QStringLiteral("Gagné ou Perdu : arrêt ; autre étape : rien"));
    SequenceRelance gagnee = s;
    gagnee.issue = QStringLiteral("gagne");
    exiger(evenement(gagnee, R"({"type":"etape","etape":"gagne"})").statut == QLatin1String("active")
               && evenement(gagnee, R"({"type":"etape","etape":"perdu"})").statut == QLatin1String("arretee"),
           QStringLiteral("séquence d'une affaire gagnée : gardée en Gagné, arrêtée en Perdu"));
    exiger(evenement(s, R"({"type":"appel","appelId":"ap1","debut":"2026-10-12T09:00:00.000Z"})").statut == QLatin1String("active"),
           QStringLiteral("l'appel d'origine n'arrête rien"));
    exiger(evenement(s, R"({"type":"appel","appelId":"ap0","debut":"2026-10-01T09:00:00.000Z"})").statut == QLatin1String("active"),
           QStringLiteral("un appel plus ancien n'arrête rien"));
    exiger(evenement(s, R"({"type":"appel","appelId":"ap2","debut":"2026-10-12T09:00:00.000Z"})").raisonArret
               == QLatin1String("nouvel_appel"),
           QStringLiteral("nouvel appel : arrêt"));
    const SequenceRelance repondu = evenement(s, R"({"type":"reponse"})");
    exiger(repondu.raisonArret == QLatin1String("reponse")
               && evenement(s, R"({"type":"manuel"})").raisonArret == QLatin1String("manuel"),
           QStringLiteral("A répondu, Arrêter"));
    exiger(evenement(repondu, R"({"type":"manuel"})").raisonArret == QLatin1String("reponse")
               && relances.statutsRelance(repondu, QStringLiteral("2026-10-12"))
                      == QMap<QString, QString>{{"r1", "arretee"}, {"r2", "arretee"}},
           QStringLiteral("une séquence arrêtée le reste, ses étapes s'affichent arrêtées"));
    exiger(relances.libellesArret().value(QStringLiteral("reponse")) == QStringLiteral("Le prospect a répondu"),
           QStringLiteral("libellés d'arrêt"));

    Contact c1 = contactNouveau(QStringLiteral("c1"), QStringLiteral("Ondine"));
    c1.relance = s;
    Contact c2 = contactNouveau(QStringLiteral("c2"), QStringLiteral("Albane"));
    c2.relance = relances.activerRelance(*p, QStringLiteral("ap9"));
    Contact c3 = contactNouveau(QStringLiteral("c3"), QStringLiteral("Basile"));
    c3.relance = repondu;
    Contact c4 = contactNouveau(QStringLiteral("c4"), QStringLiteral("Cyprien"));
    c4.relance = s2;
    const QList<Contact> contacts{c1, c2, c3, c4};
    const QString jour = QStringLiteral("2026-10-12");
    QStringList script;
    for (const RelanceDuJour &r : relances.relancesDuJour(contacts, jour))
        script.append(r.contactId + QLatin1Char(':') + r.etapeId + QLatin1Char(':')
                      + (r.enRetard ? QStringLiteral("true") : QStringLiteral("false")));
    QStringList application;
    for (const Contact &c : contacts) {
        const std::optional<EtapeRelance> e = c.relance ? c.relance->prochaineEtape() : std::nullopt;
        if (e && !e->date.isEmpty() && e->date <= jour)
            application.append(c.id + QLatin1Char(':') + e->id);
    }
    std::sort(application.begin(), application.end());
    exiger(script == QStringList{"c2:r1:true", "c1:r1:true"} && application == QStringList{"c1:r1", "c2:r1"},
           QStringLiteral("relances du jour : ") + listeCitee(script) + QStringLiteral(", côté application ")
               + listeCitee(application));
    return QStringLiteral("activation, statuts, envoi, corrections, 9 règles d'arrêt, relances du jour");
}

QString planificateur(Moteur &moteur)
{
    RelancesMoteur relances(moteur);
    const JSONValeur rythme = json("[1,3,7,14,30,60,90]");
    const JSONValeur plan = moteur.appelerAvecJSON(
        JSONValeur::objet({{QStringLiteral("dateAppel"), QStringLiteral("2026-10-09")}, {QStringLiteral("rythme"), rythme}}),
        QStringLiteral("planRelances"));
    const QStringList etapes = etapesReduites(plan.valeur(QStringLiteral("etapes")).value_or(JSONValeur()));
    std::optional<double> puis;
    if (const std::optional<JSONValeur> p = plan.valeur(QStringLiteral("puisTousLes"))) {
        if (p->genre() == JSONValeur::Genre::Nombre) {
            puis = p->nombreDecimal();
        } else if (const std::optional<QString> t = p->texteBrut()) {
            bool ok = false;
            const double x = QString(*t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
            if (ok)
                puis = x;
        }
    }
    exiger(etapes.size() >= 2 && etapes[0] == QLatin1String("2026-10-12:j1") && etapes[1] == QLatin1String("2026-10-13:j3")
               && puis == 90.0,
           QStringLiteral("appel un vendredi : J+1 passe au lundi, J+3 au mardi : ") + listeCitee(etapes));

    const std::variant<QList<int>, QString> lu = relances.lireRythme(QStringLiteral("J+1, J+5"));
    exiger(relances.jourOuvre(QStringLiteral("2026-10-11")) == QLatin1String("2026-10-12")
               && std::holds_alternative<QList<int>>(lu) && std::get<QList<int>>(lu) == QList<int>{1, 5}
               && std::holds_alternative<QString>(relances.lireRythme(QStringLiteral("x"))),
           QStringLiteral("jours ouvrés, rythme lu"));

    ReglagesRelances reglages = ReglagesRelances::parDefaut();
    reglages.parType.insert(QStringLiteral("closing"), {1, 2});
    ReglagesCommercialRelances local;
    local.lienRdv = QStringLiteral("agenda.exemple.fr/ondine");
    local.activationAuto = true;
    reglages.commerciaux.insert(QStringLiteral("local"), local);
    const ReglagesRelances n = relances.normaliserReglagesRelances(reglages);
    exiger(n.commerciaux.value(QStringLiteral("local")).lienRdv == QLatin1String("https://agenda.exemple.fr/ondine")
               && n.parType.value(QStringLiteral("closing"), n.rythme) == QList<int>{1, 2}
               && n.parType.value(QStringLiteral("demo"), n.rythme) == ReglagesRelances::rythmeParDefaut(),
           QStringLiteral("réglages normalisés par le moteur"));

    const JSONValeur contexte = JSONValeur::objet({{QStringLiteral("dateAppel"), QStringLiteral("2026-10-06")},
                                                   {QStringLiteral("telephone"), true},
                                                   {QStringLiteral("email"), true},
                                                   {QStringLiteral("rythme"), rythme}});
    const std::optional<SequenceRelance> v = relances.normaliserRelances(
        json(R"({"note":"x","etapes":[{"jour":1,"date":"","canal":"email","objet":"Merci","message":"Merci Ondine.","raison":""}]})"),
        contexte);
    exiger(v.has_value(), QStringLiteral("proposition v2"));
    const auto aEcrire = std::count_if(v->etapes.cbegin(), v->etapes.cend(), [](const EtapeRelance &e) {
        return e.statut != QLatin1String("envoyee") && e.message.trimmed().isEmpty();
    });
    exiger(v->aEtapesAEcrire() && v->puisTousLes && *v->puisTousLes >= 1 && v->etapes.size() == 7 && aEcrire == 6
               && v->etapes[0].motif == QLatin1String("j1"),
           QStringLiteral("proposition v2 : ") + listeCitee(datesEtapes(*v)));

    SequenceRelance active = relances.activerRelance(*v, QStringLiteral("ap1"), std::nullopt, QStringLiteral("u1"));
    exiger(active.compteId == QLatin1String("u1") && active.etapes.size() == 7, QStringLiteral("activation v2"));
    for (const EtapeRelance &e : v->etapes)
        active = relances.marquerRelanceEnvoyee(
            active, e.id, JSONValeur::objet({{"canal", "email"}, {"maintenant", e.date + QStringLiteral("T09:00:00.000Z")}}));
    const auto restantes = std::count_if(active.etapes.cbegin(), active.etapes.cend(),
                                         [](const EtapeRelance &e) { return e.statut != QLatin1String("envoyee"); });
    exiger(active.statut == QLatin1String("active") && restantes == 2 && relances.apercuSuiteRelance(active, 3).size() == 3,
           QStringLiteral("suite tous les 3 mois, affichage borné"));

    SequenceRelance courtes = relances.activerRelance(*v, QStringLiteral("ap1"));
    for (const EtapeRelance &e : v->etapes) {
        if (!e.estLointaine())
            courtes = relances.marquerRelanceEnvoyee(
                courtes, e.id, JSONValeur::objet({{"canal", "email"}, {"maintenant", e.date + QStringLiteral("T09:00:00.000Z")}}));
    }
    Contact c = contactNouveau(QStringLiteral("c1"));
    c.etape = QStringLiteral("demo");
    c.relance = courtes;
    exiger(relances.doitPasserEnSommeil(c, QStringLiteral("2026-10-23")) && !relances.doitPasserEnSommeil(c, QStringLiteral("2026-10-21")),
           QStringLiteral("en sommeil trois jours après la dernière relance courte"));

    const ContactApresReponse plusTard = relances.contactApresReponse(
        c, QStringLiteral("pas_maintenant"), json(R"({"duree":"1m"})"), QStringLiteral("2026-10-21T10:00:00.000Z"));
    const std::optional<JSONValeur> reponse = plusTard.patch.valeur(QStringLiteral("relance"))
                                                  .value_or(JSONValeur()).valeur(QStringLiteral("reponse"));
    exiger(reponse && reponse->valeur(QStringLiteral("type")).value_or(JSONValeur()).texteBrut() == QStringLiteral("pas_maintenant"),
           QStringLiteral("pas maintenant"));
    const ContactApresReponse non = relances.contactApresReponse(c, QStringLiteral("pas_interesse"),
                                                                 json(R"({"raison":"Pas de budget"})"));
    exiger(non.perdu && non.patch.valeur(QStringLiteral("relance")).value_or(JSONValeur()).valeur(QStringLiteral("statut"))
                            .value_or(JSONValeur()).texteBrut() == QStringLiteral("arretee"),
           QStringLiteral("pas intéressé"));

    const QMap<QString, StatsRelances> chiffres = relances.statsRelances(
        {c}, json(R"({"debut":"2026-10-01T00:00:00Z","fin":"2026-10-31T00:00:00Z","jour":"2026-10-22","moi":"u0","proprietaires":{}})"));
    QStringList lignes;
    for (auto it = chiffres.cbegin(); it != chiffres.cend(); ++it)
        lignes.append(QStringLiteral("\"%1\": %2").arg(it.key(), texteJSON(it.value())));
    exiger(chiffres.contains(QStringLiteral("u0")) && chiffres.value(QStringLiteral("u0")).envoyees == 4,
           QStringLiteral("chiffres du Pilotage : [") + lignes.join(QStringLiteral(", ")) + QLatin1Char(']'));
    return QStringLiteral("plan, jours ouvrés, réglages, proposition, suite, sommeil, réponses, Pilotage");
}

} // namespace

void enregistrerVerificationsRelances(RegistreAutoTest &registre)
{
    registre.ajouter(46, QStringLiteral("relances : numéros de téléphone et liens"),
                     [](ValeursAutoTest &v) { return telephonesEtLiens(v.moteur); });
    registre.ajouter(47, QStringLiteral("relances : rythme ajusté par l'appel"),
                     [](ValeursAutoTest &v) { return rythmeAjuste(v.moteur); });
    registre.ajouter(48, QStringLiteral("relances : proposition validée"),
                     [](ValeursAutoTest &v) { return propositionValidee(v.moteur); });
    registre.ajouter(49, QStringLiteral("relances : activation, envoi, correction, arrêt"),
                     [](ValeursAutoTest &v) { return cycleDeVie(v.moteur); });
    registre.ajouter(51, QStringLiteral("relances v2 : rythme, jours ouvrés, suite, sommeil, réponse, réglages"),
                     [](ValeursAutoTest &v) { return planificateur(v.moteur); });
}
