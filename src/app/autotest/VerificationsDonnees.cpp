// Checks 1 to 7 of the self-test: the script's reference data and demo data,
// their round trip through the application's records, the state push and the
// call and contact contexts that the later checks use.

#include "app/autotest/AutoTestMoteur.h"

#include "engine/Catalogue.h"
#include "engine/OperationsAppel.h"
#include "engine/ValeurJSON.h"
#include "engine/VueEtatMoteur.h"
#include "ground/DocumentJSON.h"

#include <cmath>

namespace {

// A number as the lost-path message writes it: the shortest decimal that
// reads back, whole numbers with one decimal.
QString nombreCite(double x)
{
    if (std::isfinite(x) && x == std::floor(x) && std::abs(x) < 1e15)
        return QString::number(x, 'f', 1);
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// Every path of `brut` whose non-null value does not come back in `relu`.
void comparerJSON(const JSONValeur &brut, const JSONValeur &relu, const QString &chemin, QStringList &perdus)
{
    switch (brut.genre()) {
    case JSONValeur::Genre::Objet: {
        if (relu.genre() != JSONValeur::Genre::Objet) {
            perdus.append(chemin);
            return;
        }
        const JSONValeur::Objet &b = *brut.entrees();
        const JSONValeur::Objet &r = *relu.entrees();
        for (auto it = b.cbegin(); it != b.cend(); ++it) {
            if (it->estNull())
                continue;
            const QString sous = chemin + QLatin1Char('.') + it.key();
            const auto trouve = r.constFind(it.key());
            if (trouve == r.cend())
                perdus.append(sous);
            else
                comparerJSON(*it, *trouve, sous, perdus);
        }
        return;
    }
    case JSONValeur::Genre::Tableau: {
        if (relu.genre() != JSONValeur::Genre::Tableau) {
            perdus.append(chemin);
            return;
        }
        const JSONValeur::Tableau b = *brut.elements();
        const JSONValeur::Tableau r = *relu.elements();
        if (b.size() != r.size()) {
            perdus.append(chemin + QStringLiteral("[%1≠%2]").arg(b.size()).arg(r.size()));
            return;
        }
        for (qsizetype i = 0; i < b.size(); ++i)
            comparerJSON(b.at(i), r.at(i), chemin + QStringLiteral("[%1]").arg(i), perdus);
        return;
    }
    case JSONValeur::Genre::Chaine:
        if (relu.genre() != JSONValeur::Genre::Chaine || relu.texteBrut() != brut.texteBrut())
            perdus.append(chemin);
        return;
    case JSONValeur::Genre::Nombre:
        if (relu.genre() != JSONValeur::Genre::Nombre)
            perdus.append(chemin);
        else if (std::abs(brut.nombreBrut() - relu.nombreBrut()) > 0.001)
            perdus.append(chemin + QLatin1Char('=') + nombreCite(brut.nombreBrut()));
        return;
    case JSONValeur::Genre::Booleen:
        if (relu.genre() != JSONValeur::Genre::Booleen || relu.lireBooleen() != brut.lireBooleen())
            perdus.append(chemin);
        return;
    case JSONValeur::Genre::Null:
        if (!relu.estNull())
            perdus.append(chemin);
        return;
    }
}

void enregistrerVerificationsDonnees(RegistreAutoTest &registre)
{
    registre.ajouter(1, QStringLiteral("donnees"), [](ValeursAutoTest &v) {
        const JSONValeur d = v.moteur.appelerJSON(QStringLiteral("donnees"));
        const Catalogue catalogue(d, v.moteur.langue());
        const std::optional<JSONValeur::Tableau> types =
            d.valeur(QStringLiteral("TYPES_APPEL")).value_or(JSONValeur()).elements();
        const qsizetype n = types ? types->size() : 0;
        const qsizetype clients = catalogue.typesDeFamille(GenreAppel::Client).size();
        const qsizetype reunions = catalogue.typesDeFamille(GenreAppel::Reunion).size();
        const QString gagne = catalogue.typeSuggere(QStringLiteral("gagne"));
        const std::optional<TypeAppel> libre = catalogue.trouverTypeAppel(QStringLiteral("libre"));
        exiger(d.genre() == JSONValeur::Genre::Objet && n == 16 && libre
                   && libre->label == QLatin1String("Appel libre") && clients == 5 && reunions == 4
                   && gagne == QLatin1String("point_client"),
               QStringLiteral("TYPES_APPEL incomplet (%1 types, %2 client, %3 réunion, gagne → %4)")
                   .arg(n).arg(clients).arg(reunions).arg(gagne));
        exiger(catalogue.phasesEtape().size() == 8 && !catalogue.phasesEtape().contains(QStringLiteral("libre")),
               QStringLiteral("phases des étapes"));
        return QStringLiteral("%1 types, %2 étapes, %3 dimensions, %4 méthodes, %5 sources")
            .arg(catalogue.typesAppel().size())
            .arg(catalogue.etapes().size())
            .arg(catalogue.dimensions().size())
            .arg(catalogue.methodes().size())
            .arg(catalogue.sourcesAudio().size());
    });

    registre.ajouter(2, QStringLiteral("etatDemo"), [](ValeursAutoTest &v) {
        v.etat = v.moteur.appelerEnregistrement<Etat>(QStringLiteral("etatDemo"));
        const Etat &e = v.etat;
        exiger(e.reglages.onboarde, QStringLiteral("onboarde attendu à true"));
        exiger(!e.contacts.isEmpty() && !e.appels.isEmpty(), QStringLiteral("démo vide"));
        qsizetype sansAnalyse = 0;
        for (const Appel &a : e.appels)
            sansAnalyse += a.analyse ? 0 : 1;
        exiger(sansAnalyse == 0, QStringLiteral("%1 analyses non décodées").arg(sansAnalyse));
        for (const Appel &a : e.appels)
            exiger(a.analyse->dimensions.size() == 6, QStringLiteral("dimensions incomplètes"));
        return QStringLiteral("%1 contacts, %2 interactions, %3 appels, %4 profils, %5 objections, source audio %6")
            .arg(e.contacts.size())
            .arg(e.interactions.size())
            .arg(e.appels.size())
            .arg(e.profilsClients.size())
            .arg(e.objections.size())
            .arg(e.reglages.audio.source);
    });

    registre.ajouter(3, QStringLiteral("aller-retour JSON sans perte"), [](ValeursAutoTest &v) {
        const JSONValeur brut = v.moteur.appelerJSON(QStringLiteral("etatDemo"));
        const JSONValeur relu = valeurJSONDe(v.etat);
        QStringList perdus;
        comparerJSON(brut, relu, QStringLiteral("etat"), perdus);
        perdus.removeIf([](const QString &p) { return p.endsWith(QLatin1String(".audio.source")); });
        exiger(perdus.isEmpty(), QStringLiteral("clés perdues : ") + perdus.mid(0, 12).join(QStringLiteral(", ")));
        const std::optional<Etat> etatRelu = Etat::lire(relu.donneesJSON());
        if (!etatRelu)
            throw ErreurMoteur::decodage(QStringLiteral("Moteur.etatDemo : état relu illisible."));
        exiger(*etatRelu == v.etat, QStringLiteral("l'état relu diffère"));
        return QStringLiteral("aucune clé perdue");
    });

    registre.ajouter(4, QStringLiteral("scenarioDemo"), [](ValeursAutoTest &v) {
        v.scenario = v.moteur.appelerEnregistrement<ScenarioDemo>(QStringLiteral("scenarioDemo"));
        exiger(!v.scenario.tours.isEmpty(), QStringLiteral("aucun tour"));
        return QStringLiteral("%1 tours, contact %2, type %3")
            .arg(v.scenario.tours.size())
            .arg(v.scenario.contactId, v.scenario.type);
    });

    registre.ajouter(5, QStringLiteral("chargerEtat"), [](ValeursAutoTest &v) {
        v.moteur.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});
        return QStringLiteral("miroir chargé");
    });

