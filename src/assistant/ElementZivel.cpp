#include "assistant/ElementZivel.h"

bool ElementZivel::attendReponse() const
{
    return genre == Genre::proposition && statut == QLatin1String("attente");
}
