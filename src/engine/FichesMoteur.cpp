#include "engine/FichesMoteur.h"

#include "engine/DecodageReponse.h"

std::optional<ContactDepuisTexte> FichesMoteur::contactDepuisTexteLocal(const QString &texte)
{
    try {
        return decoderReponse<ContactDepuisTexte>(
            m_moteur.appelerJSON(QStringLiteral("contactDepuisTexteLocal"), {texte}));
    } catch (const ErreurMoteur &) {
    }
    return std::nullopt;
}

std::optional<ContactDepuisTexte> FichesMoteur::normaliserContactTexte(const JSONValeur &reponse,
                                                                          const QString &texte)
{
    try {
        return decoderReponse<ContactDepuisTexte>(
            m_moteur.appelerJSON(QStringLiteral("normaliserContactTexte"), {reponse.texteJSON(), texte}));
    } catch (const ErreurMoteur &) {
    }
    return std::nullopt;
}

std::optional<JSONValeur> FichesMoteur::fusionnerRecherche(const JSONValeur &ancienne, const JSONValeur &nouvelle)
{
    if (!m_moteur.definit(QStringLiteral("fusionnerRecherche")))
        return std::nullopt;
    const JSONValeur r = m_moteur.appelerJSON(QStringLiteral("fusionnerRecherche"),
                                              {ancienne.texteJSON(), nouvelle.texteJSON()});
    if (r.estNull())
        return std::nullopt;
    return r;
}
