#include "app/JournalApp.h"

Q_LOGGING_CATEGORY(lcApp, "io.korvalis.app")
Q_LOGGING_CATEGORY(lcMisesAJour, "io.korvalis.app.misesajour")
