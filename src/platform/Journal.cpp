#include "platform/Journal.h"

Q_LOGGING_CATEGORY(lcPlateforme, "io.korvalis.platform")
