#include "ai/InfosGeneration.h"

QString texteSourceIA(SourceIA s)
{
    switch (s) {
    case SourceIA::Relais: return QStringLiteral("relais");
    case SourceIA::Cle: return QStringLiteral("cle");
    case SourceIA::Demo: return QStringLiteral("demo");
    case SourceIA::Cloud: return QStringLiteral("cloud");
    }
    return {};
}

std::optional<SourceIA> sourceIADepuisTexte(const QString &texte)
{
    for (SourceIA s : {SourceIA::Relais, SourceIA::Cle, SourceIA::Demo, SourceIA::Cloud})
        if (texteSourceIA(s) == texte)
            return s;
    return std::nullopt;
}