    registre.ajouter(6, QStringLiteral("contexteAppel"), [](ValeursAutoTest &v) {
        moteur::DemandeContexteAppel demande;
        demande.contactId = v.scenario.contactId;
        demande.type = v.scenario.type;
        demande.objectif = v.scenario.objectif;
        demande.methode = QStringLiteral("spin");
        demande.langue = QStringLiteral("fr");
        v.contexte = moteur::contexteAppel(v.moteur, demande);
        exiger(v.contexte.valeur(QStringLiteral("entreprise")).has_value(),
               QStringLiteral("entreprise absente du contexte"));
        return QStringLiteral("clés : ") + clesTriees(v.contexte, QStringLiteral(", "));
    });

    registre.ajouter(7, QStringLiteral("contexteContact"), [](ValeursAutoTest &v) {
        const JSONValeur r = moteur::contexteContact(v.moteur, v.scenario.contactId);
        const std::optional<JSONValeur> contact = r.valeur(QStringLiteral("contact"));
        exiger(contact && contact->genre() == JSONValeur::Genre::Objet
                   && contact->valeur(QStringLiteral("id")).value_or(JSONValeur()).texteBrut()
                          == std::optional<QString>(v.scenario.contactId),
               QStringLiteral("contact absent"));
        return QStringLiteral("clés : ") + clesTriees(r, QStringLiteral(", "));
    });
}
