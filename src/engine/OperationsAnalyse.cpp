#include "engine/OperationsAnalyse.h"

#include "engine/TexteJSON.h"
#include "ground/DocumentJSON.h"

#include <QCoreApplication>

namespace moteur {

namespace {

// A JSON value that is absent or null travels as the script's null.
ArgumentMoteur valeurOuNull(const std::optional<JSONValeur> &valeur)
{
    if (!valeur || valeur->estNull())
        return nullptr;
    return ArgumentMoteur::json(*valeur);
}

} // namespace

Metriques metriques(Moteur &moteur, const QList<Segment> &segments, double dureeSec)
{
    return moteur.appelerEnregistrement<Metriques>(QStringLiteral("metriques"),
                                                  {texteJSON(segments), dureeSec});
}

PayloadAnalyse payloadAnalyse(Moteur &moteur, const QString &appelId,
                              const std::optional<FrameworkVente> &framework)
{
    const ArgumentMoteur argumentFramework =
        framework ? ArgumentMoteur(texteJSON(*framework)) : ArgumentMoteur(nullptr);
    const JSONValeur reponse = moteur.appelerJSON(QStringLiteral("payloadAnalyse"), {appelId, argumentFramework});
    const std::optional<JSONValeur> payload = reponse.valeur(QStringLiteral("payload"));
    const std::optional<JSONValeur> mesures = reponse.valeur(QStringLiteral("metriques"));
    const auto incomplet = [] {
        return ErreurMoteur::decodage(
            QCoreApplication::translate("Moteur", "Le payload d'analyse est incomplet."));
    };
    if (!payload || !mesures)
        throw incomplet();
    std::optional<Metriques> lues = lireJSON<Metriques>(mesures->donneesJSON());
    if (!lues)
        throw incomplet();
    return {*payload, *lues};
}

QString appelPourObjections(const Appel &appel)
{
    EcrivainJSON e;
    e.debutObjet();
    e.champ("detections", appel.detections);
    e.champ("transcript", appel.transcript);
    e.champ("aides", appel.aides);
    if (appel.prospection)
        e.champ("prospectionSansContact", !appel.contactId || appel.contactId->isEmpty());
    e.finObjet();
    if (!e.ok())
        throw ErreurEncodageJSON();
    return texteJSONTrie(e.resultat());
}

Analyse finaliserAnalyse(Moteur &moteur, const JSONValeur &reponse, const Metriques &metriques,
                         const std::optional<JSONValeur> &framework, const QString &typeAppel,
                         const std::optional<JSONValeur> &relances, const std::optional<Appel> &appel)
{
    const ArgumentMoteur argumentAppel =
        appel ? ArgumentMoteur(appelPourObjections(*appel)) : ArgumentMoteur(nullptr);
    return moteur.appelerEnregistrement<Analyse>(
        QStringLiteral("finaliserAnalyse"),
        {ArgumentMoteur::json(reponse), texteJSON(metriques), valeurOuNull(framework), typeAppel,
         valeurOuNull(relances), argumentAppel});
}

std::optional<EffetsAnalyse> effetsAnalyse(Moteur &moteur, const QString &appelId, const Analyse &analyse,
                                           bool proposer)
{
    const QString options = proposer ? QStringLiteral("{\"proposer\":true}") : QStringLiteral("{}");
    const JSONValeur reponse =
        moteur.appelerJSON(QStringLiteral("effetsAnalyse"), {appelId, texteJSON(analyse), options});
    const std::optional<JSONValeur> contact = reponse.valeur(QStringLiteral("contact"));
    if (!contact || contact->estNull())
        return std::nullopt;
    std::optional<Contact> lu = lireJSON<Contact>(contact->donneesJSON());
    if (!lu) {
        throw ErreurMoteur::decodage(QStringLiteral("Moteur.effetsAnalyse : ")
                                     + QCoreApplication::translate("Moteur", "contact illisible."));
    }
    EffetsAnalyse effets{std::move(*lu), {}};
    if (const std::optional<JSONValeur::Tableau> elements =
            reponse.valeur(QStringLiteral("interactions")).value_or(JSONValeur()).elements()) {
        for (const JSONValeur &element : *elements) {
            if (std::optional<Interaction> i = lireJSON<Interaction>(element.donneesJSON()))
                effets.interactions.append(std::move(*i));
        }
    }
    return effets;
}

JSONValeur analyseDemo(Moteur &moteur, const Appel &appel)
{
    return moteur.appelerJSON(QStringLiteral("analyseDemo"), {texteJSON(appel)});
}

CompteRendu normaliserCompteRendu(Moteur &moteur, const JSONValeur &brut)
{
    return moteur.appelerEnregistrement<CompteRendu>(QStringLiteral("normaliserCompteRendu"),
                                                    {ArgumentMoteur::json(brut)});
}

} // namespace moteur
