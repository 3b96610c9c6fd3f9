#include "platform/CadreMisesAJourSysteme.h"

#include <QCoreApplication>

QString CadreMisesAJourSysteme::message()
{
    return QCoreApplication::translate(
        "CadreMisesAJourSysteme",
        "Sur Linux, les mises à jour de Korvalis arrivent par les paquets du système.");
}

std::optional<ErreurPlateforme> CadreMisesAJourSysteme::demarrer()
{
    return ErreurPlateforme{message()};
}
