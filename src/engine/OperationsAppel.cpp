#include "engine/OperationsAppel.h"

#include "engine/TexteJSON.h"
#include "ground/DocumentJSON.h"

#include <QCoreApplication>

namespace moteur {

namespace {

// A record as the generic value the script receives inside a bigger object.
template<typename T>
JSONValeur valeurDe(const T &enregistrement)
{
    return JSONValeur::depuisTexte(texteJSON(enregistrement)).value_or(JSONValeur());
}

} // namespace

RequeteIA requete(Moteur &moteur, const QString &tache, const JSONValeur &payload,
                  const QString &modele, bool format)
{
    const JSONValeur reponse = moteur.appelerJSON(
        QStringLiteral("requete"), {tache, ArgumentMoteur::json(payload), modele, format});
    const std::optional<JSONValeur> corps = reponse.valeur(QStringLiteral("corps"));
    if (!corps || corps->genre() != JSONValeur::Genre::Objet) {
        throw ErreurMoteur::decodage(
            QCoreApplication::translate("Moteur", "La requête construite pour « %1 » est vide.").arg(tache));
    }
    RequeteIA r;
    r.corps = *corps;
    if (const std::optional<JSONValeur> effort = reponse.valeur(QStringLiteral("effort")))
        r.effort = effort->texteBrut();
    if (const std::optional<JSONValeur> max = reponse.valeur(QStringLiteral("maxTokens"))) {
        if (const std::optional<qint64> n = max->nombre())
            r.maxTokens = *n;
    }
    return r;
}

JSONValeur payloadLive(Moteur &moteur, const JSONValeur &demande)
{
    return moteur.appelerAvecJSON(demande, QStringLiteral("payloadLive"));
}

JSONValeur reponseTache(Moteur &moteur, const QString &tache, const JSONValeur &payload)
{
    return moteur.appelerAvecTexte(QStringLiteral("reponseDemo"), tache, payload);
}

JSONValeur DemandeContexteAppel::versJSON() const
{
    JSONValeur::Objet o;
    o.insert(QStringLiteral("contactId"), contactId ? JSONValeur(*contactId) : JSONValeur());
    o.insert(QStringLiteral("type"), type);
    o.insert(QStringLiteral("objectif"), objectif);
    o.insert(QStringLiteral("methode"), methode);
    o.insert(QStringLiteral("langue"), langue);
    o.insert(QStringLiteral("exclureAppelId"), exclureAppelId ? JSONValeur(*exclureAppelId) : JSONValeur());
    o.insert(QStringLiteral("brief"), brief ? valeurDe(*brief) : JSONValeur());
    if (!objectifsAjoutes.isEmpty())
        o.insert(QStringLiteral("objectifsAjoutes"), JSONValeur::tableauDeTextes(objectifsAjoutes));
    if (!questionsAjoutees.isEmpty())
        o.insert(QStringLiteral("questionsAjoutees"), JSONValeur::tableauDeTextes(questionsAjoutees));
    if (!titre.isEmpty())
        o.insert(QStringLiteral("titre"), titre);
    if (prospection)
        o.insert(QStringLiteral("prospection"), valeurDe(*prospection));
    return JSONValeur(o);
}

JSONValeur contexteAppel(Moteur &moteur, const DemandeContexteAppel &demande)
{
    return moteur.appelerJSON(QStringLiteral("contexteAppel"), {ArgumentMoteur::json(demande.versJSON())});
}

JSONValeur contexteContact(Moteur &moteur, const QString &contactId, const std::optional<QString> &appelId)
{
    return moteur.appelerJSON(QStringLiteral("contexteContact"), {contactId, appelId});
}

bool estPremierContact(Moteur &moteur, const JSONValeur &contexte) noexcept
{
    try {
        return moteur.appeler(QStringLiteral("estPremierContact"), {ArgumentMoteur::json(contexte)}).toBool();
    } catch (...) {
        return false;
    }
}

std::optional<Detection> detecterObjection(Moteur &moteur, const QString &phrase) noexcept
{
    try {
        const JSONValeur reponse = moteur.appelerJSON(QStringLiteral("detecterObjection"), {phrase});
        if (reponse.estNull())
            return std::nullopt;
        return lireJSON<Detection>(reponse.donneesJSON());
    } catch (...) {
        return std::nullopt;
    }
}

QList<QualificationEntendue> detecterQualification(Moteur &moteur, const QString &texte,
                                                   const QString &prenom) noexcept
{
    try {
        const JSONValeur options = JSONValeur::objet({{QStringLiteral("prenom"), prenom}});
        const JSONValeur reponse = moteur.appelerJSON(QStringLiteral("detecterQualification"),
                                                      {texte, ArgumentMoteur::json(options)});
        QList<QualificationEntendue> items;
        const std::optional<JSONValeur::Tableau> elements = reponse.elements();
        if (!elements)
            return items;
        for (const JSONValeur &e : *elements) {
            if (std::optional<QualificationEntendue> item = lireJSON<QualificationEntendue>(e.donneesJSON()))
                items.append(std::move(*item));
        }
        return items;
    } catch (...) {
        return {};
    }
}

int compterQuestions(Moteur &moteur, const QString &texte) noexcept
{
    try {
        const QJSValue reponse = moteur.appeler(QStringLiteral("compterQuestions"), {texte});
        return reponse.isNumber() ? reponse.toInt() : 0;
    } catch (...) {
        return 0;
    }
}

std::optional<QString> resoudreEcheance(Moteur &moteur, const QString &texte, const QDateTime &reference) noexcept
{
    try {
        const JSONValeur reponse = moteur.appelerJSON(QStringLiteral("resoudreEcheance"),
                                                      {texte, formateurISO::texte(reference.toUTC())});
        return reponse.texteBrut();
    } catch (...) {
        return std::nullopt;
    }
}

QString normaliserLien(Moteur &moteur, const QString &lien) noexcept
{
    try {
        return moteur.appeler(QStringLiteral("normaliserLien"), {lien}).toString();
    } catch (...) {
        return QString();
    }
}

QString texteRelance(Moteur &moteur, const EtapeRelance &etape) noexcept
{
    try {
        return moteur.appeler(QStringLiteral("texteRelance"), {texteJSON(etape)}).toString();
    } catch (...) {
        return etape.message;
    }
}

} // namespace moteur
