#include "ai/MoteurIA.h"

#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"

namespace moteurIA {

RequeteMoteur requete(Moteur &moteur, const QString &tache, const JSONValeur &payload,
                      const QString &modele, bool avecFormat)
{
    const JSONValeur r = moteur.appelerJSON(QStringLiteral("requete"),
                                            {tache, ArgumentMoteur::json(payload), modele, avecFormat});
    const std::optional<JSONValeur> corps = r.valeur(QStringLiteral("corps"));
    if (r.genre() != JSONValeur::Genre::Objet || !corps || corps->genre() != JSONValeur::Genre::Objet)
        throw ErreurMoteur::decodage(QStringLiteral("La requête construite pour « ") + tache
                                     + QStringLiteral(" » est vide."));
    RequeteMoteur resultat{*corps, std::nullopt, 4000};
    if (std::optional<JSONValeur> e = r.valeur(QStringLiteral("effort")))
        resultat.effort = e->texteBrut();
    if (std::optional<JSONValeur> m = r.valeur(QStringLiteral("maxTokens")))
        resultat.maxTokens = m->nombreDecimal().value_or(4000);
    return resultat;
}

JSONValeur payloadLive(Moteur &moteur, const JSONValeur &payload)
{
    return moteur.appelerAvecJSON(payload, QStringLiteral("payloadLive"));
}

JSONValeur reponseTache(Moteur &moteur, const QString &tache, const JSONValeur &payload)
{
    return moteur.appelerAvecTexte(QStringLiteral("reponseDemo"), tache, payload);
}

QString texteJSONAppel(const Appel &appel)
{
    const std::optional<std::string> brut = ecrireJSON(appel);
    if (!brut)
        throw ErreurMoteur::decodage(QStringLiteral("L'appel ne peut pas être écrit en JSON."));
    const std::optional<QByteArray> trie =
        reformaterJSON(QByteArrayView(brut->data(), qsizetype(brut->size())), false);
    return QString::fromUtf8(trie.value_or(QByteArray::fromStdString(*brut)));
}

JSONValeur analyseDemo(Moteur &moteur, const Appel &appel)
{
    return moteur.appelerJSON(QStringLiteral("analyseDemo"), {texteJSONAppel(appel)});
}

bool appelerBooleen(Moteur &moteur, const QString &fonction, const QString &argument)
{
    try {
        return moteur.appeler(fonction, {argument}).toBool();
    } catch (const ErreurMoteur &) {
        return false;
    }
}

} // namespace moteurIA
