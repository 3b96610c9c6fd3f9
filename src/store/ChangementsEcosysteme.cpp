#include "store/ChangementsEcosysteme.h"

#include "ground/DocumentJSON.h"
#include "store/Store.h"

#include <QRegularExpression>

namespace changementsEcosysteme {

namespace {

constexpr qsizetype autresReponsesMax = 3;
constexpr qsizetype objectionsIgnoreesMax = 300;

QStringList lignes(const QString &valeur)
{
    QStringList r;
    for (const QString &l : valeur.split(QRegularExpression(QStringLiteral("\\R")))) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            r.append(t);
    }
    return r;
}

void garderSiVide(QString &champ, const QString &stocke)
{
    if (champ.isEmpty())
        champ = stocke;
}

} // namespace

void adopterReponse(ObjectionLib &o, const QString &reponse)
{
    const QString ancienne = o.reponse.trimmed();
    o.reponse = reponse;
    if (ancienne.isEmpty())
        return;
    const QString cle = Store::cleComparaison(ancienne);
    if (cle == Store::cleComparaison(reponse))
        return;
    for (const QString &autre : std::as_const(o.autresReponses)) {
        if (Store::cleComparaison(autre) == cle)
            return;
    }
    o.autresReponses.prepend(ancienne);
    if (o.autresReponses.size() > autresReponsesMax)
        o.autresReponses.resize(autresReponsesMax);
}

void restaurerPitch(ProfilClient &p, const JSONValeur &details)
{
    p.pitch.reset();
    const std::optional<JSONValeur> avant = details.valeur(QStringLiteral("avant"));
    if (!avant)
        return;
    if (std::optional<PitchProfil> pitch = lireJSON<PitchProfil>(avant->donneesJSON()))
        p.pitch = std::move(*pitch);
}

QString texteReglage(const JSONValeur &valeur)
{
    return valeur.genre() == JSONValeur::Genre::Chaine ? valeur.texteBrut().value_or(QString()).trimmed() : QString();
}

void appliquerDifferenciant(Entreprise &e, const JSONValeur &valeur)
{
    const QString t = texteReglage(valeur);
    e.differenciant = t;
    e.offre.positionnement.avantage = t;
}

bool appliquerReglageAssistant(Entreprise &e, const QString &cle, const JSONValeur &valeur)
{
    if (cle == QLatin1String("entreprise.differenciant")) {
        appliquerDifferenciant(e, valeur);
        return true;
    }
    const std::pair<const char *, QString *> textes[] = {
        {"entreprise.nom", &e.nom},
        {"entreprise.site", &e.site},
        {"entreprise.secteur", &e.secteur},
        {"entreprise.description", &e.description},
        {"entreprise.offre", &e.offre.nom},
        {"entreprise.offre_description", &e.offre.description},
        {"entreprise.prix", &e.offre.prix},
        {"entreprise.cycle_vente", &e.offre.cycleVente},
        {"entreprise.promesse", &e.offre.promesse},
        {"entreprise.positionnement_marche", &e.offre.positionnement.marche},
        {"entreprise.positionnement_expertise", &e.offre.positionnement.expertise},
        {"entreprise.positionnement_aimer", &e.offre.positionnement.aimer},
    };
    for (const auto &[nom, champ] : textes) {
        if (cle == QLatin1String(nom)) {
            *champ = texteReglage(valeur);
            return true;
        }
    }
    const std::pair<const char *, QStringList *> listes[] = {
        {"entreprise.benefices", &e.benefices},
        {"entreprise.preuves", &e.preuves},
        {"entreprise.concurrents", &e.concurrents},
    };
    for (const auto &[nom, champ] : listes) {
        if (cle == QLatin1String(nom)) {
            *champ = valeur.textes();
            return true;
        }
    }
    return false;
}

void appliquerPositionnement(Entreprise &e, const QString &cle, const QString &valeur)
{
    Positionnement &p = e.offre.positionnement;
    if (cle == QLatin1String("avantage")) {
        e.differenciant = valeur;
        p.avantage = valeur;
    } else if (cle == QLatin1String("marche")) {
        p.marche = valeur;
    } else if (cle == QLatin1String("expertise")) {
        p.expertise = valeur;
    } else {
        p.aimer = valeur;
    }
}

void remplirChamp(Entreprise &e, const QString &cle, const QString &valeur)
{
    const std::pair<const char *, QString *> textes[] = {
        {"nom", &e.nom},
        {"site", &e.site},
        {"secteur", &e.secteur},
        {"description", &e.description},
        {"offre.nom", &e.offre.nom},
        {"offre.description", &e.offre.description},
        {"offre.prix", &e.offre.prix},
        {"offre.cycleVente", &e.offre.cycleVente},
    };
    for (const auto &[nom, champ] : textes) {
        if (cle == QLatin1String(nom)) {
            *champ = valeur;
            return;
        }
    }
    if (cle == QLatin1String("benefices"))
        e.benefices = lignes(valeur);
    else if (cle == QLatin1String("preuves"))
        e.preuves = lignes(valeur);
    else if (cle == QLatin1String("concurrents"))
        e.concurrents = lignes(valeur);
}

void ignorerObjection(Entreprise &e, const QString &texte)
{
    e.objectionsIgnorees.append(texte);
    if (e.objectionsIgnorees.size() > objectionsIgnoreesMax)
        e.objectionsIgnorees.remove(0, e.objectionsIgnorees.size() - objectionsIgnoreesMax);
}

void retirerModeleMessage(Entreprise &e, const QString &id)
{
    if (!e.relances)
        e.relances = ReglagesRelances::parDefaut();
    std::optional<QList<ModeleMessage>> &modeles = e.relances->modeles;
    if (modeles) {
        modeles->removeIf([&](const ModeleMessage &m) { return m.id == id; });
        if (modeles->isEmpty())
            modeles.reset();
    }
}

void appliquerModelesMessages(Entreprise &e, const QList<ModeleMessage> &modeles)
{
    if (!e.relances)
        e.relances = ReglagesRelances::parDefaut();
    e.relances->modeles = modeles.isEmpty() ? std::nullopt : std::optional(modeles);
}

void appliquerFiche(Entreprise &e, const Entreprise &editee)
{
    Entreprise r = editee;
    r.relances = e.relances;
    r.objectionsIgnorees = e.objectionsIgnorees;
    r.argumentaire = e.argumentaire;
    r.offreParDefaut = e.offreParDefaut;
    e = std::move(r);
}

void fusionnerOnboarding(Entreprise &e, const Entreprise &onboarding)
{
    Entreprise r = onboarding;
    r.relances = e.relances;
    r.objectionsIgnorees = e.objectionsIgnorees;
    r.argumentaire = e.argumentaire;
    r.offreParDefaut = e.offreParDefaut;
    garderSiVide(r.offre.promesse, e.offre.promesse);
    garderSiVide(r.differenciant, e.differenciant);
    garderSiVide(r.offre.positionnement.avantage, e.offre.positionnement.avantage);
    garderSiVide(r.offre.positionnement.marche, e.offre.positionnement.marche);
    garderSiVide(r.offre.positionnement.expertise, e.offre.positionnement.expertise);
    garderSiVide(r.offre.positionnement.aimer, e.offre.positionnement.aimer);
    e = std::move(r);
}

} // namespace changementsEcosysteme
