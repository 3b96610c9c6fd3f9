#include "model/call/ElementsRequeteLive.h"

JSONValeur EntreeTranscript::versJSON() const
{
    JSONValeur o = JSONValeur::objet({{QStringLiteral("locuteur"), locuteur},
                                      {QStringLiteral("texte"), texte},
                                      {QStringLiteral("debutMs"), debutMs}});
    if (locuteur == QLatin1String("prospect") && interlocuteur)
        o.definirValeur(JSONValeur(*interlocuteur), QStringLiteral("interlocuteur"));
    return o;
}

JSONValeur QuestionAReperer::versJSON() const
{
    return JSONValeur::objet({{QStringLiteral("etapeId"), etapeId},
                              {QStringLiteral("rang"), rang},
                              {QStringLiteral("question"), question}});
}
