#include "app/TelemetrieQualite.h"

#include "cloud/Qualite.h"

bool TelemetrieQualite::peutEnvoyer() const
{
    return m_qualite.peutEnvoyer();
}

void TelemetrieQualite::mettreEnFile(const QString &table, const JSONValeur &ligne, const QString &surConflit)
{
    m_qualite.mettreEnFile(Qualite::Envoi{table, ligne, surConflit, std::nullopt});
}

void TelemetrieQualite::signaler(const QString &source, const QString &message, const JSONValeur::Objet &details)
{
    m_qualite.signaler(source, message, details);
}
