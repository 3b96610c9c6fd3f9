#pragma once

// The run that only checks the rules engine: started with KV_TEST_MOTEUR equal
// to "1" exactly, it works on the demonstration state in memory, never on the
// user's file, and ends before any window.

#include <QProcessEnvironment>
#include <QString>

inline const QString cleAutoTestMoteur = QStringLiteral("KV_TEST_MOTEUR");

inline bool autoTestMoteurDemande(const QProcessEnvironment &environnement)
{
    return environnement.value(cleAutoTestMoteur) == QLatin1String("1");
}
